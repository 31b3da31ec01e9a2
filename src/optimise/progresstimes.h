// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's records as measured chord and transition times.
#pragma once

#include "optimise/chordtimes.h"
#include "progress/progress.h"

namespace chordmap {

// Every record's median time and misses per chord: the times of all names
// on one chord are pooled, for the hand does not know the name. A chord
// practised only in row 0 (after Shift) gets that time less Shift's.
// Transitions come from the pair records into a row-1 target; the time of
// one into a row-0 target also holds the Shift chord, and is left out.
Measurements measurementsFromProgress(const Progress& progress, const QString& shiftChord);

} // namespace chordmap
