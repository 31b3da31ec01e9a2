// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's table model: what each edit stores and exactly which cells
// it reports as changed; and that the window's lists, grids and captions
// follow the model.
#include "support/fixture.h"
#include "support/testmain.h"

#include "controls/cbkey.h"
#include "controls/cblabel.h"
#include "controls/cblistbox.h"
#include "pad/gridsquare.h"
#include "table/chords.h"
#include "window/chordtablemodel.h"
#include "window/main.h"
#include "window/slotlistmodel.h"

#include <QLineEdit>
#include <QSignalSpy>

using namespace chordmap;

namespace {

// One dataChanged report: first slot, first name row, last slot, last
// name row, and whether it is about chords (else about names).
struct Report {
    int firstSlot, firstRow, lastSlot, lastRow;
    bool chords;
    bool operator==(const Report&) const = default;
};

QList<Report> reportsOf(const QSignalSpy& spy) {
    QList<Report> out;
    for (const QList<QVariant>& args : spy) {
        const auto tl = args.at(0).value<QModelIndex>();
        const auto br = args.at(1).value<QModelIndex>();
        const auto roles = args.at(2).value<QList<int>>();
        const bool chords = roles == QList<int>{ChordTableModel::ChordRole};
        // A name report always names both roles that hold the name.
        if (!chords && roles != QList<int>{Qt::DisplayRole, Qt::EditRole})
            qWarning("unexpected roles");
        out << Report{tl.row(), tl.column(), br.row(), br.column(), chords};
    }
    return out;
}

ChordTable tableWith(std::initializer_list<std::pair<int, QString>> chords) {
    ChordTable t;
    t.hasNames = true;
    for (int slot = 0; slot < kSlotCount; ++slot)
        t.chords.append(PatternList::zero());
    for (const auto& [slot, chord] : chords)
        t.chords.set(slot, chord);
    return t;
}

} // namespace

Q_DECLARE_METATYPE(Report)

namespace QTest {
template <> char* toString(const Report& r) {
    return qstrdup(QStringLiteral("(%1,%2)-(%3,%4) %5")
                       .arg(r.firstSlot)
                       .arg(r.firstRow)
                       .arg(r.lastSlot)
                       .arg(r.lastRow)
                       .arg(r.chords ? "chord" : "names")
                       .toUtf8());
}
} // namespace QTest

class TestChordTableModel : public QObject {
    Q_OBJECT

private slots:
    void shape();
    void setNameReportsOneCell_data();
    void setNameReportsOneCell();
    void setDataTakesNamesOnly();
    void setChordReportsTheSlotsRow();
    void setChordOnAShortList();
    void setTableReportsExactlyWhatChanged();
    void setTableWithoutNamesKeepsThem();
    void listViewMapsItsSlots();
    void typedNameReachesModelAndPad();
    void setChordRedrawsGridAndCaptions();
};

void TestChordTableModel::shape() {
    ChordTableModel m;
    QCOMPARE(m.rowCount(), kSlotCount);
    QCOMPARE(m.columnCount(), kNameRows);
    QCOMPARE(m.rowCount(m.index(0, 0)), 0);
    QVERIFY(m.table().hasNames);
    QCOMPARE(m.data(m.index(3, 0), ChordTableModel::ChordRole).toString(), PatternList::zero());
    QVERIFY(m.flags(m.index(3, 0)) & Qt::ItemIsEditable);
}

void TestChordTableModel::setNameReportsOneCell_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("changes");
    QTest::newRow("first cell") << 0 << 0 << "a" << true;
    QTest::newRow("last cell") << 31 << 3 << "z" << true;
    QTest::newRow("same text") << 4 << 1 << "" << false;
    QTest::newRow("slot past the end") << 32 << 0 << "x" << false;
    QTest::newRow("negative slot") << -1 << 0 << "x" << false;
    QTest::newRow("row past the end") << 0 << 4 << "x" << false;
}

void TestChordTableModel::setNameReportsOneCell() {
    QFETCH(int, slot);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(bool, changes);
    ChordTableModel m;
    QSignalSpy spy(&m, &QAbstractItemModel::dataChanged);
    QCOMPARE(m.setName(slot, row, name), changes);
    if (!changes) {
        QCOMPARE(spy.count(), 0);
        return;
    }
    QCOMPARE(reportsOf(spy), (QList<Report>{{slot, row, slot, row, false}}));
    QCOMPARE(m.name(slot, row), name);
    QCOMPARE(m.data(m.index(slot, row)).toString(), name);
    QCOMPARE(m.table().name(slot, row), name);
    // The same text again is no change.
    QVERIFY(!m.setName(slot, row, name));
    QCOMPARE(spy.count(), 1);
}

