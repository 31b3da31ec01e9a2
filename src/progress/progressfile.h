// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress file of a table: where it is, and its JSON form.
#pragma once

#include "progress/progress.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace chordmap {

// The progress file: one JSON document per table.
constexpr int kProgressVersion = 1;
// A file of 10^5 attempts is about a megabyte, so this holds well over a
// million; beyond it a file is refused unread, which also bounds the memory
// that parsing a hostile file can take.
constexpr qint64 kMaxProgressFileBytes = qint64(16) * 1024 * 1024;

// The folder of the progress files (the application data folder).
QString progressFolder();
// The progress file of the table at `tablePath` (made absolute): a hash of
// the absolute path as the file name, the path itself stored inside.
QString progressFilePath(const QString& tablePath);

QByteArray serializeProgress(const Progress& progress);
// Reads a progress document. On failure returns nothing and sets `error`
// to the reason, in words for the user ("not a progress file", "written by
// a newer version", ...).
std::optional<Progress> parseProgress(const QByteArray& bytes, QString* error);

// What loading found.
struct LoadedProgress {
    Progress progress;
    // Empty when all went well (also for a table never practised).
    // Otherwise what was wrong, for the window to show: the old file was
    // kept under `keptAs` (or left where it was when it could not be moved)
    // and practice starts fresh.
    QString message;
    QString keptAs;
    // False when a bad file could not be moved aside: then nothing may be
    // saved over it.
    bool canSave = true;
};

// Loads the progress of the table at `tablePath` from `filePath`. A file
// that is corrupt, oversized, of a newer version, for another table, or not
// a regular file is never read into the progress nor overwritten: it is
// renamed beside itself ("NAME.bad-YYYYMMDD-HHMMSS"), and a fresh progress
// is returned with a message.
LoadedProgress loadProgress(const QString& filePath, const QString& tablePath);

// Reads without moving anything (for --stats): nothing and `error` on any
// of the faults above; an empty progress when there is no file.
std::optional<Progress> readProgress(const QString& filePath, const QString& tablePath,
                                     QString* error);

// Writes the document through the checked save. Safe to call from a worker
// thread. On failure returns false and sets `error`.
bool writeProgressFile(const QString& filePath, const QByteArray& bytes, QString* error);

} // namespace chordmap
