// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// chordmap-practice from its command line to its window: which run the
// options ask for (help, statistics, an export or import, or a drill).
#pragma once

#include "practice/core/options.h"

#include <QString>
#include <functional>
#include <optional>

namespace chordmap {

// The whole program up to the window: parses the command line, answers
// --help, --version and --stats without any display (no QApplication is
// made for them), and otherwise calls `runWindow` with argc/argv and the
// checked setup (or with the error of preparePractice, for the window to
// show). Messages go to stderr as "chordmap-practice: ..." with status 2.
using WindowRunner =
    std::function<int(int& argc, char** argv, const PracticeOptions& options,
                      const std::optional<PracticeSetup>& setup, const QString& error)>;
int practiceMain(int& argc, char** argv, const WindowRunner& runWindow);

} // namespace chordmap