void TestChordTableModel::setDataTakesNamesOnly() {
    ChordTableModel m;
    QSignalSpy spy(&m, &QAbstractItemModel::dataChanged);
    QVERIFY(m.setData(m.index(5, 2), "n", Qt::EditRole));
    QCOMPARE(m.name(5, 2), QString("n"));
    QVERIFY(!m.setData(m.index(5, 2), keyChord(1), ChordTableModel::ChordRole));
    QVERIFY(!m.setData(QModelIndex(), "x", Qt::EditRole));
    QCOMPARE(m.chord(5), PatternList::zero());
    QCOMPARE(reportsOf(spy), (QList<Report>{{5, 2, 5, 2, false}}));
}

void TestChordTableModel::setChordReportsTheSlotsRow() {
    ChordTableModel m;
    m.setTable(tableWith({}));
    QSignalSpy spy(&m, &QAbstractItemModel::dataChanged);
    QVERIFY(m.setChord(7, keyChord(2)));
    QCOMPARE(m.chord(7), keyChord(2));
    QCOMPARE(m.data(m.index(7, 3), ChordTableModel::ChordRole).toString(), keyChord(2));
    QCOMPARE(m.slotOf(keyChord(2)), 7);
    QVERIFY(!m.setChord(7, keyChord(2)));
    QCOMPARE(reportsOf(spy), (QList<Report>{{7, 0, 7, 3, true}}));
}

void TestChordTableModel::setChordOnAShortList() {
    ChordTableModel m;
    QCOMPARE(m.chords().size(), 0);
    QSignalSpy spy(&m, &QAbstractItemModel::dataChanged);
    // The chord of no key where the list has no entry yet: the list grows
    // (as Set always made it), but nothing shown changes.
    QVERIFY(m.setChord(3, PatternList::zero()));
    QCOMPARE(m.chords().size(), 4);
    QCOMPARE(spy.count(), 0);
    QVERIFY(m.setChord(17, keyChord(15)));
    QCOMPARE(m.chords().size(), 18);
    QCOMPARE(reportsOf(spy), (QList<Report>{{17, 0, 17, 3, true}}));
    // Slots past the shown ones are stored and reported to no one.
    QVERIFY(m.setChord(40, keyChord(1)));
    QCOMPARE(spy.count(), 1);
    QVERIFY(!m.setChord(-1, keyChord(1)));
}

void TestChordTableModel::setTableReportsExactlyWhatChanged() {
    ChordTableModel m;
    ChordTable first = tableWith({{2, keyChord(2)}});
    first.setName(9, 1, "keep");
    m.setTable(first);
    QSignalSpy spy(&m, &QAbstractItemModel::dataChanged);

    ChordTable next = first;
    next.chords.set(2, keyChord(3)); // changed
    next.chords.set(5, keyChord(5)); // new
    next.setName(7, 0, "a");         // rows 0..2 of slot 7: one run
    next.setName(7, 1, "b");
    next.setName(7, 2, "c");
    next.setName(9, 0, "x"); // rows 0 and 3 of slot 9: two runs
    next.setName(9, 3, "y");
    m.setTable(next);
    const QList<Report> expected = {{2, 0, 2, 3, true},
                                    {5, 0, 5, 3, true},
                                    {7, 0, 7, 2, false},
                                    {9, 0, 9, 0, false},
                                    {9, 3, 9, 3, false}};
    QCOMPARE(reportsOf(spy), expected);
    QVERIFY(m.table() == next);

    // The same table again reports nothing.
    spy.clear();
    m.setTable(next);
    QCOMPARE(spy.count(), 0);
}

void TestChordTableModel::setTableWithoutNamesKeepsThem() {
    ChordTableModel m;
    m.setName(4, 2, "kept");
    ChordTable chordsOnly = tableWith({{4, keyChord(0)}});
    chordsOnly.hasNames = false;
    chordsOnly.setName(4, 2, "ignored");
    QSignalSpy spy(&m, &QAbstractItemModel::dataChanged);
    m.setTable(chordsOnly);
    QCOMPARE(m.name(4, 2), QString("kept"));
    QCOMPARE(m.chord(4), keyChord(0));
    QCOMPARE(reportsOf(spy), (QList<Report>{{4, 0, 4, 3, true}}));
}

