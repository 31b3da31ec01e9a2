// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace chordmap::testing {

// Gives the process a home folder of its own in a temporary directory and
// turns on QStandardPaths' test mode, so that tests and benchmarks never
// touch the user's files and processes running side by side never share
// one. Call before creating the application.
void prepareTestEnvironment();

// Full path of the default table file in the process's data folder.
QString configPath();

// Writes the default table file (creating its folder); a null string
// removes it.
void writeConfig(const QString& text);

} // namespace chordmap::testing
