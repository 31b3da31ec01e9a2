// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's command line asks for, and how it is read.
#pragma once

#include <QString>

class QCoreApplication;

namespace chordmap {

// What the window's command line asks for.
struct StartOptions {
    QString tableFile; // "" for the default table
};

// Answers --help and --version (printed, status 0) before the application
// object exists, so that they work without a display; returns when neither
// is asked for.
void answerInfoOptions(int argc, char** argv);

// Reads `chordmap [FILE]` once the application object has taken its own
// options (-platform, -style, ...). An unknown option or more than one FILE
// prints why and ends the program with status 1.
StartOptions parseCommandLine(const QCoreApplication& app);

} // namespace chordmap
