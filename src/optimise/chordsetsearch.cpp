// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Branch and bound over the set of chords, for the problem without a move limit.
#include "optimise/assignment.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <numeric>

namespace chordmap {

namespace {

// Without a move limit the cost of a set of chords is fixed by the set:
// its fastest chord goes to the heaviest slot, and so on down (any other
// pairing costs more). So the search decides, chord by chord from the
// fastest, whether the set holds it. The bound fills the places left with
// the next chords that are still allowed, as if none excluded another.
class ChordSetSearch {
public:
    explicit ChordSetSearch(const AssignmentProblem& p)
        : m_p(p), m_rule(p.containment, p.current + p.fixedChords) {
        for (int i = 0; i < p.weights.size(); ++i) {
            if (p.weights[i] > 0)
                m_weighted.append(i);
        }
        std::stable_sort(m_weighted.begin(), m_weighted.end(),
                         [&](int a, int b) { return p.weights[a] > p.weights[b]; });
        for (int i : m_weighted)
            m_weight.append(p.weights[i]);
        const QSet<int> original(p.current.cbegin(), p.current.cend());
        const QSet<int> fixed(p.fixedChords.cbegin(), p.fixedChords.cend());
        QList<int> chords = p.candidates + p.current;
        std::sort(chords.begin(), chords.end());
        chords.erase(std::unique(chords.begin(), chords.end()), chords.end());
        QHash<int, double> time;
        for (int c : chords) {
            if (!fixed.contains(c))
                time.insert(c, p.time(c));
        }
        chords.removeIf([&](int c) { return fixed.contains(c); });
        // Fastest first; of equal times a chord the table has comes first,
        // so that ties keep what the user knows.
        std::stable_sort(chords.begin(), chords.end(), [&](int a, int b) {
            if (time[a] != time[b])
                return time[a] < time[b];
            return original.contains(a) && !original.contains(b);
        });
        for (int c : chords) {
            m_chords.append(c);
            m_time.append(time[c]);
        }
        const int u = static_cast<int>(m_chords.size());
        m_blocked.fill(0, u);
        m_later.resize(u);
        if (!m_rule.none()) {
            for (int i = 0; i < u; ++i) {
                for (int j = i + 1; j < u; ++j) {
                    if (m_rule.excludes(m_chords[i], m_chords[j]))
                        m_later[i].append(j);
                }
                // The fixed chords are in every result.
                for (int f : p.fixedChords) {
                    if (m_rule.excludes(f, m_chords[i]))
                        ++m_blocked[i];
                }
            }
        }
    }

    Assignment run() {
        m_chosen.clear();
        dfs(0, 0, 0.0);
        return assemble();
    }

private:
    // No chord taken so far, and no fixed chord, excludes chord i.
    bool allowed(int i) const { return m_blocked[i] == 0; }

    // The cheapest way to fill places from..m-1 with allowed chords from i on.
    double bound(int i, int from) const {
        const int m = static_cast<int>(m_weight.size());
        double sum = 0;
        for (int place = from; place < m; ++i) {
            if (i >= m_chords.size())
                return std::numeric_limits<double>::infinity();
            if (!allowed(i))
                continue;
            sum += m_weight[place] * m_time[i];
            ++place;
        }
        return sum;
    }

    // True when taking chord i would make some later chord not allowed:
    // only then can leaving it out pay.
    bool blocksLater(int i) const {
        for (int j : m_later[i]) {
            if (allowed(j))
                return true;
        }
        return false;
    }

    void mark(int i, int delta) {
        // Chords before i are decided already; only later ones matter.
        for (int j : m_later[i])
            m_blocked[j] += delta;
    }

    bool worse(double value) const {
        return value >= m_best - 1e-12 * std::max(1.0, std::abs(m_best));
    }

