// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ChordTable: 32 slots, each with a chord and four name rows.
#pragma once

#include "table/patternlist.h"

#include <QString>
#include <array>

namespace chordmap {

// A table has 32 character slots, each with four name rows.
constexpr int kSlotCount = 32;
constexpr int kLastSlot = kSlotCount - 1;
constexpr int kNameRows = 4;

// Where a slot stands in the window: list `list`, column `column`. Each
// list shows eight slots side by side.
constexpr int kSlotsPerList = 8;
struct SlotPlace {
    int list = 0;
    int column = 0;
    bool operator==(const SlotPlace&) const = default;
};
constexpr SlotPlace slotPlace(int slot) {
    return {slot / kSlotsPerList, slot % kSlotsPerList};
}
constexpr int slotAt(int list, int column) {
    return column + kSlotsPerList * list;
}

// The slot that a chord types: the lowest entry of `chords` equal to `chord`,
// or -1 when there is none or the first match lies beyond `lastSlot`. Slots
// past the end of a short list are treated as all-zero chords, which is what
// a reader pads them with.
int chordSlot(const PatternList& chords, const QString& chord, int lastSlot = kLastSlot);

// A whole chord table as a value: the chord of every slot, its four names,
// and whether the names are known (a file that stops before the "<Char>"
// line has none, so whoever shows it keeps the names it already shows).
class ChordTable {
public:
    // The chords, indexed by slot. A table read from a file holds exactly
    // 32; one built in code may hold more, and lookups never answer with a
    // slot beyond 31.
    PatternList chords;
    bool hasNames = false;

    // Name row `row` (0-3) of slot `slot` (0-31); "" outside that range.
    QString name(int slot, int row) const;
    void setName(int slot, int row, const QString& name);

    // The chord of slot `slot`, the chord of no key for a slot without one.
    QString chord(int slot) const { return chords.value(slot); }

    // The slot that `chord` types, -1 for none.
    int slotOf(const QString& chord) const { return chordSlot(chords, chord); }
    // The name that `chord` stands for in row `row`; "" for none.
    QString nameFor(const QString& chord, int row) const { return name(slotOf(chord), row); }

    bool operator==(const ChordTable& other) const;

private:
    std::array<std::array<QString, kNameRows>, kSlotCount> m_names;
};

} // namespace chordmap
