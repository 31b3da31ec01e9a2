#include "controls/cblabel.h"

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
    // The screen text may have been set directly, so compare with it and
    // not with the slot last shown.
    if (text() == caparray.at(i))
        return;
    setText(caparray.at(i)); // repaints the label, background included
}

} // namespace chordmap
