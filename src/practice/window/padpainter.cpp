// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting and painting a pad on screen with the chart's proportions.
#include "practice/window/padpainter.h"

#include <QPainter>
#include <algorithm>

namespace chordmap {

namespace {

// The chart's key is about 36 points wide, with rows about 13 points apart
// and a panel reaching 6 points beyond the keys; on screen the same shares
// of a key's width.
constexpr qreal kChartKeyWidth = 36;
constexpr qreal kRowGapToKey = 13 / kChartKeyWidth;
constexpr qreal kPaddingToKey = 6 / kChartKeyWidth;

// The width of a pad whose keys are `keyWidth` wide, and its height.
qreal padWidth(qreal keyWidth) {
    return keyWidth * (4 + 3 * padstyle::kGapToKey + 2 * kPaddingToKey);
}
qreal padHeight(qreal keyWidth) {
    return keyWidth * (4 * padstyle::kMaxKeyAspect + 3 * kRowGapToKey + 2 * kPaddingToKey);
}

} // namespace

QSize padSizeFor(int keyWidth) {
    return QSize(qCeil(padWidth(keyWidth)), qCeil(padHeight(keyWidth)));
}

PadShape fitPad(const QRectF& room, Qt::Alignment alignment) {
    const qreal keyWidth =
        std::max(1.0, std::min(room.width() / padWidth(1), room.height() / padHeight(1)) - 0.01);
    PadShape shape;
    shape.scale = keyWidth / kChartKeyWidth;
    const QSizeF size(padWidth(keyWidth), padHeight(keyWidth));
    qreal left = room.center().x() - size.width() / 2;
    if (alignment & Qt::AlignLeft)
        left = room.left();
    else if (alignment & Qt::AlignRight)
        left = room.right() - size.width();
    shape.panel = QRectF(QPointF(left, room.center().y() - size.height() / 2), size);
    const qreal padding = kPaddingToKey * keyWidth;
    shape.grid = padstyle::fitPadGrid(shape.panel.adjusted(padding, padding, -padding, -padding),
                                      kRowGapToKey * keyWidth);
    return shape;
}

void paintPadPanel(QPainter& painter, const PadShape& shape) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(padstyle::kPanelEdge, std::max(1.0, 0.5 * shape.scale)));
    painter.setBrush(padstyle::kPanelFill);
    const qreal radius = padstyle::kPanelRadius * shape.scale;
    painter.drawRoundedRect(shape.panel, radius, radius);
}

void paintPadKey(QPainter& painter, const PadShape& shape, int k, const QColor& fill) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(padstyle::kKeyEdge, std::max(1.0, 0.6 * shape.scale)));
    painter.setBrush(fill);
    const qreal radius = padstyle::kKeyRadius * shape.scale;
    painter.drawRoundedRect(shape.grid.key(k), radius, radius);
}

} // namespace chordmap
