// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's progress of one table, kept in the progress database: each
// answer is committed as it is scored, and kept and retried when it cannot be.
#pragma once

#include "progress/answer.h"
#include "progress/progress.h"
#include "progress/progressdb.h"
#include "progress/target.h"
#include "table/chordtable.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <future>

namespace chordmap {

class ProgressStore : public QObject {
    Q_OBJECT
public:
    // While answers wait to be stored, saving is tried again this often
    // (and with every new answer).
    static constexpr int kRetryMs = 5000;

    // The progress of `table` (read from `tablePath`) and its `targets`;
    // `targetMs` is what old progress files are counted against.
    // `databasePath` empty: ProgressDatabase::defaultPath().
    ProgressStore(const QString& tablePath, const ChordTable& table, const QList<Target>& targets,
                  double targetMs, const QString& databasePath = QString(),
                  QObject* parent = nullptr);
    ~ProgressStore() override;

    // Opens the database, takes in the old progress files once, and loads
    // the table's progress. Returns what the window should say ("" when
    // all went well): a database moved aside, one left alone, an old file
    // that could not be taken in, values clamped on reading.
    QString load();
    // load() on a worker thread, so that the window is built meanwhile;
    // finishLoad() waits for it and returns what it said. Nothing may use
    // the store in between.
    void startLoad();
    QString finishLoad();

    // The whole-file check that load() leaves for later (its time grows
    // with the database), once; the trainer runs it when its first prompt
    // is up, and it runs before the first answer is written in any case.
    // Returns what the window should say: "" when the database is sound, or
    // that it was damaged, moved aside and a fresh one started.
    QString checkIntegrity();

    Progress& progress() { return m_progress; }
    const Progress& progress() const { return m_progress; }
    QString databasePath() const { return m_databasePath; }

    // Commits a scored answer (and any still waiting) in its own
    // transaction. Returns true once everything is stored; otherwise the
    // answers are kept in memory, saveFailed() says why, and saving is
    // tried again. The window's copy of the target's record is brought up
    // to date from the database, so that answers from another trainer on
    // the same table count too.
    bool commit(const Answer& answer);
    // The same in two halves: beginCommit() starts the transaction on the
    // store's own thread and returns at once, so that the window can set
    // up the next prompt meanwhile; finishCommit() waits for it, takes in
    // the stored states and reports as commit() does (true when nothing
    // waits). The window finishes before it paints, so that an answer it
    // shows as scored is stored. In between only progress() may be used;
    // every other call finishes the commit first.
    void beginCommit(const Answer& answer);
    bool finishCommit();
    // Tries the waiting answers again; true when none is left.
    bool retry();
    int pendingAnswers();
    // The last failure, in words; "" after a success.
    QString lastError();

signals:
    // Saving failed: `message` names the database, says why, and that the
    // answers are kept.
    void saveFailed(const QString& message);
    // Everything that waited is stored now.
    void saved();

private:
    // What a run of the waiting answers came to: the stored states of
    // those committed (in order), and the failure that stopped it.
    struct CommitRun {
        QList<TargetRecord> stored;
        bool ok = true;
        QString message;
    };
    // Opens the database when it is not; `forWriting` also enters the table.
    bool ensureOpen(QString* message, bool forWriting);
    // checkIntegrity() without waiting for a commit: the commit itself runs it.
    QString runIntegrityCheck();
    // The table's content key, worked out when first needed.
    const QString& tableKey();
    // The database half of a commit; touches neither the progress nor the
    // waiting list, so that it can run on the commit thread.
    CommitRun commitWaiting();
    // The window's half: the stored states taken in, failures said.
    bool takeRun(const CommitRun& run, bool hadFailed);
    void adopt(const TargetRecord& stored);

    QString m_tablePath;
    ChordTable m_table;
    QList<Target> m_targets;
    double m_targetMs;
    QString m_databasePath;
    QString m_tableKey;
    ProgressDatabase m_db;
    std::optional<qint64> m_tableId;
    bool m_mayOpen = true; // false once the database is known not to be ours to write
    Progress m_progress;
    QList<Answer> m_pending;
    QString m_lastError;
    QTimer m_retry;
    // Jobs on Qt's shared pool; the destructor waits for them.
    std::future<QString> m_loading;
    std::future<CommitRun> m_committing;
    bool m_commitHadFailed = false;
};

} // namespace chordmap
