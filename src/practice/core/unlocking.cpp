// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The unlock state of a table's targets over a progress.
#include "practice/core/unlocking.h"

#include <algorithm>

namespace chordmap {

Unlocking::Unlocking(const QList<Target>* targets, const Progress* progress,
                     const QList<CharWeight>& frequencies, int goalCpm)
    : m_targets(targets), m_progress(progress),
      m_order(chordmap::unlockOrder(*targets, frequencies)), m_goalCpm(goalCpm) {
    int practised = 0;
    for (int i = 0; i < m_order.size(); ++i) {
        const TargetRecord* r = m_progress->find((*m_targets)[m_order[i]]);
        if (r && r->attempts > 0)
            practised = i + 1;
    }
    m_count = chordmap::unlockedCount(m_order, practised, [](int) { return false; });
    while (advance()) {
    }
    m_restoring = false;
}

bool Unlocking::isUnlocked(int targetIndex) const {
    const qsizetype at = m_order.indexOf(targetIndex);
    return at >= 0 && at < m_count;
}

double Unlocking::targetCpm() const {
    return targetSpeedCpm(m_count, int(m_order.size()), m_goalCpm);
}

double Unlocking::targetMs(int targetIndex) const {
    return targetTimeMs((*m_targets)[targetIndex], targetCpm());
}

bool Unlocking::isKnown(int targetIndex) const {
    const TargetRecord* r = m_progress->find((*m_targets)[targetIndex]);
    return r && chordmap::isKnown(*r, targetMs(targetIndex));
}

KnownGap Unlocking::gap(int targetIndex) const {
    return knownGap(m_progress->find((*m_targets)[targetIndex]), targetMs(targetIndex));
}

QList<int> Unlocking::blockers() const {
    QList<int> waiting;
    if (m_count >= m_order.size())
        return waiting;
    for (int i = 0; i < m_count; ++i) {
        if (!isKnown(m_order[i]))
            waiting.append(m_order[i]);
    }
    return waiting;
}

void Unlocking::recordAnswer(bool right) {
    m_session.append(right);
    if (m_session.size() > kUnlockWindow)
        m_session.removeFirst();
}

double Unlocking::sessionAccuracy() const {
    if (m_session.isEmpty())
        return 1.0;
    return double(std::count(m_session.begin(), m_session.end(), true)) / double(m_session.size());
}

int Unlocking::sessionRightNeeded() const {
    QList<bool> ahead = m_session;
    int needed = 0;
    const auto enough = [&] {
        return ahead.size() >= kUnlockMinAnswers &&
               double(std::count(ahead.begin(), ahead.end(), true)) >=
                   kKnownAccuracy * ahead.size();
    };
    while (!enough() && needed < kUnlockWindow) {
        ahead.append(true);
        if (ahead.size() > kUnlockWindow)
            ahead.removeFirst();
        ++needed;
    }
    return needed;
}

bool Unlocking::advance() {
    // Where the last practice left off is restored without this session's
    // answers: they were checked when those targets unlocked.
    if (!m_restoring && sessionRightNeeded() > 0)
        return false;
    const int next =
        chordmap::unlockedCount(m_order, m_count, [this](int index) { return isKnown(index); });
    const bool unlocked = next > m_count;
    m_count = next;
    return unlocked;
}

} // namespace chordmap
