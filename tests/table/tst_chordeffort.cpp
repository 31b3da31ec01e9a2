// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chord-effort model: a chord's features, its effort, and the free
// chords of a small table in the order worked out by hand.
#include "support/coremain.h"

#include "table/chordeffort.h"
#include "table/chords.h"
#include "table/freechords.h"
#include "table/patternlist.h"

using namespace chordmap;

Q_DECLARE_METATYPE(chordmap::ChordShape)
Q_DECLARE_METATYPE(chordmap::ChordConflict)

namespace {

// A chord from its pad keys.
int keys(std::initializer_list<int> list) {
    QString p = PatternList::zero();
    for (int k : list)
        p[k] = QLatin1Char('1');
    return encodePattern(p);
}

// Slot 0 holds key 0, slot 1 the row pair 5-6, slot 2 key 15; the rest
// have no chord.
ChordTable smallTable() {
    ChordTable t;
    for (int i = 0; i < kSlotCount; ++i)
        t.chords.append(PatternList::zero());
    t.chords.set(0, decodePattern(keys({0})));
    t.chords.set(1, decodePattern(keys({5, 6})));
    t.chords.set(2, decodePattern(keys({15})));
    return t;
}

QList<int> chordsOf(const QList<FreeChord>& list) {
    QList<int> out;
    for (const FreeChord& f : list)
        out.append(f.chord);
    return out;
}

} // namespace

class TestChordEffort : public QObject {
    Q_OBJECT

private slots:
    void features_data();
    void features();
    void containment_data();
    void containment();
    void freeOrderOfASmallTable();
    void conflictsCostTheirWeight_data();
    void conflictsCostTheirWeight();
    void theSlotBeingChosenForDoesNotCount();
    void suggestionsStepThroughTheClearChords();
    void noSuggestionWhenEveryChordConflicts();
};

void TestChordEffort::features_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<ChordShape>("shape");
    QTest::addColumn<int>("effort");
    // effort = 1 per key + shape: single 0, row 1, column 2, block 2, other 5
    auto row = [](const char* name, const char* p, int k, int r, int c, ChordShape s, int e) {
        QTest::newRow(name) << QString::fromLatin1(p) << k << r << c << s << e;
    };
    row("no key", "0000000000000000", 0, 0, 0, ChordShape::None, 0);
    row("key 0", "1000000000000000", 1, 1, 1, ChordShape::Single, 1);
    row("key 15", "0000000000000001", 1, 1, 1, ChordShape::Single, 1);
    row("row pair 0-1", "1100000000000000", 2, 1, 2, ChordShape::Row, 3);
    row("row of three", "1110000000000000", 3, 1, 3, ChordShape::Row, 4);
    row("whole row", "0000000000001111", 4, 1, 4, ChordShape::Row, 5);
    row("column pair 0-4", "1000100000000000", 2, 2, 1, ChordShape::Column, 4);
    row("whole column", "0001000100010001", 4, 4, 1, ChordShape::Column, 6);
    row("block top left", "1100110000000000", 4, 2, 2, ChordShape::Block, 6);
    row("block right edge", "0011001100000000", 4, 2, 2, ChordShape::Block, 6);
    row("block bottom right", "0000000000110011", 4, 2, 2, ChordShape::Block, 6);
    row("keys 3-4 wrap a row", "0001100000000000", 2, 2, 2, ChordShape::Other, 7);
    row("gap in a row", "1010000000000000", 2, 1, 2, ChordShape::Other, 7);
    row("gap in a column", "1000000010000000", 2, 2, 1, ChordShape::Other, 7);
    row("diagonal", "1000010000000000", 2, 2, 2, ChordShape::Other, 7);
    row("block wrapping a row", "0001100110000000", 4, 3, 2, ChordShape::Other, 9);
    row("L of three", "1100100000000000", 3, 2, 2, ChordShape::Other, 8);
    row("nine keys", "1110111011100000", 9, 3, 3, ChordShape::Other, 14);
}

void TestChordEffort::features() {
    QFETCH(QString, pattern);
    QFETCH(int, keyCount);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(ChordShape, shape);
    QFETCH(int, effort);
    const int chord = encodePattern(pattern);
    QCOMPARE(chordKeyCount(chord), keyCount);
    QCOMPARE(chordRowsUsed(chord), rows);
    QCOMPARE(chordColumnsUsed(chord), columns);
    QCOMPARE(chordShape(chord), shape);
    QCOMPARE(chordEffort(chord), effort);
}

void TestChordEffort::containment_data() {
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("inner");
    QTest::addColumn<bool>("contains");
    QTest::newRow("pair holds its key") << keys({0, 1}) << keys({1}) << true;
    QTest::newRow("key does not hold the pair") << keys({1}) << keys({0, 1}) << false;
    QTest::newRow("a chord does not contain itself") << keys({0, 1}) << keys({0, 1}) << false;
    QTest::newRow("overlap is not containment") << keys({0, 1}) << keys({1, 2}) << false;
    QTest::newRow("block holds a column pair") << keys({0, 1, 4, 5}) << keys({1, 5}) << true;
}

void TestChordEffort::containment() {
    QFETCH(int, outer);
    QFETCH(int, inner);
    QFETCH(bool, contains);
    QCOMPARE(chordContains(outer, inner), contains);
}