void TestChordTableModel::listViewMapsItsSlots() {
    ChordTableModel table;
    SlotListModel list(&table, 2); // slots 16-23
    QVERIFY(list.insertColumns(0, 8));
    QVERIFY(list.insertRows(0, 4));
    table.setName(19, 1, "t");
    QCOMPARE(list.index(1, 3).data().toString(), QString("t"));
    QCOMPARE(list.index(1, 3).data(Qt::EditRole).toString(), QString("t"));
    QVERIFY(list.setData(list.index(0, 5), "u"));
    QCOMPARE(table.name(21, 0), QString("u"));

    QSignalSpy spy(&list, &QAbstractItemModel::dataChanged);
    table.setName(17, 2, "v"); // list 2, column 1, row 2
    table.setName(3, 2, "w");  // another list's slot
    table.setChord(17, keyChord(4));
    ChordTable names;
    names.hasNames = true;
    names.setName(15, 0, "x"); // list 1
    names.setName(16, 0, "y"); // columns 0 and 7 of this list, one report each
    names.setName(23, 0, "z");
    names.setName(24, 0, "!"); // list 3
    names.chords = table.chords();
    table.setTable(names);
    // The new table also drops the names of slots 17, 19 and 21 again; its
    // reports come in slot order.
    const QList<QList<int>> expected = {{2, 1, 2, 1}, {0, 0, 0, 0}, {2, 1, 2, 1},
                                        {1, 3, 1, 3}, {0, 5, 0, 5}, {0, 7, 0, 7}};
    QList<QList<int>> got;
    for (const QList<QVariant>& args : spy) {
        const auto tl = args.at(0).value<QModelIndex>();
        const auto br = args.at(1).value<QModelIndex>();
        got << QList<int>{tl.row(), tl.column(), br.row(), br.column()};
    }
    QCOMPARE(got, expected);

    // A list past the table's slots has empty cells no one can edit.
    SlotListModel beyond(&table, 4);
    beyond.insertColumns(0, 8);
    beyond.insertRows(0, 2);
    QVERIFY(!(beyond.flags(beyond.index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(!beyond.setData(beyond.index(0, 0), "n"));
    QVERIFY(!beyond.index(0, 0).data().isValid());
}

void TestChordTableModel::typedNameReachesModelAndPad() {
    // Slot 10 has the chord of key 6; a name typed into its cell (list 1,
    // column 2, row 3: the plain layer) lands in the model and on the key.
    QStringList patterns;
    for (int slot = 0; slot < kSlotCount; ++slot)
        patterns << (slot == 10 ? keyChord(6) : QString("0000000000000000"));
    auto w = chordmap::testing::makeWindow(chordmap::testing::tableText(patterns, {}));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QSignalSpy spy(w->tableModel(), &QAbstractItemModel::dataChanged);
    cblistbox* list = w->lb1(1);
    list->Editall(true);
    list->setCurrentIndex(list->model()->index(3, 2));
    list->edit(list->currentIndex());
    auto* editor = list->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, "k");
    list->commitEdit();
    QCOMPARE(w->tableModel()->name(10, 3), QString("k"));
    QCOMPARE(reportsOf(spy), (QList<Report>{{10, 3, 10, 3, false}}));
    QCOMPARE(w->pix(6)->caption.at(0), QString("k"));
    QCOMPARE(w->pix(6)->shownCaption(), QString("k"));

    // A name set in the model shows in the list cell and on the key.
    w->tableModel()->setName(10, 2, "K");
    QCOMPARE(list->cell(2, 2), QString("K"));
    QCOMPARE(w->pix(6)->caption.at(1), QString("K"));
}

void TestChordTableModel::setChordRedrawsGridAndCaptions() {
    auto w = chordmap::testing::makeWindow();
    w->setSlotName(12, 3, "q");
    QCOMPARE(w->l1(0)->caparray.at(0), QString());
    // Label 0 stands for keys 0 and 1.
    w->tableModel()->setChord(12, labelChord(0));
    QCOMPARE(w->pix2(16 * 12 + 0)->fill(), 0x000000);
    QCOMPARE(w->pix2(16 * 12 + 1)->fill(), 0x000000);
    QCOMPARE(w->pix2(16 * 12 + 2)->fill(), 0xFFFFFF);
    QCOMPARE(w->l1(0)->caparray.at(0), QString("q"));
    QCOMPARE(w->l1(0)->text(), QString("q"));
    // Moving the chord away empties the label again.
    w->tableModel()->setChord(12, keyChord(9));
    QCOMPARE(w->l1(0)->caparray.at(0), QString());
    QCOMPARE(w->pix(9)->caption.at(0), QString("q"));
}

CHORDMAP_TEST_MAIN(TestChordTableModel)
#include "tst_chordtablemodel.moc"
