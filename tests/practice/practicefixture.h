// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/reference.h"
#include "table/chords.h"

namespace chordmap::testing {

// A small table with each kind of slot the trainer must tell apart.
// Name lines are "row3\trow2\trow1\trow0".
inline ChordTable practiceTable() {
    const QStringList patterns = {
        keyChord(0),                   // 0: e / E
        keyChord(1),                   // 1: Shift
        keyChord(2),                   // 2: t / T
        keyChord(3),                   // 3: Enter / Tab
        keyChord(4),                   // 4: Del / Esc
        keyChord(0),                   // 5: shadowed by slot 0
        QString(16, QLatin1Char('0')), // 6: names but no chord
        QStringLiteral("01"),          // 7: bad pattern
        keyChord(5),                   // 8: Num / Ctrl
        keyChord(6),                   // 9: F3 / Space
        keyChord(7),                   // 10: A / 1 (Test types a, and ! with Shift lit)
    };
    const QStringList names = {
        QStringLiteral("\t\te\tE"),      QStringLiteral("\t\tShift\t"),
        QStringLiteral("\t\tt\tT"),      QStringLiteral("\t\tEnter\tTab"),
        QStringLiteral("\t\tDel\tEsc"),  QStringLiteral("\t\tx\tX"),
        QStringLiteral("\t\tq\tQ"),      QStringLiteral("\t\tz\tZ"),
        QStringLiteral("\t\tNum\tCtrl"), QStringLiteral("\t\tF3\tSpace"),
        QStringLiteral("\t\tA\t1"),
    };
    return tableOf(patterns, names);
}

} // namespace chordmap::testing
