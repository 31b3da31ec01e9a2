// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Committing answers as they come, and keeping those that cannot be stored.
#include "progress/progressstore.h"

#include "progress/exportfile.h"
#include "progress/progressfile.h"
#include "progress/tablekey.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace chordmap {

ProgressStore::ProgressStore(const QString& tablePath, const ChordTable& table,
                             const QList<Target>& targets, double targetMs,
                             const QString& databasePath, QObject* parent)
    : QObject(parent), m_tablePath(QFileInfo(tablePath).absoluteFilePath()), m_table(table),
      m_targets(targets), m_targetMs(targetMs),
      m_databasePath(databasePath.isEmpty() ? ProgressDatabase::defaultPath() : databasePath),
      m_tableKey(tableContentKey(table)) {
    m_progress.tablePath = m_tablePath;
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &ProgressStore::retry);
}

ProgressStore::~ProgressStore() = default;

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
        if (const QString said = checkIntegrity(); !said.isEmpty()) {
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
    m_tableId = m_db.useTable(m_tableKey, m_tablePath, &error);
    if (!m_tableId) {
        *message = error;
        return false;
    }
    return true;
}

QString ProgressStore::checkIntegrity() {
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
    const auto tableId = m_db.findTable(m_tableKey, &error);
    if (error.isEmpty() && m_db.load(m_targets, tableId, true, &loaded, &notes, &error))
        m_progress = std::move(loaded);
    else
        said.append(error);
    if (!notes.isEmpty())
        said.append(notes + QLatin1Char('.'));
    return said.join(QLatin1Char(' '));
}

void ProgressStore::startLoad() {
    if (!m_loading.valid())
        m_loading = std::async(std::launch::async, [this] { return load(); });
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
    m_pending.append(answer);
    return retry();
}

bool ProgressStore::retry() {
    if (m_pending.isEmpty()) {
        m_retry.stop();
        return true;
    }
    const bool hadFailed = !m_lastError.isEmpty();
    QString message;
    bool ok = ensureOpen(&message, true);
    while (ok && !m_pending.isEmpty()) {
        TargetRecord stored;
        ok = m_db.commitAnswer(m_pending.first(), *m_tableId, &stored, &message);
        if (ok) {
            adopt(stored);
            m_pending.removeFirst();
        }
    }
    if (ok) {
        m_lastError.clear();
        m_retry.stop();
        if (hadFailed)
            emit saved();
        return true;
    }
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
