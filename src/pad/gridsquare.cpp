// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Grid squares, the strip that paints them all, and what screen readers hear of it.
#include "pad/gridsquare.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace chordmap {

namespace {

constexpr int kSquaresPerGrid = 16;

// One slot's grid. The squares are no widgets, so the grid is an
// accessible object of its own, owned by the strip's interface.
class GridAccessible : public QAccessibleInterface {
public:
    GridAccessible(GridStrip* strip, int slot) : m_strip(strip), m_slot(slot) {}

    bool isValid() const override { return m_strip && m_slot < childCountOf(m_strip); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_strip ? m_strip->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return m_strip ? QAccessible::queryAccessibleInterface(m_strip.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QVector<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation) const override {
        return {};
    }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name)
            return GridStrip::tr("Slot %1").arg(m_slot);
        if (t == QAccessible::Description)
            return chordText();
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return QRect();
        QRect area;
        for (int k = 0; k < kSquaresPerGrid; ++k) {
            if (const GridSquare* s = m_strip->at(kSquaresPerGrid * m_slot + k))
                area = area.united(s->geometry());
        }
        // Square geometry is in content coordinates; the strip covers the
        // squares' area from its own top left.
        const QRect inStrip = area.translated(-m_strip->area().topLeft());
        return QRect(m_strip->mapToGlobal(inStrip.topLeft()), inStrip.size());
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        if (!m_strip || !m_strip->isVisible())
            s.invisible = true;
        return s;
    }

    static int childCountOf(const GridStrip* strip) { return strip->count() / kSquaresPerGrid; }

private:
    // The keys of the chord, numbered 1 to 16 as a user counts them.
    QString chordText() const {
        QStringList keys;
        for (int k = 0; k < kSquaresPerGrid; ++k) {
            const GridSquare* s = m_strip->at(kSquaresPerGrid * m_slot + k);
            if (s && s->fill() == 0x000000)
                keys << QString::number(k + 1);
        }
        if (keys.isEmpty())
            return GridStrip::tr("no keys");
        return GridStrip::tr("keys %1").arg(keys.join(QStringLiteral(", ")));
    }

    QPointer<GridStrip> m_strip;
    int m_slot;
};

class GridStripAccessible : public QAccessibleWidget {
public:
    explicit GridStripAccessible(GridStrip* strip)
        : QAccessibleWidget(strip, QAccessible::Grouping) {}

    ~GridStripAccessible() override {
        for (QAccessible::Id id : m_children)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return GridAccessible::childCountOf(strip()); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (static_cast<int>(m_children.size()) <= index)
            m_children.resize(static_cast<size_t>(index) + 1, 0);
        QAccessible::Id& id = m_children[static_cast<size_t>(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new GridAccessible(strip(), index));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        for (size_t i = 0; i < m_children.size(); ++i) {
            if (m_children[i] && QAccessible::accessibleInterface(m_children[i]) == child)
                return static_cast<int>(i);
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* c = child(i);
            if (c && c->rect().contains(x, y))
                return c;
        }
        return nullptr;
    }

private:
    GridStrip* strip() const { return static_cast<GridStrip*>(widget()); }
    mutable std::vector<QAccessible::Id> m_children;
};

QAccessibleInterface* gridFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("chordmap::GridStrip") && object && object->isWidgetType())
        return new GridStripAccessible(static_cast<GridStrip*>(object));
    return nullptr;
}

// Makes screen readers see a GridStrip as a group with one picture per
// slot ("Slot 5"), described by the keys of its chord. Safe to call any
// number of times.
void installGridAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    (void)installed;
}

} // namespace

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
