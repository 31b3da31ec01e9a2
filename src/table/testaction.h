// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What Test types for the name a chord stands for.
#pragma once

#include "table/keytable.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace chordmap {

// What Test does with the name that a chord stands for.
struct TestAction {
    enum Kind { Nothing, ToggleShift, ToggleNum, Press };
    Kind kind = Nothing;
    KeyStroke key; // for Press; modifiers are added to those already held
    bool operator==(const TestAction&) const = default;
};

// The key code of a special name ("Enter", "Tab", "F1", ...), -1 for none.
int specialKeycode(const QString& name);

// Every name that Test takes as a whole rather than by its first
// character: those with a key code, and Shift and Num.
QStringList specialNames();

// Resolves a name: special names first, then the key table by the first
// character. An empty name, or one the table cannot type, does nothing.
TestAction resolveTestName(const QString& name, const QList<int>& keytable);

} // namespace chordmap
