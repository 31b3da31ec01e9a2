// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// chordmap-practice: the engine reads the command line and answers --help,
// --version and --stats without a display; only a drill opens a window.
#include "practice/core/practicemain.h"
#include "practice/window/practicewindow.h"
#include "table/files.h"
#include "table/translations.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    chordmap::ignoreFileSizeSignal();
    return chordmap::practiceMain(
        argc, argv,
        [](int& count, char** arguments, const chordmap::PracticeOptions& options,
           const std::optional<chordmap::PracticeSetup>& setup, const QString& error) {
            QApplication app(count, arguments);
            chordmap::installTranslations();
            QGuiApplication::setDesktopFileName(QStringLiteral("chordmap-practice"));
            QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("chordmap-practice")));
            chordmap::PracticeWindow window(options, setup, error);
            window.show();
            // Keys go to the drill from the start, also where no window
            // manager hands out the focus.
            window.activateWindow();
            return app.exec();
        });
}
