// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading figures out of the progress database: medians for --stats,
// measured times for the optimiser, and a whole dump for an export.
#include "progress/dbrows.h"
#include "progress/median.h"
#include "progress/progressdb.h"

#include <QSet>

#include <algorithm>

namespace chordmap {

namespace {

// The ids of the stored targets among `targets`, with their keys.
QHash<qint64, TargetKey> idsOf(sql::Connection& db, const QList<Target>& targets) {
    QSet<QString> wanted;
    for (const Target& t : targets)
        wanted.insert(t.key());
    QHash<qint64, TargetKey> ids;
    sql::Statement s(db, "SELECT id, name, row, chord FROM targets");
    while (s.step()) {
        TargetKey k{s.text(1), int(s.integer(2)), s.text(3)};
        if (targets.isEmpty() || wanted.contains(k.key()))
            ids.insert(s.integer(0), k);
    }
    return ids;
}

} // namespace

std::optional<QHash<QString, TimeFigures>>
ProgressDatabase::timeFigures(const QList<Target>& targets, QString* error) {
    try {
        sql::Transaction read(m_db, sql::Transaction::Deferred);
        const QHash<qint64, TargetKey> ids = idsOf(m_db, targets);
        QHash<qint64, int> counts;
        {
            sql::Statement s(m_db, "SELECT target_id, count(*) FROM answers WHERE duration_ms "
                                   "BETWEEN 0 AND ? GROUP BY target_id");
            s.bind(1, kMaxAnswerDurationMs);
            while (s.step())
                counts.insert(s.integer(0), int(std::min<qint64>(s.integer(1), INT_MAX)));
        }
        QHash<QString, TimeFigures> figures;
        // One pass in index order: each target's times come sorted, so its
        // median is picked as they pass, without keeping them.
        sql::Statement s(m_db, "SELECT target_id, duration_ms FROM answers WHERE duration_ms "
                               "BETWEEN 0 AND ? ORDER BY target_id, duration_ms");
        s.bind(1, kMaxAnswerDurationMs);
        qint64 current = -1;
        int index = 0;
        int n = 0;
        double lower = 0;
        TimeFigures* f = nullptr;
        while (s.step()) {
            const qint64 id = s.integer(0);
            if (id != current) {
                current = id;
                index = 0;
                n = counts.value(id);
                const auto key = ids.constFind(id);
                f = key == ids.cend() ? nullptr : &figures[key->key()];
                if (f)
                    f->timed = n;
            }
            if (f && n > 0) {
                const double ms = double(s.integer(1));
                if (index == (n - 1) / 2)
                    lower = ms;
                if (index == n / 2)
                    f->medianMs = (lower + ms) / 2.0;
            }
            ++index;
        }
        sql::Statement recent(m_db, "SELECT target_id, duration_ms FROM answers WHERE id IN "
                                    "(SELECT max(id) FROM answers WHERE duration_ms BETWEEN 0 "
                                    "AND ? GROUP BY target_id)");
        recent.bind(1, kMaxAnswerDurationMs);
        while (recent.step()) {
            const auto key = ids.constFind(recent.integer(0));
            if (key != ids.cend())
                figures[key->key()].recentMs = int(recent.integer(1));
        }
        read.commit();
        return figures;
    } catch (const sql::Error& e) {
        *error = describe(e);
        return std::nullopt;
    }
}

std::optional<MeasuredTimes> ProgressDatabase::measuredTimes(const QList<Target>& targets,
                                                             QString* error) {
    try {
        sql::Transaction read(m_db, sql::Transaction::Deferred);
        const QHash<qint64, TargetKey> ids = idsOf(m_db, targets);
        QMap<QPair<QString, int>, QList<int>> chords;
        {
            sql::Statement s(m_db, "SELECT target_id, duration_ms FROM answers WHERE "
                                   "duration_ms BETWEEN 0 AND ?");
            s.bind(1, kMaxAnswerDurationMs);
            while (s.step()) {
                const auto key = ids.constFind(s.integer(0));
                if (key != ids.cend())
                    chords[{key->chord, key->row}].append(int(s.integer(1)));
            }
        }
        QMap<std::tuple<QString, int, QString, int>, QList<int>> pairs;
        {
            sql::Statement s(m_db, "SELECT from_target_id, to_target_id, duration_ms FROM "
                                   "transitions WHERE duration_ms BETWEEN 0 AND ?");
            s.bind(1, kMaxAnswerDurationMs);
            while (s.step()) {
                const auto from = ids.constFind(s.integer(0));
                const auto to = ids.constFind(s.integer(1));
                if (from != ids.cend() && to != ids.cend())
                    pairs[{from->chord, from->row, to->chord, to->row}].append(int(s.integer(2)));
            }
        }
        read.commit();
        MeasuredTimes times;
        for (auto it = chords.cbegin(); it != chords.cend(); ++it)
            times.chords.append(ChordTime{it.key().first, it.key().second, int(it.value().size()),
                                          *median(it.value())});
        for (auto it = pairs.cbegin(); it != pairs.cend(); ++it) {
            const auto& [fromChord, fromRow, toChord, toRow] = it.key();
            times.pairs.append(ChordPairTime{fromChord, fromRow, toChord, toRow,
                                             int(it.value().size()), *median(it.value())});
        }
        return times;
    } catch (const sql::Error& e) {
        *error = describe(e);
        return std::nullopt;
    }
}

std::optional<ProgressDump> ProgressDatabase::dump(const QList<Target>& targets, QString* error,
                                                   const QString& tableKey) {
    try {
        sql::Transaction read(m_db, sql::Transaction::Deferred);
        dbrows::Clamps clamps;
        const QHash<qint64, TargetKey> ids = idsOf(m_db, targets);
        ProgressDump d;
        {
            const QByteArray query =
                QByteArray("SELECT ") + dbrows::kTargetColumns + " FROM targets ORDER BY id";
            sql::Statement s(m_db, query.constData());
            while (s.step()) {
                if (!ids.contains(s.integer(0)))
                    continue;
                TargetRecord r = dbrows::readTarget(s, &clamps);
                dbrows::readConfusions(m_db, s.integer(0), &r, &clamps);
                d.targets.append(r);
            }
        }
        QHash<qint64, QString> answerUids;
        QSet<qint64> sessionIds;
        {
            sql::Statement s(m_db, "SELECT a.id, a.uid, a.target_id, a.at_ms, a.missed, "
                                   "a.duration_ms, a.target_ms, a.typed_instead, a.session_id, "
                                   "coalesce(s.uid, ''), t.slot, r.rating FROM answers a JOIN "
                                   "targets t ON t.id = a.target_id LEFT JOIN sessions s ON s.id "
                                   "= a.session_id LEFT JOIN reviews r ON r.answer_id = a.id "
                                   "ORDER BY a.id");
            while (s.step()) {
                const auto key = ids.constFind(s.integer(2));
                if (key == ids.cend())
                    continue;
                Answer a;
                a.uid = s.text(1);
                a.target = *key;
                a.atMs = clamps.clamp(s.integer(3), 0, dbrows::kMaxTimeMs);
                a.missed = s.integer(4) != 0;
                a.durationMs = usableDuration(s.optionalInteger(5));
                a.targetMs = s.real(6);
                a.typedInstead = dbrows::splitTyped(s.text(7));
                if (!s.isNull(8))
                    sessionIds.insert(s.integer(8));
                a.session.uid = s.text(9);
                a.slot = int(s.integer(10));
                if (!s.isNull(11))
                    a.rating = fsrs::Rating(clamps.clamp(s.integer(11), 1, 4));
                answerUids.insert(s.integer(0), a.uid);
                d.answers.append(a);
            }
        }
        {
            const QByteArray query = QByteArray("SELECT ") + dbrows::kSessionColumns +
                                     ", id, (SELECT content_key FROM tables WHERE tables.id = "
                                     "table_id) FROM sessions ORDER BY id";
            sql::Statement s(m_db, query.constData());
            while (s.step()) {
                if (!targets.isEmpty() && !sessionIds.contains(s.integer(8)) &&
                    (tableKey.isEmpty() || s.text(9) != tableKey))
                    continue;
                const SessionRecord session = dbrows::readSession(s, &clamps);
                d.sessionTable.insert(session.uid, s.text(9));
                d.sessions.append(session);
            }
        }
        {
            sql::Statement s(m_db, "SELECT coalesce(uid, ''), answer_id, from_target_id, "
                                   "to_target_id, duration_ms FROM transitions ORDER BY id");
            while (s.step()) {
                const auto from = ids.constFind(s.integer(2));
                const auto to = ids.constFind(s.integer(3));
                const auto duration = usableDuration(s.integer(4));
                if (from == ids.cend() || to == ids.cend() || !duration)
                    continue;
                TransitionEntry e{answerUids.value(s.integer(1)), s.text(0), *from, *to, *duration};
                if (e.answerUid.isEmpty() && e.uid.isEmpty())
                    continue;
                d.transitions.append(e);
            }
        }
        {
            sql::Statement s(m_db, "SELECT uid, target_id, at_ms, rating, first, duration_ms FROM "
                                   "reviews WHERE answer_id IS NULL AND uid IS NOT NULL ORDER BY "
                                   "id");
            while (s.step()) {
                const auto key = ids.constFind(s.integer(1));
                if (key == ids.cend())
                    continue;
                ReviewEntry r;
                r.uid = s.text(0);
                r.target = *key;
                r.atMs = clamps.clamp(s.integer(2), 0, dbrows::kMaxTimeMs);
                r.rating = int(clamps.clamp(s.integer(3), 1, 4));
                r.first = s.integer(4) != 0;
                r.durationMs = usableDuration(s.optionalInteger(5));
                d.reviews.append(r);
            }
        }
        read.commit();
        return d;
    } catch (const sql::Error& e) {
        *error = describe(e);
        return std::nullopt;
    }
}

} // namespace chordmap