void TestChordEffort::freeOrderOfASmallTable() {
    const QList<FreeChord> all = freeChords(smallTable());
    // Every chord of at least one key but the three used.
    QCOMPARE(all.size(), 65535 - 3);

    // Effort 1: the single keys not used and not inside pair 5-6, in pad order.
    QList<int> expected;
    for (int k : {1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14})
        expected.append(keys({k}));
    // Effort 3: the row pairs that neither hold key 0, key 15 or pair 5-6
    // nor are it.
    for (auto [a, b] :
         {std::pair{1, 2}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {9, 10}, {10, 11}, {12, 13}, {13, 14}})
        expected.append(keys({a, b}));
    // Effort 4: column pairs and rows of three, merged in pad order.
    expected << keys({1, 2, 3}) << keys({1, 5}) << keys({2, 6}) << keys({3, 7}) << keys({4, 8})
             << keys({5, 9}) << keys({6, 10}) << keys({7, 11}) << keys({8, 9, 10}) << keys({8, 12})
             << keys({9, 10, 11}) << keys({9, 13}) << keys({10, 14}) << keys({12, 13, 14});
    QCOMPARE(chordsOf(all.mid(0, expected.size())), expected);
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(all.at(i).conflict, ChordConflict::None);
    QCOMPARE(all.at(11).effort, 1);
    QCOMPARE(all.at(12).effort, 3);
    QCOMPARE(all.at(21).effort, 4);
    // Effort 5 comes next: columns of three and whole rows. Column 0-4-8
    // holds key 0, so the first is column 1-5-9.
    QCOMPARE(all.at(expected.size()).chord, keys({1, 5, 9}));
    QCOMPARE(all.at(expected.size()).effort, 5);

    // The limit keeps the head of the same order.
    QCOMPARE(chordsOf(freeChords(smallTable(), -1, 5)), expected.mid(0, 5));
}

void TestChordEffort::conflictsCostTheirWeight_data() {
    QTest::addColumn<int>("chord");
    QTest::addColumn<int>("effort");
    QTest::addColumn<ChordConflict>("conflict");
    QTest::addColumn<int>("slot");
    QTest::newRow("key 5 lies in pair 5-6")
        << keys({5}) << 1 + 8 << ChordConflict::ContainedIn << 1;
    QTest::newRow("pair 0-1 holds key 0") << keys({0, 1}) << 3 + 8 << ChordConflict::Contains << 0;
    QTest::newRow("row 4-6 holds pair 5-6")
        << keys({4, 5, 6}) << 4 + 8 << ChordConflict::Contains << 1;
    QTest::newRow("pair 4-5 only overlaps") << keys({4, 5}) << 3 << ChordConflict::None << -1;
    QTest::newRow("keys 0 and 15: the lowest slot is named")
        << keys({0, 15}) << 7 + 8 << ChordConflict::Contains << 0;
}

void TestChordEffort::conflictsCostTheirWeight() {
    QFETCH(int, chord);
    QFETCH(int, effort);
    QFETCH(ChordConflict, conflict);
    QFETCH(int, slot);
    const QList<FreeChord> all = freeChords(smallTable());
    const auto it = std::find_if(all.begin(), all.end(),
                                 [chord](const FreeChord& f) { return f.chord == chord; });
    QVERIFY(it != all.end());
    QCOMPARE(it->effort, effort);
    QCOMPARE(it->conflict, conflict);
    QCOMPARE(it->conflictSlot, slot);
}

void TestChordEffort::theSlotBeingChosenForDoesNotCount() {
    // For slot 0 its own key 0 is free again, and the easiest of all.
    const QList<FreeChord> forSlot0 = freeChords(smallTable(), 0, 3);
    QCOMPARE(chordsOf(forSlot0), (QList<int>{keys({0}), keys({1}), keys({2})}));
    QCOMPARE(usedChords(smallTable(), 1), (QList<int>{keys({0}), keys({15})}));
}

void TestChordEffort::suggestionsStepThroughTheClearChords() {
    const ChordTable t = smallTable();
    QCOMPARE(suggestChord(t, 3), keys({1}));
    QCOMPARE(suggestChord(t, 3, keys({1})), keys({2}));
    // Key 4 comes after key 3: keys 5 and 6 conflict and are passed over.
    QCOMPARE(suggestChord(t, 3, keys({4})), keys({7}));
    QCOMPARE(suggestChord(t, 3, keys({14})), keys({1, 2}));
    // A chord that is not in the list starts from the beginning.
    QCOMPARE(suggestChord(t, 3, keys({0})), keys({1}));
}

void TestChordEffort::noSuggestionWhenEveryChordConflicts() {
    // Every single key used: every other chord holds one of them.
    ChordTable t;
    for (int k = 0; k < kPadKeys; ++k)
        t.chords.append(decodePattern(keys({k})));
    for (int i = kPadKeys; i < kSlotCount; ++i)
        t.chords.append(PatternList::zero());
    QCOMPARE(suggestChord(t, 20), 0);
    // For slot 3 its own key 3 is the one chord left clear.
    QCOMPARE(suggestChord(t, 3), keys({3}));
    QCOMPARE(suggestChord(t, 3, keys({3})), keys({3}));
}

CHORDMAP_CORE_TEST_MAIN(TestChordEffort)
#include "tst_chordeffort.moc"
