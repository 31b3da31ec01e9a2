// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The annealing steps, their rules and the cooling.
#include "optimise/anneal.h"

#include <QHash>

#include <cmath>

namespace chordmap {

quint64 SeededRandom::next() {
    quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

class Annealer {
public:
    explicit Annealer(const AnnealProblem& p)
        : m_p(p), m_rule(p.containment, QList<int>(p.original.cbegin(), p.original.cend())),
          m_chords(p.start), m_random(p.seed) {
        QHash<int, bool> inTable;
        for (int c : m_chords) {
            if (c > 0)
                inTable.insert(c, true);
        }
        for (int c : p.candidates) {
            if (!inTable.contains(c) && !m_poolIndex.contains(c)) {
                m_poolIndex.insert(c, int(m_pool.size()));
                m_pool.append(c);
            }
        }
        for (int s : p.movable)
            m_moves += m_chords[s] != p.original[s] ? 1 : 0;
    }

    AnnealResult run() {
        const CostModel& model = *m_p.model;
        double cost = model.cost(m_chords);
        AnnealResult best{m_chords, cost, 0};
        double bestScore = cost + kMovePenaltyMs * m_moves;
        if (m_p.movable.isEmpty() || m_p.steps <= 0)
            return best;
        const double hot = 0.02 * std::max(cost, 1.0);
        const double cold = 1e-6 * std::max(cost, 1.0);
        const double cooling = std::pow(cold / hot, 1.0 / m_p.steps);
        double temperature = hot;
        for (int step = 0; step < m_p.steps; ++step, temperature *= cooling) {
            const int a = m_p.movable[m_random.below(int(m_p.movable.size()))];
            int b = -1;
            int poolAt = -1;
            const bool swap = m_p.movable.size() > 1 && (m_pool.isEmpty() || m_random.below(2));
            if (swap) {
                b = m_p.movable[m_random.below(int(m_p.movable.size()))];
                if (b == a)
                    continue;
            } else {
                if (m_pool.isEmpty())
                    continue;
                poolAt = m_random.below(int(m_pool.size()));
            }
            const quint32 changed = (1u << a) | (b >= 0 ? (1u << b) : 0u);
            const double before = model.partCost(m_chords, changed);
            const int oldA = m_chords[a];
            const int oldB = b >= 0 ? m_chords[b] : 0;
            if (swap) {
                m_chords[a] = oldB;
                m_chords[b] = oldA;
            } else {
                m_chords[a] = m_pool[poolAt];
            }
            const int moves = countMoves(a, oldA, b, oldB);
            if ((m_p.maxMoves >= 0 && moves > m_p.maxMoves) || !allowed(a) ||
                (b >= 0 && !allowed(b))) {
                undo(a, oldA, b, oldB);
                continue;
            }
            const double delta = model.partCost(m_chords, changed) - before;
            // A move has to earn its keep: each costs kMovePenaltyMs in the
            // search (not in the result), so that a table is not turned
            // over for savings nobody would notice.
            const double judged = delta + kMovePenaltyMs * (moves - m_moves);
            if (judged > 0 && m_random.unit() >= std::exp(-judged / temperature)) {
                undo(a, oldA, b, oldB);
                continue;
            }
            // Taken: the pool trades the chord given for the one let go.
            if (!swap) {
                m_poolIndex.remove(m_pool[poolAt]);
                m_pool[poolAt] = oldA;
                m_poolIndex.insert(oldA, poolAt);
            }
            m_moves = moves;
            cost += delta;
            ++best.accepted;
            const double score = cost + kMovePenaltyMs * m_moves;
            if (score < bestScore - 1e-9) {
                // The running sum drifts; the best is costed afresh.
                best.chords = m_chords;
                best.cost = model.cost(m_chords);
                cost = best.cost;
                bestScore = cost + kMovePenaltyMs * m_moves;
            }
        }
        return best;
    }

private:
    int countMoves(int a, int oldA, int b, int oldB) const {
        int moves = m_moves;
        moves += (m_chords[a] != m_p.original[a]) - (oldA != m_p.original[a]);
        if (b >= 0)
            moves += (m_chords[b] != m_p.original[b]) - (oldB != m_p.original[b]);
        return moves;
    }

    void undo(int a, int oldA, int b, int oldB) {
        m_chords[a] = oldA;
        if (b >= 0)
            m_chords[b] = oldB;
    }

    // The containment rule for slot `x` as it is now: no other chord of
    // the table is one the rule excludes beside it.
    bool allowed(int x) const {
        if (m_rule.none())
            return true;
        const int c = m_chords[x];
        for (int y = 0; y < kSlotCount; ++y) {
            const int d = m_chords[y];
            if (y != x && d > 0 && m_rule.excludes(c, d))
                return false;
        }
        return true;
    }

    const AnnealProblem& m_p;
    const ContainmentRule m_rule;
    SlotChords m_chords;
    SeededRandom m_random;
    QList<int> m_pool; // candidate chords no slot has
    QHash<int, int> m_poolIndex;
    int m_moves = 0;
};

} // namespace

AnnealResult anneal(const AnnealProblem& problem) {
    return Annealer(problem).run();
}

} // namespace chordmap
