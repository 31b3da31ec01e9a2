// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the progress database's rows, shared by the files of
// the database; not for use outside them.
#pragma once

#include "progress/answer.h"
#include "progress/progress.h"
#include "progress/sqlite.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace chordmap::dbrows {

// Counts the values that were out of range and were clamped on reading.
struct Clamps {
    int count = 0;
    qint64 clamp(qint64 value, qint64 low, qint64 high) {
        if (value < low || value > high) {
            ++count;
            return value < low ? low : high;
        }
        return value;
    }
};

// The latest time the database keeps: the end of the year 9999.
constexpr qint64 kMaxTimeMs = 253402300799999;

std::optional<qint64> msOf(const QDateTime& time);
QDateTime timeOf(std::optional<qint64> ms);
QDateTime timeOf(qint64 ms);

// The typed-instead list of an answer as stored: joined by U+001F.
QString joinTyped(const QStringList& typed);
QStringList splitTyped(const QString& text);

// The id of the target `key`, made when new; a known slot is remembered.
qint64 upsertTarget(sql::Connection& db, const TargetKey& key, int slot);
std::optional<qint64> findTarget(sql::Connection& db, const TargetKey& key);
qint64 upsertTable(sql::Connection& db, const QString& contentKey, const QString& path);

// The columns of readTarget(), in this order.
constexpr const char* kTargetColumns =
    "id, name, row, chord, slot, attempts, misses, smoothed_ms, recent, stability, difficulty, "
    "last_review_at_ms, due_at_ms";
// A target's row (selected with kTargetColumns) as a record, clamped.
TargetRecord readTarget(const sql::Statement& row, Clamps* clamps);
// Its confusions.
void readConfusions(sql::Connection& db, qint64 targetId, TargetRecord* record, Clamps* clamps);
// The record of target `id` as stored, confusions included.
TargetRecord storedRecord(sql::Connection& db, qint64 targetId);
// Writes a record's state, and the counts of `typed` among its confusions
// (all of them when `typed` is empty and `allConfusions`).
void writeState(sql::Connection& db, qint64 targetId, const TargetRecord& record,
                const QStringList& typed, bool allConfusions = false);

// The session's id, made or brought up to date from `session`.
qint64 upsertSession(sql::Connection& db, const SessionRecord& session, qint64 tableId);
SessionRecord readSession(const sql::Statement& row, Clamps* clamps); // uid, mode, start, end, ...
constexpr const char* kSessionColumns =
    "uid, mode, start_at_ms, end_at_ms, attempts, misses, characters, typing_ms";

} // namespace chordmap::dbrows
