// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table/chords.h"
#include "table/chordtable.h"
#include "tabletool/chart.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <array>

namespace chordmap {

// Where everything of a chart goes, in points (1/72 inch) from the top left
// of the page. Pure geometry, so that it can be checked without painting:
// no two places that hold a name overlap, and all stay inside the margins.

// The three pads: plain, Shift and Num.
constexpr int kChartPads = 3;
// The name row each pad shows, left to right.
constexpr std::array<int, kChartPads> kPadRows = {3, 2, 1};
// Off-pad chords are listed in this many columns.
constexpr int kOffPadColumns = 4;
constexpr int kCardColumns = 8;

// One pad: its keys and the places of the chord labels between them.
struct PadPlaces {
    QRectF heading;
    QRectF panel;                            // the ground the keys stand on
    std::array<QRectF, kPadKeys> keys;       // the key itself
    std::array<QRectF, kPadKeys> keyNames;   // where its name goes, inside the key
    std::array<QRectF, kChordLabels> labels; // gap or crossing, by label number
    qreal keyFont = 10;                      // points
    qreal labelFont = 7;                     // points
};

// A small 4 x 4 grid of a chord: square k at `origin` + pitch * (column, row).
struct MiniGrid {
    QPointF origin;
    qreal pitch = 4;
    qreal square = 3.5;
    QRectF squareRect(int k) const;
    QRectF bounds() const;
};

// One slot's card: number, mark, grid and the four names (index 0 holds
// row 3, as the pads are read left to right).
struct SlotCard {
    QRectF frame;
    QRectF number;
    QRectF mark;
    MiniGrid grid;
    std::array<QRectF, kNameRows> rowLabels;
    std::array<QRectF, kNameRows> names;
};

// One line of the off-pad list: grid, slot number and the four names.
struct OffPadEntry {
    MiniGrid grid;
    QRectF slot;
    std::array<QRectF, kNameRows> rowLabels;
    std::array<QRectF, kNameRows> names;
};

struct ChartLayout {
    QSizeF page;
    QRectF content; // inside the margins
    QRectF title;
    std::array<PadPlaces, kChartPads> pads;
    QRectF slotsHeading;
    std::array<SlotCard, kSlotCount> cards;
    QRectF offPadHeading;
    QRectF offPadNone; // the line that says the list is empty
    QList<OffPadEntry> offPad;
    QRectF footer;
    // Font sizes in points that fit the places above.
    qreal titleFont = 15;
    qreal headingFont = 8.5;
    qreal nameFont = 6.5;
    qreal smallFont = 5.5;
};

// The page size in points, landscape.
QSizeF chartPageSize(ChartOptions::Paper paper);

// The layout of a page of `page` points with `offPadCount` (0-32) entries in
// the list of chords the pad cannot show.
ChartLayout layoutChart(QSizeF page, int offPadCount);

} // namespace chordmap
