// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help page's paragraphs and the Keys page's list of names.
#include "window/texts.h"

#include <QCoreApplication>
#include <QStringList>

namespace chordmap {

QString helpText() {
    // Translated with the window's other words.
    const QStringList paragraphs = {
        QCoreApplication::translate(
            "chordmap::main",
            "To define/modify a key pattern, first select it by clicking on the character "
            "you wish to edit to the right of this panel."),
        QCoreApplication::translate(
            "chordmap::main",
            "Then select the Define radio button, edit the patern and click on set to "
            "save it. You can then click on another character and define/edit its "
            "pattern."),
        QCoreApplication::translate(
            "chordmap::main",
            "Once finished save the paterns to file, you can load them again next time. "),
        QCoreApplication::translate(
            "chordmap::main",
            "If you enter a pattern then depress the Test Button the program will search "
            "for the pattern and if found enter it on the far right panel"),
    };
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString keyNamesText() {
    // The special names that Test understands in a slot. They are what the
    // user types into the lists, the same in every language, so they are
    // not translated.
    const QStringList names = {
        QStringLiteral("Tab"),  QStringLiteral("Enter"), QStringLiteral("Space"),
        QStringLiteral("Del"),  QStringLiteral("Shift"), QStringLiteral("Up"),
        QStringLiteral("Down"), QStringLiteral("Left"),  QStringLiteral("Right"),
        QStringLiteral("Esc"),  QStringLiteral("Ctrl"),  QStringLiteral("Alt"),
        QStringLiteral("Cmd"),  QStringLiteral("Num"),   QStringLiteral("F1"),
        QStringLiteral("F2"),   QStringLiteral("F3"),    QStringLiteral("F4"),
        QStringLiteral("F5"),   QStringLiteral("F6"),    QStringLiteral("F7"),
        QStringLiteral("F8"),   QStringLiteral("F9"),    QStringLiteral("F10"),
        QStringLiteral("F11"),  QStringLiteral("F12"),
    };
    return names.join(QLatin1Char('\n'));
}

} // namespace chordmap
