// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Key injection: a macOS key code and modifiers become Qt key events.
#include "platform/presskey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <atomic>
#include <vector>

namespace chordmap {

namespace {

// macOS virtual key codes of the modifiers, in the order Press holds them.
constexpr int kShiftCode = 56;
constexpr int kCommandCode = 55;
constexpr int kControlCode = 59;
constexpr int kOptionCode = 58;

FocusWidgetSink& realSink() {
    static FocusWidgetSink sink;
    return sink;
}

std::atomic<KeySink*>& currentSink() {
    static std::atomic<KeySink*> sink{&realSink()};
    return sink;
}

// The modifier flag that a modifier key sets while it is down. Qt's key
// already reflects the macOS Command/Control swap, so the flag follows it.
Qt::KeyboardModifiers flagOfKey(Qt::Key key) {
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Meta:
        return Qt::MetaModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    default:
        return Qt::NoModifier;
    }
}

struct HeldModifier {
    Qt::Key key;
    Qt::KeyboardModifiers flag;
};

HeldModifier modifierKey(int code) {
    KeyTranslation t;
    translateKeycode(code, &t);
    return {t.key, flagOfKey(t.key)};
}

bool validCharcode(int c) {
    return c > 0 && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

QWidget* focusTarget() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    if (QWidget* window = QApplication::activeWindow()) {
        if (QWidget* w = window->focusWidget())
            return w;
    }
    return QApplication::focusWidget();
}

} // namespace

bool FocusWidgetSink::deliver(const SyntheticKey& key, QString* error) {
    QWidget* target = focusTarget();
    if (!target) {
        if (error)
            *error = QCoreApplication::translate("chordmap::PressKey",
                                                 "No focused widget to receive the key");
        return false;
    }
    // QKeyEvent::modifiers() flips the key's own flag for a modifier key
    // (the window system reports the state before the key changed it), so
    // the event is built with that flag flipped back and the receiver reads
    // exactly key.modifiers.
    const Qt::KeyboardModifiers raw = key.modifiers ^ flagOfKey(key.key);
    QKeyEvent event(key.press ? QEvent::KeyPress : QEvent::KeyRelease, key.key, raw, key.text);
    // Synchronous: the receiver has reacted before Press returns, and
    // QApplication still tries shortcuts first for a non-spontaneous press.
    QCoreApplication::sendEvent(target, &event);
    return true;
}

KeySink* setDefaultKeySink(KeySink* sink) {
    return currentSink().exchange(sink ? sink : &realSink());
}

KeySink* defaultKeySink() {
    return currentSink().load();
}

PressKey::PressKey() : m_sink(nullptr) {}

PressKey::PressKey(KeySink* sink) : m_sink(sink) {}

void PressKey::Press() {
    Lasterror.clear();

    KeyTranslation main;
    if (!translateKeycode(Keycode, &main)) {
        Lasterror =
            QCoreApplication::translate("chordmap::PressKey", "Unknown key code %1").arg(Keycode);
        return;
    }
    if (Charcode != 0 && !validCharcode(Charcode)) {
        Lasterror = QCoreApplication::translate("chordmap::PressKey", "Invalid character code %1")
                        .arg(Charcode);
        return;
    }

    std::vector<HeldModifier> held;
    if (Shift)
        held.push_back(modifierKey(kShiftCode));
    if (Command)
        held.push_back(modifierKey(kCommandCode));
    if (Control)
        held.push_back(modifierKey(kControlCode));
    if (Option)
        held.push_back(modifierKey(kOptionCode));

    // Resolved now rather than at construction, so an object never keeps a
    // sink that was swapped out and destroyed meanwhile.
    KeySink* sink = m_sink ? m_sink : defaultKeySink();

    const Qt::Key key = Shift ? main.shiftedKey : main.key;
    QString text = Shift ? main.shiftedText : main.text;
    if (Charcode != 0) {
        const char32_t c = static_cast<char32_t>(Charcode);
        text = QString::fromUcs4(&c, 1);
    }
    // Shortcuts type nothing.
    if (Command || Control)
        text.clear();

    Qt::KeyboardModifiers state;
    size_t pressed = 0;
    bool ok = true;
    auto send = [&](bool press, Qt::Key k, Qt::KeyboardModifiers mods, const QString& t) {
        QString error;
        if (sink->deliver(SyntheticKey{press, k, mods, t}, &error))
            return true;
        if (Lasterror.isEmpty())
            Lasterror = error.isEmpty()
                            ? QCoreApplication::translate("chordmap::PressKey",
                                                          "The key could not be delivered")
                            : error;
        return false;
    };

    for (const HeldModifier& m : held) {
        if (!send(true, m.key, state | m.flag, QString())) {
            ok = false;
            break;
        }
        state |= m.flag;
        ++pressed;
    }
    if (ok) {
        // A modifier pressed as the key itself counts while it is down.
        ok = send(true, key, state | flagOfKey(key), text) && send(false, key, state, text);
    }
    // Release whatever went down even after a failure, so the receiver is not
    // left with a stuck modifier.
    for (size_t i = 0; i < pressed; ++i) {
        state &= ~held[i].flag;
        send(false, held[i].key, state, QString());
    }
}

} // namespace chordmap
