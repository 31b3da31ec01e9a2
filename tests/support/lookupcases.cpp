// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/lookupcases.h"

#include <QtTest/QtTest>

namespace chordmap::testing {

// Declares six data columns and adds one row per lookup case, streaming the values in column
// order: patterns, name lines, row, chord, expected slot, expected name. A name line holds row 3
// first and row 0 last, so a case that asks for row 3 expects the text before the first tab. Cases
// without a match expect slot -1 and an empty name.
void addLookupRows() {
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QStringList>("nameLines");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("chord");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("expected");

    const QString a = "1000000000000000";
    const QString b = "0100000000000000";
    const QString z = "0000000000000000";
    QStringList many;
    // Counts from 1 to 32 in 16 binary digits: entry 0 is 0000000000000001 and entry 31 is
    // 0000000000100000. None equals `a`, so in `beyond` the first match for `a` is the appended
    // entry 32.
    for (int i = 0; i < 32; ++i)
        many << QString("%1").arg(i + 1, 16, 2, QChar('0'));
    QStringList beyond = many;
    beyond << a; // entry 32: beyond the last slot
    // Blank lines for slots 0 to 30 put the name on slot 31.
    QStringList lastNamed(31, "\t\t\t");
    lastNamed << "last\t\t\t";

    QTest::newRow("single match, row 3")
        << QStringList{a} << QStringList{"x\tX\t1\tx0"} << 3 << a << 0 << "x";
    QTest::newRow("single match, row 0")
        << QStringList{a} << QStringList{"x\tX\t1\tx0"} << 0 << a << 0 << "x0";
    QTest::newRow("duplicate chord, lowest slot wins")
        << QStringList{b, a, a} << QStringList{"", "low\t\t\t", "high\t\t\t"} << 3 << a << 1
        << "low";
    QTest::newRow("empty name in the lowest match")
        << QStringList{a, a} << QStringList{"\t\t\t", "high\t\t\t"} << 3 << a << 0 << "";
    QTest::newRow("no match") << QStringList{a} << QStringList{"x\t\t\t"} << 3 << b << -1 << "";
    // Only slot 0 has a pattern, so slot 1 is the first one padded with the chord of no key.
    QTest::newRow("no-key chord finds the lowest filled slot")
        << QStringList{a} << QStringList{"x\t\t\t", "fill\t\t\t"} << 3 << z << 1 << "fill";
    QTest::newRow("first match beyond slot 31 yields nothing")
        << beyond << QStringList{"x\t\t\t"} << 3 << a << -1 << "";
    QTest::newRow("match in slot 31, the last slot")
        << many << lastNamed << 3 << QString("%1").arg(32, 16, 2, QChar('0')) << 31 << "last";
    QTest::newRow("whole-string comparison")
        << QStringList{a + "0"} << QStringList{"x\t\t\t"} << 3 << a << -1 << "";
    QTest::newRow("letter case matters")
        << QStringList{"x000000000000000"} << QStringList{"x\t\t\t"} << 3 << "X000000000000000"
        << -1 << "";
    QTest::newRow("an odd entry is found as it is")
        << QStringList{b, "<Char> "} << QStringList{"", "odd\t\t\t"} << 3 << "<Char> " << 1
        << "odd";
}

} // namespace chordmap::testing
