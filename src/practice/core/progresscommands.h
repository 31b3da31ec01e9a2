// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line ways to the progress database: what --stats reads, and
// --export-progress and --import-progress.
#pragma once

#include "practice/core/options.h"
#include "practice/core/statsreport.h"
#include "progress/progressdb.h"

#include <QHash>
#include <optional>

namespace chordmap {

// The progress of the setup's table for --stats, read without writing or
// moving anything: from the progress database when there is one (times
// left out; `figures` gets each target's timed figures, computed in the
// database), else from the table's old progress file.
std::optional<Progress> statsProgress(const PracticeSetup& setup,
                                      QHash<QString, TimeFigures>* figures, QString* error);
// Puts the figures computed in the database into the statistics.
void applyTimeFigures(QList<TargetStats>* stats, const QHash<QString, TimeFigures>& figures);

// --export-progress FILE [TABLE]: writes the progress of TABLE's targets
// (of everything without TABLE) to FILE. Returns the exit status.
int exportProgress(const PracticeOptions& options);
// --import-progress FILE: merges an export in. Returns the exit status.
int importProgress(const PracticeOptions& options);

} // namespace chordmap
