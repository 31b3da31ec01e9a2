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
    QString tableKey() const { return m_tableKey; }

    // Commits a scored answer (and any still waiting) in its own
    // transaction. Returns true once everything is stored; otherwise the
    // answers are kept in memory, saveFailed() says why, and saving is
    // tried again. The window's copy of the target's record is brought up
    // to date from the database, so that answers from another trainer on
    // the same table count too.
    bool commit(const Answer& answer);
    // Tries the waiting answers again; true when none is left.
    bool retry();
    int pendingAnswers() const { return int(m_pending.size()); }
    // The last failure, in words; "" after a success.
    QString lastError() const { return m_lastError; }

signals:
    // Saving failed: `message` names the database, says why, and that the
    // answers are kept.
    void saveFailed(const QString& message);
    // Everything that waited is stored now.
    void saved();

private:
    // Opens the database when it is not; `forWriting` also enters the table.
    bool ensureOpen(QString* message, bool forWriting);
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
    // Last, so that it is waited for before the rest is destroyed.
    std::future<QString> m_loading;
};

} // namespace chordmap
