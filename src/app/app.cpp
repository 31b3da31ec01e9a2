// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"

#include "app/menubar1.h"

#include <QIcon>

namespace chordmap {

App::App(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("chordmap"));
    setApplicationVersion(QStringLiteral(CHORDMAP_VERSION));
    setDesktopFileName(QStringLiteral("chordmap"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("chordmap")));
    MenuBar1::instance();
}

MenuBar1* App::menubar() const {
    return MenuBar1::instance();
}

} // namespace chordmap
