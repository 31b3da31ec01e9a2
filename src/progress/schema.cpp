// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress database's schema, version by version.
#include "progress/schema.h"

#include <QByteArray>

namespace chordmap {

namespace {

// Version 1. Times are UTC milliseconds since 1970 ("_ms" columns that are
// points in time end in "at_ms" or are named start/end); durations are
// milliseconds, NULL when an answer had no usable time.
//
// - tables: one row per table content, keyed by a hash of its chords and
//   names (see tablekey.h), so that a copy or a move of a file finds it.
// - targets: one row per target key (name, row, chord), shared by every
//   table that has the same target, with its state as the answers left
//   it; confusions counts what was typed instead.
// - sessions, answers: every scored answer, in the order it was committed;
//   imported answers come from older progress files and exports.
// - transitions: the time from one target to the next, for pair timings.
// - reviews: FSRS's review log, one row per rated review.
//   Transitions and reviews made with an answer belong to it (answer_id);
//   those that came without one (old files, a review logged alone) carry a
//   uid of their own instead, so that a merge takes each of them once.
// - imports: the old progress files already taken in, by content hash.
const char* const kVersion1 = R"sql(
CREATE TABLE tables (
    id INTEGER PRIMARY KEY,
    content_key TEXT NOT NULL UNIQUE,
    path TEXT NOT NULL DEFAULT '',
    first_used_at_ms INTEGER NOT NULL,
    last_used_at_ms INTEGER NOT NULL
);
CREATE TABLE targets (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    row INTEGER NOT NULL,
    chord TEXT NOT NULL,
    slot INTEGER NOT NULL DEFAULT -1,
    attempts INTEGER NOT NULL DEFAULT 0,
    misses INTEGER NOT NULL DEFAULT 0,
    smoothed_ms REAL,
    recent TEXT NOT NULL DEFAULT '',
    stability REAL,
    difficulty REAL,
    last_review_at_ms INTEGER,
    due_at_ms INTEGER,
    UNIQUE (name, row, chord)
);
CREATE TABLE confusions (
    target_id INTEGER NOT NULL REFERENCES targets (id),
    typed TEXT NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY (target_id, typed)
) WITHOUT ROWID;
CREATE TABLE sessions (
    id INTEGER PRIMARY KEY,
    uid TEXT NOT NULL UNIQUE,
    table_id INTEGER NOT NULL REFERENCES tables (id),
    mode TEXT NOT NULL DEFAULT '',
    start_at_ms INTEGER NOT NULL,
    end_at_ms INTEGER NOT NULL,
    attempts INTEGER NOT NULL DEFAULT 0,
    misses INTEGER NOT NULL DEFAULT 0,
    characters INTEGER NOT NULL DEFAULT 0,
    typing_ms INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX sessions_by_table ON sessions (table_id, start_at_ms);
CREATE TABLE answers (
    id INTEGER PRIMARY KEY,
    uid TEXT NOT NULL UNIQUE,
    target_id INTEGER NOT NULL REFERENCES targets (id),
    table_id INTEGER NOT NULL REFERENCES tables (id),
    session_id INTEGER REFERENCES sessions (id),
    at_ms INTEGER NOT NULL,
    missed INTEGER NOT NULL,
    duration_ms INTEGER,
    target_ms REAL NOT NULL,
    typed_instead TEXT NOT NULL DEFAULT '',
    imported INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX answers_by_target ON answers (target_id, duration_ms);
CREATE TABLE transitions (
    id INTEGER PRIMARY KEY,
    uid TEXT UNIQUE,
    answer_id INTEGER REFERENCES answers (id),
    from_target_id INTEGER NOT NULL REFERENCES targets (id),
    to_target_id INTEGER NOT NULL REFERENCES targets (id),
    duration_ms INTEGER NOT NULL
);
CREATE INDEX transitions_by_pair ON transitions (from_target_id, to_target_id, duration_ms);
CREATE TABLE reviews (
    id INTEGER PRIMARY KEY,
    uid TEXT UNIQUE,
    answer_id INTEGER REFERENCES answers (id),
    target_id INTEGER NOT NULL REFERENCES targets (id),
    at_ms INTEGER NOT NULL,
    rating INTEGER NOT NULL CHECK (rating BETWEEN 1 AND 4),
    first INTEGER NOT NULL,
    duration_ms INTEGER
);
CREATE INDEX reviews_by_target ON reviews (target_id, at_ms);
CREATE TABLE imports (
    content_hash TEXT PRIMARY KEY,
    file_name TEXT NOT NULL,
    at_ms INTEGER NOT NULL
) WITHOUT ROWID;
)sql";

} // namespace

const QList<const char*>& schemaSteps() {
    static const QList<const char*> steps = {kVersion1};
    return steps;
}

MigrationResult migrate(sql::Connection& db, int upTo) {
    const qint64 version = db.scalar("PRAGMA user_version");
    if (version < 0)
        return MigrationResult::Invalid;
    if (version > kSchemaVersion)
        return MigrationResult::Newer;
    if (version >= upTo)
        return MigrationResult::Current;
    for (int next = int(version) + 1; next <= upTo; ++next) {
        sql::Transaction step(db);
        // Another program may have migrated meanwhile: look again under the lock.
        if (db.scalar("PRAGMA user_version") >= next)
            continue;
        db.exec(schemaSteps()[next - 1]);
        db.exec(QByteArray("PRAGMA user_version = " + QByteArray::number(next)).constData());
        step.commit();
    }
    return MigrationResult::Migrated;
}

} // namespace chordmap
