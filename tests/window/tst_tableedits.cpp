// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table's undoable commands on the model alone: each edit, its undo and
// redo, a Load undone, and what the model reports meanwhile.
#include "support/testmain.h"

#include "table/chords.h"
#include "table/slottext.h"
#include "table/textformat.h"
#include "window/chordtablemodel.h"
#include "window/tableedits.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <functional>

using namespace chordmap;

namespace {

// Slot 0: key 0 "a A 1 !", slot 1: key 1 "b", slot 2: pair 0-1 "c".
ChordTable startTable() {
    ChordTable t;
    t.hasNames = true;
    for (int i = 0; i < kSlotCount; ++i)
        t.chords.append(PatternList::zero());
    t.chords.set(0, keyChord(0));
    t.chords.set(1, keyChord(1));
    t.chords.set(2, labelChord(0));
    const QStringList a = {"!", "1", "A", "a"};
    for (int row = 0; row < kNameRows; ++row)
        t.setName(0, row, a.at(row));
    t.setName(1, 3, "b");
    t.setName(2, 3, "c");
    return t;
}

// The slots (rows of the model) that dataChanged reported.
QList<int> reportedSlots(const QSignalSpy& spy) {
    QList<int> slotsSeen;
    for (const QList<QVariant>& args : spy) {
        const auto top = args.at(0).value<QModelIndex>();
        const auto bottom = args.at(1).value<QModelIndex>();
        for (int s = top.row(); s <= bottom.row(); ++s) {
            if (!slotsSeen.contains(s))
                slotsSeen.append(s);
        }
    }
    std::sort(slotsSeen.begin(), slotsSeen.end());
    return slotsSeen;
}

using Edit = std::function<bool(TableEdits&)>;

} // namespace

Q_DECLARE_METATYPE(Edit)

class TestTableEdits : public QObject {
    Q_OBJECT

private slots:
    void eachEditUndoesAndRedoes_data();
    void eachEditUndoesAndRedoes();
    void editsThatChangeNothingPushNothing_data();
    void editsThatChangeNothingPushNothing();
    void loadIsUndoneWhole();
    void loadWithoutNamesKeepsTheNames();
    void swapReportsOnlyItsTwoSlots();
    void cleanFollowsTheLastSave();
};

void TestTableEdits::eachEditUndoesAndRedoes_data() {
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<QString>("slot0");
    QTest::addColumn<QString>("slot5");

    const QString a = QString("1000000000000000\na\tA\t1\t!\n");
    const QString empty = QString("0000000000000000\n\t\t\t\n");
    QTest::newRow("Set") << Edit([](TableEdits& e) { return e.setChord(5, keyChord(9)); }) << "Set"
                         << QList<int>{5} << a << QString("0000000001000000\n\t\t\t\n");
    QTest::newRow("a typed name") << Edit([](TableEdits& e) { return e.setName(0, 2, "Alpha"); })
                                  << "Typing" << QList<int>{0}
                                  << QString("1000000000000000\na\tAlpha\t1\t!\n") << empty;
    QTest::newRow("paste") << Edit([](TableEdits& e) {
        return e.pasteSlot(5, *readSlotText("0000000000000011\nx\t\t\tX\n"));
    }) << "Paste slot" << QList<int>{5}
                           << a << QString("0000000000000011\nx\t\t\tX\n");
    QTest::newRow("cut") << Edit([](TableEdits& e) { return e.clearSlot(0); }) << "Cut"
                         << QList<int>{0} << empty << empty;
    QTest::newRow("swap") << Edit([](TableEdits& e) { return e.swapSlots(0, 5); }) << "Swap"
                          << QList<int>{0, 5} << empty << a;
}

void TestTableEdits::eachEditUndoesAndRedoes() {
    QFETCH(Edit, edit);
    QFETCH(QString, text);
    QFETCH(QList<int>, changed);
    QFETCH(QString, slot0);
    QFETCH(QString, slot5);
    ChordTableModel model;
    model.setTable(startTable());
    TableEdits edits(&model);
    const QByteArray before = tableBytes(model.table());

    QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(edit(edits));
    QCOMPARE(edits.stack()->count(), 1);
    QCOMPARE(edits.stack()->undoText(), text);
    QCOMPARE(slotText(edits.slot(0)), slot0);
    QCOMPARE(slotText(edits.slot(5)), slot5);
    QCOMPARE(reportedSlots(spy), changed);
    const QByteArray after = tableBytes(model.table());

    spy.clear();
    edits.stack()->undo();
    QCOMPARE(tableBytes(model.table()), before);
    QCOMPARE(reportedSlots(spy), changed);

    edits.stack()->redo();
    QCOMPARE(tableBytes(model.table()), after);
}

