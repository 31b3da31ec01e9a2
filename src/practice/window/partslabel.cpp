// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Setting a line's parts into lines, each part laid out once.
#include "practice/window/partslabel.h"

#include <QPainter>

namespace chordmap {

namespace {

// What joins the parts of the line (the words put it there).
const QString kJoin = QStringLiteral(" \u00b7 ");
// A table has a few hundred targets at most; past this many kept parts
// they are dropped and laid out again as they come.
constexpr int kMostParts = 512;

} // namespace

QList<QList<int>> flowPieces(const QList<qreal>& widths, qreal separator, qreal width) {
    QList<QList<int>> lines;
    qreal used = 0;
    for (int i = 0; i < widths.size(); ++i) {
        if (widths[i] > width)
            return {};
        if (!lines.isEmpty() && used + separator + widths[i] <= width) {
            lines.last().append(i);
            used += separator + widths[i];
        } else {
            lines.append(QList<int>{i});
            used = widths[i];
        }
    }
    return lines;
}

PartsLabel::PartsLabel(const QString& accessibleName, int lines, QWidget* parent)
    : SpokenLabel(accessibleName, parent), m_lines(lines) {}

QSize PartsLabel::sizeHint() const {
    return {0, m_lines * fontMetrics().lineSpacing()};
}

const QStaticText& PartsLabel::part(const QString& text) {
    const QString font = this->font().key();
    if (font != m_laidOutWith || m_parts.size() >= kMostParts) {
        m_parts.clear();
        m_laidOutWith = font;
    }
    auto found = m_parts.find(text);
    if (found == m_parts.end()) {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
        laidOut.prepare(QTransform(), this->font());
        found = m_parts.insert(text, laidOut);
    }
    return *found;
}

void PartsLabel::paintEvent(QPaintEvent* event) {
    const QString shown = text();
    const QRect room = contentsRect();
    if (shown.isEmpty() || textFormat() != Qt::PlainText || shown.contains(QLatin1Char('\n'))) {
        SpokenLabel::paintEvent(event);
        return;
    }
    const QStringList texts = shown.split(kJoin);
    QList<qreal> widths;
    for (const QString& t : texts)
        widths.append(part(t).size().width());
    const QStaticText& join = part(kJoin);
    const QList<QList<int>> lines = flowPieces(widths, join.size().width(), room.width());
    if (lines.isEmpty() || lines.size() > m_lines) {
        // Longer than the room: as a label paints it.
        SpokenLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const qreal lineHeight = fontMetrics().lineSpacing();
    qreal y = room.top() + (room.height() - lineHeight * lines.size()) / 2;
    for (const QList<int>& line : lines) {
        qreal lineWidth = join.size().width() * (line.size() - 1);
        for (int i : line)
            lineWidth += widths[i];
        qreal x = room.left() + (room.width() - lineWidth) / 2;
        for (qsizetype k = 0; k < line.size(); ++k) {
            if (k > 0) {
                painter.drawStaticText(QPointF(x, y), join);
                x += join.size().width();
            }
            painter.drawStaticText(QPointF(x, y), part(texts[line[k]]));
            x += widths[line[k]];
        }
        y += lineHeight;
    }
}

} // namespace chordmap
