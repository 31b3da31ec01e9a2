// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// chordmap-table's input and output: FILE or -, OUT or -, and their names.
#pragma once

#include "table/chordtable.h"
#include "table/files.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace chordmap {

// "-" names standard input as a FILE and standard output as an OUT.
inline const QString kStdStream = QStringLiteral("-");

// How a FILE is named in messages: its path, or "standard input".
QString inputName(const QString& file);
// How an OUT is named in messages: its path, or "standard output".
QString outputName(const QString& out);

// The bytes of FILE, or of standard input for "-". Files are read through
// the table core, which refuses anything but a regular file of at most
// kMaxTableFileBytes; standard input is read up to that bound and refused
// beyond it. On failure returns nothing and sets `error`, whose words name
// the input by `kind` (a table, or a text).
std::optional<QByteArray> readInput(const QString& file, QString* error,
                                    ReadKind kind = ReadKind::Table);

// Writes `bytes` (UTF-8 text) to standard output. On failure `error` says
// why in the system's words ("No space left on device").
bool writeStandardOutput(const QByteArray& bytes, QString* error);
// True when standard output goes to a terminal rather than a pipe or a file.
bool standardOutputIsTerminal();

// Writes `bytes` (UTF-8 text) to OUT through a safe save, which replaces
// an old file only once the new one is complete; "-" writes to standard
// output.
bool writeOutput(const QString& out, const QByteArray& bytes, QString* error);

// True when `out` would overwrite `in`: the same path, or another name of
// the same file (a link).
bool sameFile(const QString& in, const QString& out);

} // namespace chordmap
