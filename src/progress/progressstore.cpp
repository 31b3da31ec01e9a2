// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Committing answers as they come, and keeping those that cannot be stored.
#include "progress/progressstore.h"

#include "progress/exportfile.h"
#include "progress/progressfile.h"
#include "progress/tablekey.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThreadPool>

#include <cstdio>
#include <future>
#include <memory>

namespace chordmap {

ProgressStore::ProgressStore(const QString& tablePath, const ChordTable& table,
                             const QList<Target>& targets, double targetMs,
                             const QString& databasePath, QObject* parent)
    : QObject(parent), m_tablePath(QFileInfo(tablePath).absoluteFilePath()), m_table(table),
      m_targets(targets), m_targetMs(targetMs),
      m_databasePath(databasePath.isEmpty() ? ProgressDatabase::defaultPath() : databasePath) {
    m_progress.tablePath = m_tablePath;
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &ProgressStore::retry);
}

ProgressStore::~ProgressStore() {
    // The jobs on the pool use the store: they end first.
    if (m_loading.valid())
        m_loading.wait();
    if (m_committing.valid())
        m_committing.wait();
}

namespace {

// Runs `work` on Qt's shared pool, whose threads are kept a while, so that
// neither the load nor a commit waits for a thread to be started.
template <typename Result> std::future<Result> onPool(std::function<Result()> work) {
    auto job = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> done = job->get_future();
    QThreadPool::globalInstance()->start([job] { (*job)(); });
    return done;
}

} // namespace

bool ProgressStore::ensureOpen(QString* message, bool forWriting) {
    if (m_db.isOpen() && (m_tableId || !forWriting))
        return true;
    if (!m_mayOpen) {
        *message = m_lastError;
        return false;
    }
    if (!m_db.isOpen()) {
        m_db.setCheck(ProgressDatabase::Check::Later);
        const OpenOutcome opened = m_db.open(m_databasePath);
        if (!opened.ok) {
            if (opened.fault == DatabaseFault::Newer || opened.fault == DatabaseFault::NotADatabase)
                m_mayOpen = false;
            *message = opened.message;
            return false;
        }
        if (!opened.message.isEmpty())
            *message = opened.message;
    }
    if (!forWriting)
        return true;
    // Nothing is written to a database before it has been checked whole.
    if (!m_db.integrityChecked()) {
        if (const QString said = runIntegrityCheck(); !said.isEmpty()) {
            if (!m_db.isOpen()) {
                *message = said;
                return false;
            }
            std::fprintf(stderr, "chordmap-practice: %s\n", qPrintable(said));
        }
    }
    // The table is entered (or its last path noted) with the first answer,
    // so that opening the window writes nothing.
    QString error;
    m_tableId = m_db.useTable(tableKey(), m_tablePath, &error);
    if (!m_tableId) {
        *message = error;
        return false;
    }
    return true;
}

QString ProgressStore::checkIntegrity() {
    finishCommit();
    return runIntegrityCheck();
}

QString ProgressStore::runIntegrityCheck() {
    if (!m_db.isOpen() || m_db.integrityChecked())
        return QString();
    const OpenOutcome checked = m_db.checkIntegrity();
    if (!checked.keptAs.isEmpty() || !checked.ok) {
        // Another file now, or none: the table is entered anew.
        m_tableId.reset();
        if (!checked.ok) {
            m_mayOpen = checked.fault != DatabaseFault::NotADatabase;
            m_lastError = checked.message;
        }
    }
    return checked.message;
}

QString ProgressStore::load() {
    QStringList said;
    QString message;
    const bool open = ensureOpen(&message, false);
    if (!message.isEmpty())
        said.append(message);
    if (!open) {
        m_lastError = message;
        said.append(tr("Practice goes on, and the answers are kept until they can be saved."));
        return said.join(QLatin1Char(' '));
    }
    const OldFilesImport old =
        importOldProgressFiles(m_db, QFileInfo(m_databasePath).absolutePath(), m_targetMs);
    said.append(old.messages);
    QString notes;
    QString error;
    Progress loaded;
    loaded.tablePath = m_tablePath;
    const auto tableId = m_db.findTable(tableKey(), &error);
    if (error.isEmpty() && m_db.load(m_targets, tableId, true, &loaded, &notes, &error))
        m_progress = std::move(loaded);
    else
        said.append(error);
    if (!notes.isEmpty())
        said.append(notes + QLatin1Char('.'));
    return said.join(QLatin1Char(' '));
}

const QString& ProgressStore::tableKey() {
    // Worked out with the first use, which is the load on its own thread.
    if (m_tableKey.isEmpty())
        m_tableKey = tableContentKey(m_table);
    return m_tableKey;
}

void ProgressStore::startLoad() {
    if (!m_loading.valid())
        m_loading = onPool<QString>([this] { return load(); });
}

QString ProgressStore::finishLoad() {
    return m_loading.valid() ? m_loading.get() : QString();
}

void ProgressStore::adopt(const TargetRecord& stored) {
    TargetRecord merged = stored;
    if (const TargetRecord* current = m_progress.findKey(stored.key()))
        merged.timesMs = current->timesMs;
    m_progress.addRecord(merged);
}

bool ProgressStore::commit(const Answer& answer) {
    beginCommit(answer);
    return finishCommit();
}

void ProgressStore::beginCommit(const Answer& answer) {
    finishCommit();
    m_pending.append(answer);
    m_commitHadFailed = !m_lastError.isEmpty();
    // One at a time: the one before has been finished above.
    m_committing = onPool<CommitRun>([this] { return commitWaiting(); });
}

bool ProgressStore::finishCommit() {
    if (!m_committing.valid())
        return m_pending.isEmpty();
    return takeRun(m_committing.get(), m_commitHadFailed);
}

int ProgressStore::pendingAnswers() {
    finishCommit();
    return int(m_pending.size());
}

QString ProgressStore::lastError() {
    finishCommit();
    return m_lastError;
}

ProgressStore::CommitRun ProgressStore::commitWaiting() {
    CommitRun run;
    run.ok = ensureOpen(&run.message, true);
    for (qsizetype i = 0; run.ok && i < m_pending.size(); ++i) {
        TargetRecord stored;
        run.ok = m_db.commitAnswer(m_pending[i], *m_tableId, &stored, &run.message);
        if (run.ok)
            run.stored.append(stored);
    }
    return run;
}

bool ProgressStore::retry() {
    finishCommit();
    if (m_pending.isEmpty()) {
        m_retry.stop();
        return true;
    }
    const bool hadFailed = !m_lastError.isEmpty();
    return takeRun(commitWaiting(), hadFailed);
}

bool ProgressStore::takeRun(const CommitRun& run, bool hadFailed) {
    for (const TargetRecord& stored : run.stored)
        adopt(stored);
    m_pending.remove(0, run.stored.size());
    if (run.ok) {
        m_lastError.clear();
        m_retry.stop();
        if (hadFailed)
            emit saved();
        return true;
    }
    QString message = run.message;
    m_lastError = message;
    if (m_mayOpen && !m_retry.isActive())
        m_retry.start();
    // The reason may end in a sentence of its own.
    while (message.endsWith(QLatin1Char('.')))
        message.chop(1);
    const int waiting = int(m_pending.size());
    emit saveFailed(
        waiting == 1
            ? tr("%1. The answer not saved yet is kept, and saving is tried again.").arg(message)
            : tr("%1. The %2 answers not saved yet are kept, and saving is tried again.")
                  .arg(message)
                  .arg(waiting));
    return false;
}

} // namespace chordmap
