// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The key table: the key press and modifiers that type each character.
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace chordmap {

// The key press that types one character, and the modifiers held with it.
// Codes are Apple's virtual key numbers; the platform layer maps each to the
// key in the same place on a US keyboard.
struct KeyStroke {
    int keycode = 0;
    bool shift = false;
    bool option = false;
    bool operator==(const KeyStroke&) const = default;
};

// Flags of a key-table value: key code in the low 8 bits.
constexpr int kShiftFlag = 256;
constexpr int kOptionFlag = 512;

// The 68 values of the key table, in index order.
QList<int> defaultKeyTable();

// Decodes one key-table value.
KeyStroke decodeKeyValue(int value);

// The key press for a name, by its first character; nothing for an empty
// name or a character the table does not cover.
std::optional<KeyStroke> lookupKey(const QList<int>& table, const QString& name);

} // namespace chordmap
