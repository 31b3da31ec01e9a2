// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lays out a chart's title, pads, lists and footer on the page.
#include "tabletool/chartlayout.h"

#include "pad/padstyle.h"

#include <QPageSize>
#include <algorithm>

namespace chordmap {

namespace {

// Sizes in points. The margin leaves room for printers that cannot print
// to the edge of the sheet.
constexpr qreal kMargin = 20;
constexpr qreal kTitleHeight = 22;
constexpr qreal kAfterTitle = 4;
constexpr qreal kFooterHeight = 11;
constexpr qreal kBeforeFooter = 4;
constexpr qreal kHeadingHeight = 14;
constexpr qreal kLegendHeight = 12;
constexpr qreal kBeforeLegend = 3;
constexpr qreal kMinBandGap = 6;
constexpr qreal kMaxBandGap = 18;
constexpr qreal kPadGap = 12;
// The panel of a pad reaches this far beyond its keys.
constexpr qreal kPanelPadding = 4;
constexpr qreal kCardHeight = 52;
// Room the page has to spare makes the cards this much taller at most, and
// their names larger.
constexpr qreal kMaxCardGrowth = 10;
constexpr qreal kLargestNameFont = 10;
constexpr qreal kCardGap = 4;
constexpr qreal kCardTopLine = 9.5;
constexpr qreal kEntryHeight = 11;
constexpr qreal kEntryGap = 10;
constexpr int kCardRows = kSlotCount / kCardColumns;

// The chart's gaps are wider than its keys, so that a word such as "Space"
// fits between two keys in the smallest font; its keys may be taller than
// wide, to hold their number above the name.
constexpr qreal kChartGapToKey = 1.2;
constexpr qreal kChartKeyAspect = 1.25;
constexpr qreal kMinRowGap = 11;
constexpr qreal kMaxRowGap = 15;
constexpr qreal kKeyNumberHeight = 9.5;
constexpr qreal kKeyNumberWidth = 12;
// A key holds its number and one line of its name in the smallest font.
constexpr qreal kMinKeyHeight = kKeyNumberHeight + 11;
// Room kept free on either side of a name inside its place.
constexpr qreal kInset = 0.5;

qreal shortestPad() {
    return 4 * kMinKeyHeight + 3 * kMinRowGap + 2 * kPanelPadding;
}

qreal tallestPad(qreal padWidth) {
    const qreal keysWidth = padWidth - 2 * kPanelPadding;
    return 4 * kChartKeyAspect * padstyle::keyWidthFor(keysWidth, kChartGapToKey) + 3 * kMaxRowGap +
           2 * kPanelPadding;
}

PadPlaces placePad(const QRectF& heading, const QRectF& panel) {
    PadPlaces pad;
    pad.heading = heading;
    const QRectF box = panel.adjusted(kPanelPadding, kPanelPadding, -kPanelPadding, -kPanelPadding);
    const padstyle::PadGrid grid =
        padstyle::fitPadGrid(box, std::clamp(box.height() * 0.085, kMinRowGap, kMaxRowGap),
                             kChartGapToKey, kChartKeyAspect);
    const qreal kw = grid.keyWidth;
    const qreal gh = grid.columnGap;
    const qreal gv = grid.rowGap;
    const qreal kh = grid.keyHeight;
    auto key = [&](int row, int column) { return grid.key(row, column); };
    for (int k = 0; k < kPadKeys; ++k) {
        const QRectF r = key(k / 4, k % 4);
        pad.keys[k] = r;
        pad.keyNumbers[k] = QRectF(r.left() + 2, r.top() + 0.5, kKeyNumberWidth, kKeyNumberHeight);
        pad.keyNames[k] = QRectF(r.left() + 2, pad.keyNumbers[k].bottom(), r.width() - 4,
                                 r.bottom() - 1 - pad.keyNumbers[k].bottom());
    }
    // The label numbering: pairs in a row, pairs in a column, then blocks.
    for (int n = 0; n < kHorizontalPairLabels; ++n) {
        const QRectF left = key(n / 3, n % 3);
        pad.labels[n] = QRectF(left.right(), left.top(), gh, kh);
    }
    for (int n = 0; n < kVerticalPairLabels; ++n) {
        const QRectF above = key(n / 4, n % 4);
        pad.labels[kFirstVerticalPairLabel + n] = QRectF(above.left(), above.bottom(), kw, gv);
    }
    for (int n = 0; n < kBlockLabels; ++n) {
        const QRectF topLeft = key(n / 3, n % 3);
        pad.labels[kFirstBlockLabel + n] = QRectF(topLeft.right(), topLeft.bottom(), gh, gv);
    }
    for (QRectF& label : pad.labels)
        label.adjust(kInset, 0, -kInset, 0);
    // The panel ends with the keys when they do not need all its height.
    pad.panel = QRectF(panel.topLeft(), QSizeF(panel.width(), 4 * kh + 3 * gv + 2 * kPanelPadding));
    pad.keyFont = std::clamp(pad.keyNames[0].height() * 0.6, kSmallestFont, 12.0);
    pad.labelFont = std::clamp(gv * 0.62, kSmallestFont, 9.0);
    return pad;
}

SlotCard placeCard(const QRectF& frame) {
    SlotCard card;
    card.frame = frame;
    const QRectF inner = frame.adjusted(3, 2, -3, -2);
    card.number = QRectF(inner.left(), inner.top(), 14, kCardTopLine);
    card.mark = QRectF(card.number.right() + 2, inner.top(),
                       inner.right() - card.number.right() - 2, kCardTopLine);
    const qreal top = card.number.bottom();
    const qreal side = card.grid.bounds().width();
    card.grid.origin = QPointF(inner.left(), top + (inner.bottom() - top - side) / 2);
    const qreal x = card.grid.bounds().right() + 3;
    const qreal rowHeight = (inner.bottom() - top) / kNameRows;
    for (int i = 0; i < kNameRows; ++i) {
        const qreal y = top + i * rowHeight;
        card.rowLabels[i] = QRectF(x, y, 6, rowHeight);
        card.names[i] = QRectF(x + 7, y, inner.right() - x - 7, rowHeight);
    }
    return card;
}

OffPadEntry placeEntry(const QRectF& frame) {
    OffPadEntry entry;
    entry.slot = QRectF(frame.left(), frame.top(), 30, frame.height());
    entry.keys = QRectF(entry.slot.right() + 2, frame.top(), frame.right() - entry.slot.right() - 2,
                        frame.height());
    return entry;
}

} // namespace

QRectF MiniGrid::squareRect(int k) const {
    return QRectF(origin.x() + pitch * (k % 4), origin.y() + pitch * (k / 4), square, square);
}

QRectF MiniGrid::bounds() const {
    const qreal side = 3 * pitch + square;
    return QRectF(origin, QSizeF(side, side));
}

QSizeF chartPageSize(ChartOptions::Paper paper) {
    const QPageSize size(paper == ChartOptions::Paper::Letter ? QPageSize::Letter : QPageSize::A4);
    return size.size(QPageSize::Point).transposed();
}

namespace {

// How tall the bands of a chart are, once the room is shared out.
struct Bands {
    int entryRows = 1; // rows of the off-pad list
    int longLines = 0; // lines of the list of long names; 0: no list
    qreal padWidth = 0;
    qreal padHeight = 0;
    qreal cardHeight = 0;
    qreal bandGap = 0;
};

// The pads take what the other bands leave, up to their natural height,
// but never less than holds a line of the smallest font in each key; the
// list of long names gets the lines that are left over then. What remains
// widens the gaps between the bands.
Bands shareRoom(const QRectF& c, qreal top, qreal bottom, int offPadCount, int longNameCount) {
    Bands bands;
    bands.entryRows = std::max(1, (offPadCount + kOffPadColumns - 1) / kOffPadColumns);
    const qreal offPadBand = kHeadingHeight + bands.entryRows * kEntryHeight;
    const qreal slotsBand = kHeadingHeight + kCardRows * kCardHeight + (kCardRows - 1) * kCardGap;
    const qreal legendBand = kBeforeLegend + kLegendHeight;
    bands.padWidth = (c.width() - (kChartPads - 1) * kPadGap) / kChartPads;
    qreal available = bottom - top - kHeadingHeight - legendBand - slotsBand - offPadBand -
                      2 * kMinBandGap - shortestPad();
    if (longNameCount > 0 && available >= kMinBandGap + kHeadingHeight + kEntryHeight) {
        const int needed = (longNameCount + kLongNameColumns - 1) / kLongNameColumns;
        const int room =
            static_cast<int>((available - kMinBandGap - kHeadingHeight) / kEntryHeight);
        bands.longLines = std::min(needed, room);
        available -= kMinBandGap + kHeadingHeight + bands.longLines * kEntryHeight;
    }
    bands.padHeight =
        std::min(shortestPad() + std::max(0.0, available), tallestPad(bands.padWidth));
    const int gaps = bands.longLines > 0 ? 3 : 2;
    qreal slack = std::max(0.0, shortestPad() + available - bands.padHeight);
    // Half of what is left goes to the cards, the rest to the gaps.
    bands.cardHeight = kCardHeight + std::min(kMaxCardGrowth, slack / 2 / kCardRows);
    slack -= (bands.cardHeight - kCardHeight) * kCardRows;
    bands.bandGap = std::min(kMaxBandGap, kMinBandGap + slack / gaps);
    return bands;
}

// The slot cards from `y` down; returns where the band below starts.
qreal placeCards(ChartLayout& layout, const Bands& bands, qreal y) {
    const QRectF& c = layout.content;
    layout.slotsHeading = QRectF(c.left(), y, c.width(), kHeadingHeight);
    y += kHeadingHeight;
    const qreal cardWidth = (c.width() - (kCardColumns - 1) * kCardGap) / kCardColumns;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const SlotPlace place = slotPlace(slot);
        layout.cards[slot] = placeCard(QRectF(c.left() + place.column * (cardWidth + kCardGap),
                                              y + place.list * (bands.cardHeight + kCardGap),
                                              cardWidth, bands.cardHeight));
    }
    // One line of a name in each of a card's rows, never under the smallest
    // size the cards are laid out for.
    layout.nameFont =
        std::clamp(layout.cards[0].names[0].height() / 1.17, layout.nameFont, kLargestNameFont);
    return y + kCardRows * bands.cardHeight + (kCardRows - 1) * kCardGap + bands.bandGap;
}

// The list of chords the pad cannot show, from `y` down, column by column so
// that it reads down like a page of text; returns where the band below starts.
qreal placeOffPad(ChartLayout& layout, const Bands& bands, int offPadCount, qreal y) {
    const QRectF& c = layout.content;
    layout.offPadHeading = QRectF(c.left(), y, c.width(), kHeadingHeight);
    y += kHeadingHeight;
    layout.offPadNone = QRectF(c.left(), y, c.width(), kEntryHeight);
    const qreal entryWidth = (c.width() - (kOffPadColumns - 1) * kEntryGap) / kOffPadColumns;
    for (int i = 0; i < offPadCount; ++i) {
        const int column = i / bands.entryRows;
        const int row = i % bands.entryRows;
        layout.offPad.append(placeEntry(QRectF(c.left() + column * (entryWidth + kEntryGap),
                                               y + row * kEntryHeight, entryWidth, kEntryHeight)));
    }
    return y + bands.entryRows * kEntryHeight + bands.bandGap;
}

void placeLongNames(ChartLayout& layout, const Bands& bands, int longNameCount, qreal y) {
    const QRectF& c = layout.content;
    layout.longNamesHeading = QRectF(c.left(), y, c.width(), kHeadingHeight);
    y += kHeadingHeight;
    const qreal width = (c.width() - (kLongNameColumns - 1) * kEntryGap) / kLongNameColumns;
    const int shown = std::min(longNameCount, bands.longLines * kLongNameColumns);
    for (int i = 0; i < shown; ++i) {
        const int column = i / bands.longLines;
        const int row = i % bands.longLines;
        layout.longNames.append(QRectF(c.left() + column * (width + kEntryGap),
                                       y + row * kEntryHeight, width, kEntryHeight));
    }
}

} // namespace

