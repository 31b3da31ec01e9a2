// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// QMK keycode expressions (KC_A, S(KC_1), OSM(MOD_LCTL), OSL(1), a keycode
// of the keymap's own) read into what a binding does; shared by the QMK and
// Vial readers.
#pragma once

#include "tabletool/import/ctokens.h"

#include <QHash>
#include <optional>

namespace chordmap {

// What a keycode of the keymap's own does (from process_record_user):
// plainly, and while the Shift layer is on when the keymap checks for it.
struct QmkCustomKey {
    KeymapBinding plain;
    std::optional<KeymapBinding> shifted;
};

struct QmkNames {
    QHash<QString, long long> numbers; // enumerators and their values
    QHash<QString, QmkCustomKey> custom;
};

// Reads one keycode expression.
QmkCustomKey readQmkKeycode(const QList<CToken>& tokens, const QmkNames& names,
                            const SourceSite& site);

// The expression as one string without spaces, to compare keycodes by.
QString keycodeText(const QList<CToken>& tokens);

// Splits tokens at the commas outside brackets.
QList<QList<CToken>> splitArguments(const QList<CToken>& tokens);

} // namespace chordmap
