// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chord table as a value: the chord lookup and slot addressing.
#include "support/coremain.h"
#include "support/lookupcases.h"
#include "support/reference.h"

#include "table/chordtable.h"
#include "table/keytable.h"
#include "table/slotuse.h"

using namespace chordmap;
using chordmap::testing::tableOf;

namespace {} // namespace

// Checks the table core's lookup, slot addressing, slot classification, pad display and typing
// rule on values built in memory, with no window or file involved. Qt Test runs a test once for
// each row of its _data function, and QFETCH picks the columns by name and type, so the two
// functions of a pair must change together. The tests share no state: each builds its own table or
// passes plain values, so rows can be added or reordered freely.
class TestChordTable : public QObject {
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
    void slotsWithoutEntryHoldTheNoKeyChord_data();
    void slotsWithoutEntryHoldTheNoKeyChord();
    void namesOutsideTheTable();
    void slotAddressing_data();
    void slotAddressing();
    void slotUses_data();
    void slotUses();
    void padShowsOnlyKeysPairsAndBlocks_data();
    void padShowsOnlyKeysPairsAndBlocks();
    void whatTestTypes_data();
    void whatTestTypes();
};

void TestChordTable::lookup_data() {
    // The window test draws on these same rows, so a changed expectation here applies to both.
    chordmap::testing::addLookupRows();
}

void TestChordTable::lookup() {
    QFETCH(QStringList, patterns);
    QFETCH(QStringList, nameLines);
    QFETCH(int, row);
    QFETCH(QString, chord);
    QFETCH(int, slot);
    QFETCH(QString, expected);
    const ChordTable t = tableOf(patterns, nameLines);
    // Slot and name are compared separately, so a failure tells a wrong match from a wrong name
    // read out of the right slot.
    QCOMPARE(t.slotOf(chord), slot);
    QCOMPARE(t.nameFor(chord, row), expected);
}

void TestChordTable::slotsWithoutEntryHoldTheNoKeyChord_data() {
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<int>("lastSlot");
    QTest::addColumn<int>("slot");
    const QString a = "1000000000000000";
    QTest::newRow("empty list: slot 0") << QStringList() << 31 << 0;
    QTest::newRow("two entries: slot 2") << QStringList{a, a} << 31 << 2;
    // The stored no-key chord sits in slot 1, ahead of slot 2, the first slot with no entry, so 1
    // wins.
    QTest::newRow("a stored no-key chord comes first")
        << QStringList{a, PatternList::zero()} << 31 << 1;
    QStringList full(32, a);
    // 32 entries fill slots 0 to 31, which leaves no missing slot to stand for the no-key chord.
    QTest::newRow("a full list has no such slot") << full << 31 << -1;
    // The first missing slot would be 2, but the search ends at slot 1, hence -1.
    QTest::newRow("the first missing slot is past the last") << QStringList{a, a} << 1 << -1;
}

void TestChordTable::slotsWithoutEntryHoldTheNoKeyChord() {
    QFETCH(QStringList, patterns);
    QFETCH(int, lastSlot);
    QFETCH(int, slot);
    PatternList chords;
    for (const QString& p : patterns)
        chords.append(p);
    QCOMPARE(chordSlot(chords, PatternList::zero(), lastSlot), slot);
    // No row stores key 1 alone, so a missing slot must match the no-key chord and nothing else.
    QCOMPARE(chordSlot(chords, "0100000000000000", lastSlot), -1);
}

void TestChordTable::namesOutsideTheTable() {
    ChordTable t;
    // Slots run from 0 to 31 and rows from 0 to 3. A write one step outside either range is
    // dropped, and a read there gives an empty name.
    t.setName(32, 0, "never");
    t.setName(0, 4, "never");
    t.setName(-1, 0, "never");
    t.setName(31, 3, "last");
    QCOMPARE(t.name(31, 3), QString("last"));
    QCOMPARE(t.name(32, 0), QString());
    QCOMPARE(t.name(0, 4), QString());
    QCOMPARE(t.name(-1, 0), QString());
    // A slot number past the table reads as the no-key chord.
    QCOMPARE(t.chord(40), PatternList::zero());
}

void TestChordTable::slotAddressing_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("column");
    QTest::newRow("first") << 0 << 0 << 0;
    QTest::newRow("end of list 0") << 7 << 0 << 7;
    QTest::newRow("start of list 1") << 8 << 1 << 0;
    // Each list holds 8 slots, so list 2, column 5 is 2 * 8 + 5 = 21.
    QTest::newRow("list 2, column 5") << 21 << 2 << 5;
    QTest::newRow("last") << 31 << 3 << 7;
}

void TestChordTable::slotAddressing() {
    QFETCH(int, slot);
    QFETCH(int, list);
    QFETCH(int, column);
    // Both directions are checked, which keeps slotPlace and slotAt inverses of each other.
    QCOMPARE(slotPlace(slot), (SlotPlace{list, column}));
    QCOMPARE(slotAt(list, column), slot);
}

