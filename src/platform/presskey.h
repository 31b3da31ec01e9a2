// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Synthetic key presses for Test, and the sink they are delivered to.
#pragma once

#include "table/keycodes.h"

#include <QString>
#include <Qt>

class QWidget;

namespace chordmap {

// One synthetic key event as the key-injection layer delivers it.
// `modifiers` is the state after the event, as QKeyEvent::modifiers() reports
// it: a modifier key's press carries its own flag, its release no longer does.
struct SyntheticKey {
    bool press = true; // false for a release
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// Where synthetic key events go. The real sink posts them through Qt's event
// delivery to the focus widget of the program's active window; tests use a
// recording sink.
class KeySink {
public:
    virtual ~KeySink() = default;
    // Delivers one event; returns false with a reason when it cannot.
    virtual bool deliver(const SyntheticKey& key, QString* error) = 0;
};

class FocusWidgetSink : public KeySink {
public:
    bool deliver(const SyntheticKey& key, QString* error) override;
};

// Replaces the sink that new PressKey objects use (nullptr restores the real
// one). Returns the previous sink.
KeySink* setDefaultKeySink(KeySink* sink);
KeySink* defaultKeySink();

// The key-injection object: set the modifiers and the key code, then Press.
class PressKey {
public:
    // Without a sink (or with nullptr) each Press uses defaultKeySink().
    PressKey();
    explicit PressKey(KeySink* sink);

    bool Shift = false;
    bool Option = false;
    bool Command = false;
    bool Control = false;
    int Keycode = 0;
    int Charcode = 0;  // when not 0, the text of the key instead of the layout's
    QString Lasterror; // empty after a press that was delivered

    // Posts a press of each held modifier (Shift, Command, Control, Option),
    // the press and release of Keycode, then the releases of the modifiers.
    void Press();

private:
    KeySink* m_sink;
};

} // namespace chordmap
