// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// cbkey: one key of the window's pad, with its caption layers and lit state.
#pragma once

#include "controls/color.h"

#include <QStringList>
#include <QWidget>

class QPainter;

namespace chordmap {

// A drawable key: a rounded face with a caption and a lit/unlit state.
// Clicks are only reported through `action`: some keys of the window
// toggle and one types a space, so lighting up is the owner's call.
class cbkey : public QWidget {
    Q_OBJECT

public:
    explicit cbkey(QWidget* parent = nullptr);

    color litcolor = 0x00FF40;
    bool lit = false;
    QStringList caption; // six slots once open
    color TextLitcolor = 0x000000;
    color TextOffColor = 0x000000;
    int textsize = 12; // points; 0 = the application font's size
    bool underline = false;
    bool kdown = false;
    color offcolor = 0xFFFFFF;
    int capnum = 0;

    // Opening step: six empty caption slots, then `open1`.
    void Open();

    void redraw(QPainter& g);
    void setcaption(int i, const QString& s);
    void setlit(bool b);
    void setcolor(color c);
    void setheight(int h);
    void settextsize(int n);
    void Toglit();
    void Setvisible(bool b);
    void Setwidth(int w);
    void drawring(QPainter& g);
    void Setlitcl(color c);
    void selcaption(int i);
    // update() on the whole key. `erase` is accepted and ignored: Qt already
    // repaints what lies under the key's rounded corners, and the face
    // covers the rest.
    void Invalidate(bool erase = false);

    // The caption slot that is shown, or "" when there is none.
    QString shownCaption() const;
    // Where the key sits, for a screen reader ("key 1, row 1"); its name is
    // then the place and the shown caption. "" (the default) leaves the
    // caption alone as the name.
    void setPlaceName(const QString& place);
    // What a screen reader calls the key.
    QString spokenName() const;
    // Text size in points that painting uses (resolves textsize 0).
    int effectiveTextSize() const;

signals:
    void action(chordmap::cbkey* key);
    void mouseup1(chordmap::cbkey* key, int x, int y);
    void open1(chordmap::cbkey* key);
    void mousedown1(chordmap::cbkey* key);
    void rightclick(chordmap::cbkey* key);
    void litchange(chordmap::cbkey* key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Space or Enter on a key that has the focus is taken as a click.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void nameChanged();
    Qt::MouseButton m_pressButton = Qt::NoButton;
    QString m_placeName;
};

} // namespace chordmap
