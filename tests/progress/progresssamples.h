// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Answers and a replay of the answer log, shared by the progress database's tests.
#pragma once

#include "progress/answer.h"
#include "progress/dbrows.h"
#include "progress/progressdb.h"
#include "progress/target.h"

#include <QHash>
#include <QSet>

namespace chordmap::testing {

// An answer to `target` as the drill makes it.
inline Answer sampleAnswer(const Target& target, qint64 atMs, bool missed,
                           std::optional<qint64> durationMs, const QString& session = {}) {
    Answer a;
    a.uid = newUid();
    a.target = targetKeyOf(target);
    a.slot = target.slot;
    a.atMs = atMs;
    a.missed = missed;
    a.durationMs = durationMs;
    a.targetMs = 400;
    if (missed)
        a.typedInstead = {QStringLiteral("x")};
    a.session.uid = session;
    a.session.start = QDateTime::fromMSecsSinceEpoch(atMs, Qt::UTC);
    a.session.end = a.session.start;
    a.session.attempts = 1;
    return a;
}

// The targets' records got by applying the stored answers one by one, in
// the order they were committed, to empty records: what the targets' state
// must equal.
inline QHash<QString, TargetRecord> replayLog(sql::Connection& db) {
    QHash<QString, TargetRecord> records;
    sql::Statement s(db, "SELECT t.name, t.row, t.chord, a.missed, a.duration_ms, a.target_ms, "
                         "a.typed_instead, a.at_ms, r.rating FROM answers a JOIN targets t ON "
                         "t.id = a.target_id LEFT JOIN reviews r ON r.answer_id = a.id ORDER BY "
                         "a.id");
    while (s.step()) {
        const TargetKey key{s.text(0), int(s.integer(1)), s.text(2)};
        TargetRecord& r = records[key.key()];
        r.name = key.name;
        r.row = key.row;
        r.chord = key.chord;
        std::optional<fsrs::Rating> rating;
        if (!s.isNull(8))
            rating = fsrs::Rating(s.integer(8));
        applyAnswer(r, s.integer(3) != 0, s.optionalInteger(4), dbrows::splitTyped(s.text(6)),
                    rating, QDateTime::fromMSecsSinceEpoch(s.integer(7), Qt::UTC));
    }
    return records;
}

// The stored state of every target, times left out.
inline QHash<QString, TargetRecord> storedStates(sql::Connection& db) {
    QHash<QString, TargetRecord> records;
    sql::Statement s(db, "SELECT id FROM targets WHERE attempts > 0");
    while (s.step()) {
        TargetRecord r = dbrows::storedRecord(db, s.integer(0));
        records.insert(r.key(), r);
    }
    return records;
}

// The two agree on everything but the slot and the times (which the state
// does not keep).
inline bool sameState(const TargetRecord& a, const TargetRecord& b) {
    return a.attempts == b.attempts && a.misses == b.misses && a.recentRight == b.recentRight &&
           a.smoothedMs == b.smoothedMs && a.typedInstead == b.typedInstead && a.card == b.card;
}

} // namespace chordmap::testing
