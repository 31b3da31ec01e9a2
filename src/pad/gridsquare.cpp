// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A grid square's geometry and colours, and the strip that paints them all.
#include "pad/gridsquare.h"

#include "pad/gridaccessible.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace chordmap {

void GridSquare::setGeometry(const QRect& r) {
    if (r == m_geometry)
        return;
    const QRect old = m_geometry;
    m_geometry = r;
    m_strip->squareChanged(old, r);
}

void GridSquare::setFill(color c) {
    if (c == m_fill)
        return;
    m_fill = c;
    m_strip->squareChanged(m_geometry, m_geometry);
}

void GridSquare::setBorder(color c, int width) {
    if (c == m_border && width == m_borderWidth)
        return;
    m_border = c;
    m_borderWidth = width;
    m_strip->squareChanged(m_geometry, m_geometry);
}

GridStrip::GridStrip(QWidget* parent) : QWidget(parent) {
    installGridAccessibility();
    // Only the squares are painted; clicks reach the lists below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

GridSquare* GridStrip::addSquare() {
    m_squares.push_back(std::make_unique<GridSquare>(this));
    return m_squares.back().get();
}

GridSquare* GridStrip::at(int index) const {
    if (index < 0 || index >= count())
        return nullptr;
    return m_squares[static_cast<size_t>(index)].get();
}

void GridStrip::squareChanged(const QRect& oldRect, const QRect& newRect) {
    if (!newRect.isEmpty() && !m_area.contains(newRect)) {
        m_area = m_area.isEmpty() ? newRect : m_area.united(newRect);
        setGeometry(m_area);
    }
    if (!isVisible())
        return;
    const QPoint origin = m_area.topLeft();
    if (!oldRect.isEmpty())
        addDirty(oldRect.translated(-origin));
    if (newRect != oldRect && !newRect.isEmpty())
        addDirty(newRect.translated(-origin));
}

void GridStrip::addDirty(const QRect& r) {
    // A few growing rectangles instead of a region of hundreds of squares:
    // a square next to one already waiting joins its rectangle, so that one
    // grid is one rectangle and two grids far apart do not repaint all
    // that lies between them. Past a few, everything is one rectangle.
    constexpr int kNear = 4;
    constexpr size_t kMostRects = 8;
    auto near = std::find_if(m_dirty.begin(), m_dirty.end(), [&r](const QRect& d) {
        return d.adjusted(-kNear, -kNear, kNear, kNear).intersects(r);
    });
    QRect grown = r;
    if (near != m_dirty.end()) {
        grown = near->united(r);
        *near = grown;
    } else if (m_dirty.size() < kMostRects) {
        m_dirty.push_back(r);
    } else {
        for (const QRect& d : m_dirty)
            grown = grown.united(d);
        m_dirty.assign(1, grown);
    }
    update(grown);
}

void GridStrip::paintEvent(QPaintEvent* event) {
    m_dirty.clear();
    QPainter p(this);
    const QPoint origin = m_area.topLeft();
    const QRegion dirty = event->region();
    const QRect bounds = event->rect();
    for (const auto& sq : m_squares) {
        const QRect r = sq->geometry();
        if (!sq->isVisible() || r.isEmpty())
            continue;
        const QRect local = r.translated(-origin);
        if (!bounds.intersects(local) || !dirty.intersects(local))
            continue;
        const int bw = qMin(sq->borderWidth(), qMin(r.width(), r.height()) / 2);
        const QRect inner = local.adjusted(bw, bw, -bw, -bw);
        p.fillRect(inner, toQColor(sq->fill()));
        if (bw > 0) {
            // Each border pixel is painted once.
            const QColor border = toQColor(sq->borderColor());
            p.fillRect(QRect(local.left(), local.top(), local.width(), bw), border);
            p.fillRect(QRect(local.left(), local.bottom() - bw + 1, local.width(), bw), border);
            p.fillRect(QRect(local.left(), inner.top(), bw, inner.height()), border);
            p.fillRect(QRect(inner.right() + 1, inner.top(), bw, inner.height()), border);
        }
    }
}

} // namespace chordmap
