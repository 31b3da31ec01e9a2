// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The default key table: which key press types each character.
#include "table/keytable.h"

namespace chordmap {

namespace {

// macOS virtual key codes of the keys the table refers to.
constexpr int kKeyGrave = 50;

// Tilde would share the entry of the caret; it has a key of its own.
constexpr char32_t kTilde = U'~';
constexpr int kTildeValue = kKeyGrave + kShiftFlag;

} // namespace

QList<int> defaultKeyTable() {
    // Index = code point - 32 up to the grave accent, code point - 64 above it.
    return {
        49,  274, 295, 276, 277, 279,       282, 39,  281, 285, 284, 280, 43,
        27,  47,  44,                                                         // space../
        29,  18,  19,  20,  21,  23,        22,  26,  28,  25,                // 0..9
        297, 41,  299, 24,  303, 300,       275,                              // :..@
        0,   11,  8,   2,   14,  3,         5,   4,   34,  38,  40,  37,  46, // A..M
        45,  31,  35,  12,  15,  1,         17,  32,  9,   13,  7,   16,  6,  // N..Z
        33,  42,  30,  278, 283, kKeyGrave, 289, 298, 286,                    // [..`, 129..131
    };
}

KeyStroke decodeKeyValue(int value) {
    return KeyStroke{value & 0xFF, (value & kShiftFlag) != 0, (value & kOptionFlag) != 0};
}

std::optional<KeyStroke> lookupKey(const QList<int>& table, const QString& name) {
    if (name.isEmpty())
        return std::nullopt;
    char32_t c = name.at(0).unicode();
    if (name.size() > 1 && name.at(0).isHighSurrogate() && name.at(1).isLowSurrogate())
        c = QChar::surrogateToUcs4(name.at(0), name.at(1));
    if (c == kTilde)
        return decodeKeyValue(kTildeValue);
    const qint64 index = c <= 96 ? qint64(c) - 32 : qint64(c) - 64;
    if (index < 0 || index >= table.size())
        return std::nullopt;
    return decodeKeyValue(table.at(index));
}

} // namespace chordmap
