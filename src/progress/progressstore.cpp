// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a table's progress, and saving it on a worker thread.
#include "progress/progressstore.h"

#include "progress/progressfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

namespace chordmap {

ProgressStore::ProgressStore(const QString& tablePath, const QString& filePath, QObject* parent)
    : QObject(parent), m_tablePath(QFileInfo(tablePath).absoluteFilePath()),
      m_filePath(filePath.isEmpty() ? progressFilePath(tablePath) : filePath) {
    m_progress.tablePath = m_tablePath;
    m_writer.setMaxThreadCount(1);
}

ProgressStore::~ProgressStore() {
    waitForSave();
}

QString ProgressStore::load() {
    LoadedProgress loaded = loadProgress(m_filePath, m_tablePath);
    m_progress = std::move(loaded.progress);
    m_canSave = loaded.canSave;
    m_unsaved = 0;
    return loaded.message;
}

void ProgressStore::attemptRecorded() {
    if (++m_unsaved >= kAutosaveAttempts)
        saveAsync();
}

void ProgressStore::saveAsync() {
    if (!m_canSave)
        return;
    m_unsaved = 0;
    // A copy of the progress costs next to nothing: its lists are shared
    // until this thread changes them. The worker builds the document from
    // the copy and writes it, so the caller never waits for either.
    const Progress snapshot = m_progress;
    const QString path = m_filePath;
    QPointer<ProgressStore> self(this);
    m_writer.start([snapshot, path, self] {
        QString error;
        const bool ok = writeProgressFile(path, serializeProgress(snapshot), &error);
        // Report on the store's own thread; a store already gone hears nothing.
        QMetaObject::invokeMethod(
            self.data(),
            [self, ok, error] {
                if (!self)
                    return;
                if (ok)
                    emit self->saved();
                else
                    emit self->saveFailed(error);
            },
            Qt::QueuedConnection);
    });
}

bool ProgressStore::saveAndWait(QString* error) {
    waitForSave();
    if (!m_canSave) {
        if (error)
            *error = tr("the old progress file could not be moved aside, so it is not replaced");
        return false;
    }
    m_unsaved = 0;
    QString why;
    const bool ok = writeProgressFile(m_filePath, serializeProgress(m_progress), &why);
    if (!ok && error)
        *error = why;
    return ok;
}

void ProgressStore::waitForSave() {
    m_writer.waitForDone();
}

} // namespace chordmap
