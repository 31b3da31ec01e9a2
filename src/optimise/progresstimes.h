// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's records as measured chord and transition times.
#pragma once

#include "optimise/chordtimes.h"
#include "progress/progress.h"
#include "table/chordtable.h"

#include <optional>

namespace chordmap {

// Every record's median time and misses per chord: the times of all names
// on one chord are pooled, for the hand does not know the name. A chord
// practised only in row 0 (after Shift) gets that time less Shift's.
// Transitions come from the pair records into a row-1 target; the time of
// one into a row-0 target also holds the Shift chord, and is left out.
Measurements measurementsFromProgress(const Progress& progress, const QString& shiftChord);

// The same from the progress database at `path` (opened read-only), over
// the answers to `table`'s targets: the database's medians per chord and
// pair, and the misses of the table's records. Nothing, with `error`, when
// the database cannot be read; empty measurements for a table never
// practised.
std::optional<Measurements> measurementsFromDatabase(const QString& path, const ChordTable& table,
                                                     QString* error);

} // namespace chordmap
