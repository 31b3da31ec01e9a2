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

    addEditMenu();
}

void MenuBar1::addEditMenu() {
    EditMenu = addMenu(tr("&Edit"));
    EditMenu->setObjectName(QStringLiteral("EditMenu"));
    EditMenu->menuAction()->setObjectName(QStringLiteral("EditMenu"));
    // A screen reader reads an item's text as its name and the tip as what
    // it does.
    auto add = [this](const char* name, const QString& text, const QString& tip) {
        QAction* a = EditMenu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(tip);
        a->setStatusTip(tip);
        a->setWhatsThis(tip);
        return a;
    };
    EditUndo = add("EditUndo", tr("&Undo"), tr("Undo the last change to the table"));
    EditUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EditRedo = add("EditRedo", tr("&Redo"), tr("Redo the change last undone"));
    EditRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    EditMenu->addSeparator();
    EditCopy = add("EditCopy", tr("&Copy slot"),
                   tr("Copy the selected slot's chord and names to the clipboard"));
    EditCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    EditCut =
        add("EditCut", tr("Cu&t"), tr("Copy the selected slot to the clipboard, then clear it"));
    EditCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    EditPaste = add("EditPaste", tr("&Paste slot"),
                    tr("Store the chord and names on the clipboard into the selected slot"));
    EditPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    EditSwap = add("EditSwap", tr("&Swap with…"),
                   tr("Swap the selected slot's chord and names with another slot's"));
    EditMenu->addSeparator();
    EditSuggest = add("EditSuggest", tr("Su&ggest chord"),
                      tr("Light the pad with the easiest free chord; again for the next one"));
}

QAction* MenuBar1::item(const QString& name) const {
    for (QAction* a : {FileMenu->menuAction(), FileQuit, Fileload, FileSave, FileSaveDefault,
                       EditMenu->menuAction(), EditUndo, EditRedo, EditCopy, EditCut, EditPaste,
                       EditSwap, EditSuggest}) {
        if (a->objectName() == name)
            return a;
    }
    return nullptr;
}

} // namespace chordmap
