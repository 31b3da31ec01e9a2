// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// chordmap-table-chart: the chart command of chordmap-table, which runs this
// program in its own place (see drawhelper.h). Only this program loads Qt Gui.
#include "table/files.h"
#include "table/translations.h"
#include "tabletool/chart.h"
#include "tabletool/cli.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    chordmap::ignoreFileSizeSignal();
    chordmap::installToolMessageHandler();
    // The chart is drawn into files only, so it never needs a display: the
    // offscreen platform lets it run over SSH or in a script.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    chordmap::installTranslations();
    return chordmap::runTableTool(QCoreApplication::arguments(), &chordmap::writeChart);
}
