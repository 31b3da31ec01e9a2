// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The character table in the window: chord lookup and slot selection.
#include "support/fixture.h"
#include "support/testmain.h"

#include "controls/cbkey.h"
#include "controls/cblistbox.h"
#include "window/chordtablemodel.h"
#include "window/main.h"

using namespace chordmap;
using chordmap::testing::makeWindow;
using chordmap::testing::tableText;

class TestCharTable : public QObject {
    Q_OBJECT

private slots:
    void patternChar_data();
    void patternChar();
    void slotWithoutEntryCountsAsNoKey();
    void clickSelectsSlot_data();
    void clickSelectsSlot();
};

void TestCharTable::patternChar_data() {
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QStringList>("nameLines");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("chord");
    QTest::addColumn<QString>("expected");

    const QString a = "1000000000000000";
    const QString b = "0100000000000000";
    const QString z = "0000000000000000";
    QStringList many;
    for (int i = 0; i < 32; ++i)
        many << QString("%1").arg(i + 1, 16, 2, QChar('0'));
    QStringList beyond = many;
    beyond << a; // entry 32: beyond the last slot

    // The lookup itself is tested on the table core; these rows check that
    // the window asks it with its own chords, names, row and last slot.
    QTest::newRow("row 0") << QStringList{a} << QStringList{"x\tX\t1\tx0"} << 0 << a << "x0";
    QTest::newRow("duplicate chord, lowest slot wins")
        << QStringList{b, a, a} << QStringList{"", "low\t\t\t", "high\t\t\t"} << 3 << a << "low";
    QTest::newRow("no-key chord finds the lowest filled slot")
        << QStringList{a} << QStringList{"x\t\t\t", "fill\t\t\t"} << 3 << z << "fill";
    QTest::newRow("first match beyond slot 31 yields nothing")
        << beyond << QStringList{"x\t\t\t"} << 3 << a << "";
}

void TestCharTable::patternChar() {
    QFETCH(QStringList, patterns);
    QFETCH(QStringList, nameLines);
    QFETCH(int, row);
    QFETCH(QString, chord);
    QFETCH(QString, expected);
    auto w = makeWindow(tableText(patterns, nameLines));
    QCOMPARE(w->pattern_char(chord, row), expected);
}

void TestCharTable::slotWithoutEntryCountsAsNoKey() {
    auto w = makeWindow();
    w->tableModel()->setTable(ChordTable{});
    w->setSlotName(0, 3, "first");
    QCOMPARE(w->pattern_char("0000000000000000", 3), QString("first"));
    QCOMPARE(w->pattern_char("1000000000000000", 3), QString());
    // Selecting a slot without an entry shows the chord of no key.
    w->pix(2)->setlit(true);
    w->lb1_setselected(w->lb1(1), 4);
    QCOMPARE(w->getpattern(), QString("0000000000000000"));
}

void TestCharTable::clickSelectsSlot_data() {
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("slot");
    QTest::newRow("list 0, column 0, top row") << 0 << 0 << 0 << 0;
    QTest::newRow("list 2, column 5, bottom row") << 2 << 3 << 5 << 21;
    QTest::newRow("list 2, column 5, second row") << 2 << 1 << 5 << 21;
    QTest::newRow("list 3, column 7") << 3 << 2 << 7 << 31;
}

void TestCharTable::clickSelectsSlot() {
    QFETCH(int, list);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, slot);
    QStringList patterns;
    for (int i = 0; i < 32; ++i)
        patterns << QString("%1").arg(i, 16, 2, QChar('0'));
    auto w = makeWindow(tableText(patterns, {}));
    // Another list holds a mark that the click must clear.
    const int other = list == 0 ? 1 : 0;
    w->lb1(other)->selected = 3;

    cblistbox* lb = w->lb1(list);
    const QRect cell = lb->visualRect(lb->model()->index(row, column));
    QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, cell.center());

    QCOMPARE(w->selected(), slot);
    QCOMPARE(lb->selected, column);
    for (int i = 0; i < 6; ++i) {
        if (i != list)
            QCOMPARE(w->lb1(i)->selected, -1);
    }
    QCOMPARE(w->getpattern(), patterns[slot]);
}

CHORDMAP_TEST_MAIN(TestCharTable)
#include "tst_chartable.moc"
