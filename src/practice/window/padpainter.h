// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shape of a pad on screen, and how its panel and keys are painted.
#pragma once

#include "pad/padstyle.h"

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QRectF>
#include <QSize>

class QPainter;

namespace chordmap {

// A pad on screen: its panel and the places of its 16 keys, in pixels,
// with the chart's proportions (padstyle.h).
struct PadShape {
    QRectF panel;
    padstyle::PadGrid grid;
    qreal scale = 1; // of the chart's key of about 40 points
};

// The widget size that holds a pad whose keys are `keyWidth` pixels wide.
QSize padSizeFor(int keyWidth);

// The largest pad that fits `room`, centred in it, or at its left or right
// edge for Qt::AlignLeft or Qt::AlignRight.
PadShape fitPad(const QRectF& room, Qt::Alignment alignment = Qt::AlignHCenter);

// `shape` with its keys moved to whole pixels of a device with
// `pixelRatio`: sharper on screen, and every key alike to the pixel.
PadShape snappedToPixels(PadShape shape, qreal pixelRatio = 1);

// The panel the keys stand on.
void paintPadPanel(QPainter& painter, const PadShape& shape);
// Key k filled with `fill`, in the chart's key outline.
void paintPadKey(QPainter& painter, const PadShape& shape, int k, const QColor& fill);

// Paints keys the way paintPadKey() does, but draws each fill once per key
// size and copies it after: the rounded, smoothed outline is most of a
// pad's painting, and the hint's pad is painted again with every prompt.
// The copies match a direct drawing for a shape snapped to pixels.
class PadKeySprites {
public:
    void paintKey(QPainter& painter, const PadShape& shape, int k, const QColor& fill);

private:
    QSizeF m_keySize;
    qreal m_scale = 0;
    qreal m_pixelRatio = 0;
    QHash<QRgb, QPixmap> m_sprites;
};

} // namespace chordmap
