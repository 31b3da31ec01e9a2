// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table/chordtable.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace chordmap::testing {

// What a table file's bytes mean, worked out as plainly as possible: split
// into lines, take the pattern lines up to the marker, pad them to 32, then
// cut every name line at its TABs. The reader under test must agree.
struct ReferenceTable {
    QStringList patterns;
    bool marker = false;
    QList<QStringList> names; // per slot: rows 3, 2, 1, 0
};

ReferenceTable referenceRead(QByteArray bytes);

// A table whose slot i has chord patterns[i] and the names of nameLines[i]
// ("row3\trow2\trow1\trow0"); missing slots hold the chord of no key.
ChordTable tableOf(const QStringList& patterns, const QStringList& nameLines);

} // namespace chordmap::testing
