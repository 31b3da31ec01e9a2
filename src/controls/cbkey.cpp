// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Painting, captions and clicks of a pad key (cbkey), and what screen readers hear of it.
#include "controls/cbkey.h"

#include "controls/shownname.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace chordmap {

namespace {

constexpr int kSlots = 6;
// The corners are arcs 3 pixels across, i.e. a radius of 1.5.
constexpr qreal kCornerRadius = 1.5;

// Halves are rounded up, so the caption sits half a pixel right or low
// rather than left or high.
int whole(qreal v) {
    return static_cast<int>(std::floor(v + 0.5));
}

class CbkeyAccessible : public QAccessibleWidget {
public:
    explicit CbkeyAccessible(cbkey* key) : QAccessibleWidget(key, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return key()->spokenName();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = key()->lit;
        s.pressed = key()->lit;
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // A screen reader's press means the same as a click: the owner decides
    // what it does.
    void doAction(const QString& name) override {
        if (name == pressAction())
            emit key()->action(key());
    }

private:
    cbkey* key() const { return static_cast<cbkey*>(widget()); }
};

QAccessibleInterface* controlsFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("chordmap::cbkey") && object && object->isWidgetType())
        return new CbkeyAccessible(static_cast<cbkey*>(object));
    return nullptr;
}

// Makes screen readers see a cbkey as a push button named by its shown
// caption and checked while lit. Safe to call any number of times.
void installControlsAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(controlsFactory);
        return true;
    }();
    (void)installed;
}

} // namespace

cbkey::cbkey(QWidget* parent) : QWidget(parent) {
    installControlsAccessibility();
    // The key never takes the keyboard focus: a click on it leaves the focus
    // where it is (the test text area must keep it), and Tab passes it by.
    setFocusPolicy(Qt::NoFocus);
    // No background of our own is filled before painting (autoFillBackground
    // stays off), so a repaint draws face, caption and outline over what is
    // there. The key is not marked opaque: its rounded corners lie outside
    // the face and must show the container's background.
    setAutoFillBackground(false);
}

void cbkey::Open() {
    for (int i = 0; i < kSlots; ++i)
        caption.append(QString());
    emit open1(this);
}

QString cbkey::shownCaption() const {
    if (capnum < 0 || capnum >= kSlots || capnum >= caption.size())
        return QString();
    return caption.at(capnum);
}

void cbkey::setPlaceName(const QString& place) {
    if (place == m_placeName)
        return;
    m_placeName = place;
    nameChanged();
}

QString cbkey::spokenName() const {
    // A screen reader gets no more of a long name than the screen.
    const QString shown = shownName(shownCaption());
    if (m_placeName.isEmpty())
        return shown;
    if (shown.isEmpty())
        return m_placeName;
    //: A pad key for a screen reader: its place, then the name it shows.
    return tr("%1: %2").arg(m_placeName, shown);
}

void cbkey::nameChanged() {
    if (QAccessible::isActive()) {
        QAccessibleEvent ev(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&ev);
    }
}

int cbkey::effectiveTextSize() const {
    if (textsize > 0)
        return textsize;
    const QFont font = QApplication::font();
    if (font.pointSize() > 0)
        return font.pointSize();
    // A font given in pixels has no point size of its own.
    return QFontInfo(font).pointSize();
}

void cbkey::redraw(QPainter& g) {
    const int w = width();
    const int h = height();
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setRenderHint(QPainter::TextAntialiasing, true);

    g.setPen(Qt::NoPen);
    g.setBrush(toQColor(lit ? litcolor : offcolor));
    g.drawRoundedRect(QRect(1, 1, w - 2, h - 2), kCornerRadius, kCornerRadius);

    const QString shown = shownCaption();
    if (!shown.isEmpty()) {
        const int size = effectiveTextSize();
        QFont font = g.font();
        if (size > 0)
            font.setPointSize(size);
        font.setUnderline(underline);
        g.setFont(font);
        g.setPen(toQColor(lit ? TextLitcolor : TextOffColor));
        // A caption of ordinary length is centred even where it is wider
        // than the face; only a cut one is fitted to the face.
        const QString s = fittedName(shown, g.fontMetrics(), w - 2);
        const int x = whole((w - g.fontMetrics().horizontalAdvance(s)) / 2.0);
        const int y = whole((h + size) / 2.0) - h / 8;
        g.drawText(QPoint(x, y), s);
    }

    drawring(g);
}

