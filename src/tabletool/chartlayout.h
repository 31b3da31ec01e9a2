// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything of a printed chart goes, in points.
#pragma once

#include "table/chords.h"
#include "table/chordtable.h"
#include "tabletool/chartoptions.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <array>

namespace chordmap {

// Where everything of a chart goes, in points (1/72 inch) from the top left
// of the page. Pure geometry, so that it can be checked without painting:
// no two places that hold a name overlap, and all stay inside the margins.

// The four pads, left to right: plain, Shift, Num, and what Test types
// while Shift is lit.
constexpr int kChartPads = 4;
// The name row each pad shows, left to right.
constexpr std::array<int, kChartPads> kPadRows = {3, 2, 1, 0};
// Off-pad chords are listed in this many columns.
constexpr int kOffPadColumns = 6;
constexpr int kCardColumns = 8;
// Names cut short on their cards are listed whole in this many columns.
constexpr int kLongNameColumns = 2;

// No text on the chart is smaller than this, so that it can be read at
// arm's length.
constexpr qreal kSmallestFont = 8;

// One pad: its keys and the places of the chord labels between them.
struct PadPlaces {
    QRectF heading;
    QRectF panel;                            // the ground the keys stand on
    std::array<QRectF, kPadKeys> keys;       // the key itself
    std::array<QRectF, kPadKeys> keyNumbers; // the key's number, in its top left corner
    std::array<QRectF, kPadKeys> keyNames;   // where its name goes, inside the key
    std::array<QRectF, kChordLabels> labels; // gap or crossing, by label number
    qreal keyFont = 10;                      // points
    qreal labelFont = 8;                     // points
};

// A small 4 x 4 grid of a chord: square k at `origin` + pitch * (column, row).
struct MiniGrid {
    QPointF origin;
    qreal pitch = 9.4;
    qreal square = 8.6; // a little over 3 mm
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

// One line of the off-pad list: the slot and its chord's key numbers. The
// slot's card just above holds its names and grid.
struct OffPadEntry {
    QRectF slot;
    QRectF keys;
};

struct ChartLayout {
    QSizeF page;
    QRectF content; // inside the margins
    QRectF title;
    std::array<PadPlaces, kChartPads> pads;
    QRectF legend; // one line that explains the pads
    QRectF slotsHeading;
    std::array<SlotCard, kSlotCount> cards;
    QRectF offPadHeading;
    QRectF offPadNone; // the line that says the list is empty
    QList<OffPadEntry> offPad;
    QRectF longNamesHeading; // empty when no name is cut short
    QList<QRectF> longNames; // as many as fit; the heading says how many are left out
    QRectF footer;
    // Font sizes in points that fit the places above.
    qreal titleFont = 16;
    qreal headingFont = 10;
    qreal nameFont = 8.2;
    qreal smallFont = kSmallestFont;
};

// The page size in points, landscape.
QSizeF chartPageSize(ChartOptions::Paper paper);

// The layout of a page of `page` points with `offPadCount` (0-32) entries in
// the list of chords the pad cannot show and `longNameCount` names cut short
// on their cards. The cards do not depend on the counts, so a first layout
// with no long names tells which names are cut.
ChartLayout layoutChart(QSizeF page, int offPadCount, int longNameCount = 0);

} // namespace chordmap
