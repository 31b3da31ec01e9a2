// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Captions and layers of a chord label (cblabel).
#include "controls/cblabel.h"

#include "controls/shownname.h"

#include <QEvent>
#include <QPalette>

namespace chordmap {

namespace {
constexpr int kSlots = 4;
}

cblabel::cblabel(QWidget* parent) : QLabel(parent) {
    // Names are shown as they are, on one line: never as rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignCenter);
    setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    // Not transparent: the label covers what lies behind it with the window
    // colour.
    setAutoFillBackground(true);
}

void cblabel::Open() {
    const QString current = text();
    for (int i = 0; i < kSlots; ++i)
        caparray.append(current);
    emit open1(this);
}

void cblabel::setcaption(int i, const QString& s) {
    if (i < 0 || i >= kSlots || i >= caparray.size())
        return;
    if (caparray.at(i) == s)
        return;
    caparray[i] = s;
    if (i == capnum)
        selcaption(i);
}

void cblabel::selcaption(int i) {
    if (i < 0 || i >= kSlots || i >= caparray.size())
        return;
    capnum = i;
    const QString& name = caparray.at(i);
    const QString shown = fitted(name);
    if (isCutName(name)) {
        m_cutName = name;
        m_cutText = shown;
    } else {
        m_cutName.clear();
        m_cutText.clear();
    }
    // The screen text may have been set directly, so compare with it and
    // not with the slot last shown.
    if (text() == shown)
        return;
    setText(shown); // repaints the label, background included
}

QString cblabel::fitted(const QString& name) const {
    return fittedName(name, fontMetrics(), contentsRect().width());
}

void cblabel::refit() {
    // Text set directly since then is left as it is.
    if (m_cutName.isNull() || text() != m_cutText)
        return;
    const QString shown = fitted(m_cutName);
    if (shown == m_cutText)
        return;
    m_cutText = shown;
    setText(shown);
}

void cblabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    refit();
}

void cblabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ContentsRectChange)
        refit();
}

} // namespace chordmap
