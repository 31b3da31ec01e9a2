// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// UnlockView: the strip of unlocked targets and the next unlock's line.
#include "practice/window/unlockview.h"

#include "practice/window/partslabel.h"

#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace chordmap {

namespace {

constexpr int kCellWidth = 30; // at most; narrower when many are unlocked
constexpr int kBarHeight = 5;

// The same green and grey as the drill's "right" tone would take: plain
// colours that read on light and dark styles alike.
const QColor kKnown(0x1a, 0x7f, 0x37);
const QColor kNearing(0x3b, 0x6e, 0xc4);

} // namespace

UnlockView::UnlockView(QWidget* parent)
    : QWidget(parent), m_wait(new PartsLabel(tr("Next unlock"), 2, this)) {
    setAccessibleName(tr("Unlocked targets"));
    m_wait->setAlignment(Qt::AlignCenter);
    m_wait->setWordWrap(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(fontMetrics().height() + kBarHeight + 6);
    column->addWidget(m_wait);
}

void UnlockView::setProgress(const QList<UnlockCell>& cells, const QString& waitsFor) {
    m_wait->setSpokenText(waitsFor);
    if (cells == m_cells)
        return;
    m_cells = cells;
    // What the strip shows, for a screen reader.
    QStringList spoken;
    for (const UnlockCell& c : cells) {
        spoken << (c.known ? tr("%1 known").arg(c.name)
                           : tr("%1 %2 %").arg(c.name).arg(qRound(c.closeness * 100)));
    }
    setAccessibleDescription(spoken.join(QStringLiteral(", ")));
    update(stripRect());
}

QSize UnlockView::sizeHint() const {
    return {kCellWidth * 12, fontMetrics().height() * 2 + kBarHeight + 12};
}

QRect UnlockView::stripRect() const {
    return {0, 0, width(), fontMetrics().height() + kBarHeight + 4};
}

const QStaticText& UnlockView::laidOutName(const QString& name) {
    if (font() != m_namesFont) {
        m_names.clear();
        m_namesFont = font();
    }
    auto found = m_names.find(name);
    if (found == m_names.end()) {
        QStaticText text(name);
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font());
        found = m_names.insert(name, text);
    }
    return *found;
}

void UnlockView::paintEvent(QPaintEvent*) {
    if (m_cells.isEmpty())
        return;
    QPainter p(this);
    const int n = int(m_cells.size());
    const int cell = std::max(12, std::min(kCellWidth, width() / n));
    const int left = std::max(0, (width() - cell * n) / 2);
    const int textHeight = fontMetrics().height();
    for (int i = 0; i < n; ++i) {
        const UnlockCell& c = m_cells[i];
        const QRect box(left + i * cell, 0, cell, textHeight);
        p.setPen(palette().color(QPalette::WindowText));
        // Laid out once per name: the strip is painted with every answer.
        const QStaticText& name = laidOutName(c.name);
        const QSizeF size = name.size();
        p.drawStaticText(QPointF(box.left() + (box.width() - size.width()) / 2,
                                 box.top() + (box.height() - size.height()) / 2),
                         name);
        const QRect bar(box.left() + 2, textHeight + 2, cell - 4, kBarHeight);
        p.fillRect(bar, palette().color(QPalette::Mid));
        const int filled = int(std::lround(bar.width() * std::clamp(c.closeness, 0.0, 1.0)));
        p.fillRect(QRect(bar.left(), bar.top(), filled, bar.height()), c.known ? kKnown : kNearing);
    }
}

} // namespace chordmap
