// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's way to a table: the tables opened lately, kept in a small
// file beside the progress, and the example tables that ship with it.
#pragma once

#include <QString>
#include <QStringList>

namespace chordmap {

// The most tables the recent list keeps.
constexpr int kRecentTables = 8;

// The file of the recent list: "recent-tables" in the progress folder.
QString recentTablesFile();

// The tables of the recent list, newest first, each an absolute path; a
// missing or unreadable file is an empty list. Tables no longer there are
// left out.
QStringList readRecentTables(const QString& file = recentTablesFile());

// Puts `table` first in the recent list and saves it through the checked
// save. Returns false with `error` when it cannot be written.
bool rememberRecentTable(const QString& table, QString* error,
                         const QString& file = recentTablesFile());

// The first of `candidates` that is a folder holding a .cbt file, "" when
// none is.
QString firstExamplesFolder(const QStringList& candidates);

// Where the shipped example tables are: beside an installed program
// (../share/chordmap/examples), in the system's data folders
// (chordmap/examples), or in the source tree of a build folder.
QString shippedExamplesFolder();

// The example tables in `folder`, sorted by name, absolute paths.
QStringList exampleTables(const QString& folder);

// A line about an example table, by its file name ("" for one not known).
QString exampleDescription(const QString& fileName);

} // namespace chordmap
