// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one menu bar (File: Load, Save, Save default, Quit).
#pragma once

#include <QMenuBar>
#include <QPointer>

class QAction;
class QMenu;

namespace chordmap {

// The program's one menu bar, shared by the application and the window.
class MenuBar1 : public QMenuBar {
    Q_OBJECT

public:
    // Made when first asked for; the application and the window get the same bar.
    static MenuBar1* instance();

    QMenu* FileMenu = nullptr;
    QAction* FileQuit = nullptr;
    QAction* Fileload = nullptr;
    QAction* FileSave = nullptr;
    QAction* FileSaveDefault = nullptr;

    // The Edit menu, after File: undo and redo of the table's edits and the
    // operations on the selected slot.
    QMenu* EditMenu = nullptr;
    QAction* EditUndo = nullptr;
    QAction* EditRedo = nullptr;
    QAction* EditCopy = nullptr;
    QAction* EditCut = nullptr;
    QAction* EditPaste = nullptr;
    QAction* EditSwap = nullptr;
    QAction* EditSuggest = nullptr;

    // A menu entry by its name ("FileMenu", "FileQuit", ...), or nullptr.
    QAction* item(const QString& name) const;

private:
    MenuBar1();
    void addEditMenu();
    static QPointer<MenuBar1> s_instance;
};

} // namespace chordmap
