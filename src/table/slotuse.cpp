// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What each slot's chord and names let the keyboard do.
#include "table/slotuse.h"

#include "table/chords.h"
#include "table/testaction.h"

namespace chordmap {

namespace {

bool hasNames(const ChordTable& table, int slot) {
    for (int row = 0; row < kNameRows; ++row) {
        if (!table.name(slot, row).isEmpty())
            return true;
    }
    return false;
}

} // namespace

bool isKeyChord(const QString& chord) {
    return encodePattern(chord) > 0;
}

SlotUse slotUse(const ChordTable& table, int slot) {
    const QString chord = table.chord(slot);
    const int code = encodePattern(chord);
    if (code < 0)
        return SlotUse::BadPattern;
    if (code == 0)
        return hasNames(table, slot) ? SlotUse::NoChord : SlotUse::Unused;
    return table.slotOf(chord) == slot ? SlotUse::Typed : SlotUse::Shadowed;
}

bool padShowsChord(const QString& chord) {
    for (int k = 0; k < kPadKeys; ++k) {
        if (chord == keyChord(k))
            return true;
    }
    for (int n = 0; n < kChordLabels; ++n) {
        if (chord == labelChord(n))
            return true;
    }
    return false;
}

bool testTypes(const ChordTable& table, int slot, int row, const QList<int>& keytable) {
    if (row != 0 && row != 1)
        return false;
    if (slotUse(table, slot) != SlotUse::Typed)
        return false;
    return resolveTestName(table.name(slot, row), keytable).kind != TestAction::Nothing;
}

} // namespace chordmap
