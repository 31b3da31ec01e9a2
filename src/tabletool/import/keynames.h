// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Key names read back from firmware files, and the table's name for what a
// binding types.
#pragma once

#include "tabletool/firmwarekeys.h"
#include "tabletool/firmwareplan.h"

#include <QList>
#include <QString>
#include <optional>

namespace chordmap {

// A key as a firmware file names it: the key, and whether the name holds
// Shift with it (ZMK's EXCL, QMK's KC_EXLM).
struct NamedKey {
    const UsKey* key = nullptr;
    bool shift = false;
};

// The key that `name` means in `spelling`: the exports' own name for it
// (through usKeyNamed, the one list of keys) or another name the firmware
// accepts for the same key. Nothing for a name of a key the exports do not
// know.
std::optional<NamedKey> firmwareKeyNamed(KeySpelling spelling, const QString& name);

// The other names of `spelling`, for the tests that check them against the
// firmware's own lists.
struct FirmwareKeyAlias {
    QString name;
    QString exported;
    bool shift = false;
};
QList<FirmwareKeyAlias> firmwareKeyAliases(KeySpelling spelling);

// The name that types `output` in name row `row` (1 or 0), by the rules the
// exports follow the other way: special names for Enter, Tab, the arrows
// and the modifiers, Shift for the Shift layer or key, else the character
// of the US key. "" with `why` set when no name of that row types it ("" with
// `why` untouched for a binding to nothing).
QString nameOfOutput(const FirmwareOutput& output, int row, QString* why);

} // namespace chordmap
