// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text of Test's key presses and the note for a table without letters.
#include "table/typedletters.h"

#include "table/keycodes.h"
#include "table/slotuse.h"
#include "table/testaction.h"

#include <QCoreApplication>

namespace chordmap {

QString strokeText(const KeyStroke& stroke, bool shiftLit) {
    KeyTranslation t;
    if (!translateKeycode(stroke.keycode, &t))
        return QString();
    return (stroke.shift || shiftLit) ? t.shiftedText : t.text;
}

QString typedCharacter(const QString& name, int row, const QList<int>& keytable) {
    const auto key = lookupKey(keytable, name);
    return key ? strokeText(*key, row == 0) : QString();
}

bool typesLetters(const ChordTable& table, const QList<int>& keytable) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (int row : {1, 0}) {
            const QString name = table.name(slot, row);
            // Special names (Shift and Num too) type no character.
            if (name.isEmpty() || specialNames().contains(name) ||
                !testTypes(table, slot, row, keytable))
                continue;
            const QString typed = typedCharacter(name, row, keytable);
            if (!typed.isEmpty() && typed.at(0).isLetter())
                return true;
        }
    }
    return false;
}

QString noLettersNote(const ChordTable& table, const QList<int>& keytable) {
    if (typesLetters(table, keytable))
        return QString();
    bool padLetters = false;
    for (int slot = 0; slot < kSlotCount && !padLetters; ++slot) {
        if (slotUse(table, slot) != SlotUse::Typed)
            continue;
        for (int row : {3, 2}) {
            const QString name = table.name(slot, row);
            if (name.size() == 1 && name.at(0).isLetter())
                padLetters = true;
        }
    }
    const QString note = QCoreApplication::translate(
        "chordmap::TypedLetters", "the table types no letters: rows 1 and 0 hold no letters, and "
                                  "Test, the trainer and the exports use those rows");
    if (!padLetters)
        return note;
    return note + QCoreApplication::translate("chordmap::TypedLetters",
                                              " (the letters in rows 3 and 2 are only what the "
                                              "pad shows)");
}

} // namespace chordmap
