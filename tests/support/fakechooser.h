// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/filechooser.h"

#include <QString>
#include <QStringList>

namespace chordmap {
class main;
}

namespace chordmap::testing {

// Answers Load and Save in place of the file dialogs, and records what the
// window asked.
class FakeChooser : public TableFileChooser {
public:
    QString openAnswer;
    QString saveAnswer;
    QStringList asked; // "open", or "save <suggested name>"

    QString chooseTableToOpen(QWidget*) override;
    QString chooseTableToSave(QWidget*, const QString& suggestedName) override;
};

// Gives `w` a fake chooser, which the window owns, and returns it.
FakeChooser* fakeChooser(chordmap::main& w);

// A fake chooser that answers both Load and Save with `path`.
void chooseFile(chordmap::main& w, const QString& path);

} // namespace chordmap::testing
