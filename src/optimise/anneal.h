// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Simulated annealing on the full cost, transitions included, from the exact optimum.
#pragma once

#include "optimise/containment.h"
#include "optimise/cost.h"

#include <QList>

namespace chordmap {

struct AnnealProblem {
    const CostModel* model = nullptr;
    SlotChords start;    // a table that keeps every rule below
    SlotChords original; // the input table: a slot that differs from it is a move
    QList<int> movable;  // the slots the search may change
    QList<int> candidates;
    int maxMoves = -1;
    Containment containment = Containment::NoNewWait;
    quint64 seed = 1;
    int steps = 60000;
};

// What a move must save at least, in ms per character, for the annealing
// to keep it.
constexpr double kMovePenaltyMs = 0.05;

struct AnnealResult {
    SlotChords chords;
    double cost = 0;
    int accepted = 0;
};

// Each step swaps the chords of two movable slots or gives one a chord no
// slot has; it keeps the move limit and the containment rule, and is taken
// when it lowers the cost (each move counted as kMovePenaltyMs more), or by
// chance at a temperature that falls from 2 %
// of the start's cost to almost nothing. The best table seen is returned, so
// the result is never worse than the start. The same seed gives the same
// result.
AnnealResult anneal(const AnnealProblem& problem);

// A small random number generator whose sequence is the same everywhere
// (splitmix64), so that a seed means one result on every system.
class SeededRandom {
public:
    explicit SeededRandom(quint64 seed) : m_state(seed) {}
    quint64 next();
    // Uniform in [0, n).
    int below(int n) { return n <= 0 ? 0 : int(next() % quint64(n)); }
    // Uniform in [0, 1).
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

private:
    quint64 m_state;
};

} // namespace chordmap