void cbkey::drawring(QPainter& g) {
    g.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(toQColor(kdown ? 0xFFFFFF : 0x000000));
    pen.setWidth(1);
    g.setPen(pen);
    g.setBrush(Qt::NoBrush);
    // A 1-pixel pen on QRect(0, 0, W - 1, H - 1) covers pixels 0..W-1.
    g.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), kCornerRadius, kCornerRadius);
}

void cbkey::setcaption(int i, const QString& s) {
    if (i < 0 || i >= kSlots || i >= caption.size())
        return;
    if (caption.at(i) == s)
        return;
    caption[i] = s;
    if (i == capnum) {
        Invalidate();
        nameChanged();
    }
}

void cbkey::selcaption(int i) {
    if (i < 0 || i >= kSlots)
        return;
    if (i == capnum)
        return;
    capnum = i;
    Invalidate();
    nameChanged();
}

void cbkey::setlit(bool b) {
    if (b == lit)
        return;
    lit = b;
    Invalidate();
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.checked = true;
        changed.pressed = true;
        QAccessibleStateChangeEvent ev(this, changed);
        QAccessible::updateAccessibility(&ev);
    }
    emit litchange(this);
}

void cbkey::Toglit() {
    setlit(!lit);
}

void cbkey::setcolor(color c) {
    if (c == litcolor)
        return;
    litcolor = c;
    Invalidate();
}

void cbkey::Setlitcl(color c) {
    litcolor = c;
}

void cbkey::settextsize(int n) {
    textsize = n;
}

void cbkey::setheight(int h) {
    resize(width(), h);
    settextsize(height() * 4 / 7);
}

void cbkey::Setvisible(bool b) {
    setVisible(b);
}

void cbkey::Setwidth(int w) {
    resize(w, height());
}

void cbkey::Invalidate(bool erase) {
    (void)erase; // see the header
    update();
}

void cbkey::paintEvent(QPaintEvent* event) {
    (void)event; // a key is small; painting it all is simpler than clipping
    QPainter g(this);
    redraw(g);
    if (hasFocus()) {
        // Reached by Tab: a dotted frame inside the ring says which key
        // Space or Enter toggles.
        QPen pen(Qt::black, 1, Qt::DotLine);
        g.setPen(pen);
        g.setBrush(Qt::NoBrush);
        g.drawRect(QRect(3, 3, width() - 7, height() - 7));
    }
}

void cbkey::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!press || (event->modifiers() & ~Qt::KeypadModifier) || event->isAutoRepeat()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The same as a click: the owner decides what the key does.
    emit action(this);
    event->accept();
}

void cbkey::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    Invalidate();
}

void cbkey::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    Invalidate();
}

void cbkey::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        // A context click is reported and nothing else: no press outline,
        // and its release is not taken as the end of a press.
        emit rightclick(this);
        event->accept();
        return;
    }
    if (m_pressButton != Qt::NoButton && (event->buttons() & m_pressButton)) {
        // A second button while one is held is not a new press. (When the
        // held button is no longer down, its release went elsewhere, e.g.
        // the key was hidden meanwhile, and this press starts afresh.)
        event->accept();
        return;
    }
    m_pressButton = event->button();
    kdown = true;
    Invalidate();
    emit mousedown1(this);
    event->accept();
}

void cbkey::mouseReleaseEvent(QMouseEvent* event) {
    if (m_pressButton == Qt::NoButton || event->button() != m_pressButton) {
        event->accept();
        return;
    }
    m_pressButton = Qt::NoButton;
    kdown = false;
    Invalidate();
    emit action(this);
    const QPoint pos = event->position().toPoint();
    emit mouseup1(this, pos.x(), pos.y());
    event->accept();
}

void cbkey::contextMenuEvent(QContextMenuEvent* event) {
    // The context click was reported as `rightclick`; no menu of the key's
    // and none of its container's.
    event->accept();
}

} // namespace chordmap
