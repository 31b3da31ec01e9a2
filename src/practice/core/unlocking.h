// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How far a learner has come on one table: which targets are unlocked, the
// target speed that follows from it, and what the next unlock waits for.
#pragma once

#include "practice/core/learn.h"
#include "progress/progress.h"

#include <QList>

namespace chordmap {

// The unlock state of a table's targets over a progress. Every mode shares
// it: Learn draws from the unlocked targets and advances it, and every mode
// times its prompts by the target speed it gives.
// The next unlock also looks at the learner's last kUnlockWindow answers as
// a whole (at least kUnlockMinAnswers of them since the drill started),
// which must be kKnownAccuracy right: practice goes to the targets that are
// not known, so a learner who is often wrong would otherwise see all of them
// known now and then by luck, one after the other, and unlock.
constexpr int kUnlockWindow = 100;
constexpr int kUnlockMinAnswers = 35;

class Unlocking {
public:
    // `targets` and `progress` must outlive this. Where the last practice
    // left off: every target practised before stays unlocked, and known
    // ones unlock the next as they would have.
    Unlocking(const QList<Target>* targets, const Progress* progress,
              const QList<CharWeight>& frequencies, int goalCpm);

    const QList<int>& order() const { return m_order; }
    int count() const { return m_count; }
    bool isUnlocked(int targetIndex) const;
    int goalCpm() const { return m_goalCpm; }

    // The target speed now, and the time it gives `targets[index]`.
    double targetCpm() const;
    double targetMs(int targetIndex) const;

    bool isKnown(int targetIndex) const;
    KnownGap gap(int targetIndex) const;
    // The unlocked targets that are not known yet, in unlock order: what
    // the next unlock waits for. Empty once every target is unlocked.
    QList<int> blockers() const;

    // One more answer of this session, right at the first keystroke or not.
    void recordAnswer(bool right);
    // The share of this session's last kUnlockWindow answers that were
    // right (1 before any), and how many right answers in a row would
    // bring it to kKnownAccuracy with at least kUnlockMinAnswers answered.
    double sessionAccuracy() const;
    int sessionRightNeeded() const;

    // Unlocks the next target if every unlocked one is known and this
    // session's recent answers are accurate enough; true if it did.
    bool advance();

private:
    const QList<Target>* m_targets;
    const Progress* m_progress;
    QList<int> m_order;
    int m_goalCpm;
    int m_count = 0;
    QList<bool> m_session; // this session's last answers, oldest first
    bool m_restoring = true;
};

} // namespace chordmap
