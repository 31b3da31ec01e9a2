// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs chordmap-table's command line; its exit statuses.
#pragma once

#include "tabletool/chart.h"

#include <QStringList>

namespace chordmap {

// Exit statuses of chordmap-table.
constexpr int kExitSuccess = 0;
constexpr int kExitFindings = 1; // check found an error or a warning; a name matched nothing
constexpr int kExitFailure = 2;  // a usage error, or a table that cannot be read or written

// The chart renderer. It lives in a library of its own (Qt Gui and Svg),
// so that the other commands are built and tested on Qt Core alone.
using ChartWriter = bool (*)(const ChordTable& table, const QString& path,
                             const ChartOptions& options, QString* error);

// True when the command line runs `chart`, the one command that draws and
// so needs a QGuiApplication. Decided from argv before any application
// exists: the command is always the first argument.
bool commandNeedsGui(int argc, char** argv);

// Routes Qt's own messages to standard error as "chordmap-table: ...",
// without Qt's debug chatter and without the note that a session without a
// login has no runtime folder, which the chart does not need. Call before
// creating the application.
void installToolMessageHandler();

// Runs chordmap-table with `arguments` (the program first) in the
// application already created; returns the exit status.
int runTableTool(const QStringList& arguments, ChartWriter writeChart);

} // namespace chordmap