    void dfs(int i, int place, double cost) {
        const int m = static_cast<int>(m_weight.size());
        if (place == m) {
            if (!worse(cost)) {
                m_best = cost;
                m_bestChosen = m_chosen;
            }
            return;
        }
        if (++m_nodes > m_p.nodeLimit) {
            m_aborted = true;
            return;
        }
        while (i < m_chords.size() && !allowed(i))
            ++i;
        if (i >= m_chords.size() || worse(cost + bound(i, place)))
            return;
        // Take chord i.
        m_chosen.append(i);
        mark(i, +1);
        dfs(i + 1, place + 1, cost + m_weight[place] * m_time[i]);
        mark(i, -1);
        m_chosen.removeLast();
        // Leave it out, when that can free a chord for later.
        if (!m_aborted && !m_rule.none() && blocksLater(i)) {
            dfs(i + 1, place, cost);
        }
    }

    // The chosen set to slots: heaviest slot on the fastest chord; then a
    // slot whose own chord went elsewhere takes it back where that costs
    // nothing, and slots without weight keep their chords where they may.
    Assignment assemble() {
        Assignment result;
        const int n = static_cast<int>(m_p.weights.size());
        result.chords = m_p.current;
        result.nodes = m_nodes;
        result.proven = !m_aborted;
        if (m_bestChosen.size() != m_weight.size()) {
            // Nothing better than the table itself was found.
            result.cost = 0;
            for (int s = 0; s < n; ++s)
                result.cost += m_p.weights[s] * m_p.time(m_p.current[s]);
            return result;
        }
        QList<int> chordOf(n, 0);
        for (int k = 0; k < m_weighted.size(); ++k)
            chordOf[m_weighted[k]] = m_chords[m_bestChosen[k]];
        // Swaps between slots that cost nothing and give a slot its own chord back.
        for (bool changed = true; changed;) {
            changed = false;
            for (int s : m_weighted) {
                if (chordOf[s] == m_p.current[s])
                    continue;
                for (int t : m_weighted) {
                    if (t == s || chordOf[t] != m_p.current[s])
                        continue;
                    const double now = m_p.weights[s] * m_p.time(chordOf[s]) +
                                       m_p.weights[t] * m_p.time(chordOf[t]);
                    const double swapped = m_p.weights[s] * m_p.time(chordOf[t]) +
                                           m_p.weights[t] * m_p.time(chordOf[s]);
                    if (swapped <= now + 1e-12) {
                        std::swap(chordOf[s], chordOf[t]);
                        changed = true;
                    }
                    break;
                }
            }
        }
        // Slots without weight: their own chord when it is free and
        // allowed, else the first chord that is.
        QSet<int> used;
        for (int s : m_weighted)
            used.insert(chordOf[s]);
        auto fits = [&](int c) {
            if (used.contains(c) || m_p.fixedChords.contains(c))
                return false;
            if (m_rule.none())
                return true;
            for (int d : used) {
                if (m_rule.excludes(c, d))
                    return false;
            }
            for (int f : m_p.fixedChords) {
                if (m_rule.excludes(c, f))
                    return false;
            }
            return true;
        };
        for (int s = 0; s < n; ++s) {
            if (m_p.weights[s] > 0)
                continue;
            int chosen = fits(m_p.current[s]) ? m_p.current[s] : 0;
            for (int k = 0; k < m_chords.size() && chosen == 0; ++k) {
                if (fits(m_chords[k]))
                    chosen = m_chords[k];
            }
            if (chosen == 0) {
                result.proven = false;
                chosen = m_p.current[s];
            }
            chordOf[s] = chosen;
            used.insert(chosen);
        }
        result.chords = chordOf;
        result.cost = 0;
        for (int s = 0; s < n; ++s)
            result.cost += m_p.weights[s] * m_p.time(chordOf[s]);
        return result;
    }

    const AssignmentProblem& m_p;
    const ContainmentRule m_rule;
    QList<int> m_weighted; // slots with weight, heaviest first
    QList<double> m_weight;
    QList<int> m_chords; // fastest first
    QList<double> m_time;
    QList<int> m_blocked;      // per chord: how many chosen or fixed chords exclude it
    QList<QList<int>> m_later; // the later chords the rule excludes beside each one
    QList<int> m_chosen, m_bestChosen;
    double m_best = std::numeric_limits<double>::infinity();
    qint64 m_nodes = 0;
    bool m_aborted = false;
};

} // namespace

Assignment solveChordSet(const AssignmentProblem& problem) {
    return ChordSetSearch(problem).run();
}

} // namespace chordmap
