// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shape and colours of a drawn 4 x 4 pad, shared by the chart and the trainer.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <algorithm>

// How a 4 x 4 chord pad looks wherever the programs draw one (the printed
// chart, the trainer's hint): where its keys go and its colours. Pure
// geometry and colour values, header only, so that a program can use them
// without linking the chart.
namespace chordmap::padstyle {

// A palette that prints well in black and white.
inline const QColor kInk(0x1a, 0x1a, 0x1a);
inline const QColor kPanelFill(0xfa, 0xfa, 0xfa);
inline const QColor kPanelEdge(0xd6, 0xd6, 0xd6);
inline const QColor kKeyFill(0xee, 0xee, 0xee);
inline const QColor kKeyEdge(0x8f, 0x8f, 0x8f);

// The gap between two keys of a row, as a share of the key width: wide
// enough for a short name of its own.
constexpr qreal kGapToKey = 0.8;
// Keys are at most this tall for their width.
constexpr qreal kMaxKeyAspect = 0.9;
// Chord labels: a pair's name sits on a bar joining its two keys, a
// block's name on a tinted badge where its four keys meet.
inline const QColor kBridgeFill(0xe2, 0xe2, 0xe2);
inline const QColor kCrossingFill(0xdf, 0xe7, 0xf3);
inline const QColor kCrossingEdge(0x7d, 0x96, 0xc4);
// The small key numbers (0-15) in a corner of each key.
inline const QColor kKeyNumberInk(0x6b, 0x6b, 0x6b);

// Corner radii of the panel and of a key, for a key about 40 units wide.
constexpr qreal kPanelRadius = 4;
constexpr qreal kKeyRadius = 3;

// The width of one key when four keys and their three gaps fill `width`.
inline qreal keyWidthFor(qreal width, qreal gapToKey = kGapToKey) {
    return width / (4 + 3 * gapToKey);
}

// The keys of one pad: key k sits in row k / 4, column k % 4.
struct PadGrid {
    QPointF origin;
    qreal keyWidth = 0;
    qreal keyHeight = 0;
    qreal columnGap = 0;
    qreal rowGap = 0;

    QRectF key(int row, int column) const {
        return QRectF(origin.x() + column * (keyWidth + columnGap),
                      origin.y() + row * (keyHeight + rowGap), keyWidth, keyHeight);
    }
    QRectF key(int k) const { return key(k / 4, k % 4); }
    QRectF bounds() const { return QRectF(origin, QPointF(key(15).right(), key(15).bottom())); }
};

// The keys fitted into `box` with `rowGap` between rows: as wide as the box
// allows, and no taller than the rules above and the box allow. A pad that
// needs wider gaps or taller keys (the printed chart) passes its own.
inline PadGrid fitPadGrid(const QRectF& box, qreal rowGap, qreal gapToKey = kGapToKey,
                          qreal maxKeyAspect = kMaxKeyAspect) {
    PadGrid grid;
    grid.origin = box.topLeft();
    grid.keyWidth = keyWidthFor(box.width(), gapToKey);
    grid.columnGap = gapToKey * grid.keyWidth;
    grid.rowGap = rowGap;
    grid.keyHeight = std::min((box.height() - 3 * rowGap) / 4, maxKeyAspect * grid.keyWidth);
    return grid;
}

} // namespace chordmap::padstyle
