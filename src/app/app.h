// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's QApplication, which hands out the one menu bar.
#pragma once

#include <QApplication>

namespace chordmap {

class MenuBar1;

// Only a QApplication that hands out the menu bar; the window owns all the
// program's state.
class App : public QApplication {
    Q_OBJECT

public:
    App(int& argc, char** argv);

    MenuBar1* menubar() const;
};

} // namespace chordmap
