// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress database: one SQLite file in the trainer's data folder that
// holds every scored answer, the targets' state, pair timings, sessions and
// FSRS's review log of every table practised.
#pragma once

#include "progress/answer.h"
#include "progress/progress.h"
#include "progress/sqlite.h"
#include "progress/target.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace chordmap {

// What went wrong with the database, by kind, so that the window can say
// what to do about it.
enum class DatabaseFault {
    None,
    Permission,   // the file or its folder may not be read or written: left alone
    NotADatabase, // not a database, or damaged: moved aside, a fresh one started
    Newer,        // written by a newer version: left alone, nothing saved
    Full,         // the disk is full
    ReadOnly,     // the file or the disk is read-only
    Busy,         // another program held the database too long
    Other,
};

struct OpenOutcome {
    bool ok = false;
    DatabaseFault fault = DatabaseFault::None;
    // For the window; empty when all went well. Names the database.
    QString message;
    // Where a bad database was moved to.
    QString keptAs;
};

// One review of FSRS's log.
struct ReviewEntry {
    TargetKey target;
    qint64 atMs = 0;    // UTC milliseconds since 1970
    int rating = 3;     // 1 Again, 2 Hard, 3 Good, 4 Easy
    bool first = false; // the target's first review
    std::optional<qint64> durationMs;
    QString answerUid; // the answer it rated; empty for a review logged alone
    QString uid;       // for a review logged alone: its own uid
    bool operator==(const ReviewEntry&) const = default;
};

// Measured times of a chord, or of a pair of chords in a row: how many and
// their median. For chordmap-table's optimiser.
struct ChordTime {
    QString chord;
    int row = 1;
    int count = 0;
    double medianMs = 0;
};
struct ChordPairTime {
    QString fromChord;
    int fromRow = 1;
    QString toChord;
    int toRow = 1;
    int count = 0;
    double medianMs = 0;
};
struct MeasuredTimes {
    QList<ChordTime> chords;
    QList<ChordPairTime> pairs;
};

// The timed figures of one target, computed in the database.
struct TimeFigures {
    int timed = 0;
    std::optional<double> medianMs;
    std::optional<int> recentMs;
};

// A whole progress as it moves between databases: export, import and the
// old progress files all go through this.
struct TransitionEntry {
    QString answerUid; // the answer that ended it; empty when not known
    QString uid;       // without an answer: its own uid
    TargetKey from;
    TargetKey to;
    qint64 durationMs = 0;
};
struct ProgressDump {
    QString tablePath;           // where the table was, for people; may be empty
    QString tableKey;            // tableContentKey() of it; may be empty
    QList<TargetRecord> targets; // the state of each target (times left out)
    QList<SessionRecord> sessions;
    QHash<QString, QString> sessionTable; // session uid -> table key
    QList<Answer> answers;
    QList<TransitionEntry> transitions;
    QList<ReviewEntry> reviews; // reviews not tied to an answer
};

struct MergeCounts {
    int answers = 0; // answers added
    int skipped = 0; // answers already there
    int sessions = 0;
    int targets = 0; // targets whose state changed
};

class ProgressDatabase {
public:
    enum class Access { ReadWrite, ReadOnly };

    // progress.sqlite in the trainer's data folder.
    static QString defaultPath();
    static constexpr int kBusyTimeoutMs = 2000;

    ProgressDatabase();
    ~ProgressDatabase();