void TestTableEdits::editsThatChangeNothingPushNothing_data() {
    QTest::addColumn<Edit>("edit");
    QTest::newRow("Set of the same chord")
        << Edit([](TableEdits& e) { return e.setChord(0, keyChord(0)); });
    QTest::newRow("the same name") << Edit([](TableEdits& e) { return e.setName(1, 3, "b"); });
    QTest::newRow("a slot onto itself") << Edit([](TableEdits& e) { return e.swapSlots(3, 3); });
    QTest::newRow("two empty slots") << Edit([](TableEdits& e) { return e.swapSlots(7, 9); });
    QTest::newRow("cut of an empty slot") << Edit([](TableEdits& e) { return e.clearSlot(9); });
    QTest::newRow("a slot past the last")
        << Edit([](TableEdits& e) { return e.setChord(32, keyChord(3)); });
    QTest::newRow("the same table")
        << Edit([](TableEdits& e) { return e.setTable(startTable(), "Load"); });
}

void TestTableEdits::editsThatChangeNothingPushNothing() {
    QFETCH(Edit, edit);
    ChordTableModel model;
    model.setTable(startTable());
    TableEdits edits(&model);
    QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!edit(edits));
    QCOMPARE(edits.stack()->count(), 0);
    QCOMPARE(spy.count(), 0);
}

void TestTableEdits::loadIsUndoneWhole() {
    ChordTableModel model;
    model.setTable(startTable());
    TableEdits edits(&model);
    const QByteArray before = tableBytes(model.table());
    edits.setName(1, 0, "typed first");

    ChordTable loaded;
    loaded.hasNames = true;
    for (int i = 0; i < kSlotCount; ++i)
        loaded.chords.append(keyChord(i % kPadKeys));
    loaded.setName(31, 3, "z");
    QVERIFY(edits.setTable(loaded, "Load"));
    QCOMPARE(edits.stack()->undoText(), QString("Load"));
    QCOMPARE(model.table(), loaded);

    edits.stack()->undo();
    QCOMPARE(model.name(1, 0), QString("typed first"));
    QCOMPARE(model.name(31, 3), QString());
    edits.stack()->undo();
    QCOMPARE(tableBytes(model.table()), before);
    edits.stack()->redo();
    edits.stack()->redo();
    QCOMPARE(model.table(), loaded);
}

void TestTableEdits::loadWithoutNamesKeepsTheNames() {
    ChordTableModel model;
    model.setTable(startTable());
    TableEdits edits(&model);
    // A file without the marker: chords only.
    ChordTable chordsOnly = readTable(QByteArray("0000000000000001\n"));
    QVERIFY(!chordsOnly.hasNames);
    QVERIFY(edits.setTable(chordsOnly, "Load"));
    QCOMPARE(model.chord(0), keyChord(15));
    QCOMPARE(model.name(0, 3), QString("a"));
    edits.stack()->undo();
    QCOMPARE(model.table(), startTable());
}

void TestTableEdits::swapReportsOnlyItsTwoSlots() {
    ChordTableModel model;
    model.setTable(startTable());
    TableEdits edits(&model);
    QVERIFY(edits.swapSlots(1, 2));
    QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
    edits.stack()->undo();
    QCOMPARE(reportedSlots(spy), (QList<int>{1, 2}));
    // The chords of both and the one name row each holds.
    int chordReports = 0;
    for (const QList<QVariant>& args : spy) {
        if (args.at(2).value<QList<int>>().contains(ChordTableModel::ChordRole))
            ++chordReports;
    }
    QCOMPARE(chordReports, 2);
    QCOMPARE(spy.count(), 4);
}

void TestTableEdits::cleanFollowsTheLastSave() {
    ChordTableModel model;
    model.setTable(startTable());
    TableEdits edits(&model);
    QVERIFY(edits.stack()->isClean());
    edits.setChord(4, keyChord(4));
    QVERIFY(!edits.stack()->isClean());
    edits.markSaved();
    QVERIFY(edits.stack()->isClean());
    QCOMPARE(edits.stack()->count(), 1); // a save keeps the history
    edits.stack()->undo();
    QVERIFY(!edits.stack()->isClean());
    edits.stack()->redo();
    QVERIFY(edits.stack()->isClean());
}

CHORDMAP_TEST_MAIN(TestTableEdits)
#include "tst_tableedits.moc"
