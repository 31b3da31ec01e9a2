// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shape of a pad on screen, and how its panel and keys are painted.
#pragma once

#include "pad/padstyle.h"

#include <QColor>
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

// The panel the keys stand on.
void paintPadPanel(QPainter& painter, const PadShape& shape);
// Key k filled with `fill`, in the chart's key outline.
void paintPadKey(QPainter& painter, const PadShape& shape, int k, const QColor& fill);

} // namespace chordmap
