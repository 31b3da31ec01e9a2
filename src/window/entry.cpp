// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"
#include "table/files.h"
#include "window/main.h"

int main(int argc, char** argv) {
    chordmap::ignoreFileSizeSignal();
    chordmap::App app(argc, argv);
    chordmap::main window;
    return app.exec();
}
