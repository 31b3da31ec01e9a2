// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What is stored of one target, one transition and one session, with the
// figures each gives; the rule that folds an answer into a record and the
// table-wide Progress both build on these.
#pragma once

#include "progress/fsrs.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace chordmap {

// What names a target and its record across tables and sessions: its
// name, row and chord.
QString targetKey(const QString& name, int row, const QString& chord);

// What is known of one target: every answered prompt counts. Kept by the
// target's key (name, row, chord), so a record of a chord that the table no
// longer has stays in the file untouched.
struct TargetRecord {
    QString name;
    QString chord;
    int row = 1;
    int slot = -1; // where the target was last seen

    int attempts = 0;        // prompts answered
    int misses = 0;          // prompts whose first keystroke was wrong
    QList<int> timesMs;      // the time of every timed prompt, oldest first
    QList<bool> recentRight; // the last kAccuracyWindow prompts, oldest first
    std::optional<double> smoothedMs;
    QMap<QString, int> typedInstead; // described keystroke -> count
    std::optional<fsrs::Card> card;

    QString key() const; // targetKey() of its name, row and chord
    std::optional<double> medianMs() const;
    std::optional<int> recentMs() const; // the newest time
    double confidence(double targetMs) const;
    bool operator==(const TargetRecord&) const = default;
};

// Transitions from one target to the next, by the targets' keys.
struct PairRecord {
    QString fromKey;
    QString toKey;
    QList<int> timesMs;
    std::optional<double> medianMs() const;
    bool operator==(const PairRecord&) const = default;
};

struct SessionRecord {
    QString uid;     // unique among all sessions; empty for one not stored yet
    QString mode;    // "learn", "review" or "words"; empty when not known
    QDateTime start; // UTC
    QDateTime end;   // UTC
    int attempts = 0;
    int misses = 0;
    int characters = 0;  // right keystrokes
    qint64 typingMs = 0; // time between the first and the last keystroke
    // Characters per minute over the typing time; 0 without any.
    double cpm() const;
    bool operator==(const SessionRecord&) const = default;
};

} // namespace chordmap
