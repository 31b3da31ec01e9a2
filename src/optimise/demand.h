// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a text asks of a table: how often each slot and row is typed, and each pair in a row.
#pragma once

#include "table/chordtable.h"
#include "table/letterfrequency.h"

#include <QHash>
#include <QList>
#include <QString>
#include <array>

namespace chordmap {

// Where the table types one character: a slot and a name row (1 plain, 0
// after the Shift chord).
struct TypedAt {
    int slot = -1;
    int row = 1;
    bool operator==(const TypedAt&) const = default;
};

// Every character that rows 1 and 0 of the table type, as Test types it
// (the key table, and Space, Tab and Enter), each where it is typed with
// the fewest chords: row 1 before row 0, then the lowest slot. Row 0 counts
// only when a slot the keyboard reaches holds Shift.
QHash<QString, TypedAt> typedCharacters(const ChordTable& table);

// The slot whose row-1 name is Shift and which the keyboard reaches; -1 for none.
int shiftSlot(const ChordTable& table);

// The share of the text each slot and row stands for, and the pairs of
// consecutive characters, over the characters the table types.
struct Demand {
    struct Pair {
        TypedAt from;
        TypedAt to;
        double share = 0; // of all pairs of the text
    };
    std::array<double, kSlotCount> plain{};   // row 1, share of typed characters
    std::array<double, kSlotCount> shifted{}; // row 0
    QList<Pair> pairs;
    int shiftSlot = -1;
    // Characters of the text that the table does not type, most frequent
    // first, with their share of all the characters of the text.
    QList<CharWeight> untypable;
    bool fromText = false; // a corpus rather than the shipped frequencies
};

// `characters` and `pairs` as counts or shares; characters the table does
// not type are left out of the shares (and listed), and so are the pairs
// that hold one.
Demand demandOf(const ChordTable& table, const QList<CharWeight>& characters,
                const QList<PairWeight>& pairs);

} // namespace chordmap
