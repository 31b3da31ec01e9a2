// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Setting a line's parts into lines, each part drawn once.
#include "practice/window/partslabel.h"

#include <QPainter>

#include <cmath>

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

const PartsLabel::Part& PartsLabel::part(const QString& text, const QColor& ink) {
    const qreal ratio = devicePixelRatioF();
    const QString drawnWith = QStringLiteral("%1|%2").arg(font().key()).arg(ratio);
    if (drawnWith != m_drawnWith || m_parts.size() >= kMostParts) {
        m_parts.clear();
        m_drawnWith = drawnWith;
    }
    const QString key = text + QLatin1Char('|') + QString::number(ink.rgba());
    const QFontMetricsF metrics(font());
    auto found = m_parts.find(key);
    if (found == m_parts.end()) {
        // Seen once: painted directly; a picture pays from the second time.
        Part seen;
        seen.width = metrics.horizontalAdvance(text);
        return *m_parts.insert(key, seen);
    }
    Part& made = *found;
    if (made.picture.isNull()) {
        // Room on both sides for glyphs that reach past their advance.
        made.margin = std::ceil(metrics.height() / 4);
        const QSizeF size(made.width + 2 * made.margin, metrics.lineSpacing());
        made.picture = QPixmap((size * ratio).toSize() + QSize(1, 1));
        made.picture.setDevicePixelRatio(ratio);
        made.picture.fill(Qt::transparent);
        QPainter p(&made.picture);
        p.setFont(font());
        p.setPen(ink);
        p.drawText(QPointF(made.margin, metrics.ascent()), text);
    }
    return made;
}

void PartsLabel::paintEvent(QPaintEvent* event) {
    const QString shown = text();
    const QRect room = contentsRect();
    if (shown.isEmpty() || textFormat() != Qt::PlainText || shown.contains(QLatin1Char('\n'))) {
        SpokenLabel::paintEvent(event);
        return;
    }
    const QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    const QStringList texts = shown.split(kJoin);
    QList<const Part*> parts;
    QList<qreal> widths;
    for (const QString& t : texts) {
        parts.append(&part(t, ink));
        widths.append(parts.last()->width);
    }
    const Part& join = part(kJoin, ink);
    const QList<QList<int>> lines = flowPieces(widths, join.width, room.width());
    if (lines.isEmpty() || lines.size() > m_lines) {
        // Longer than the room: as a label paints it.
        SpokenLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(ink);
    const QFontMetricsF metrics(font());
    const qreal lineHeight = metrics.lineSpacing();
    qreal y = room.top() + (room.height() - lineHeight * lines.size()) / 2;
    const auto put = [&](const Part& p, const QString& text, qreal x) {
        if (p.picture.isNull())
            painter.drawText(QPointF(x, y + metrics.ascent()), text);
        else
            painter.drawPixmap(QPoint(qRound(x - p.margin), qRound(y)), p.picture);
    };
    for (const QList<int>& line : lines) {
        qreal lineWidth = join.width * (line.size() - 1);
        for (int i : line)
            lineWidth += widths[i];
        qreal x = room.left() + (room.width() - lineWidth) / 2;
        for (qsizetype k = 0; k < line.size(); ++k) {
            if (k > 0) {
                put(join, kJoin, x);
                x += join.width;
            }
            put(*parts[line[k]], texts[line[k]], x);
            x += widths[line[k]];
        }
        y += lineHeight;
    }
}

} // namespace chordmap
