// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The old progress file of a table: where it is, and its JSON form.
#pragma once

#include "progress/progress.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace chordmap {

// The old progress file: one JSON document per table, as versions before
// the progress database kept it. Read to take it into the database.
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

// Reads an old progress file without moving anything: nothing and `error`
// when it is corrupt, oversized, of a newer version, for another table, or
// not a regular file; an empty progress when there is no file. The trainer
// takes old files into the progress database (see exportfile.h); --stats
// reads one directly while there is no database yet.
std::optional<Progress> readProgress(const QString& filePath, const QString& tablePath,
                                     QString* error);

// Writes the document through the checked save. Safe to call from a worker
// thread. On failure returns false and sets `error`.
bool writeProgressFile(const QString& filePath, const QByteArray& bytes, QString* error);

} // namespace chordmap
