// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the progress database, telling its faults, loading a table's
// progress and committing answers.
#include "progress/progressdb.h"

#include "progress/dbrows.h"
#include "progress/progressfile.h"
#include "progress/schema.h"
#include "table/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <limits>
#include <sqlite3.h>
#include <unistd.h>

namespace chordmap {

namespace {

QString tr(const char* text, const char* disambiguation = nullptr, int n = -1) {
    return QCoreApplication::translate("chordmap::ProgressDatabase", text, disambiguation, n);
}

DatabaseFault faultOf(const sql::Error& e) {
    switch (e.systemErrno) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return DatabaseFault::Full;
    case EACCES:
    case EPERM:
        return DatabaseFault::Permission;
    case EROFS:
        return DatabaseFault::ReadOnly;
    default:
        break;
    }
    switch (e.primary()) {
    case SQLITE_FULL:
        return DatabaseFault::Full;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return DatabaseFault::Permission;
    case SQLITE_READONLY:
        return DatabaseFault::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DatabaseFault::Busy;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return DatabaseFault::NotADatabase;
    default:
        return DatabaseFault::Other;
    }
}

// Thrown inside open() for a file that fails PRAGMA quick_check.
sql::Error damaged(const QString& what) {
    return sql::Error{SQLITE_CORRUPT, what, 0};
}

// Moves the database and its WAL files aside under a new name with the
// date; returns the new name, "" when it could not be moved.
QString moveAside(const QString& path) {
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString kept = QStringLiteral("%1.bad-%2").arg(path, stamp);
    for (int n = 2; !nothingAt(kept); ++n)
        kept = QStringLiteral("%1.bad-%2-%3").arg(path, stamp).arg(n);
    if (!QDir().rename(path, kept))
        return QString();
    for (const char* suffix : {"-wal", "-shm"}) {
        const QString side = path + QLatin1String(suffix);
        if (!nothingAt(side))
            QDir().rename(side, kept + QLatin1String(suffix));
    }
    return kept;
}

} // namespace

QString databaseFaultText(DatabaseFault fault, const QString& path, const QString& detail) {
    const QString file = QDir::toNativeSeparators(path);
    switch (fault) {
    case DatabaseFault::None:
        return QString();
    case DatabaseFault::Permission:
        return tr("The progress database %1 may not be read or written (permission denied)")
            .arg(file);
    case DatabaseFault::NotADatabase:
        return tr("The progress database %1 is not a database or is damaged (%2)")
            .arg(file, detail);
    case DatabaseFault::Newer:
        return tr("The progress database %1 was written by a newer version of chordmap-practice")
            .arg(file);
    case DatabaseFault::Full:
        return tr("The progress database %1 could not be written: the disk is full").arg(file);
    case DatabaseFault::ReadOnly:
        return tr("The progress database %1 could not be written: it or its disk is read-only")
            .arg(file);
    case DatabaseFault::Busy:
        return tr("The progress database %1 was held by another program for too long").arg(file);
    case DatabaseFault::Other:
        break;
    }
    return tr("The progress database %1 could not be used: %2").arg(file, detail);
}

QString ProgressDatabase::defaultPath() {
    return QDir(progressFolder()).filePath(QStringLiteral("progress.sqlite"));
}

ProgressDatabase::ProgressDatabase() = default;
ProgressDatabase::~ProgressDatabase() = default;

void ProgressDatabase::close() {
    m_db.close();
}

QString ProgressDatabase::describe(const sql::Error& error) {
    m_fault = faultOf(error);
    return databaseFaultText(m_fault, m_path, error.text);
}

