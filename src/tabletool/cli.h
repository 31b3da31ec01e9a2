// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs chordmap-table's command line; its exit statuses.
#pragma once

#include "tabletool/chart.h"
#include "tabletool/exitstatus.h"

#include <QStringList>

namespace chordmap {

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
