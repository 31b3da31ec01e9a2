// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// chordmap-table optimise (also spelt optimize): a faster table from measured times.
#pragma once

#include <QStringList>

namespace chordmap {

// Runs `chordmap-table optimise ...` (arguments with the program first);
// returns the exit status.
int runOptimise(const QStringList& arguments);

} // namespace chordmap
