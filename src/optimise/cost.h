// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of a table: expected milliseconds per character of text.
#pragma once

#include "optimise/chordtimes.h"
#include "optimise/demand.h"

#include <array>

namespace chordmap {

// The chord of every slot as a key set; -1 for a slot without a usable chord.
using SlotChords = std::array<int, kSlotCount>;
SlotChords slotChordsOf(const ChordTable& table);

// The cost of a table, in expected milliseconds per typed character:
//   Σ over slots of (row-1 share) × stroke(chord)
//     + (row-0 share) × (stroke(Shift chord) + stroke(chord)),
// and, with transitions,
//   + Σ over pairs of consecutive characters of pair share × the extra time
//     of the transition from the first character's last chord to the
//     second's first chord (and of Shift to the slot's chord in row 0).
// A stroke is the chord's time plus its misses: miss rate × (the chord's
// time again + the Del chord's time), for the wrong character must be
// deleted and the chord typed anew.
class CostModel {
public:
    CostModel(const Demand& demand, const ChordTimes& times, int delChord, bool transitions);

    double strokeMs(int chord) const;
    double cost(const SlotChords& chords) const;
    // The same without any transition.
    double strokeCost(const SlotChords& chords) const;
    // The transitions' part alone.
    double transitionCost(const SlotChords& chords) const;

    // How much of the stroke cost rides on a slot's chord: its rows' shares,
    // and for the Shift slot every row-0 share as well.
    double slotWeight(int slot) const { return m_weight[slot]; }
    bool usesTransitions() const { return m_transitions; }
    const Demand& demand() const { return m_demand; }
    const ChordTimes& times() const { return m_times; }
    double delMs() const { return m_delMs; }

    // The part of the cost that changes with the chords of the slots in
    // `changed` (a bit per slot): the strokes of those slots and every
    // transition that touches one. The Shift slot touches every row 0.
    double partCost(const SlotChords& chords, quint32 changed) const;

private:
    Demand m_demand;
    ChordTimes m_times;
    bool m_transitions;
    double m_delMs;
    std::array<double, kSlotCount> m_weight{};
    // The pairs that touch each slot, as indexes into the demand's pairs.
    std::array<QList<int>, kSlotCount> m_pairsOf;
};

// Milliseconds per character as characters per minute.
inline double charactersPerMinute(double msPerChar) {
    return msPerChar > 0 ? 60000.0 / msPerChar : 0;
}

} // namespace chordmap
