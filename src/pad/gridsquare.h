// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GridSquare and GridStrip: the small squares that picture each slot's chord.
#pragma once

#include "controls/color.h"

#include <QRect>
#include <QWidget>
#include <memory>
#include <vector>

namespace chordmap {

class GridStrip;

// One square of a pattern grid: a light object, not a widget, so that the
// hundreds of squares cost next to nothing. Its strip paints it. Geometry is
// in the window's content coordinates.
class GridSquare {
public:
    explicit GridSquare(GridStrip* strip) : m_strip(strip) {}

    QRect geometry() const { return m_geometry; }
    int x() const { return m_geometry.x(); }
    int y() const { return m_geometry.y(); }
    int left() const { return m_geometry.x(); }
    int top() const { return m_geometry.y(); }
    int width() const { return m_geometry.width(); }
    int height() const { return m_geometry.height(); }
    void setGeometry(const QRect& r);
    void move(int x, int y) { setGeometry(QRect(QPoint(x, y), m_geometry.size())); }

    color fill() const { return m_fill; }
    void setFill(color c);
    color borderColor() const { return m_border; }
    int borderWidth() const { return m_borderWidth; }
    void setBorder(color c, int width);
    bool isVisible() const { return m_visible; }

private:
    GridStrip* m_strip;
    QRect m_geometry;
    color m_fill = 0xFFFFFF;
    color m_border = 0x000000;
    int m_borderWidth = 1;
    bool m_visible = true;
};

// The widget that paints all grid squares. It covers the squares' area,
// lets every mouse event through and paints nothing but the squares.
class GridStrip : public QWidget {
    Q_OBJECT

public:
    explicit GridStrip(QWidget* parent);

    GridSquare* addSquare();
    int count() const { return static_cast<int>(m_squares.size()); }
    GridSquare* at(int index) const;

    // Called by a square whose look or place changed.
    void squareChanged(const QRect& oldRect, const QRect& newRect);
    // The squares' area in content coordinates, which the strip covers.
    QRect area() const { return m_area; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::unique_ptr<GridSquare>> m_squares;
    QRect m_area; // union of all squares, content coordinates
    void addDirty(const QRect& r);
    std::vector<QRect> m_dirty; // squares to repaint, strip coordinates
};

} // namespace chordmap
