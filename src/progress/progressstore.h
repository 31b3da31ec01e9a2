// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ProgressStore: one table's progress and its file, saved as it grows.
#pragma once

#include "progress/progress.h"

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <optional>

namespace chordmap {

// The progress of one table and its file: loads it, counts attempts and
// saves at least every kAutosaveAttempts of them. A save takes a copy of the
// progress (its lists are shared, so this is quick) and a worker thread
// builds the document and writes it, so the window stays responsive; saves
// run one after the other, in the order asked.
class ProgressStore : public QObject {
    Q_OBJECT
public:
    static constexpr int kAutosaveAttempts = 20;

    // `filePath` empty: progressFilePath(tablePath).
    explicit ProgressStore(const QString& tablePath, const QString& filePath = QString(),
                           QObject* parent = nullptr);
    ~ProgressStore() override; // waits for a save in flight

    // Loads the file; returns the message of loadProgress ("" when fine).
    QString load();

    Progress& progress() { return m_progress; }
    const Progress& progress() const { return m_progress; }
    QString filePath() const { return m_filePath; }

    // Call after each answered prompt: saves in the background once
    // kAutosaveAttempts attempts are unsaved.
    void attemptRecorded();
    // Saves now, in the background.
    void saveAsync();
    // Saves now and waits (at close). Returns false with `error` on failure.
    bool saveAndWait(QString* error = nullptr);
    // Waits for a save in flight.
    void waitForSave();
    int unsavedAttempts() const { return m_unsaved; }
    // False when a bad file could not be moved aside: nothing is saved.
    bool canSave() const { return m_canSave; }

signals:
    // A background save failed; `error` in words for the user.
    void saveFailed(const QString& error);
    void saved();

private:
    QString m_tablePath;
    QString m_filePath;
    Progress m_progress;
    int m_unsaved = 0;
    bool m_canSave = true;
    QThreadPool m_writer; // one thread: saves run one after the other
};

} // namespace chordmap
