// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// chordmap-table: checks, looks up, charts, exports and imports chord tables
// from the command line.
#include "table/files.h"
#include "table/translations.h"
#include "tabletool/cli.h"
#include "tabletool/drawhelper.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    chordmap::ignoreFileSizeSignal();
    // Decided before any application exists: the chart draws, in a helper
    // program that brings Qt Gui along.
    if (chordmap::commandNeedsGui(argc, argv))
        return chordmap::runDrawingHelper(argv);
    chordmap::installToolMessageHandler();
    QCoreApplication app(argc, argv);
    chordmap::installTranslations();
    return chordmap::runTableTool(QCoreApplication::arguments(), nullptr);
}
