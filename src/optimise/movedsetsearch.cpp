// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exact search under a small move limit: every set of slots that may move, each solved exactly.
#include "optimise/assignment.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>

namespace chordmap {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// As in the slot-by-slot search: of equal costs, fewer moves win.
constexpr double kMoveTieBreak = 1e-5;

// Under a move limit of K the slots that do not move keep their chords, so
// for each set M of at most K slots the best table is the best way to give
// M's slots chords from what is left: their own chords, and the chords
// brought in that no slot outside M stands in the way of. Each such small
// problem is a chord-set search (fastest chord to the heaviest slot).
class MovedSetSearch {
public:
    explicit MovedSetSearch(const AssignmentProblem& p)
        : m_p(p), m_rule(p.containment, p.current + p.fixedChords), m_n(int(p.weights.size())) {
        const QSet<int> fixed(p.fixedChords.cbegin(), p.fixedChords.cend());
        QHash<int, int> ownerOf;
        for (int s = 0; s < m_n; ++s)
            ownerOf.insert(p.current[s], s);
        QList<int> chords = p.candidates + p.current;
        std::sort(chords.begin(), chords.end());
        chords.erase(std::unique(chords.begin(), chords.end()), chords.end());
        chords.removeIf([&](int c) { return fixed.contains(c); });
        QHash<int, double> time;
        for (int c : chords)
            time.insert(c, p.time(c));
        std::stable_sort(chords.begin(), chords.end(), [&](int a, int b) {
            if (time[a] != time[b])
                return time[a] < time[b];
            return ownerOf.contains(a) && !ownerOf.contains(b);
        });
        for (int c : chords) {
            const int owner = ownerOf.value(c, -1);
            quint32 mask = 0;
            bool usable = true;
            if (!m_rule.none()) {
                for (int f : p.fixedChords)
                    usable = usable && !m_rule.excludes(c, f);
                for (int s = 0; s < m_n; ++s) {
                    if (s != owner && m_rule.excludes(c, p.current[s]))
                        mask |= 1u << s;
                }
            }
            // A chord that more slots stand in the way of than may move is
            // out of reach of every set.
            if (!usable || std::popcount(mask) > p.maxMoves)
                continue;
            m_chords.append({c, time[c], owner, mask});
        }
        m_later.resize(m_chords.size());
        if (!m_rule.none()) {
            for (int i = 0; i < m_chords.size(); ++i) {
                for (int j = i + 1; j < m_chords.size(); ++j) {
                    if (m_rule.excludes(m_chords[i].bits, m_chords[j].bits))
                        m_later[i].append(j);
                }
            }
        }
        for (int s = 0; s < m_n; ++s)
            m_keepCost += p.weights[s] * time.value(p.current[s], p.time(p.current[s]));
    }

    Assignment run() {
        Assignment result;
        result.chords = m_p.current;
        result.proven = true;
        result.method = Assignment::Method::MovedSets;
        double best = m_keepCost;
        const int limit = std::min(m_p.maxMoves, m_n);
        QList<int> members;
        // Every set of `limit` slots, in order: a slot of the set may keep
        // its chord, so the smaller sets are inside the larger ones.
        std::function<void(int)> grow = [&](int next) {
            if (members.size() == limit && limit > 0) {
                ++result.nodes;
                QList<int> chords;
                const double cost = solveFor(members, &chords);
                if (cost < best - 1e-12 * std::max(1.0, best)) {
                    best = cost;
                    result.chords = m_p.current;
                    for (int k = 0; k < members.size(); ++k)
                        result.chords[members[k]] = chords[k];
                }
            }
            if (members.size() == limit)
                return;
            // Too few slots left to fill the set.
            if (m_n - next < limit - int(members.size()))
                return;
            for (int s = next; s < m_n; ++s) {
                members.append(s);
                grow(s + 1);
                members.removeLast();
            }
        };
        grow(0);
        result.cost = 0;
        for (int s = 0; s < m_n; ++s)
            result.cost += m_p.weights[s] * m_p.time(result.chords[s]);
        return result;
    }

private:
    struct Chord {
        int bits;
        double time;
        int owner;     // the movable slot whose chord it is now, -1 for one brought in
        quint32 block; // the other movable slots whose chords the rule excludes beside it
    };

