// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress database's rows to records and back, with every value read
// clamped to what the program can hold.
#include "progress/dbrows.h"

#include "progress/smoothing.h"

#include <cmath>
#include <limits>

namespace chordmap::dbrows {

namespace {

constexpr qint64 kMaxInt = std::numeric_limits<int>::max();

std::optional<double> finitePositive(std::optional<double> value, Clamps* clamps) {
    if (!value)
        return std::nullopt;
    if (!std::isfinite(*value) || *value < 0) {
        ++clamps->count;
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<qint64> msOf(const QDateTime& time) {
    if (!time.isValid())
        return std::nullopt;
    return time.toMSecsSinceEpoch();
}

QDateTime timeOf(std::optional<qint64> ms) {
    if (!ms)
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC);
}

QDateTime timeOf(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

QString joinTyped(const QStringList& typed) {
    return typed.join(QChar(0x1f));
}

QStringList splitTyped(const QString& text) {
    if (text.isEmpty())
        return {};
    return text.split(QChar(0x1f));
}

qint64 upsertTarget(sql::Connection& db, const TargetKey& key, int slot) {
    sql::Statement s(db, "INSERT INTO targets (name, row, chord, slot) VALUES (?, ?, ?, ?) "
                         "ON CONFLICT (name, row, chord) DO UPDATE SET slot = "
                         "CASE WHEN excluded.slot >= 0 THEN excluded.slot ELSE slot END "
                         "RETURNING id");
    s.bind(1, key.name).bind(2, key.row).bind(3, key.chord).bind(4, slot);
    s.step();
    const qint64 id = s.integer(0);
    s.reset();
    return id;
}

std::optional<qint64> findTarget(sql::Connection& db, const TargetKey& key) {
    sql::Statement s(db, "SELECT id FROM targets WHERE name = ? AND row = ? AND chord = ?");
    s.bind(1, key.name).bind(2, key.row).bind(3, key.chord);
    if (!s.step())
        return std::nullopt;
    return s.integer(0);
}

qint64 upsertTable(sql::Connection& db, const QString& contentKey, const QString& path) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    sql::Statement s(db, "INSERT INTO tables (content_key, path, first_used_at_ms, "
                         "last_used_at_ms) VALUES (?, ?, ?, ?) ON CONFLICT (content_key) DO "
                         "UPDATE SET path = CASE WHEN excluded.path <> '' THEN excluded.path "
                         "ELSE path END, last_used_at_ms = excluded.last_used_at_ms RETURNING id");
    s.bind(1, contentKey).bind(2, path).bind(3, now).bind(4, now);
    s.step();
    const qint64 id = s.integer(0);
    s.reset();
    return id;
}

TargetRecord readTarget(const sql::Statement& row, Clamps* clamps) {
    TargetRecord r;
    r.name = row.text(1);
    r.row = int(clamps->clamp(row.integer(2), 0, 1));
    r.chord = row.text(3);
    r.slot = int(clamps->clamp(row.integer(4), -1, kSlotCount - 1));
    r.attempts = int(clamps->clamp(row.integer(5), 0, kMaxInt));
    r.misses = int(clamps->clamp(row.integer(6), 0, r.attempts));
    r.smoothedMs = finitePositive(row.optionalReal(7), clamps);
    const QString recent = row.text(8);
    for (const QChar c : recent) {
        if (c == QLatin1Char('0') || c == QLatin1Char('1'))
            r.recentRight.append(c == QLatin1Char('1'));
        else
            ++clamps->count;
    }
    while (r.recentRight.size() > kAccuracyWindow)
        r.recentRight.removeFirst();
    const auto stability = finitePositive(row.optionalReal(9), clamps);
    const auto difficulty = finitePositive(row.optionalReal(10), clamps);
    if (stability && difficulty && !row.isNull(11) && !row.isNull(12)) {
        fsrs::Card card;
        card.stability = fsrs::clampStability(*stability);
        card.difficulty = fsrs::clampDifficulty(*difficulty);
        if (card.difficulty != *difficulty || card.stability != *stability)
            ++clamps->count;
        card.lastReview = timeOf(clamps->clamp(row.integer(11), 0, kMaxTimeMs));
        card.due = timeOf(clamps->clamp(row.integer(12), 0, kMaxTimeMs));
        r.card = card;
    }
    return r;
}

void readConfusions(sql::Connection& db, qint64 targetId, TargetRecord* record, Clamps* clamps) {
    sql::Statement s(db, "SELECT typed, count FROM confusions WHERE target_id = ?");
    s.bind(1, targetId);
    while (s.step()) {
        const qint64 count = clamps->clamp(s.integer(1), 1, kMaxInt);
        record->typedInstead.insert(s.text(0), int(count));
    }
}

TargetRecord storedRecord(sql::Connection& db, qint64 targetId) {
    const QByteArray query = QByteArray("SELECT ") + kTargetColumns + " FROM targets WHERE id = ?";
    sql::Statement s(db, query.constData());
    s.bind(1, targetId);
    Clamps clamps;
    TargetRecord r;
    if (s.step())
        r = readTarget(s, &clamps);
    readConfusions(db, targetId, &r, &clamps);
    return r;
}

void writeState(sql::Connection& db, qint64 targetId, const TargetRecord& r,
                const QStringList& typed, bool allConfusions) {
    sql::Statement s(db, "UPDATE targets SET slot = CASE WHEN ?1 >= 0 THEN ?1 ELSE slot END, "
                         "attempts = ?2, misses = ?3, smoothed_ms = ?4, recent = ?5, "
                         "stability = ?6, difficulty = ?7, last_review_at_ms = ?8, "
                         "due_at_ms = ?9 WHERE id = ?10");
    QString recent;
    for (const bool right : r.recentRight)
        recent.append(right ? QLatin1Char('1') : QLatin1Char('0'));
    s.bind(1, r.slot).bind(2, r.attempts).bind(3, r.misses).bind(4, r.smoothedMs).bind(5, recent);
    if (r.card) {
        s.bind(6, r.card->stability)
            .bind(7, r.card->difficulty)
            .bind(8, msOf(r.card->lastReview))
            .bind(9, msOf(r.card->due));
    } else {
        s.bindNull(6).bindNull(7).bindNull(8).bindNull(9);
    }
    s.bind(10, targetId);
    s.run();
    sql::Statement c(db, "INSERT INTO confusions (target_id, typed, count) VALUES (?, ?, ?) "
                         "ON CONFLICT (target_id, typed) DO UPDATE SET count = excluded.count");
    const QStringList which = allConfusions ? r.typedInstead.keys() : typed;
    for (const QString& t : which) {
        const int count = r.typedInstead.value(t, 0);
        if (count <= 0)
            continue;
        c.bind(1, targetId).bind(2, t).bind(3, count);
        c.run();
    }
}

qint64 upsertSession(sql::Connection& db, const SessionRecord& session, qint64 tableId) {
    sql::Statement s(db, "INSERT INTO sessions (uid, table_id, mode, start_at_ms, end_at_ms, "
                         "attempts, misses, characters, typing_ms) VALUES (?, ?, ?, ?, ?, ?, ?, "
                         "?, ?) ON CONFLICT (uid) DO UPDATE SET end_at_ms = "
                         "max(end_at_ms, excluded.end_at_ms), attempts = max(attempts, "
                         "excluded.attempts), misses = max(misses, excluded.misses), characters "
                         "= max(characters, excluded.characters), typing_ms = max(typing_ms, "
                         "excluded.typing_ms) RETURNING id");
    const qint64 start = msOf(session.start).value_or(0);
    s.bind(1, session.uid)
        .bind(2, tableId)
        .bind(3, session.mode)
        .bind(4, start)
        .bind(5, msOf(session.end).value_or(start))
        .bind(6, session.attempts)
        .bind(7, session.misses)
        .bind(8, session.characters)
        .bind(9, std::max<qint64>(0, session.typingMs));
    s.step();
    const qint64 id = s.integer(0);
    s.reset();
    return id;
}

SessionRecord readSession(const sql::Statement& row, Clamps* clamps) {
    SessionRecord s;
    s.uid = row.text(0);
    s.mode = row.text(1);
    s.start = timeOf(clamps->clamp(row.integer(2), 0, kMaxTimeMs));
    s.end = timeOf(clamps->clamp(row.integer(3), 0, kMaxTimeMs));
    s.attempts = int(clamps->clamp(row.integer(4), 0, kMaxInt));
    s.misses = int(clamps->clamp(row.integer(5), 0, s.attempts));
    s.characters = int(clamps->clamp(row.integer(6), 0, kMaxInt));
    s.typingMs = clamps->clamp(row.integer(7), 0, std::numeric_limits<qint64>::max());
    return s;
}

} // namespace chordmap::dbrows
