// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the JSON and CSV exchange formats share, for exchangejson.cpp and
// exchangecsv.cpp only.
#pragma once

#include "table/chordtable.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace chordmap::exchange {

inline const QString kFormatName = QStringLiteral("chordmap-table");
constexpr int kFormatVersion = 1;

// What went wrong inside one slot: the field and the reason. Each format adds
// the place of the slot (its line or its entry) in front.
struct Problem {
    QString field;
    QString message;
};

// One slot as both formats give it, before checking.
struct SlotInput {
    QString chord;
    std::optional<QList<int>> keys;
    std::array<QString, kNameRows> names; // indexed by row
};

// The keys of a chord for export; none for a bad pattern, whose keys cannot
// be known.
QList<int> keysOfChord(const QString& chord);

// A value quoted for a message; a long one is cut, so that one bad cell
// cannot flood the message.
QString shown(const QString& value);

// Checks `in` and fills slot `slot` of `table` with it; the name fields are
// called `nameField(row)` in the problem. False, with the problem, when a
// chord or a name cannot be taken.
bool putSlot(ChordTable& table, int slot, const SlotInput& in, QString (*nameField)(int row),
             Problem* problem);

// A table as import starts it: no slot filled yet, and names to come.
ChordTable emptyImportedTable();

// "a table has 32 slots, 0 to 31, each given once".
QString slotsNeeded();

// "slot 7 is missing", or the first few of several; `given[slot]` tells
// whether the input gave that slot.
QString missingSlots(const std::array<bool, kSlotCount>& given);

} // namespace chordmap::exchange
