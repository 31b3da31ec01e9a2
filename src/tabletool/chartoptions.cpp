// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The title a chart shows.
#include "tabletool/chartoptions.h"

#include <QCoreApplication>

namespace chordmap {

QString chartTitle(const ChartOptions& options) {
    return options.title.isEmpty() ? QCoreApplication::translate("chordmap::Chart", "Chord table")
                                   : options.title;
}

} // namespace chordmap
