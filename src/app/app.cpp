// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: names, icon, translations and the menu bar, set up once.
#include "app/app.h"

#include "app/menubar1.h"
#include "table/translations.h"

#include <QIcon>

namespace chordmap {

App::App(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("chordmap"));
    setApplicationVersion(QStringLiteral(CHORDMAP_VERSION));
    setDesktopFileName(QStringLiteral("chordmap"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("chordmap")));
    // Before the menu bar, whose texts are the first to be translated.
    installTranslations();
    MenuBar1::instance();
}

MenuBar1* App::menubar() const {
    return MenuBar1::instance();
}

} // namespace chordmap
