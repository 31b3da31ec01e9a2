// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the prompt from pictures of the texts it has shown.
#include "practice/window/promptlabel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace chordmap {

namespace {

// A table has at most a few hundred targets; past this many the pictures
// are dropped and drawn again as they come.
constexpr int kMostPictures = 256;

} // namespace

int PromptLabel::keptPictures() const {
    return int(std::count_if(m_pictures.cbegin(), m_pictures.cend(),
                             [](const QPixmap& p) { return !p.isNull(); }));
}

QSize PromptLabel::sizeHint() const {
    return {0, fontMetrics().height() + 2 * margin()};
}

const QPixmap& PromptLabel::picture(const QString& text) {
    const qreal ratio = devicePixelRatioF();
    const QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    if (font() != m_drawnFont || ink != m_drawnInk || ratio != m_drawnRatio ||
        m_pictures.size() >= kMostPictures) {
        m_pictures.clear();
        m_drawnFont = font();
        m_drawnInk = ink;
        m_drawnRatio = ratio;
    }
    const auto seen = m_pictures.find(text);
    if (seen == m_pictures.end()) {
        // Seen once: painted directly; a picture pays from the second time.
        m_pictures.insert(text, QPixmap());
        return m_none;
    }
    QPixmap& kept = *seen;
    if (kept.isNull()) {
        // Room beyond the advance for glyphs that reach past it.
        const QFontMetrics metrics = fontMetrics();
        const int overhang = metrics.height() / 4;
        const QSize size = metrics.size(0, text) + QSize(2 * overhang, 0);
        kept = QPixmap((QSizeF(size) * ratio).toSize());
        kept.setDevicePixelRatio(ratio);
        kept.fill(Qt::transparent);
        QPainter p(&kept);
        p.setFont(font());
        style()->drawItemText(&p, QRect(QPoint(0, 0), size), Qt::AlignCenter, palette(),
                              isEnabled(), text, foregroundRole());
    }
    return kept;
}

void PromptLabel::paintEvent(QPaintEvent* event) {
    const QString shown = text();
    if (textFormat() != Qt::PlainText || wordWrap() || shown.isEmpty() || !pixmap().isNull() ||
        frameShape() != QFrame::NoFrame || indent() > 0) {
        SpokenLabel::paintEvent(event);
        return;
    }
    const QPixmap& drawn = picture(shown);
    if (drawn.isNull()) {
        SpokenLabel::paintEvent(event);
        return;
    }
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QRect box = QStyle::alignedRect(layoutDirection(), alignment(),
                                          drawn.deviceIndependentSize().toSize(), room);
    QPainter painter(this);
    painter.drawPixmap(box.topLeft(), drawn);
}

} // namespace chordmap
