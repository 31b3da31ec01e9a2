// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A US keyboard's keys as the firmware exports name them.
#pragma once

#include <QString>

namespace chordmap {

// One key of a US keyboard as the firmware exports name it. `usage` is the
// key's number in the Keyboard/Keypad page of the USB HID usage tables.
struct UsKey {
    int appleKeycode = -1; // the key code that Test presses for it
    int usage = 0;
    const char* zmk = "";    // dt-bindings/zmk/keys.h
    const char* qmk = "";    // QMK's basic keycodes
    const char* kanata = ""; // kanata's key names
    char16_t plain = 0;      // what the key types on a US layout; 0 for none
    char16_t shifted = 0;    // ... with Shift held
    bool isModifier() const { return usage >= 0xE0; }
};

// The US key at Apple key code `appleKeycode`, nullptr when the exports
// have none for it.
const UsKey* usKeyForAppleCode(int appleKeycode);

// How a firmware spells a key: the export's own spelling of each key.
enum class KeySpelling { Zmk, Qmk, Kanata };

// The key whose name in `spelling` is `name` (UsKey::zmk, ::qmk or
// ::kanata), nullptr for none. Import reads key names back through it, so
// that both directions share this one list.
const UsKey* usKeyNamed(KeySpelling spelling, const QString& name);

// True when `name` is a key name that kanata accepts in defsrc. It covers
// the keys of a full-size US keyboard, which is where a pad's keys are
// taken from.
bool isKanataSourceName(const QString& name);

} // namespace chordmap
