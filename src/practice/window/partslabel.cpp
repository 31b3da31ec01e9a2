// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Setting a line's parts into lines, each word drawn once.
#include "practice/window/partslabel.h"

#include <QPainter>

#include <cmath>

namespace chordmap {

namespace {

// What joins the parts of the line (the words put it there), and its dot.
const QString kJoin = QStringLiteral(" \u00b7 ");
const QString kDot = QStringLiteral("\u00b7");
// The lines use a few hundred words at most (names, numbers, a few
// phrases); past this many kept words they are dropped and drawn anew.
constexpr int kMostWords = 1024;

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

bool PartsLabel::noteWord(const QString& text, const QColor& ink) {
    QHash<QString, Word>& words = m_words[ink.rgba()];
    if (words.contains(text))
        return true;
    words.insert(text, Word());
    ++m_wordCount;
    return false;
}

const PartsLabel::Word& PartsLabel::word(const QString& text, const QColor& ink,
                                         const QFontMetricsF& metrics) {
    Word& made = *m_words[ink.rgba()].find(text);
    if (made.width < 0)
        made.width = metrics.horizontalAdvance(text);
    if (made.picture.isNull() && !text.isEmpty()) {
        const qreal ratio = devicePixelRatioF();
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
    if (font() != m_drawnFont || devicePixelRatioF() != m_drawnRatio || m_wordCount >= kMostWords) {
        m_words.clear();
        m_wordCount = 0;
        m_drawnFont = font();
        m_drawnRatio = devicePixelRatioF();
    }
    const QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    // A text with a word not seen before is painted as a label paints it,
    // in one go, and its new words are noted: a picture pays only for a
    // word that comes back.
    QList<QStringList> parts;
    bool allSeen = noteWord(kDot, ink);
    for (const QString& text : shown.split(kJoin)) {
        parts.append(text.split(QLatin1Char(' ')));
        for (const QString& w : parts.last())
            allSeen = noteWord(w, ink) && allSeen;
    }
    if (!allSeen) {
        SpokenLabel::paintEvent(event);
        return;
    }
    // Every word is drawn (and kept) first: nothing is held on to while
    // the hash may still change.
    const QFontMetricsF metrics(font());
    for (const QStringList& words : parts) {
        for (const QString& w : words)
            word(w, ink, metrics);
    }
    word(kDot, ink, metrics);
    const qreal space = metrics.horizontalAdvance(QLatin1Char(' '));
    const QHash<QString, Word>& inInk = m_words[ink.rgba()];
    const auto kept = [&inInk](const QString& w) -> const Word& { return *inInk.constFind(w); };
    QList<qreal> widths;
    for (const QStringList& words : parts) {
        qreal width = space * (words.size() - 1);
        for (const QString& w : words)
            width += kept(w).width;
        widths.append(width);
    }
    const Word& dot = kept(kDot);
    const qreal join = dot.width + 2 * space;
    const QList<QList<int>> lines = flowPieces(widths, join, room.width());
    if (lines.isEmpty() || lines.size() > m_lines) {
        // Longer than the room: as a label paints it.
        SpokenLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(ink);
    const qreal lineHeight = metrics.lineSpacing();
    qreal y = room.top() + (room.height() - lineHeight * lines.size()) / 2;
    const auto put = [&](const Word& w, qreal x) {
        if (!w.picture.isNull())
            painter.drawPixmap(QPoint(qRound(x - w.margin), qRound(y)), w.picture);
    };
    for (const QList<int>& line : lines) {
        qreal lineWidth = join * (line.size() - 1);
        for (int i : line)
            lineWidth += widths[i];
        qreal x = room.left() + (room.width() - lineWidth) / 2;
        for (qsizetype k = 0; k < line.size(); ++k) {
            if (k > 0) {
                put(dot, x + space);
                x += join;
            }
            for (const QString& text : parts[line[k]]) {
                const Word& w = kept(text);
                put(w, x);
                x += w.width + space;
            }
            x -= space;
        }
        y += lineHeight;
    }
}

} // namespace chordmap