ChartLayout layoutChart(QSizeF page, int offPadCount, int longNameCount) {
    ChartLayout layout;
    layout.page = page;
    layout.content = QRectF(QPointF(0, 0), page).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const QRectF& c = layout.content;
    layout.title = QRectF(c.left(), c.top(), c.width(), kTitleHeight);
    layout.footer = QRectF(c.left(), c.bottom() - kFooterHeight, c.width(), kFooterHeight);

    offPadCount = std::clamp(offPadCount, 0, kSlotCount);
    longNameCount = std::max(longNameCount, 0);
    const qreal top = layout.title.bottom() + kAfterTitle;
    const Bands bands =
        shareRoom(c, top, layout.footer.top() - kBeforeFooter, offPadCount, longNameCount);

    for (int p = 0; p < kChartPads; ++p) {
        const qreal x = c.left() + p * (bands.padWidth + kPadGap);
        layout.pads[p] = placePad(QRectF(x, top, bands.padWidth, kHeadingHeight),
                                  QRectF(x, top + kHeadingHeight, bands.padWidth, bands.padHeight));
    }
    qreal y = layout.pads[0].panel.bottom() + kBeforeLegend;
    layout.legend = QRectF(c.left(), y, c.width(), kLegendHeight);
    y = placeCards(layout, bands, y + kLegendHeight + bands.bandGap);
    y = placeOffPad(layout, bands, offPadCount, y);
    if (longNameCount > 0 && bands.longLines > 0)
        placeLongNames(layout, bands, longNameCount, y);
    return layout;
}

} // namespace chordmap
