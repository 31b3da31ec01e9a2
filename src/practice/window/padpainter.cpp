// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting and painting a pad on screen with the chart's proportions.
#include "practice/window/padpainter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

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

PadShape snappedToPixels(PadShape shape, qreal pixelRatio) {
    const auto snap = [pixelRatio](qreal v) { return std::round(v * pixelRatio) / pixelRatio; };
    padstyle::PadGrid& g = shape.grid;
    g.origin = QPointF(snap(g.origin.x()), snap(g.origin.y()));
    g.keyWidth = std::max(1 / pixelRatio, snap(g.keyWidth));
    g.keyHeight = std::max(1 / pixelRatio, snap(g.keyHeight));
    g.columnGap = snap(g.columnGap);
    g.rowGap = snap(g.rowGap);
    return shape;
}

void paintPadPanel(QPainter& painter, const PadShape& shape) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(padstyle::kPanelEdge, std::max(1.0, 0.5 * shape.scale)));
    painter.setBrush(padstyle::kPanelFill);
    const qreal radius = padstyle::kPanelRadius * shape.scale;
    painter.drawRoundedRect(shape.panel, radius, radius);
}

namespace {

qreal keyPenWidth(const PadShape& shape) {
    return std::max(1.0, 0.6 * shape.scale);
}

void drawKey(QPainter& painter, const PadShape& shape, const QRectF& key, const QColor& fill) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(padstyle::kKeyEdge, keyPenWidth(shape)));
    painter.setBrush(fill);
    const qreal radius = padstyle::kKeyRadius * shape.scale;
    painter.drawRoundedRect(key, radius, radius);
}

} // namespace

void paintPadKey(QPainter& painter, const PadShape& shape, int k, const QColor& fill) {
    drawKey(painter, shape, shape.grid.key(k), fill);
}

void PadKeySprites::paintKey(QPainter& painter, const PadShape& shape, int k, const QColor& fill) {
    const QRectF key = shape.grid.key(k);
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The outline's pen reaches half its width beyond the key.
    const qreal margin = std::ceil(keyPenWidth(shape) / 2 + 1);
    if (key.size() != m_keySize || shape.scale != m_scale || ratio != m_pixelRatio) {
        m_sprites.clear();
        m_keySize = key.size();
        m_scale = shape.scale;
        m_pixelRatio = ratio;
    }
    // Keys start at whole pixels in the sprite, as near as can be to where
    // a direct drawing would put them.
    const QPointF corner(std::floor(key.left()) - margin, std::floor(key.top()) - margin);
    const QPointF offset = key.topLeft() - corner;
    QPixmap& sprite = m_sprites[fill.rgba()];
    if (sprite.isNull()) {
        const QSizeF logical(key.width() + 2 * margin + 1, key.height() + 2 * margin + 1);
        sprite = QPixmap((logical * ratio).toSize());
        sprite.setDevicePixelRatio(ratio);
        sprite.fill(Qt::transparent);
        QPainter p(&sprite);
        drawKey(p, shape, QRectF(offset, key.size()), fill);
    }
    painter.drawPixmap(corner, sprite);
}

} // namespace chordmap
