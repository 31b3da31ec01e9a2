// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Merging a dump (an export, or an old progress file) into the progress
// database, counting no answer twice.
#include "progress/dbrows.h"
#include "progress/progressdb.h"

#include <QSet>

#include <algorithm>

namespace chordmap {

namespace {

bool uidKnown(sql::Connection& db, const char* query, const QString& uid) {
    sql::Statement s(db, query);
    s.bind(1, uid);
    return s.step();
}

} // namespace

std::optional<MergeCounts> ProgressDatabase::merge(const ProgressDump& dump,
                                                   const QString& importKey,
                                                   const QString& importName, QString* error) {
    try {
        sql::Transaction t(m_db);
        MergeCounts counts;
        if (!importKey.isEmpty() &&
            uidKnown(m_db, "SELECT 1 FROM imports WHERE content_hash = ?", importKey)) {
            counts.skipped = int(dump.answers.size());
            t.commit();
            return counts;
        }
        QHash<QString, qint64> tableIds;
        const auto tableId = [&](const QString& key) {
            const QString k = key.isEmpty() ? dump.tableKey : key;
            if (const auto found = tableIds.constFind(k); found != tableIds.cend())
                return *found;
            const qint64 id =
                dbrows::upsertTable(m_db, k, k == dump.tableKey ? dump.tablePath : QString());
            tableIds.insert(k, id);
            return id;
        };
        QHash<QString, qint64> sessionIds;
        for (const SessionRecord& s : dump.sessions) {
            if (s.uid.isEmpty())
                continue;
            const bool known = uidKnown(m_db, "SELECT 1 FROM sessions WHERE uid = ?", s.uid);
            sessionIds.insert(
                s.uid, dbrows::upsertSession(m_db, s, tableId(dump.sessionTable.value(s.uid))));
            if (!known)
                ++counts.sessions;
        }

        // A target new to this database takes its state from the dump as it
        // is; one already here gets each new answer applied, in time order.
        QHash<QString, const TargetRecord*> dumpState;
        for (const TargetRecord& r : dump.targets)
            dumpState.insert(r.key(), &r);
        QSet<QString> existed;
        {
            sql::Statement s(m_db, "SELECT name, row, chord FROM targets WHERE attempts > 0");
            while (s.step())
                existed.insert(TargetKey{s.text(0), int(s.integer(1)), s.text(2)}.key());
        }
        QHash<QString, QList<const TransitionEntry*>> transitionsOf;
        for (const TransitionEntry& e : dump.transitions) {
            if (!e.answerUid.isEmpty())
                transitionsOf[e.answerUid].append(&e);
        }
        QList<const Answer*> answers;
        for (const Answer& a : dump.answers)
            answers.append(&a);
        std::stable_sort(answers.begin(), answers.end(),
                         [](const Answer* a, const Answer* b) { return a->atMs < b->atMs; });
        QSet<QString> changed;
        sql::Statement insert(m_db, "INSERT INTO answers (uid, target_id, table_id, session_id, "
                                    "at_ms, missed, duration_ms, target_ms, typed_instead, "
                                    "imported) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1)");
        sql::Statement transition(m_db, "INSERT OR IGNORE INTO transitions (uid, answer_id, "
                                        "from_target_id, to_target_id, duration_ms) VALUES (?, "
                                        "?, ?, ?, ?)");
        sql::Statement review(m_db, "INSERT INTO reviews (answer_id, target_id, at_ms, rating, "
                                    "first, duration_ms) VALUES (?, ?, ?, ?, ?, ?)");
        // One lookup statement for all answers, and each target's id once:
        // an old file of 10^5 attempts is taken in quickly.
        sql::Statement known(m_db, "SELECT 1 FROM answers WHERE uid = ?");
        QHash<QString, qint64> targetIds;
        const auto targetIdOf = [&](const TargetKey& k, int slot) {
            const QString key = k.key();
            if (const auto found = targetIds.constFind(key); found != targetIds.cend())
                return *found;
            const qint64 id = dbrows::upsertTarget(m_db, k, slot);
            targetIds.insert(key, id);
            return id;
        };
        for (const Answer* a : answers) {
            bool already = a->uid.isEmpty();
            if (!already) {
                known.bind(1, a->uid);
                already = known.step();
                known.reset();
            }
            if (already) {
                ++counts.skipped;
                continue;
            }
            const QString key = a->target.key();
            const qint64 targetId = targetIdOf(a->target, a->slot);
            const std::optional<qint64> session =
                sessionIds.contains(a->session.uid)
                    ? std::optional(sessionIds.value(a->session.uid))
                    : std::nullopt;
            qint64 table = tableId(dump.sessionTable.value(a->session.uid));
            const std::optional<qint64> duration = usableDuration(a->durationMs);
            insert.bind(1, a->uid)
                .bind(2, targetId)
                .bind(3, table)
                .bind(4, session)
                .bind(5, std::clamp<qint64>(a->atMs, 0, dbrows::kMaxTimeMs))
                .bind(6, a->missed)
                .bind(7, duration)
                .bind(8, a->targetMs)
                .bind(9, dbrows::joinTyped(a->typedInstead));
            insert.run();
            const qint64 answerId = m_db.lastInsertId();
            ++counts.answers;
            bool firstReview = false;
            if (existed.contains(key) || !dumpState.contains(key)) {
                TargetRecord r = dbrows::storedRecord(m_db, targetId);
                firstReview = !r.card.has_value();
                applyAnswer(r, *a);
                r.slot = a->slot;
                dbrows::writeState(m_db, targetId, r, a->typedInstead);
                changed.insert(key);
            }
            for (const TransitionEntry* e : transitionsOf.value(a->uid)) {
                const qint64 from = targetIdOf(e->from, -1);
                transition.bindNull(1)
                    .bind(2, answerId)
                    .bind(3, from)
                    .bind(4, targetId)
                    .bind(5, e->durationMs);
                transition.run();
            }
            if (a->rating) {
                review.bind(1, answerId)
                    .bind(2, targetId)
                    .bind(3, a->atMs)
                    .bind(4, int(*a->rating))
                    .bind(5, firstReview)
                    .bind(6, duration);
                review.run();
            }
        }
        // The state of targets new here, as the dump has it.
        for (const TargetRecord& r : dump.targets) {
            if (existed.contains(r.key()))
                continue;
            const qint64 targetId =
                dbrows::upsertTarget(m_db, TargetKey{r.name, r.row, r.chord}, r.slot);
            dbrows::writeState(m_db, targetId, r, {}, true);
            changed.insert(r.key());
        }
        // Transitions and reviews of their own.
        sql::Statement knownTransition(m_db, "SELECT 1 FROM transitions WHERE uid = ?");
        for (const TransitionEntry& e : dump.transitions) {
            if (!e.answerUid.isEmpty() || e.uid.isEmpty())
                continue;
            knownTransition.bind(1, e.uid);
            const bool already = knownTransition.step();
            knownTransition.reset();
            if (already)
                continue;
            const qint64 from = targetIdOf(e.from, -1);
            const qint64 to = targetIdOf(e.to, -1);
            const auto duration = usableDuration(e.durationMs);
            if (!duration)
                continue;
            transition.bind(1, e.uid).bindNull(2).bind(3, from).bind(4, to).bind(5, *duration);
            transition.run();
        }
        for (const ReviewEntry& r : dump.reviews) {
            if (r.uid.isEmpty() || uidKnown(m_db, "SELECT 1 FROM reviews WHERE uid = ?", r.uid))
                continue;
            const qint64 targetId = dbrows::upsertTarget(m_db, r.target, -1);
            sql::Statement s(m_db, "INSERT INTO reviews (uid, target_id, at_ms, rating, first, "
                                   "duration_ms) VALUES (?, ?, ?, ?, ?, ?)");
            s.bind(1, r.uid)
                .bind(2, targetId)
                .bind(3, std::clamp<qint64>(r.atMs, 0, dbrows::kMaxTimeMs))
                .bind(4, std::clamp(r.rating, 1, 4))
                .bind(5, r.first)
                .bind(6, usableDuration(r.durationMs));
            s.run();
        }
        if (!importKey.isEmpty()) {
            sql::Statement s(m_db, "INSERT INTO imports (content_hash, file_name, at_ms) VALUES "
                                   "(?, ?, ?)");
            s.bind(1, importKey).bind(2, importName).bind(3, QDateTime::currentMSecsSinceEpoch());
            s.run();
        }
        t.commit();
        counts.targets = int(changed.size());
        m_fault = DatabaseFault::None;
        return counts;
    } catch (const sql::Error& e) {
        *error = describe(e);
        return std::nullopt;
    }
}

} // namespace chordmap
