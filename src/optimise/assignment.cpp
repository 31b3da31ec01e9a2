// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Branch and bound over the slots, heaviest first, with two lower bounds.
#include "optimise/assignment.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>

namespace chordmap {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Every move costs this much more, far below any figure the report shows,
// so that of two tables with the same cost the one with fewer moves wins.
constexpr double kMoveTieBreak = 1e-5;

class Search {
public:
    explicit Search(const AssignmentProblem& p)
        : m_p(p), m_rule(p.containment, p.current + p.fixedChords) {
        const int n = static_cast<int>(p.weights.size());
        // The chords, fastest first; equal times in key-set order, so that
        // the result never depends on the order of the candidates.
        QList<int> chords = p.candidates;
        chords += p.current;
        std::sort(chords.begin(), chords.end());
        chords.erase(std::unique(chords.begin(), chords.end()), chords.end());
        for (int c : chords)
            m_timeOf.insert(c, p.time(c));
        std::stable_sort(chords.begin(), chords.end(),
                         [&](int a, int b) { return m_timeOf[a] < m_timeOf[b]; });
        m_chords = chords;
        QHash<int, int> indexOf;
        for (int i = 0; i < m_chords.size(); ++i) {
            indexOf.insert(m_chords[i], i);
            m_time.append(m_timeOf[m_chords[i]]);
        }
        const int u = static_cast<int>(m_chords.size());
        m_taken.fill(0, u);
        m_blocked.fill(0, u);

        m_order.resize(n);
        std::iota(m_order.begin(), m_order.end(), 0);
        std::stable_sort(m_order.begin(), m_order.end(),
                         [&](int a, int b) { return p.weights[a] > p.weights[b]; });
        for (int d = 0; d < n; ++d) {
            const int slot = m_order[d];
            m_weight.append(p.weights[slot]);
            m_current.append(indexOf.value(p.current[slot]));
        }
        if (!m_rule.none()) {
            m_excluded.resize(u);
            for (int i = 0; i < u; ++i) {
                for (int j = i + 1; j < u; ++j) {
                    if (m_rule.excludes(m_chords[i], m_chords[j])) {
                        m_excluded[i].append(j);
                        m_excluded[j].append(i);
                    }
                }
            }
        }
        for (int f : p.fixedChords) {
            const auto found = indexOf.constFind(f);
            if (found != indexOf.cend())
                ++m_taken[*found];
            if (!m_rule.none()) {
                for (int i = 0; i < u; ++i) {
                    if (m_rule.excludes(f, m_chords[i]))
                        ++m_blocked[i];
                }
            }
        }
        m_moveLimit = p.maxMoves < 0 ? n : std::min(p.maxMoves, n);
        m_choice.fill(-1, n);
    }

    Assignment run() {
        const int n = static_cast<int>(m_order.size());
        // Keeping every chord is always allowed, and the result is never worse.
        m_best = 0;
        for (int d = 0; d < n; ++d)
            m_best += m_weight[d] * m_time[m_current[d]];
        m_bestChoice = m_current;
        if (m_p.start.size() == n) {
            QHash<int, int> indexOf;
            for (int i = 0; i < m_chords.size(); ++i)
                indexOf.insert(m_chords[i], i);
            double startCost = 0;
            QList<int> choice(n);
            for (int d = 0; d < n; ++d) {
                choice[d] = indexOf.value(m_p.start[m_order[d]], m_current[d]);
                startCost += m_weight[d] * m_time[choice[d]];
                if (choice[d] != m_current[d])
                    startCost += kMoveTieBreak;
            }
            if (startCost < m_best) {
                m_best = startCost;
                m_bestChoice = choice;
            }
        }
        dfs(0, 0.0, 0);
        Assignment result;
        result.chords.resize(n);
        for (int d = 0; d < n; ++d)
            result.chords[m_order[d]] = m_chords[m_bestChoice[d]];
        // The cost without the tie-break.
        result.cost = 0;
        for (int d = 0; d < n; ++d)
            result.cost += m_weight[d] * m_time[m_bestChoice[d]];
        result.proven = !m_aborted;
        result.nodes = m_nodes;
        return result;
    }

private:
    // A chord may go to a slot when no slot has it and the rule excludes it
    // beside none of the chords taken (the fixed ones included).
    bool freeForMove(int i) const { return m_taken[i] == 0 && m_blocked[i] == 0; }
    bool keepable(int d) const { return freeForMove(m_current[d]); }

