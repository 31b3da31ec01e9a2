// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Target: one name to practise, with its chord and the keystroke it types.
#pragma once

#include "table/chordtable.h"
#include "table/keytable.h"

#include <QList>
#include <QString>

namespace chordmap {

// One thing to practise: a name that the keyboard really types, with the
// chord that types it. Row 1 is typed by the slot's chord alone; row 0 is
// typed by the Shift chord followed by the slot's chord.
struct Target {
    QString name;
    QString chord;      // the slot's chord, 16 characters of 0 and 1
    QString shiftChord; // for row 0: the chord that lights Shift; "" for row 1
    int slot = -1;
    int row = 1;

    // What a keystroke must produce. For a character: the text it types
    // (Test's key press, with Shift for row 0, on the US layout). For a
    // special name: `qtKey` (a Qt::Key) and `text` empty.
    QString text;
    int qtKey = 0;

    bool isSpecial() const { return qtKey != 0; }
    // Identifies the target across tables and sessions: name, row and chord.
    // A changed chord makes a new target.
    QString key() const;
    bool operator==(const Target&) const = default;
};

// Every target of `table`, in slot order, row 1 before row 0 within a slot.
// Unreachable slots, names that Test does nothing with, Shift and Num, and
// the modifier names (Ctrl, Alt, Cmd) are left out. Row 0 needs a reachable
// slot whose row-1 name is Shift.
QList<Target> practiceTargets(const ChordTable& table,
                              const QList<int>& keytable = defaultKeyTable());

// The chord whose row-1 name is "Shift", "" when no reachable slot has it.
QString shiftChordOf(const ChordTable& table);

// True when a key event with Qt key `qtKey`, text `text` and `modifiers`
// produces the target. Enter accepts Return and the keypad's Enter; Del is
// Backspace. A special name in row 0 needs Shift held; a character is told
// by its text, which Shift has already made.
bool keystrokeMatches(const Target& target, int qtKey, const QString& text,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// True for a press that is only part of a keystroke (Shift, Control, Alt,
// Meta, Caps Lock and the like): the window passes these on without scoring.
bool isModifierKey(int qtKey);

// A keystroke in words for "typed instead": its text when it types a
// visible character, otherwise the name of its key as tables spell it
// ("Enter", "Space", "Del" for Backspace, "F3").
QString describeKeystroke(int qtKey, const QString& text);

} // namespace chordmap
