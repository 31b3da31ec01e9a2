// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of a table, whole or for the slots a search changes.
#include "optimise/cost.h"

#include "table/patternlist.h"
#include "table/slotuse.h"

namespace chordmap {

SlotChords slotChordsOf(const ChordTable& table) {
    SlotChords chords;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int bits = encodePattern(table.chord(slot));
        chords[slot] = (bits > 0 && slotUse(table, slot) == SlotUse::Typed) ? bits : -1;
    }
    return chords;
}

CostModel::CostModel(const Demand& demand, const ChordTimes& times, int delChord, bool transitions)
    : m_demand(demand), m_times(times), m_transitions(transitions) {
    // Without a Del chord a miss is mended with a chord of one key.
    m_delMs = m_times.chordMs(delChord > 0 ? delChord : 1);
    for (int slot = 0; slot < kSlotCount; ++slot)
        m_weight[slot] = demand.plain[slot] + demand.shifted[slot];
    if (demand.shiftSlot >= 0) {
        for (int slot = 0; slot < kSlotCount; ++slot)
            m_weight[demand.shiftSlot] += demand.shifted[slot];
    }
    for (int i = 0; i < demand.pairs.size(); ++i) {
        const Demand::Pair& p = demand.pairs[i];
        m_pairsOf[p.from.slot].append(i);
        if (p.to.slot != p.from.slot)
            m_pairsOf[p.to.slot].append(i);
    }
}

double CostModel::strokeMs(int chord) const {
    const double t = m_times.chordMs(chord);
    return t + m_times.missRate(chord) * (t + m_delMs);
}

double CostModel::strokeCost(const SlotChords& chords) const {
    double sum = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (m_weight[slot] > 0 && chords[slot] > 0)
            sum += m_weight[slot] * strokeMs(chords[slot]);
    }
    return sum;
}

double CostModel::transitionCost(const SlotChords& chords) const {
    if (!m_transitions)
        return 0;
    double sum = 0;
    const int shift = m_demand.shiftSlot >= 0 ? chords[m_demand.shiftSlot] : -1;
    for (const Demand::Pair& p : m_demand.pairs) {
        const int from = chords[p.from.slot];
        const int to = p.to.row == 0 ? shift : chords[p.to.slot];
        if (from > 0 && to > 0)
            sum += p.share * m_times.transitionExtraMs(from, to);
    }
    if (shift > 0) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (m_demand.shifted[slot] > 0 && chords[slot] > 0)
                sum += m_demand.shifted[slot] * m_times.transitionExtraMs(shift, chords[slot]);
        }
    }
    return sum;
}

double CostModel::cost(const SlotChords& chords) const {
    return strokeCost(chords) + transitionCost(chords);
}

double CostModel::partCost(const SlotChords& chords, quint32 changed) const {
    const int shiftSlotIndex = m_demand.shiftSlot;
    if (shiftSlotIndex >= 0 && (changed & (1u << shiftSlotIndex)))
        return cost(chords);
    double sum = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!(changed & (1u << slot)) || chords[slot] <= 0)
            continue;
        if (m_weight[slot] > 0)
            sum += m_weight[slot] * strokeMs(chords[slot]);
    }
    if (!m_transitions)
        return sum;
    const int shift = shiftSlotIndex >= 0 ? chords[shiftSlotIndex] : -1;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!(changed & (1u << slot)))
            continue;
        for (const int i : m_pairsOf[slot]) {
            const Demand::Pair& p = m_demand.pairs[i];
            // A pair between two changed slots is counted once, by the lower.
            const int other = p.from.slot == slot ? p.to.slot : p.from.slot;
            if (other != slot && (changed & (1u << other)) && other < slot)
                continue;
            const int from = chords[p.from.slot];
            const int to = p.to.row == 0 ? shift : chords[p.to.slot];
            if (from > 0 && to > 0)
                sum += p.share * m_times.transitionExtraMs(from, to);
        }
        if (shift > 0 && m_demand.shifted[slot] > 0 && chords[slot] > 0)
            sum += m_demand.shifted[slot] * m_times.transitionExtraMs(shift, chords[slot]);
    }
    return sum;
}

} // namespace chordmap
