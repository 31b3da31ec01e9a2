// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The summary of one practice session: what was answered, how fast, what
// was slowest and most often missed, and what unlocked.
#pragma once

#include "progress/progress.h"
#include "progress/target.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace chordmap {

// Counts what happens in one session, as the window sees it: each wrong
// keystroke, each answered prompt with its timestamp, each unlocked target.
// Times are taken from one right answer to the next, as the drill takes
// them; a pause longer than `pauseMs` gives no time.
class SessionTally {
public:
    explicit SessionTally(qint64 pauseMs = 10000) : m_pauseMs(pauseMs) {}

    void wrongKey(const Target& target);
    void answered(const Target& target, qint64 timestampMs, bool missed);
    void unlocked(const QString& name);
    void clear();

    struct Figure {
        QString name;
        int value = 0; // ms for the slowest, misses for the most missed
    };
    int prompts() const { return m_prompts; }
    int rightFirstTime() const { return m_prompts - m_missedPrompts; }
    int wrongKeys() const { return m_wrongKeys; }
    // Up to `count` targets, the slowest mean time first; targets without a
    // time are left out.
    QList<Figure> slowest(int count = 3) const;
    // Up to `count` targets with a missed prompt, the most misses first.
    QList<Figure> mostMissed(int count = 3) const;
    const QStringList& unlockedNames() const { return m_unlocked; }

private:
    struct PerTarget {
        QString name;
        qint64 totalMs = 0;
        int timed = 0;
        int missedPrompts = 0;
        int order = 0; // first seen, to break ties
    };
    PerTarget& entry(const Target& target);

    qint64 m_pauseMs;
    int m_prompts = 0;
    int m_missedPrompts = 0;
    int m_wrongKeys = 0;
    std::optional<qint64> m_lastRightMs;
    bool m_pendingMiss = false;
    QHash<QString, PerTarget> m_targets; // by Target::key()
    QStringList m_unlocked;
};

// What a review had to do when it began: how many targets were due, and
// when the next one not yet due will be.
struct ReviewOutlook {
    int due = 0;
    std::optional<QDateTime> nextDue; // UTC
};

// The targets a review prompts now: those whose card is due at `now`, and
// those practised but never reviewed; and the next due date after `now`.
ReviewOutlook reviewOutlook(const QList<Target>& targets, const Progress& progress,
                            const QDateTime& now);

// The summary in words, a few short lines. `cpm` is the session's speed;
// `review` is given for a review, with what was due when it began and
// what is due next.
QString sessionSummaryText(const SessionTally& tally, double cpm,
                           const std::optional<ReviewOutlook>& review = std::nullopt);

} // namespace chordmap
