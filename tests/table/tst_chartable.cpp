// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The character table in the window: chord lookup and slot selection.
#include "support/fixture.h"
#include "support/lookupcases.h"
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
    // The table core's lookup cases, asked through the window: it must ask
    // the core with its own chords, names, row and last slot.
    chordmap::testing::addLookupRows();
}

void TestCharTable::patternChar() {
    QFETCH(QStringList, patterns);
    QFETCH(QStringList, nameLines);
    QFETCH(int, row);
    QFETCH(QString, chord);
    QFETCH(int, slot);
    QFETCH(QString, expected);
    auto w = makeWindow(tableText(patterns, nameLines));
    QCOMPARE(w->tableModel()->slotOf(chord), slot);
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
