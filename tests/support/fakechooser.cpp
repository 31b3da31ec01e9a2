// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fakechooser.h"

#include "window/main.h"

#include <memory>

namespace chordmap::testing {

// Returns preset answers at once, so no dialog blocks a test, and logs each request in order. An
// answer left unset is a null string.
QString FakeChooser::chooseTableToOpen(QWidget*) {
    asked << QStringLiteral("open");
    return openAnswer;
}

QString FakeChooser::chooseTableToSave(QWidget*, const QString& suggestedName) {
    asked << QStringLiteral("save ") + suggestedName;
    return saveAnswer;
}

FakeChooser* fakeChooser(chordmap::main& w) {
    auto chooser = std::make_unique<FakeChooser>();
    FakeChooser* raw = chooser.get();
    // The window takes ownership here, so the raw pointer is valid only while the window keeps
    // this chooser.
    w.setFileChooser(std::move(chooser));
    return raw;
}

void chooseFile(chordmap::main& w, const QString& path) {
    FakeChooser* chooser = fakeChooser(w);
    chooser->openAnswer = path;
    chooser->saveAnswer = path;
}

} // namespace chordmap::testing
