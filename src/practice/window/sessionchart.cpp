// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Painting of the sessions' speed and accuracy lines and scales.
#include "practice/window/sessionchart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace chordmap {

namespace {

const QColor kCpmInk(0x1f, 0x5f, 0xa8);
const QColor kAccuracyInk(0x2e, 0x7d, 0x32);
const QColor kGridInk(0xdd, 0xdd, 0xdd);
constexpr int kScaleSteps = 4;

} // namespace

double cpmScaleTop(double highest) {
    // Steps of 50 up to 200, then of 100: the scale ends on a round figure.
    const double step = highest <= 200 ? 50 : 100;
    return std::max(step, std::ceil(highest / step) * step);
}

SessionChart::SessionChart(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Sessions"));
}

void SessionChart::setSessions(const QList<SessionPoint>& sessions) {
    if (sessions == m_sessions)
        return;
    m_sessions = sessions;
    if (m_sessions.isEmpty()) {
        setAccessibleDescription(tr("No sessions yet"));
    } else {
        const SessionPoint& last = m_sessions.constLast();
        const QString count =
            m_sessions.size() == 1 ? tr("1 session") : tr("%1 sessions").arg(m_sessions.size());
        setAccessibleDescription(tr("%1; the last: %2 characters per minute, %3 % right")
                                     .arg(count)
                                     .arg(qRound(last.cpm))
                                     .arg(qRound(last.accuracy * 100)));
    }
    update();
}

QSize SessionChart::sizeHint() const {
    return QSize(420, 200);
}

QSize SessionChart::minimumSizeHint() const {
    return QSize(200, 120);
}

void SessionChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    const QColor text = palette().color(QPalette::WindowText);

    // Legend on top, scales left and right, session numbers below.
    const QRect plot =
        rect().adjusted(metrics.horizontalAdvance(QStringLiteral("0000")) + 8, line + 8,
                        -(metrics.horizontalAdvance(QStringLiteral("100 %")) + 8), -(line + 6));
    painter.setPen(kCpmInk);
    painter.drawText(QRect(plot.left(), 0, plot.width() / 2, line + 4), Qt::AlignLeft,
                     tr("characters per minute"));
    painter.setPen(kAccuracyInk);
    painter.drawText(QRect(plot.center().x(), 0, plot.width() / 2, line + 4), Qt::AlignRight,
                     tr("accuracy"));
    if (plot.width() < 20 || plot.height() < 20)
        return;

    double highest = 0;
    for (const SessionPoint& s : m_sessions)
        highest = std::max(highest, s.cpm);
    const double top = cpmScaleTop(highest);

    for (int i = 0; i <= kScaleSteps; ++i) {
        const int y = plot.bottom() - plot.height() * i / kScaleSteps;
        painter.setPen(kGridInk);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(kCpmInk);
        painter.drawText(QRect(0, y - line / 2, plot.left() - 4, line),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(qRound(top * i / kScaleSteps)));
        painter.setPen(kAccuracyInk);
        painter.drawText(QRect(plot.right() + 4, y - line / 2, width() - plot.right() - 4, line),
                         Qt::AlignLeft | Qt::AlignVCenter, tr("%1 %").arg(100 * i / kScaleSteps));
    }

    const int n = static_cast<int>(m_sessions.size());
    if (n == 0) {
        painter.setPen(text);
        painter.drawText(plot, Qt::AlignCenter, tr("No sessions yet"));
        return;
    }
    auto x = [&](int i) {
        return n == 1 ? plot.center().x() : plot.left() + (plot.width() - 1.0) * i / (n - 1);
    };
    auto draw = [&](const QColor& ink, auto value) {
        QPainterPath path;
        for (int i = 0; i < n; ++i) {
            const QPointF p(x(i), plot.bottom() - plot.height() * std::clamp(value(i), 0.0, 1.0));
            i == 0 ? path.moveTo(p) : path.lineTo(p);
        }
        painter.setPen(QPen(ink, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setBrush(ink);
        for (int i = 0; i < n; ++i)
            painter.drawEllipse(path.elementAt(i), 3, 3);
    };
    draw(kCpmInk, [&](int i) { return m_sessions[i].cpm / top; });
    draw(kAccuracyInk, [&](int i) { return m_sessions[i].accuracy; });

    // Session numbers, thinned out so that they do not run into each other.
    painter.setPen(text);
    const int labelWidth = metrics.horizontalAdvance(QString::number(n)) + 8;
    const int every = std::max(1, n * labelWidth / std::max(1, plot.width()) + 1);
    for (int i = 0; i < n; i += every) {
        painter.drawText(QRectF(x(i) - labelWidth / 2.0, plot.bottom() + 3, labelWidth, line),
                         Qt::AlignCenter, QString::number(i + 1));
    }
}

} // namespace chordmap
