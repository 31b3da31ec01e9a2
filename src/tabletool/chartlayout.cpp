// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tabletool/chartlayout.h"

#include "tabletool/padstyle.h"

#include <QPageSize>
#include <algorithm>

namespace chordmap {

namespace {

// Sizes in points. The margin leaves room for printers that cannot print
// to the edge of the sheet.
constexpr qreal kMargin = 24;
constexpr qreal kTitleHeight = 20;
constexpr qreal kAfterTitle = 6;
constexpr qreal kFooterHeight = 9;
constexpr qreal kBeforeFooter = 6;
constexpr qreal kHeadingHeight = 12;
constexpr qreal kMinBandGap = 10;
constexpr qreal kMaxBandGap = 24;
constexpr qreal kPadGap = 30;
// The panel of a pad reaches this far beyond its keys.
constexpr qreal kPanelPadding = 6;
constexpr qreal kCardHeight = 46;
constexpr qreal kCardGap = 4;
constexpr qreal kEntryHeight = 13;
constexpr qreal kEntryGap = 10;
constexpr int kCardRows = kSlotCount / kCardColumns;

// The shapes of the keys are those of every pad (padstyle.h).
constexpr qreal kMinRowGap = 11;
constexpr qreal kMaxRowGap = 16;
// Room kept free on either side of a name inside its place.
constexpr qreal kInset = 1;

qreal tallestPad(qreal padWidth) {
    const qreal keysWidth = padWidth - 2 * kPanelPadding;
    return 4 * padstyle::kMaxKeyAspect * padstyle::keyWidthFor(keysWidth) + 3 * kMaxRowGap +
           2 * kPanelPadding;
}

PadPlaces placePad(const QRectF& heading, const QRectF& panel) {
    PadPlaces pad;
    pad.heading = heading;
    const QRectF box = panel.adjusted(kPanelPadding, kPanelPadding, -kPanelPadding, -kPanelPadding);
    const padstyle::PadGrid grid =
        padstyle::fitPadGrid(box, std::clamp(box.height() * 0.085, kMinRowGap, kMaxRowGap));
    const qreal kw = grid.keyWidth;
    const qreal gh = grid.columnGap;
    const qreal gv = grid.rowGap;
    const qreal kh = grid.keyHeight;
    auto key = [&](int row, int column) { return grid.key(row, column); };
    for (int k = 0; k < kPadKeys; ++k) {
        pad.keys[k] = key(k / 4, k % 4);
        pad.keyNames[k] = pad.keys[k].adjusted(2, 1, -2, -1);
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
    pad.keyFont = std::min(11.0, kh * 0.34);
    pad.labelFont = std::min(7.5, gv * 0.55);
    return pad;
}

SlotCard placeCard(const QRectF& frame) {
    SlotCard card;
    card.frame = frame;
    const QRectF inner = frame.adjusted(3, 2, -3, -2);
    card.number = QRectF(inner.left(), inner.top(), 14, 9);
    card.mark =
        QRectF(card.number.right() + 2, inner.top(), inner.right() - card.number.right() - 2, 9);
    const qreal top = card.number.bottom() + 1;
    card.grid.pitch = 6;
    card.grid.square = 5.3;
    const qreal side = card.grid.bounds().width();
    card.grid.origin = QPointF(inner.left(), top + (inner.bottom() - top - side) / 2);
    const qreal x = card.grid.bounds().right() + 4;
    const qreal rowHeight = (inner.bottom() - top) / kNameRows;
    for (int i = 0; i < kNameRows; ++i) {
        const qreal y = top + i * rowHeight;
        card.rowLabels[i] = QRectF(x, y, 5, rowHeight);
        card.names[i] = QRectF(x + 6, y, inner.right() - x - 6, rowHeight);
    }
    return card;
}

OffPadEntry placeEntry(const QRectF& frame) {
    OffPadEntry entry;
    entry.grid.pitch = 2.9;
    entry.grid.square = 2.4;
    const qreal side = entry.grid.bounds().width();
    entry.grid.origin = QPointF(frame.left(), frame.top() + (frame.height() - side) / 2);
    entry.slot = QRectF(frame.left() + side + 3, frame.top(), 24, frame.height());
    const qreal x = entry.slot.right() + 2;
    const qreal share = (frame.right() - x) / kNameRows;
    for (int i = 0; i < kNameRows; ++i) {
        const qreal left = x + i * share;
        entry.rowLabels[i] = QRectF(left, frame.top(), 5, frame.height());
        entry.names[i] = QRectF(left + 5.5, frame.top(), share - 5.5 - 3, frame.height());
    }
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

ChartLayout layoutChart(QSizeF page, int offPadCount) {
    ChartLayout layout;
    layout.page = page;
    layout.content = QRectF(QPointF(0, 0), page).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const QRectF& c = layout.content;
    layout.title = QRectF(c.left(), c.top(), c.width(), kTitleHeight);
    layout.footer = QRectF(c.left(), c.bottom() - kFooterHeight, c.width(), kFooterHeight);

    offPadCount = std::clamp(offPadCount, 0, kSlotCount);
    const int entryRows = std::max(1, (offPadCount + kOffPadColumns - 1) / kOffPadColumns);
    const qreal offPadBand = kHeadingHeight + entryRows * kEntryHeight;
    const qreal slotsBand = kHeadingHeight + kCardRows * kCardHeight + (kCardRows - 1) * kCardGap;

    // The pads take what the other bands leave, up to their natural height;
    // what is left beyond that widens the gaps between the bands.
    const qreal top = layout.title.bottom() + kAfterTitle;
    const qreal bottom = layout.footer.top() - kBeforeFooter;
    const qreal padWidth = (c.width() - (kChartPads - 1) * kPadGap) / kChartPads;
    const qreal available =
        bottom - top - kHeadingHeight - slotsBand - offPadBand - 2 * kMinBandGap;
    const qreal padHeight = std::min(available, tallestPad(padWidth));
    const qreal bandGap = std::min(kMaxBandGap, kMinBandGap + (available - padHeight) / 2);

    qreal y = top;
    for (int p = 0; p < kChartPads; ++p) {
        const qreal x = c.left() + p * (padWidth + kPadGap);
        layout.pads[p] = placePad(QRectF(x, y, padWidth, kHeadingHeight),
                                  QRectF(x, y + kHeadingHeight, padWidth, padHeight));
    }
    y += kHeadingHeight + padHeight + bandGap;

    layout.slotsHeading = QRectF(c.left(), y, c.width(), kHeadingHeight);
    y += kHeadingHeight;
    const qreal cardWidth = (c.width() - (kCardColumns - 1) * kCardGap) / kCardColumns;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const SlotPlace place = slotPlace(slot);
        layout.cards[slot] =
            placeCard(QRectF(c.left() + place.column * (cardWidth + kCardGap),
                             y + place.list * (kCardHeight + kCardGap), cardWidth, kCardHeight));
    }
    y += slotsBand - kHeadingHeight + bandGap;

    layout.offPadHeading = QRectF(c.left(), y, c.width(), kHeadingHeight);
    y += kHeadingHeight;
    layout.offPadNone = QRectF(c.left(), y, c.width(), kEntryHeight);
    // Column by column, so that the list reads down like a page of text.
    const qreal entryWidth = (c.width() - (kOffPadColumns - 1) * kEntryGap) / kOffPadColumns;
    for (int i = 0; i < offPadCount; ++i) {
        const int column = i / entryRows;
        const int row = i % entryRows;
        layout.offPad.append(placeEntry(QRectF(c.left() + column * (entryWidth + kEntryGap),
                                               y + row * kEntryHeight, entryWidth, kEntryHeight)));
    }
    return layout;
}

} // namespace chordmap
