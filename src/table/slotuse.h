// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the keyboard can do with one slot: typed, shadowed, no chord, ...
#pragma once

#include "table/chordtable.h"

#include <QList>
#include <QString>

namespace chordmap {

// What the keyboard can do with one slot of a table.
enum class SlotUse {
    Unused,     // no chord and no names
    Typed,      // its chord reaches it
    Shadowed,   // a lower slot has the same chord, so this one is never reached
    NoChord,    // it has names but the chord of no key
    BadPattern, // its chord is not 16 characters of 0 and 1
};

SlotUse slotUse(const ChordTable& table, int slot);

// True when `chord` is a valid pattern of at least one key.
bool isKeyChord(const QString& chord);

// True when the pad can show the chord's name: a single key, two
// neighbouring keys (the label between them) or a 2 x 2 block.
bool padShowsChord(const QString& chord);

// True when Test, with the pad showing `slot`'s chord, does something with
// name row `row`: the chord reaches that slot, the row is one that Test
// reads (1, or 0 with Shift lit) and the name is a special name or has a key.
bool testTypes(const ChordTable& table, int slot, int row, const QList<int>& keytable);

} // namespace chordmap
