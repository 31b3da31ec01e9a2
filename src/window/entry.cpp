// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's main(): command line, application, window.
#include "app/app.h"
#include "app/commandline.h"
#include "table/files.h"
#include "window/main.h"

int main(int argc, char** argv) {
    chordmap::ignoreFileSizeSignal();
    chordmap::answerInfoOptions(argc, argv);
    chordmap::App app(argc, argv);
    const chordmap::StartOptions options = chordmap::parseCommandLine(app);
    chordmap::main window(options.tableFile);
    return app.exec();
}