void TestChordTable::slotUses_data() {
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QStringList>("nameLines");
    QTest::addColumn<int>("slot");
    QTest::addColumn<SlotUse>("use");
    const QString a = "1000000000000000";
    // A name line holds four fields split by tabs, with row 3 first and row 0 last.
    QTest::newRow("a chord of its own")
        << QStringList{a} << QStringList{"x\t\t\t"} << 0 << SlotUse::Typed;
    QTest::newRow("nameless but with a chord")
        << QStringList{a} << QStringList() << 0 << SlotUse::Typed;
    // Lookup stops at slot 0, so the name in slot 1 can't be reached, even though slot 0 has no
    // name.
    QTest::newRow("same chord as a lower slot")
        << QStringList{a, a} << QStringList{"", "y\t\t\t"} << 1 << SlotUse::Shadowed;
    QTest::newRow("names without a chord")
        << QStringList{} << QStringList{"\t\t\tz"} << 0 << SlotUse::NoChord;
    // Slots 0 and 1 both hold the no-key chord, but an empty slot counts as unused, not as
    // shadowed.
    QTest::newRow("a second nameless no-key slot is unused")
        << QStringList{} << QStringList{"x\t\t\t"} << 1 << SlotUse::Unused;
    QTest::newRow("short pattern")
        << QStringList{"100"} << QStringList() << 0 << SlotUse::BadPattern;
    QTest::newRow("other characters")
        << QStringList{"100000000000000x"} << QStringList() << 0 << SlotUse::BadPattern;
}

void TestChordTable::slotUses() {
    QFETCH(QStringList, patterns);
    QFETCH(QStringList, nameLines);
    QFETCH(int, slot);
    QFETCH(SlotUse, use);
    QCOMPARE(slotUse(tableOf(patterns, nameLines), slot), use);
}

void TestChordTable::padShowsOnlyKeysPairsAndBlocks_data() {
    QTest::addColumn<QString>("chord");
    QTest::addColumn<bool>("shown");
    QTest::newRow("key 0") << "1000000000000000" << true;
    QTest::newRow("key 15") << "0000000000000001" << true;
    QTest::newRow("keys 0+1, side by side") << "1100000000000000" << true;
    // The 16 keys form four rows of four. Keys 3 and 4 have neighbouring numbers, but 3 ends the
    // first row and 4 starts the second.
    QTest::newRow("keys 3+4 wrap a row") << "0001100000000000" << false;
    QTest::newRow("keys 0+4, one above the other") << "1000100000000000" << true;
    QTest::newRow("keys 0+2, not neighbours") << "1010000000000000" << false;
    QTest::newRow("block 0+1+4+5") << "1100110000000000" << true;
    QTest::newRow("block 10+11+14+15") << "0000000000110011" << true;
    // Keys 0, 1 and 4 touch, yet three corners of a block are not a block.
    QTest::newRow("three keys") << "1100100000000000" << false;
    QTest::newRow("no key") << "0000000000000000" << false;
}

void TestChordTable::padShowsOnlyKeysPairsAndBlocks() {
    QFETCH(QString, chord);
    QFETCH(bool, shown);
    QCOMPARE(padShowsChord(chord), shown);
}

void TestChordTable::whatTestTypes_data() {
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QString>("names");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("typed");
    const QString a = "1000000000000000";
    QTest::newRow("a letter in row 1") << QStringList{a} << "\t\ta\t" << 0 << 1 << true;
    QTest::newRow("a letter in row 0") << QStringList{a} << "\t\t\tA" << 0 << 0 << true;
    // The slot has a chord and a name here, so the row alone decides.
    QTest::newRow("row 3 is never typed") << QStringList{a} << "a\t\t\t" << 0 << 3 << false;
    QTest::newRow("a special name") << QStringList{a} << "\t\tEnter\t" << 0 << 1 << true;
    QTest::newRow("Shift toggles") << QStringList{a} << "\t\tShift\t" << 0 << 1 << true;
    QTest::newRow("a character without a key")
        << QStringList{a} << "\t\t\u00a3\t" << 0 << 1 << false;
    QTest::newRow("an empty name") << QStringList{a} << "\t\t\t" << 0 << 1 << false;
    // With no pattern stored, slot 0 holds the no-key chord, which no key press can produce.
    QTest::newRow("the chord of no key") << QStringList{} << "\t\ta\t" << 0 << 1 << false;
    QTest::newRow("shadowed by a lower slot") << QStringList{a, a} << "\t\ta\t" << 1 << 1 << false;
}

void TestChordTable::whatTestTypes() {
    QFETCH(QStringList, patterns);
    QFETCH(QString, names);
    QFETCH(int, slot);
    QFETCH(int, row);
    QFETCH(bool, typed);
    // Blank lines pad the slots below the tested one. For slot 1 that gives two lines, with the
    // names under test on the second.
    QStringList lines(slot + 1, "\t\t\t");
    lines[slot] = names;
    QCOMPARE(testTypes(tableOf(patterns, lines), slot, row, defaultKeyTable()), typed);
}

CHORDMAP_CORE_TEST_MAIN(TestChordTable)
#include "tst_chordtable.moc"