    // Opens (ReadWrite: creates) the database at `path`, in WAL mode with a
    // busy timeout, checks it and brings its schema up to date. A file that
    // is not a database or fails PRAGMA quick_check is moved aside as
    // "NAME.bad-YYYYMMDD-HHMMSS" and a fresh one started (ReadWrite only);
    // one that may not be opened for lack of permission is left alone.
    OpenOutcome open(const QString& path, Access access = Access::ReadWrite);
    // With `Check::Later` open() reads only the header and the schema at
    // once (a file that is no database is still moved aside); the whole
    // file's PRAGMA quick_check, whose time grows with the database, waits
    // for checkIntegrity(). The trainer runs it once its first prompt is
    // up, and before its first write.
    enum class Check { Now, Later };
    void setCheck(Check check) { m_check = check; }
    // Runs the check that open() left for later, once; a database that
    // fails it is moved aside and a fresh one started, as open() does.
    // `ok` false only when no usable database is left.
    OpenOutcome checkIntegrity();
    bool integrityChecked() const { return !m_checkPending; }
    void close();
    bool isOpen() const { return m_db.isOpen(); }
    QString path() const { return m_path; }
    // The kind of the last failure.
    DatabaseFault lastFault() const { return m_fault; }

    // Every call below returns false (or nothing) on failure and sets
    // `error` to the reason, in words for the user, naming the database.

    // The id of the table with `contentKey`, made when new; remembers
    // `path` as where it was seen last.
    std::optional<qint64> useTable(const QString& contentKey, const QString& path, QString* error);
    // The same without writing: nothing when the table is not there.
    std::optional<qint64> findTable(const QString& contentKey, QString* error);

    // Reads the records of `targets` (and, with `withTimes`, their times
    // and the pair timings among them) and the sessions of table `tableId`
    // into `progress`. Values out of range are clamped, and `notes` says so.
    bool load(const QList<Target>& targets, std::optional<qint64> tableId, bool withTimes,
              Progress* progress, QString* notes, QString* error);

    // Commits one answer in its own transaction: the target's state is
    // read from the database, the answer applied to it and written back,
    // and the answer, its session, its transition and its review are
    // stored. `stored`, when given, receives the target's record as it now
    // is in the database (times left out). An answer whose uid is already
    // there is not counted again.
    bool commitAnswer(const Answer& answer, qint64 tableId, TargetRecord* stored, QString* error);

    // FSRS's review log.
    bool appendReview(const ReviewEntry& review, QString* error);
    // Every review of `targets` (all when empty), oldest first.
    std::optional<QList<ReviewEntry>> reviews(const QList<TargetKey>& targets, QString* error);

    // The timed figures of each of `targets`, by Target::key(), computed in
    // the database with memory that does not grow with the log.
    std::optional<QHash<QString, TimeFigures>> timeFigures(const QList<Target>& targets,
                                                           QString* error);

    // Measured times per chord and per pair of chords, over the answers to
    // `targets` (a table's targets): what a table's practice has measured.
    std::optional<MeasuredTimes> measuredTimes(const QList<Target>& targets, QString* error);

    // Everything stored of `targets` (all when empty), for an export: their
    // answers, transitions and reviews, and the sessions of those answers
    // and of the table `tableKey` (when given).
    std::optional<ProgressDump> dump(const QList<Target>& targets, QString* error,
                                     const QString& tableKey = QString());
    // Merges a dump in one transaction: answers already there (by uid) are
    // skipped. With `importKey` (a hash of an old file) the whole merge is
    // done only once: a second merge with the same key adds nothing.
    std::optional<MergeCounts> merge(const ProgressDump& dump, const QString& importKey,
                                     const QString& importName, QString* error);
    // True when an import with `importKey` was merged already.
    std::optional<bool> imported(const QString& importKey, QString* error);

    // For tests and tools.
    sql::Connection& connection() { return m_db; }

private:
    QString describe(const sql::Error& error);
    OpenOutcome openChecked(const QString& path, Access access, Check check);
    // Moves a bad database aside and starts a fresh one; `why` says what is wrong.
    OpenOutcome startAfresh(const QString& why, Access access);

    sql::Connection m_db;
    QString m_path;
    DatabaseFault m_fault = DatabaseFault::None;
    Access m_access = Access::ReadWrite;
    Check m_check = Check::Now;
    bool m_checkPending = false;
};

// In words for the user: the database at `path` and what went wrong.
QString databaseFaultText(DatabaseFault fault, const QString& path, const QString& detail);

} // namespace chordmap