OpenOutcome ProgressDatabase::openChecked(const QString& path, Access access, Check check) {
    OpenOutcome outcome;
    const bool writable = access == Access::ReadWrite;
    const int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    m_db.open(path, flags);
    sqlite3_busy_timeout(m_db.handle(), kBusyTimeoutMs);
    // The version first: a newer program's database is left exactly as it is.
    const qint64 version = m_db.scalar("PRAGMA user_version");
    if (version < 0)
        throw damaged(tr("its version, %1, is none that chordmap-practice writes").arg(version));
    if (version > kSchemaVersion) {
        m_db.close();
        outcome.fault = m_fault = DatabaseFault::Newer;
        outcome.message = databaseFaultText(m_fault, path, QString()) + QStringLiteral(". ") +
                          tr("It was left as it is, and nothing is saved.");
        return outcome;
    }
    // Only a database of this program's own, in WAL mode and at the
    // current version, waits for its check: anything else is about to be
    // written to (its journal mode or schema) and is checked first.
    if (check == Check::Later &&
        (version < kSchemaVersion ||
         m_db.text("PRAGMA journal_mode").compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0))
        check = Check::Now;
    if (check == Check::Now) {
        sql::Statement quick(m_db, "PRAGMA quick_check");
        if (quick.step() && quick.text(0) != QLatin1String("ok"))
            throw damaged(quick.text(0));
    } else {
        // Reads the schema, which the first statement needs anyway: a file
        // whose first pages are not a database fails here.
        m_db.scalar("SELECT count(*) FROM sqlite_schema");
    }
    if (writable) {
        sql::Statement mode(m_db, "PRAGMA journal_mode = WAL");
        mode.step();
    }
    if (writable) {
        migrate(m_db);
        m_db.exec("PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
    } else if (version < kSchemaVersion) {
        // Nothing was ever stored in it by this version: read it as empty.
        m_db.close();
        outcome.fault = m_fault = DatabaseFault::Other;
        outcome.message = tr("The progress database %1 is of an older version; start "
                             "chordmap-practice once to bring it up to date")
                              .arg(QDir::toNativeSeparators(path));
        return outcome;
    }
    outcome.ok = true;
    m_fault = DatabaseFault::None;
    m_checkPending = check == Check::Later;
    return outcome;
}

OpenOutcome ProgressDatabase::open(const QString& path, Access access) {
    close();
    m_access = access;
    m_checkPending = false;
    m_path = QFileInfo(path).absoluteFilePath();
    m_fault = DatabaseFault::None;
    const bool writable = access == Access::ReadWrite;
    OpenOutcome outcome;
    const QString folder = QFileInfo(m_path).absolutePath();
    if (writable && !QDir().mkpath(folder)) {
        outcome.fault = m_fault = DatabaseFault::Permission;
        outcome.message = tr("The folder %1 of the progress database could not be created")
                              .arg(QDir::toNativeSeparators(folder));
        return outcome;
    }
    const QFileInfo info(m_path);
    bool bad = false;
    QString why;
    if (!nothingAt(m_path)) {
        if (!info.isFile()) {
            bad = true;
            why = tr("it is not a regular file");
        } else if (::access(QFile::encodeName(m_path).constData(), writable ? R_OK | W_OK : R_OK) !=
                       0 &&
                   (errno == EACCES || errno == EPERM)) {
            outcome.fault = m_fault = DatabaseFault::Permission;
            outcome.message = databaseFaultText(m_fault, m_path, QString()) + QStringLiteral(". ") +
                              tr("It was left as it is.");
            return outcome;
        }
    }
    if (!bad) {
        try {
            return openChecked(m_path, access, m_check);
        } catch (const sql::Error& e) {
            m_db.close();
            const DatabaseFault fault = faultOf(e);
            if (fault != DatabaseFault::NotADatabase) {
                outcome.fault = m_fault = fault;
                outcome.message = databaseFaultText(fault, m_path, e.text);
                if (fault == DatabaseFault::Permission)
                    outcome.message += QStringLiteral(". ") + tr("It was left as it is.");
                return outcome;
            }
            bad = true;
            why = e.text;
        }
    }
    return startAfresh(why, access);
}

OpenOutcome ProgressDatabase::checkIntegrity() {
    OpenOutcome outcome;
    if (!m_db.isOpen()) {
        outcome.fault = m_fault;
        return outcome;
    }
    outcome.ok = true;
    if (!m_checkPending)
        return outcome;
    m_checkPending = false;
    QString why;
    try {
        sql::Statement quick(m_db, "PRAGMA quick_check");
        if (!quick.step() || quick.text(0) == QLatin1String("ok"))
            return outcome;
        why = quick.text(0);
    } catch (const sql::Error& e) {
        if (faultOf(e) != DatabaseFault::NotADatabase) {
            // Not the file's fault (another program held it): tried again
            // before the next write.
            m_checkPending = true;
            return outcome;
        }
        why = e.text;
    }
    m_db.close();
    return startAfresh(why, m_access);
}

OpenOutcome ProgressDatabase::startAfresh(const QString& why, Access access) {
    OpenOutcome outcome;
    const bool writable = access == Access::ReadWrite;
    // Not a database, or damaged: keep it under a new name, start afresh.
    const QString badText = databaseFaultText(DatabaseFault::NotADatabase, m_path, why);
    if (!writable) {
        outcome.fault = m_fault = DatabaseFault::NotADatabase;
        outcome.message = badText;
        return outcome;
    }
    outcome.keptAs = moveAside(m_path);
    if (outcome.keptAs.isEmpty()) {
        outcome.fault = m_fault = DatabaseFault::NotADatabase;
        outcome.message = badText + QStringLiteral(". ") +
                          tr("It could not be moved aside, so nothing is saved.");
        return outcome;
    }
    try {
        OpenOutcome fresh = openChecked(m_path, access, Check::Now);
        fresh.keptAs = outcome.keptAs;
        fresh.fault = DatabaseFault::NotADatabase;
        fresh.message = badText + QStringLiteral(". ") +
                        tr("It was kept as %1, and a fresh one was started.")
                            .arg(QDir::toNativeSeparators(outcome.keptAs));
        return fresh;
    } catch (const sql::Error& e) {
        m_db.close();
        outcome.fault = m_fault = faultOf(e);
        outcome.message =
            badText + QStringLiteral(". ") + databaseFaultText(m_fault, m_path, e.text);
        return outcome;
    }
}

std::optional<qint64> ProgressDatabase::useTable(const QString& contentKey, const QString& path,
                                                 QString* error) {
    try {
        sql::Transaction t(m_db);
        const qint64 id = dbrows::upsertTable(m_db, contentKey, path);
        t.commit();
        return id;
    } catch (const sql::Error& e) {
        *error = describe(e);
        return std::nullopt;
    }
}

std::optional<qint64> ProgressDatabase::findTable(const QString& contentKey, QString* error) {
    try {
        sql::Statement s(m_db, "SELECT id FROM tables WHERE content_key = ?");
        s.bind(1, contentKey);
        if (!s.step())
            return std::nullopt;
        return s.integer(0);
    } catch (const sql::Error& e) {
        *error = describe(e);
        return std::nullopt;
    }
}

bool ProgressDatabase::load(const QList<Target>& targets, std::optional<qint64> tableId,
                            bool withTimes, Progress* progress, QString* notes, QString* error) {
    try {
        sql::Transaction read(m_db, sql::Transaction::Deferred);
        dbrows::Clamps clamps;
        QHash<QString, const Target*> byKey;
        for (const Target& t : targets)
            byKey.insert(t.key(), &t);
        QHash<qint64, const Target*> byId;
        {
            const QByteArray query =
                QByteArray("SELECT ") + dbrows::kTargetColumns + " FROM targets";
            sql::Statement s(m_db, query.constData());
            while (s.step()) {
                TargetRecord r = dbrows::readTarget(s, &clamps);
                const auto found = byKey.constFind(r.key());
                if (found == byKey.cend())
                    continue;
                byId.insert(s.integer(0), *found);
                dbrows::readConfusions(m_db, s.integer(0), &r, &clamps);
                progress->addRecord(r);
            }
        }
        if (withTimes) {
            sql::Statement s(m_db, "SELECT target_id, duration_ms FROM answers WHERE "
                                   "duration_ms IS NOT NULL ORDER BY id");
            while (s.step()) {
                const Target* t = byId.value(s.integer(0));
                if (!t)
                    continue;
                const qint64 ms = s.integer(1);
                if (!usableDuration(ms)) {
                    ++clamps.count;
                    continue;
                }
                progress->record(*t).timesMs.append(int(ms));
            }
            sql::Statement p(m_db, "SELECT from_target_id, to_target_id, duration_ms FROM "
                                   "transitions ORDER BY id");
            while (p.step()) {
                const Target* from = byId.value(p.integer(0));
                const Target* to = byId.value(p.integer(1));
                if (!from || !to)
                    continue;
                const qint64 ms = p.integer(2);
                if (!usableDuration(ms)) {
                    ++clamps.count;
                    continue;
                }
                progress->recordTransition(*from, *to, int(ms));
            }
        }
        if (tableId) {
            const QByteArray query = QByteArray("SELECT ") + dbrows::kSessionColumns +
                                     " FROM sessions WHERE table_id = ? ORDER BY start_at_ms, id";
            sql::Statement s(m_db, query.constData());
            s.bind(1, *tableId);
            while (s.step())
                progress->sessions().append(dbrows::readSession(s, &clamps));
        }
        read.commit();
        if (notes && clamps.count > 0)
            *notes = clamps.count == 1
                         ? tr("A value in the progress database %1 was out of range and was read "
                              "as the nearest value in range")
                               .arg(QDir::toNativeSeparators(m_path))
                         : tr("%1 values in the progress database %2 were out of range and were "
                              "read as the nearest values in range")
                               .arg(clamps.count)
                               .arg(QDir::toNativeSeparators(m_path));
        return true;
    } catch (const sql::Error& e) {
        *error = describe(e);
        return false;
    }
}

bool ProgressDatabase::commitAnswer(const Answer& answer, qint64 tableId, TargetRecord* stored,
                                    QString* error) {
    try {
        sql::Transaction t(m_db);
        {
            sql::Statement s(m_db, "SELECT target_id FROM answers WHERE uid = ?");
            s.bind(1, answer.uid);
            if (s.step()) {
                // Committed before (a retry after a commit that was reported
                // as failed): count it once.
                if (stored)
                    *stored = dbrows::storedRecord(m_db, s.integer(0));
                t.commit();
                return true;
            }
        }
        const qint64 targetId = dbrows::upsertTarget(m_db, answer.target, answer.slot);
        TargetRecord record = dbrows::storedRecord(m_db, targetId);
        const bool firstReview = !record.card.has_value();
        applyAnswer(record, answer);
        record.slot = answer.slot;
        dbrows::writeState(m_db, targetId, record, answer.typedInstead);
        std::optional<qint64> sessionId;
        if (!answer.session.uid.isEmpty())
            sessionId = dbrows::upsertSession(m_db, answer.session, tableId);
        const std::optional<qint64> duration = usableDuration(answer.durationMs);
        sql::Statement a(m_db, "INSERT INTO answers (uid, target_id, table_id, session_id, at_ms, "
                               "missed, duration_ms, target_ms, typed_instead) VALUES (?, ?, ?, "
                               "?, ?, ?, ?, ?, ?)");
        a.bind(1, answer.uid)
            .bind(2, targetId)
            .bind(3, tableId)
            .bind(4, sessionId)
            .bind(5, answer.atMs)
            .bind(6, answer.missed)
            .bind(7, duration)
            .bind(8, answer.targetMs)
            .bind(9, dbrows::joinTyped(answer.typedInstead));
        a.run();
        const qint64 answerId = m_db.lastInsertId();
        if (answer.after && duration) {
            const qint64 fromId = dbrows::upsertTarget(m_db, *answer.after, -1);
            sql::Statement tx(m_db, "INSERT INTO transitions (answer_id, from_target_id, "
                                    "to_target_id, duration_ms) VALUES (?, ?, ?, ?)");
            tx.bind(1, answerId).bind(2, fromId).bind(3, targetId).bind(4, *duration);
            tx.run();
        }
        if (answer.rating) {
            sql::Statement r(m_db, "INSERT INTO reviews (answer_id, target_id, at_ms, rating, "
                                   "first, duration_ms) VALUES (?, ?, ?, ?, ?, ?)");
            r.bind(1, answerId)
                .bind(2, targetId)
                .bind(3, answer.atMs)
                .bind(4, int(*answer.rating))
                .bind(5, firstReview)
                .bind(6, usableDuration(answer.reviewDurationMs ? answer.reviewDurationMs
                                                                : answer.durationMs));
            r.run();
        }
        t.commit();
        if (stored) {
            record.timesMs.clear();
            *stored = record;
        }
        m_fault = DatabaseFault::None;
        return true;
    } catch (const sql::Error& e) {
        *error = describe(e);
        return false;
    }
}

bool ProgressDatabase::appendReview(const ReviewEntry& review, QString* error) {
    try {
        sql::Transaction t(m_db);
        const qint64 targetId = dbrows::upsertTarget(m_db, review.target, -1);
        std::optional<qint64> answerId;
        if (!review.answerUid.isEmpty()) {
            sql::Statement s(m_db, "SELECT id FROM answers WHERE uid = ?");
            s.bind(1, review.answerUid);
            if (s.step())
                answerId = s.integer(0);
        }
        sql::Statement r(m_db, "INSERT OR IGNORE INTO reviews (uid, answer_id, target_id, at_ms, "
                               "rating, first, duration_ms) VALUES (?, ?, ?, ?, ?, ?, ?)");
        const QString uid = review.uid.isEmpty() && !answerId ? newUid() : review.uid;
        if (uid.isEmpty())
            r.bindNull(1);
        else
            r.bind(1, uid);
        r.bind(2, answerId)
            .bind(3, targetId)
            .bind(4, review.atMs)
            .bind(5, std::clamp(review.rating, 1, 4))
            .bind(6, review.first)
            .bind(7, usableDuration(review.durationMs));
        r.run();
        t.commit();
        return true;
    } catch (const sql::Error& e) {
        *error = describe(e);
        return false;
    }
}

std::optional<QList<ReviewEntry>> ProgressDatabase::reviews(const QList<TargetKey>& targets,
                                                            QString* error) {
    try {
        QSet<QString> wanted;
        for (const TargetKey& k : targets)
            wanted.insert(k.key());
        QList<ReviewEntry> log;
        sql::Statement s(m_db, "SELECT t.name, t.row, t.chord, r.at_ms, r.rating, r.first, "
                               "r.duration_ms, coalesce(a.uid, ''), coalesce(r.uid, '') FROM "
                               "reviews r JOIN targets t ON t.id = r.target_id LEFT JOIN answers "
                               "a ON a.id = r.answer_id ORDER BY r.at_ms, r.id");
        dbrows::Clamps clamps;
        while (s.step()) {
            ReviewEntry e;
            e.target = TargetKey{s.text(0), int(clamps.clamp(s.integer(1), 0, 1)), s.text(2)};
            if (!wanted.isEmpty() && !wanted.contains(e.target.key()))
                continue;
            e.atMs = clamps.clamp(s.integer(3), 0, dbrows::kMaxTimeMs);
            e.rating = int(clamps.clamp(s.integer(4), 1, 4));
            e.first = s.integer(5) != 0;
            e.durationMs = usableDuration(s.optionalInteger(6));
            e.answerUid = s.text(7);
            e.uid = s.text(8);
            log.append(e);
        }
        return log;
    } catch (const sql::Error& e) {
        *error = describe(e);
        return std::nullopt;
    }
}

std::optional<bool> ProgressDatabase::imported(const QString& importKey, QString* error) {
    try {
        sql::Statement s(m_db, "SELECT 1 FROM imports WHERE content_hash = ?");
        s.bind(1, importKey);
        return s.step();
    } catch (const sql::Error& e) {
        *error = describe(e);
        return std::nullopt;
    }
}

} // namespace chordmap
