// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Painting of a pad whose keys are shaded by a figure each.
#include "practice/window/heatmap.h"

#include "practice/window/padpainter.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace chordmap {

namespace {

QColor blend(const QColor& from, const QColor& to, double share) {
    const double t = std::clamp(share, 0.0, 1.0);
    auto mix = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

} // namespace

KeyHeatMap::KeyHeatMap(const QString& title, const QColor& strong, QWidget* parent)
    : QWidget(parent), m_title(title), m_strong(strong) {
    setAccessibleName(title);
}

void KeyHeatMap::setFigures(const KeyFigures& figures) {
    bool same = true;
    for (int k = 0; k < kPadKeys && same; ++k)
        same = figures[k].share == m_figures[k].share && figures[k].text == m_figures[k].text;
    if (same)
        return;
    m_figures = figures;
    // A screen reader reads the keys in order, those without data left out.
    QStringList spoken;
    for (int k = 0; k < kPadKeys; ++k) {
        if (m_figures[k].share)
            spoken << tr("key %1: %2").arg(k).arg(m_figures[k].text);
    }
    setAccessibleDescription(spoken.join(QStringLiteral("; ")));
    update();
}

QColor KeyHeatMap::keyColor(int k) const {
    const KeyFigure& figure = m_figures[k];
    return figure.share ? blend(padstyle::kKeyFill, m_strong, *figure.share) : padstyle::kKeyFill;
}

QSize KeyHeatMap::sizeHint() const {
    const QSize pad = padSizeFor(36);
    return QSize(pad.width(), pad.height() + fontMetrics().height() + 4);
}

QSize KeyHeatMap::minimumSizeHint() const {
    const QSize pad = padSizeFor(30);
    return QSize(pad.width(), pad.height() + fontMetrics().height() + 4);
}

void KeyHeatMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int titleHeight = fontMetrics().height() + 4;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(0, 0, width(), titleHeight), Qt::AlignCenter, m_title);

    const PadShape shape = fitPad(QRectF(rect()).adjusted(0, titleHeight, 0, 0));
    paintPadPanel(painter, shape);
    QFont small = font();
    small.setPointSizeF(std::max(6.0, font().pointSizeF() * 0.85));
    painter.setFont(small);
    for (int k = 0; k < kPadKeys; ++k) {
        const QColor fill = keyColor(k);
        paintPadKey(painter, shape, k, fill);
        // Text stays readable on the darkest shades.
        painter.setPen(fill.lightnessF() < 0.55 ? QColor(Qt::white) : padstyle::kInk);
        const QString text = m_figures[k].share ? m_figures[k].text : QStringLiteral("\u2013");
        painter.drawText(shape.grid.key(k), Qt::AlignCenter | Qt::TextWordWrap, text);
    }
}

} // namespace chordmap
