// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader calls the window's lists, pad keys and grids.
#include "support/fixture.h"
#include "support/testmain.h"

#include "app/menubar1.h"
#include "controls/cbkey.h"
#include "controls/cblistbox.h"
#include "pad/gridsquare.h"
#include "table/chords.h"
#include "window/chordtablemodel.h"
#include "window/main.h"

#include <QAccessible>
#include <QMenu>

using namespace chordmap;

namespace {

QString nameOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

std::unique_ptr<chordmap::main> windowWithTable() {
    // Slot 0 is key 1 ("a"), slot 5 key 6 ("f"), slot 9 keys 1 and 2.
    QStringList patterns(kSlotCount, PatternList::zero());
    patterns[0] = keyChord(0);
    patterns[5] = keyChord(5);
    patterns[9] = labelChord(0);
    QStringList names(kSlotCount, "\t\t\t");
    names[0] = "a\tA\t1\t";
    names[5] = "f\t\t\t";
    return chordmap::testing::makeWindow(chordmap::testing::tableText(patterns, names));
}

} // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT

private slots:
    void listsAreNamedByTheirSlots();
    void padKeysByPlaceAndName();
    void gridsBySlot();
    void editMenuItemsAreNamed();
};

void TestAccessibleNames::listsAreNamedByTheirSlots() {
    auto w = windowWithTable();
    const QStringList expected = {"Slots 0–7",   "Slots 8–15",  "Slots 16–23",
                                  "Slots 24–31", "Slots 32–39", "Slots 40–47"};
    for (int k = 0; k < w->lb1Array().count(); ++k)
        QCOMPARE(nameOf(w->lb1(k)), expected[k]);
}

void TestAccessibleNames::padKeysByPlaceAndName() {
    auto w = windowWithTable();
    QCOMPARE(nameOf(w->pix(0)), QString("key 1, row 1: a"));
    QCOMPARE(nameOf(w->pix(5)), QString("key 2, row 2: f"));
    // A key that types nothing is named by its place alone.
    QCOMPARE(nameOf(w->pix(15)), QString("key 4, row 4"));
    // The name follows the shown layer and the table.
    w->kshift()->setlit(true);
    QCOMPARE(nameOf(w->pix(0)), QString("key 1, row 1: A"));
    w->kshift()->setlit(false);
    w->tableModel()->setName(0, 3, "b");
    QCOMPARE(nameOf(w->pix(0)), QString("key 1, row 1: b"));
    // The function keys keep their captions as names.
    QCOMPARE(nameOf(w->kshift()), QString("Shift"));
}

void TestAccessibleNames::gridsBySlot() {
    auto w = windowWithTable();
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(w->gridStrip());
    QVERIFY(strip);
    QCOMPARE(strip->text(QAccessible::Name), QString("Chord grids"));
    QCOMPARE(strip->childCount(), kSlotCount);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        QAccessibleInterface* grid = strip->child(slot);
        QVERIFY(grid);
        QCOMPARE(grid->role(), QAccessible::Graphic);
        QCOMPARE(grid->text(QAccessible::Name), QString("Slot %1").arg(slot));
        QCOMPARE(strip->indexOfChild(grid), slot);
        QCOMPARE(grid->parent(), strip);
        // The grid's place on the screen is where its squares are drawn.
        const GridSquare* first = w->pix2(16 * slot);
        const QPoint topLeft = w->content()->mapToGlobal(first->geometry().topLeft());
        QCOMPARE(grid->rect().topLeft(), topLeft);
    }
    QCOMPARE(strip->child(0)->text(QAccessible::Description), QString("keys 1"));
    QCOMPARE(strip->child(9)->text(QAccessible::Description), QString("keys 1, 2"));
    QCOMPARE(strip->child(3)->text(QAccessible::Description), QString("no keys"));
    // A new chord is told at once.
    w->tableModel()->setChord(3, keyChord(15));
    QCOMPARE(strip->child(3)->text(QAccessible::Description), QString("keys 16"));
}

void TestAccessibleNames::editMenuItemsAreNamed() {
    auto w = windowWithTable();
    QMenu* menu = MenuBar1::instance()->EditMenu;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(iface);
    QStringList names;
    QStringList shortcuts;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* item = iface->child(i);
        if (item->role() == QAccessible::Separator)
            continue;
        names << item->text(QAccessible::Name);
        shortcuts << item->text(QAccessible::Accelerator);
        // What the item does, beyond its name.
        QVERIFY2(!MenuBar1::instance()->EditMenu->actions().at(i)->toolTip().isEmpty(),
                 qPrintable(names.last()));
    }
    QCOMPARE(names, QStringList({"Undo Start-up table", "Redo", "Copy slot", "Cut", "Paste slot",
                                 "Swap with…", "Suggest chord"}));
    QCOMPARE(shortcuts.at(0), QKeySequence("Ctrl+Z").toString(QKeySequence::NativeText));
    QCOMPARE(shortcuts.at(2), QKeySequence("Ctrl+C").toString(QKeySequence::NativeText));
}

CHORDMAP_TEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
