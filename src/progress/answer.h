// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One scored answer as the drill gives it and the database stores it, and
// the one rule by which an answer changes a target's record.
#pragma once

#include "progress/fsrs.h"
#include "progress/records.h"
#include "progress/target.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace chordmap {

// An answer's duration is kept only when it is a real one: negative times
// (a clock that went back) and anything longer than this are untimed.
constexpr qint64 kMaxAnswerDurationMs = 10 * 60 * 1000;
std::optional<qint64> usableDuration(std::optional<qint64> durationMs);

// a + b, held at the limits of qint64 instead of wrapping.
qint64 saturatingAdd(qint64 a, qint64 b);
// a - b, held the same way.
qint64 saturatingSub(qint64 a, qint64 b);

// A target as the database knows it: name, row and chord.
struct TargetKey {
    QString name;
    int row = 1;
    QString chord;
    QString key() const; // the same as Target::key()
    bool operator==(const TargetKey&) const = default;
};
TargetKey targetKeyOf(const Target& target);

struct Answer {
    QString uid; // unique among all answers, so that a merge never counts one twice
    TargetKey target;
    int slot = -1;
    qint64 atMs = 0; // when it was scored, UTC milliseconds since 1970
    bool missed = false;
    std::optional<qint64> durationMs; // empty: untimed
    double targetMs = 0;              // the target time it was scored against
    // A review: how long it took from the prompt to the right keystroke,
    // misses and pauses included (durationMs leaves those out); empty when
    // nothing tells when the prompt started.
    std::optional<qint64> reviewDurationMs;
    QStringList typedInstead; // each wrong keystroke, described
    // A review's rating (Review mode); the card is reviewed with it.
    std::optional<fsrs::Rating> rating;
    // The target answered just before, when this answer's time is also the
    // time of the transition from it.
    std::optional<TargetKey> after;
    // The session as it stands with this answer counted.
    SessionRecord session;
};

// A fresh random uid for an answer or a session.
QString newUid();

// What one answer does to a target's record: counts it, keeps its time,
// folds it into the average, and reviews the card when it is rated.
// The drill applies it to the window's copy, the database to what is stored.
void applyAnswer(TargetRecord& record, bool missed, std::optional<qint64> durationMs,
                 const QStringList& typedInstead, std::optional<fsrs::Rating> rating,
                 const QDateTime& at);
void applyAnswer(TargetRecord& record, const Answer& answer);

} // namespace chordmap
