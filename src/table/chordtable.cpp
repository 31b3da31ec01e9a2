// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Names and chords of a table by slot and row, and chord-to-slot lookup.
#include "table/chordtable.h"

namespace chordmap {

int chordSlot(const PatternList& chords, const QString& chord, int lastSlot) {
    int slot = chords.indexOf(chord);
    // Slots past the end of a short list hold the chord of no key; the first
    // of them is the lowest such slot.
    if (slot < 0 && chord == PatternList::zero() && chords.size() <= lastSlot)
        slot = chords.size();
    return slot > lastSlot ? -1 : slot;
}

QString ChordTable::name(int slot, int row) const {
    if (slot < 0 || slot >= kSlotCount || row < 0 || row >= kNameRows)
        return QString();
    return m_names[static_cast<size_t>(slot)][static_cast<size_t>(row)];
}

void ChordTable::setName(int slot, int row, const QString& name) {
    if (slot < 0 || slot >= kSlotCount || row < 0 || row >= kNameRows)
        return;
    m_names[static_cast<size_t>(slot)][static_cast<size_t>(row)] = name;
}

bool ChordTable::operator==(const ChordTable& other) const {
    if (hasNames != other.hasNames || m_names != other.m_names ||
        chords.size() != other.chords.size())
        return false;
    for (int i = 0; i < chords.size(); ++i) {
        if (chords.at(i) != other.chords.at(i))
            return false;
    }
    return true;
}

} // namespace chordmap
