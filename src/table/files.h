// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The core's safe file access: bounded reads, the one checked save, paths.
#pragma once

#include "table/chordtable.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QTextStream;

namespace chordmap {

// The default table's file name inside the user's data folder.
inline const QString kConfigFileName = QStringLiteral("vrdn3.ini");
// The table file type as the dialogs show it.
inline const QString kTableFileFilter = QStringLiteral("cbtxt (*.cbt)");

// Where the file dialogs start: a top-level "/Documents" folder when there
// is one (where older setups keep their tables), else the user's documents
// folder, else the home folder.
QString dialogStartFolder();

// The ".cbt" rule of the save dialog: a name that does not contain ".cbt"
// (in any letter case) gets it appended.
QString withCbtExtension(const QString& path);

// The folder that holds the default table, "" when none can be determined.
QString configFolder();

// True when nothing at all is at `path`: no file, no folder, not even a
// broken or looping symbolic link.
bool nothingAt(const QString& path);

// Writes a file through `write`; the old file is replaced only once the new
// one is complete, and keeps its permission bits. A target that is not a
// regular file, or whose owner may not write it, is refused untouched. On
// failure returns false and sets `error` to the reason, in words for the user.
bool writeTextFileSafely(const QString& path, const std::function<void(QTextStream&)>& write,
                         QString* error);

// The same checked save for bytes that are ready: every file any of the
// programs writes goes through here. A symbolic link stays a link and its
// target is written; a set-user-ID bit of the replaced file is dropped.
bool writeFileSafely(const QString& path, const QByteArray& bytes, QString* error);

// Makes a write past the file-size limit (ulimit -f) fail with "File too
// large", which the checked save reports, keeping the old file, instead of
// ending the program without a word. Every program calls it at its start.
void ignoreFileSizeSignal();

// Table files are a few kilobytes; anything beyond this is refused unread.
constexpr qint64 kMaxTableFileBytes = qint64(64) * 1024 * 1024;

// The bytes of the table file at `path`, after following symbolic links.
// Only a regular file of at most kMaxTableFileBytes is read; opening never
// waits (a named pipe or a device is refused). On failure returns nothing
// and sets `error` to the reason, in words for the user.
std::optional<QByteArray> readTableFileBytes(const QString& path, QString* error);

// What a bounded read is reading, so that the reasons it gives name it: a
// table file, or a text (such as one whose letters are counted).
enum class ReadKind { Table, Text };

// The same checked and bounded read as readTableFileBytes, with the same
// bound, for a file of the kind `kind`; only the reasons differ in wording.
std::optional<QByteArray> readBoundedFileBytes(const QString& path, ReadKind kind, QString* error);

// Reads the table file at `path`. On failure returns nothing and sets
// `error` to the reason, in words for the user.
std::optional<ChordTable> readTableFile(const QString& path, QString* error);

// Writes `table` to `path` through writeTextFileSafely.
bool saveTableFile(const QString& path, const ChordTable& table, QString* error);

} // namespace chordmap