    // The least cost of the whole table when exactly the slots `members`
    // may move; their chords in `chords`, in the same order.
    double solveFor(const QList<int>& members, QList<int>* chords) {
        quint32 moving = 0;
        for (int s : members)
            moving |= 1u << s;
        double rest = m_keepCost;
        for (int s : members)
            rest -= m_p.weights[s] * m_p.time(m_p.current[s]);
        m_moving = moving;
        // Heaviest first.
        m_order = members;
        std::stable_sort(m_order.begin(), m_order.end(),
                         [&](int a, int b) { return m_p.weights[a] > m_p.weights[b]; });
        m_bestSmall = kInfinity;
        m_picked.clear();
        pick(0, 0.0);
        if (m_bestSmall == kInfinity)
            return kInfinity;
        // The picked chords to the slots, heaviest on the fastest; a slot
        // whose own chord went to another takes it back where that costs
        // nothing.
        QList<int> given(m_order.size());
        for (int k = 0; k < m_order.size(); ++k)
            given[k] = m_chords[m_bestPicked[k]].bits;
        for (int a = 0; a < m_order.size(); ++a) {
            for (int b = 0; b < m_order.size(); ++b) {
                if (a == b || given[b] != m_p.current[m_order[a]])
                    continue;
                const double wa = m_p.weights[m_order[a]], wb = m_p.weights[m_order[b]];
                const double now = wa * m_p.time(given[a]) + wb * m_p.time(given[b]);
                const double swapped = wa * m_p.time(given[b]) + wb * m_p.time(given[a]);
                if (swapped <= now + 1e-12)
                    std::swap(given[a], given[b]);
            }
        }
        chords->clear();
        int moves = 0;
        for (int s : members) {
            const int k = int(m_order.indexOf(s));
            chords->append(given[k]);
            moves += given[k] != m_p.current[s] ? 1 : 0;
        }
        double cost = rest;
        for (int k = 0; k < m_order.size(); ++k)
            cost += m_p.weights[m_order[k]] * m_p.time(given[k]);
        return cost + kMoveTieBreak * moves;
    }

    // True when chord i is left for the moving slots (their own chords, and
    // chords brought in that no staying slot's chord stands in the way of)
    // and goes with the chords picked so far.
    bool fits(int i) const {
        const Chord& c = m_chords[i];
        if (c.owner >= 0 && (m_moving & (1u << c.owner)) == 0)
            return false;
        if ((c.block & ~m_moving) != 0)
            return false;
        if (m_rule.none())
            return true;
        for (int j : m_picked) {
            if (m_rule.excludes(c.bits, m_chords[j].bits))
                return false;
        }
        return true;
    }

    // Chord-set search over the pool from position `at`.
    void pick(int at, double cost) {
        const int place = int(m_picked.size());
        const int m = int(m_order.size());
        if (place == m) {
            if (cost < m_bestSmall - 1e-12) {
                m_bestSmall = cost;
                m_bestPicked = m_picked;
            }
            return;
        }
        // Bound: the next chords that fit, as if none excluded another.
        double bound = cost;
        int filled = place;
        int first = -1;
        for (int k = at; k < m_chords.size() && filled < m; ++k) {
            if (!fits(k))
                continue;
            if (first < 0)
                first = k;
            bound += m_p.weights[m_order[filled]] * m_chords[k].time;
            ++filled;
        }
        if (filled < m || bound >= m_bestSmall - 1e-12)
            return;
        const int i = first;
        m_picked.append(i);
        pick(first + 1, cost + m_p.weights[m_order[place]] * m_chords[i].time);
        m_picked.removeLast();
        // Leaving it out pays only when it would shut out a later chord.
        if (m_rule.none())
            return;
        bool blocks = false;
        for (int k : m_later[i]) {
            if (fits(k)) {
                blocks = true;
                break;
            }
        }
        if (blocks)
            pick(first + 1, cost);
    }

    const AssignmentProblem& m_p;
    const ContainmentRule m_rule;
    int m_n;
    QList<Chord> m_chords;     // fastest first, without those no move may bring in
    QList<QList<int>> m_later; // the later chords the rule excludes beside each one
    double m_keepCost = 0;
    quint32 m_moving = 0; // the slots that may move, a bit each
    QList<int> m_order, m_picked, m_bestPicked;
    double m_bestSmall = kInfinity;
};

} // namespace

qint64 movedSetCount(int slotCount, int maxMoves) {
    qint64 total = 0;
    qint64 choose = 1;
    for (int k = 1; k <= std::min(slotCount, maxMoves); ++k) {
        choose = choose * (slotCount - k + 1) / k;
        total += choose;
        if (total > (qint64(1) << 40))
            break;
    }
    return total;
}

Assignment solveByMovedSets(const AssignmentProblem& problem) {
    return MovedSetSearch(problem).run();
}

} // namespace chordmap
