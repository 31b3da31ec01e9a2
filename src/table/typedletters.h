// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What Test types from a name, as text, and whether a table types letters.
#pragma once

#include "table/chordtable.h"
#include "table/keytable.h"

#include <QList>
#include <QString>

namespace chordmap {

// The text the key press `stroke` types on the US layout, shifted when the
// stroke asks for Shift or Shift is lit (row 0); "" for a key without text.
QString strokeText(const KeyStroke& stroke, bool shiftLit);

// The character Test types for `name` in row `row` (1, or 0 with Shift
// lit) when the name is no special name: the text of its first character's
// key, which may differ in case from that character ("l" for "Lfet" in row
// 1). "" when that character has no key.
QString typedCharacter(const QString& name, int row, const QList<int>& keytable);

// True when Test types a letter from row 1 or 0 of some slot the keyboard
// reaches.
bool typesLetters(const ChordTable& table, const QList<int>& keytable = defaultKeyTable());

// "" when the table types letters; otherwise why it types none, in words:
// rows 1 and 0 hold none, and those are the rows that Test, the trainer
// and the exports type (the pad's rows 3 and 2 may show letters).
QString noLettersNote(const ChordTable& table, const QList<int>& keytable = defaultKeyTable());

} // namespace chordmap
