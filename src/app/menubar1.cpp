// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu's entries, made once and looked up by name.
#include "app/menubar1.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>

namespace chordmap {

QPointer<MenuBar1> MenuBar1::s_instance;

MenuBar1* MenuBar1::instance() {
    if (!s_instance)
        s_instance = new MenuBar1;
    return s_instance;
}

MenuBar1::MenuBar1() {
    FileMenu = addMenu(tr("&File"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    FileMenu->menuAction()->setObjectName(QStringLiteral("FileMenu"));

    FileQuit = FileMenu->addAction(tr("&Quit"));
    FileQuit->setObjectName(QStringLiteral("FileQuit"));
    FileQuit->setShortcut(QKeySequence::Quit);
    FileQuit->setMenuRole(QAction::QuitRole);
    // Quitting saves nothing and asks nothing.
    connect(FileQuit, &QAction::triggered, qApp, [] { QCoreApplication::exit(0); });

    Fileload = FileMenu->addAction(tr("Load"));
    Fileload->setObjectName(QStringLiteral("Fileload"));
    FileSave = FileMenu->addAction(tr("Save"));
    FileSave->setObjectName(QStringLiteral("FileSave"));
    FileSaveDefault = FileMenu->addAction(tr("Save Default"));
    FileSaveDefault->setObjectName(QStringLiteral("FileSaveDefault"));
}

QAction* MenuBar1::item(const QString& name) const {
    for (QAction* a : {FileMenu->menuAction(), FileQuit, Fileload, FileSave, FileSaveDefault}) {
        if (a->objectName() == name)
            return a;
    }
    return nullptr;
}

} // namespace chordmap
