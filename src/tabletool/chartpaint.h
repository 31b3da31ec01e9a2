// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the whole chart of a table on one page.
#pragma once

#include "table/chordtable.h"
#include "tabletool/chartoptions.h"

#include <QSizeF>

class QPainter;

namespace chordmap {

// Paints the whole chart of `table` on a page of `page` points. The
// painter's coordinates must be points from the top left of the page; the
// same routine serves SVG, PDF and PNG.
void paintChart(QPainter& painter, const ChordTable& table, const ChartOptions& options,
                QSizeF page);

} // namespace chordmap