    // A lower bound on the cost of slots from..n-1, kInfinity when they
    // cannot all be given a chord.
    double bound(int from, int movesLeft) const {
        const int n = static_cast<int>(m_order.size());
        const int r = n - from;
        if (r == 0)
            return 0;
        // Free chords against the remaining slots, as if nothing excluded.
        double fill = 0;
        int filled = 0;
        for (int i = 0; i < m_chords.size() && filled < r; ++i) {
            if (!freeForMove(i))
                continue;
            fill += m_weight[from + filled] * m_time[i];
            ++filled;
        }
        if (filled < r)
            return kInfinity;
        // The move budget: slots heaviest first either keep their chord or
        // take the next of the fastest free chords (the heaviest mover the
        // fastest), at most movesLeft of them; the least such cost, by a
        // small dynamic programme over the number of moves.
        const int budget = std::min(movesLeft, r);
        m_free.clear();
        for (int i = 0; i < m_chords.size() && m_free.size() < budget; ++i) {
            if (freeForMove(i))
                m_free.append(m_time[i]);
        }
        const int moves = static_cast<int>(m_free.size());
        m_dp.fill(kInfinity, moves + 1);
        m_dp[0] = 0;
        for (int d = from; d < n; ++d) {
            const bool keep = keepable(d);
            const double keepCost = m_weight[d] * m_time[m_current[d]];
            for (int t = moves; t >= 0; --t) {
                double best = keep ? m_dp[t] + keepCost : kInfinity;
                if (t > 0)
                    best = std::min(best, m_dp[t - 1] + m_weight[d] * m_free[t - 1]);
                m_dp[t] = best;
            }
        }
        const double base = *std::min_element(m_dp.cbegin(), m_dp.cend());
        return std::max(fill, base);
    }

    bool worse(double value) const {
        // Equal is not better: ties keep the table found first. The
        // tolerance stays well below the tie-break of a move.
        return value >= m_best - 1e-12 * std::max(1.0, m_best);
    }

    void take(int i, int delta) {
        m_taken[i] += delta;
        if (m_rule.none())
            return;
        for (int j : m_excluded[i])
            m_blocked[j] += delta;
    }

    void dfs(int depth, double partial, int moves) {
        const int n = static_cast<int>(m_order.size());
        if (depth == n) {
            if (!worse(partial)) {
                m_best = partial;
                m_bestChoice = m_choice;
            }
            return;
        }
        if (++m_nodes > m_p.nodeLimit) {
            m_aborted = true;
            return;
        }
        const int movesLeft = m_moveLimit - moves;
        if (worse(partial + bound(depth, movesLeft)))
            return;
        const double rest = bound(depth + 1, movesLeft);
        const double w = m_weight[depth];
        const int own = m_current[depth];
        const bool canKeep = keepable(depth);
        bool keepTried = !canKeep;
        auto tryKeep = [&] {
            keepTried = true;
            if (worse(partial + w * m_time[own] + rest))
                return;
            m_choice[depth] = own;
            take(own, +1);
            dfs(depth + 1, partial + w * m_time[own], moves);
            take(own, -1);
        };
        if (movesLeft > 0) {
            for (int i = 0; i < m_chords.size() && !m_aborted; ++i) {
                if (!keepTried && w * m_time[own] <= w * m_time[i])
                    tryKeep();
                if (i == own || !freeForMove(i))
                    continue;
                const double withMove = partial + w * m_time[i] + kMoveTieBreak;
                if (worse(withMove + rest))
                    break; // the chords after it are no faster
                m_choice[depth] = i;
                take(i, +1);
                dfs(depth + 1, withMove, moves + 1);
                take(i, -1);
            }
        }
        if (!keepTried && !m_aborted)
            tryKeep();
    }

    const AssignmentProblem& m_p;
    const ContainmentRule m_rule;
    QHash<int, double> m_timeOf;
    QList<int> m_chords; // the universe, fastest first
    QList<double> m_time;
    // Per chord: how many slots have it, and how many chords taken exclude it.
    QList<int> m_taken, m_blocked;
    QList<QList<int>> m_excluded; // the chords the rule excludes beside each one
    QList<int> m_order;           // depth -> slot
    QList<double> m_weight;
    QList<int> m_current; // depth -> chord index
    QList<int> m_choice, m_bestChoice;
    mutable QList<double> m_free, m_dp;
    int m_moveLimit = 0;
    double m_best = kInfinity;
    qint64 m_nodes = 0;
    bool m_aborted = false;
};

} // namespace

Assignment solveSlotBySlot(const AssignmentProblem& problem) {
    if (problem.weights.isEmpty())
        return {};
    Assignment result = Search(problem).run();
    result.method = Assignment::Method::SlotBySlot;
    return result;
}

Assignment solveAssignment(const AssignmentProblem& problem) {
    if (problem.weights.isEmpty()) {
        Assignment none;
        none.proven = true;
        return none;
    }
    if (problem.maxMoves < 0 || problem.maxMoves >= problem.weights.size())
        return solveChordSet(problem);
    const int n = int(problem.weights.size());
    if (movedSetCount(n, problem.maxMoves) <= kMaxMovedSets)
        return solveByMovedSets(problem);
    AssignmentProblem limited = problem;
    while (limited.maxMoves > 0 && movedSetCount(n, limited.maxMoves) > kMaxMovedSets)
        --limited.maxMoves;
    AssignmentProblem widened = problem;
    widened.start = solveByMovedSets(limited).chords;
    Assignment result = Search(widened).run();
    result.method = Assignment::Method::SlotBySlot;
    return result;
}

} // namespace chordmap
