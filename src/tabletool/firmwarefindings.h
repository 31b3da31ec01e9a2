// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The findings of check --firmware.
#pragma once

#include "tabletool/checker.h"
#include "tabletool/firmwaretable.h"

#include <QByteArray>
#include <QList>

namespace chordmap {

// What `firmware` does badly with the table file `bytes`, or cannot do at
// all: chords inside longer chords, combos too long or of one key, combos
// per key beyond a limit, names no export can bind. Ordered by line.
QList<Finding> firmwareFindings(const QByteArray& bytes, const FirmwareDescriptor& firmware);

} // namespace chordmap
