// chordmap-table: checks, looks up, charts, exports and imports chord tables
// from the command line.
#include "tabletool/chart.h"
#include "tabletool/cli.h"

#include <QCoreApplication>
#include <QGuiApplication>

int main(int argc, char** argv) {
    chordmap::installToolMessageHandler();
    if (chordmap::commandNeedsGui(argc, argv)) {
        // The chart is drawn into files only, so it never needs a display:
        // the offscreen platform lets it run over SSH or in a script.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return chordmap::runTableTool(QCoreApplication::arguments(), &chordmap::writeChart);
    }
    // The other commands start as fast as a bare Qt Core program.
    QCoreApplication app(argc, argv);
    return chordmap::runTableTool(QCoreApplication::arguments(), &chordmap::writeChart);
}
