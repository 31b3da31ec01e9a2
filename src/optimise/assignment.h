// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exact search: which chord each movable slot gets, with at most K moves, keeping the
// containment rule.
#pragma once

#include "optimise/containment.h"

#include <QList>

#include <functional>

namespace chordmap {

// The problem without transitions. Each movable slot s has a weight w_s and
// its chord now; it either keeps that chord or takes another (a move). The
// cost is Σ w_s × time(chord of s). Every chord in the result is different
// and none equals a fixed chord. No two chords of the result may be a pair
// the containment rule excludes (see containment.h); by default no chord
// of the result may lie inside another unless it already did so in the
// table as given (current and fixed chords), since the firmware waits for
// its timeout on such a chord. The rule only ever excludes pairs, so the
// searches below keep it pair by pair.
struct AssignmentProblem {
    QList<double> weights;  // per movable slot
    QList<int> current;     // its chord now, a key set
    QList<int> fixedChords; // chords of the slots that stay
    QList<int> candidates;  // chords a move may bring in
    // Time of a chord (a candidate or a current chord) per key set.
    std::function<double(int)> time;
    int maxMoves = -1; // -1: no limit
    Containment containment = Containment::NoNewWait;
    // The search gives up, saying so, after this many nodes.
    qint64 nodeLimit = 500'000;
    // A table that keeps the rules to start from (per movable slot), which
    // the slot-by-slot search must beat; empty: every slot keeps its chord.
    QList<int> start;
};

struct Assignment {
    QList<int> chords; // per movable slot
    double cost = 0;
    bool proven = false; // the search ran to its end: the cost is the optimum
    // Which search found it.
    enum class Method { ChordSet, MovedSets, SlotBySlot };
    Method method = Method::ChordSet;
    qint64 nodes = 0;
};

// Solves the problem exactly: without a move limit by solveChordSet; with
// one by solveByMovedSets while there are at most kMaxMovedSets sets of
// slots to try, else by solveSlotBySlot, starting from the moved-set
// answer for the largest limit that is still within that count.
Assignment solveAssignment(const AssignmentProblem& problem);

constexpr qint64 kMaxMovedSets = 100'000;
// How many sets of 1 to maxMoves slots there are among `slotCount`.
qint64 movedSetCount(int slotCount, int maxMoves);

// With a move limit K: every set of at most K slots that may move is tried,
// and for each the chords of its slots are found by a chord-set search over
// what the slots outside it leave free. Exact; the work grows with the
// number of such sets.
Assignment solveByMovedSets(const AssignmentProblem& problem);

// Without a move limit a set of chords fixes its cost: its fastest chord
// goes to the heaviest slot, and so on down. So this search decides, chord
// by chord from the fastest, whether the set holds it; a chord is left out
// only where taking it would shut out a later one. The bound fills the
// places left with the next chords still allowed, as if none excluded
// another. Of equal costs the set with the table's own chords wins, and
// slots swap back to their own chords where that costs nothing. The move
// limit is not looked at.
Assignment solveChordSet(const AssignmentProblem& problem);

// With a move limit: the slots are taken
// heaviest first; a slot keeps its chord or takes one of the chords still
// free, fastest first. A branch is cut when a lower bound on the best it
// can give is no better than the best table found: the larger of
//  - the free chords, fastest first, against the remaining slots, heaviest
//    first (what a table could get if no chord excluded another), and
//  - every remaining slot at the better of its own chord and the fastest
//    free chord, where only as many slots as moves are left may take the
//    latter.
// With nothing coupling the slots the first branch is the sort (heaviest
// slot on the fastest chord) and both bounds prove it at once.
Assignment solveSlotBySlot(const AssignmentProblem& problem);

} // namespace chordmap
