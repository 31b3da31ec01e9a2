// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON shape of --export-progress and --import-progress, and the
// one-time import of the old progress files into the database.
#pragma once

#include "progress/progressdb.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace chordmap {

constexpr int kExportVersion = 1;

QByteArray exportJson(const ProgressDump& dump);
// Reads an export. On failure returns nothing and sets `error` to the
// first fault, in words for the user.
std::optional<ProgressDump> parseExportJson(const QByteArray& bytes, QString* error);

// An old progress file (its Progress as read) as a dump: each timed
// attempt, each untimed one and each miss becomes an answer stamped with
// the file's time, with uids made from the file's hash so that importing
// it twice adds nothing; its pairs and sessions come along.
ProgressDump dumpOfOldProgress(const Progress& old, const QByteArray& fileHash, qint64 fileTimeMs,
                               const QString& tableKey, double targetMs);

// What importing the old files found.
struct OldFilesImport {
    int imported = 0;      // files taken in (and renamed)
    QStringList renamedTo; // their new names
    QStringList messages;  // files that could not be imported, by name and why
};

// Takes every old progress file ("progress-*.json") in `folder` into the
// database, once: each is merged in one transaction, then renamed beside
// itself with ".imported" (never deleted). A file that cannot be read is
// kept as it is and named in a message. `targetMs` is the target time the
// old answers are counted against.
OldFilesImport importOldProgressFiles(ProgressDatabase& db, const QString& folder, double targetMs);

} // namespace chordmap
