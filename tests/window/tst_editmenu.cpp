// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu and keyboard editing driven through the real window: undo
// and redo of Set, typing and Load, copy, cut and paste of a slot, Swap
// with…, a dragged column, the suggested chord, and many random edits
// undone and redone.
#include "support/fakechooser.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include "app/menubar1.h"
#include "controls/cbkey.h"
#include "controls/cblabel.h"
#include "controls/cblistbox.h"
#include "pad/gridsquare.h"
#include "table/chords.h"
#include "table/files.h"
#include "table/freechords.h"
#include "table/slottext.h"
#include "table/textformat.h"
#include "window/chordtablemodel.h"
#include "window/main.h"
#include "window/tableedits.h"

#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>

using namespace chordmap;
using chordmap::testing::answerMessageBoxes;
using chordmap::testing::tableText;

namespace {

// Slot 0 key 0 "a", slot 1 key 1 "b", slot 2 pair 0-1 "c", slot 9 key 5 "f".
QString startText() {
    QStringList patterns(kSlotCount, PatternList::zero());
    patterns[0] = keyChord(0);
    patterns[1] = keyChord(1);
    patterns[2] = labelChord(0);
    patterns[9] = keyChord(5);
    QStringList names(kSlotCount, "\t\t\t");
    names[0] = "a\tA\t1\t!";
    names[1] = "b\tB\t\t";
    names[2] = "c\t\t\t";
    names[9] = "f\tF\t\t";
    return tableText(patterns, names);
}

std::unique_ptr<chordmap::main> activeWindow(const QString& table = startText()) {
    auto w = chordmap::testing::makeWindow(table);
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("window not active");
    return w;
}

void clickCell(cblistbox* list, int row, int column) {
    const QRect r = list->visualRect(list->model()->index(row, column));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

void selectSlot(chordmap::main& w, int slot) {
    const SlotPlace place = slotPlace(slot);
    clickCell(w.lb1(place.list), 0, place.column);
}

// A file name in a folder of the test's own.
QString scratch(const QString& name) {
    static QTemporaryDir dir;
    return dir.filePath(name);
}

QByteArray saved(chordmap::main& w) {
    return tableBytes(w.currentTable());
}

QUndoStack* stackOf(chordmap::main& w) {
    return w.tableEdits()->stack();
}

// Lights exactly the keys of `chord` on the pad by clicking them.
void formChord(chordmap::main& w, const QString& chord) {
    for (int k = 0; k < kPadKeys; ++k) {
        if (w.pix(k)->lit != patternBit(chord, k))
            QTest::mouseClick(w.pix(k), Qt::LeftButton);
    }
}

// Drops a column of `from` onto cell (0, column) of `to`, as a drag does.
void dropColumn(cblistbox* from, int fromColumn, cblistbox* to, int column) {
    QMimeData data;
    data.setData(cblistbox::columnMimeType(), QByteArray::number(reinterpret_cast<quintptr>(from)) +
                                                  ' ' + QByteArray::number(fromColumn));
    const QPointF at = to->visualRect(to->model()->index(0, column)).center();
    QDragEnterEvent enter(at.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(to->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(to->viewport(), &drop);
}

} // namespace

class TestEditMenu : public QObject {
    Q_OBJECT

private slots:
    void startupTableIsOneCommand();
    void setIsUndone();
    void typingIsOneCommandUntilTheCellIsLeft();
    void loadIsUndone();
    void saveKeepsTheHistory();
    void copiedSlotReadsBackThroughTheTableReader();
    void copyThenPasteIntoAnotherSlotAndUndo();
    void cutCopiesThenClears();
    void badPasteSaysSoAndChangesNothing_data();
    void badPasteSaysSoAndChangesNothing();
    void editsNeedASelectedSlot();
    void swapWithAsksForTheOtherSlot();
    void droppedColumnSwapsTheSlots();
    void arrowsMoveTheSelectedSlot_data();
    void arrowsMoveTheSelectedSlot();
    void enterEditsAndEscLeaves();
    void padKeysToggleFromTheKeyboard();
    void tabReachesEveryPadKey();
    void suggestLightsTheEasiestFreeChord();
    void thousandRandomEditsUndoneAndRedone();
};

void TestEditMenu::startupTableIsOneCommand() {
    auto w = activeWindow();
    QCOMPARE(stackOf(*w)->count(), 1);
    QCOMPARE(stackOf(*w)->undoText(), QString("Start-up table"));
    QVERIFY(stackOf(*w)->isClean());
    MenuBar1::instance()->EditUndo->trigger();
    // Back to the window before any table: no chords, no names.
    QCOMPARE(w->pattern().size(), 0);
    QCOMPARE(w->slotName(0, 3), QString());
    QCOMPARE(w->pix(0)->shownCaption(), QString());
    MenuBar1::instance()->EditRedo->trigger();
    QCOMPARE(w->slotName(0, 3), QString("a"));
    QCOMPARE(w->pix(0)->shownCaption(), QString("a"));
}

void TestEditMenu::setIsUndone() {
    auto w = activeWindow();
    const QByteArray before = saved(*w);
    selectSlot(*w, 9);
    QTest::mouseClick(w->rbmode(1), Qt::LeftButton);
    formChord(*w, keyChord(6));
    QTest::mouseClick(w->kset(), Qt::LeftButton);
    QCOMPARE(w->pattern().at(9), keyChord(6));
    QCOMPARE(w->pix(6)->shownCaption(), QString("f"));
    QCOMPARE(stackOf(*w)->undoText(), QString("Set"));
    QCOMPARE(MenuBar1::instance()->EditUndo->text(), QString("&Undo Set"));

    MenuBar1::instance()->EditUndo->trigger();
    QCOMPARE(saved(*w), before);
    QCOMPARE(w->pix(5)->shownCaption(), QString("f"));
    QCOMPARE(w->pix(6)->shownCaption(), QString());
    QCOMPARE(MenuBar1::instance()->EditRedo->text(), QString("&Redo Set"));
    MenuBar1::instance()->EditRedo->trigger();
    QCOMPARE(w->pattern().at(9), keyChord(6));
}

void TestEditMenu::typingIsOneCommandUntilTheCellIsLeft() {
    auto w = activeWindow();
    selectSlot(*w, 1);
    QTest::mouseClick(w->rbmode(1), Qt::LeftButton);
    QTest::mouseClick(w->kedit(), Qt::LeftButton);
    cblistbox* list = w->lb1(0);
    const int before = stackOf(*w)->count();

    clickCell(list, 3, 1);
    auto* editor = list->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "bet");
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, "a");
    QTest::keyClick(editor, Qt::Key_Return); // leaves the cell
    QTRY_COMPARE(w->slotName(1, 3), QString("bea"));
    QCOMPARE(stackOf(*w)->count(), before + 1);
    QCOMPARE(stackOf(*w)->undoText(), QString("Typing"));
    QCOMPARE(w->pix(1)->shownCaption(), QString("bea"));

    // Typing in the same cell again, after leaving it, is a command of its own.
    list->edit(list->model()->index(3, 1));
    editor = list->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "beta");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(w->slotName(1, 3), QString("beta"));
    QCOMPARE(stackOf(*w)->count(), before + 2);

    stackOf(*w)->undo();
    QCOMPARE(w->slotName(1, 3), QString("bea"));
    stackOf(*w)->undo();
    QCOMPARE(w->slotName(1, 3), QString("b"));
    QCOMPARE(w->pix(1)->shownCaption(), QString("b"));
    stackOf(*w)->redo();
    QCOMPARE(w->slotName(1, 3), QString("bea"));
}

void TestEditMenu::loadIsUndone() {
    auto w = activeWindow();
    const QByteArray before = saved(*w);
    const QString path = scratch("other.cbt");
    QStringList names(kSlotCount, "\t\t\t");
    names[0] = "z\t\t\t";
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(tableText({keyChord(15)}, names).toUtf8());
    f.close();
    chordmap::testing::chooseFile(*w, path);
    QVERIFY(w->_Fileload_Action());
    QCOMPARE(w->pix(15)->shownCaption(), QString("z"));
    QCOMPARE(stackOf(*w)->undoText(), QString("Load"));

    MenuBar1::instance()->EditUndo->trigger();
    QCOMPARE(saved(*w), before);
    QCOMPARE(w->pix(15)->shownCaption(), QString());
    QCOMPARE(w->pix(0)->shownCaption(), QString("a"));
    for (int k = 0; k < 16; ++k)
        QCOMPARE(w->pix2(k)->fill(), k == 0 ? 0x000000 : 0xFFFFFF);
}

void TestEditMenu::saveKeepsTheHistory() {
    auto w = activeWindow();
    w->tableEdits()->setName(3, 3, "d");
    QVERIFY(!stackOf(*w)->isClean());
    const int count = stackOf(*w)->count();
    chordmap::testing::chooseFile(*w, scratch("s.cbt"));
    QVERIFY(w->_FileSave_Action());
    QVERIFY(stackOf(*w)->isClean());
    QCOMPARE(stackOf(*w)->count(), count);
    stackOf(*w)->undo();
    QVERIFY(!stackOf(*w)->isClean());
    QVERIFY(w->_FileSaveDefault_Action());
    QVERIFY(stackOf(*w)->isClean());
    QCOMPARE(stackOf(*w)->count(), count);
}

void TestEditMenu::copiedSlotReadsBackThroughTheTableReader() {
    auto w = activeWindow();
    selectSlot(*w, 0);
    MenuBar1::instance()->EditCopy->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    // The two lines that Save writes for slot 0.
    const QStringList file = QString::fromUtf8(saved(*w)).split('\n');
    QCOMPARE(text, file.at(0) + '\n' + file.at(kSlotCount + 1) + '\n');
    // Read by the table file's reader as the first slot of a table.
    const QStringList lines = text.split('\n');
    const ChordTable read = readTable((lines.at(0) + "\n<Char>\n" + lines.at(1) + "\n").toUtf8());
    QCOMPARE(read.chord(0), keyChord(0));
    for (int row = 0; row < kNameRows; ++row)
        QCOMPARE(read.name(0, row), w->slotName(0, row));
}

void TestEditMenu::copyThenPasteIntoAnotherSlotAndUndo() {
    auto w = activeWindow();
    const QByteArray before = saved(*w);
    selectSlot(*w, 9);
    MenuBar1::instance()->EditCopy->trigger();
    selectSlot(*w, 20);
    MenuBar1::instance()->EditPaste->trigger();
    QCOMPARE(w->pattern().at(20), keyChord(5));
    QCOMPARE(w->slotName(20, 3), QString("f"));
    QCOMPARE(w->slotName(20, 2), QString("F"));
    QCOMPARE(stackOf(*w)->undoText(), QString("Paste slot"));
    // The lower slot still types the chord: the pad goes on showing slot 9.
    QCOMPARE(w->pix(5)->shownCaption(), QString("f"));

    selectSlot(*w, 1);
    MenuBar1::instance()->EditPaste->trigger();
    QCOMPARE(w->slotName(1, 3), QString("f"));
    QCOMPARE(w->pix(1)->shownCaption(), QString());
    MenuBar1::instance()->EditUndo->trigger();
    QCOMPARE(w->pix(1)->shownCaption(), QString("b"));
    MenuBar1::instance()->EditUndo->trigger();
    QCOMPARE(saved(*w), before);
}

void TestEditMenu::cutCopiesThenClears() {
    auto w = activeWindow();
    const QByteArray before = saved(*w);
    selectSlot(*w, 1);
    MenuBar1::instance()->EditCut->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("0100000000000000\nb\tB\t\t\n"));
    QCOMPARE(w->pattern().at(1), PatternList::zero());
    QCOMPARE(w->slotName(1, 3), QString());
    QCOMPARE(w->pix(1)->shownCaption(), QString());
    QCOMPARE(stackOf(*w)->undoText(), QString("Cut"));
    selectSlot(*w, 30);
    MenuBar1::instance()->EditPaste->trigger();
    QCOMPARE(w->pix(1)->shownCaption(), QString("b"));
    stackOf(*w)->undo();
    stackOf(*w)->undo();
    QCOMPARE(saved(*w), before);
}

void TestEditMenu::badPasteSaysSoAndChangesNothing_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("nothing") << QString();
    QTest::newRow("a word") << QString("hello");
    QTest::newRow("a pattern without its name line") << QString("1000000000000000");
    QTest::newRow("a short pattern") << QString("10000\nx\t\t\t\n");
    QTest::newRow("not 0 and 1") << QString("100000000000000x\nx\t\t\t\n");
    QTest::newRow("the marker") << QString("<Char>\nx\t\t\t\n");
    QTest::newRow("two slots") << QString("1000000000000000\na\t\t\t\n0100000000000000\nb\t\t\t\n");
}

void TestEditMenu::badPasteSaysSoAndChangesNothing() {
    QFETCH(QString, clipboard);
    auto w = activeWindow();
    const QByteArray before = saved(*w);
    const int count = stackOf(*w)->count();
    selectSlot(*w, 0);
    QGuiApplication::clipboard()->setText(clipboard);
    const QStringList said =
        answerMessageBoxes([&] { MenuBar1::instance()->EditPaste->trigger(); });
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.at(0).startsWith("The clipboard holds no slot"), qPrintable(said.at(0)));
    QCOMPARE(saved(*w), before);
    QCOMPARE(stackOf(*w)->count(), count);
}

void TestEditMenu::editsNeedASelectedSlot() {
    auto w = activeWindow();
    for (QAction* a : {MenuBar1::instance()->EditCopy, MenuBar1::instance()->EditCut,
                       MenuBar1::instance()->EditPaste, MenuBar1::instance()->EditSwap,
                       MenuBar1::instance()->EditSuggest}) {
        const QStringList said = answerMessageBoxes([a] { a->trigger(); });
        QCOMPARE(said, QStringList(" Select key to modify first"));
    }
    QCOMPARE(stackOf(*w)->count(), 1);
}

void TestEditMenu::swapWithAsksForTheOtherSlot() {
    auto w = activeWindow();
    const QByteArray before = saved(*w);
    selectSlot(*w, 1);
    chordmap::testing::withModalDialog(
        [](QWidget* dialog) {
            auto* spin = dialog->findChild<QSpinBox*>();
            QVERIFY(spin);
            QCOMPARE(spin->minimum(), 0);
            QCOMPARE(spin->maximum(), 31);
            spin->setValue(9);
            QMetaObject::invokeMethod(dialog, "accept");
        },
        [] { MenuBar1::instance()->EditSwap->trigger(); });
    QCOMPARE(w->pattern().at(1), keyChord(5));
    QCOMPARE(w->pattern().at(9), keyChord(1));
    QCOMPARE(w->slotName(1, 3), QString("f"));
    QCOMPARE(w->slotName(9, 3), QString("b"));
    // The pad's key 1 still types b, now from slot 9.
    QCOMPARE(w->pix(1)->shownCaption(), QString("b"));
    QCOMPARE(stackOf(*w)->undoText(), QString("Swap"));

    // Cancelled, it changes nothing.
    chordmap::testing::withModalDialog(
        [](QWidget* dialog) { QMetaObject::invokeMethod(dialog, "reject"); },
        [] { MenuBar1::instance()->EditSwap->trigger(); });
    stackOf(*w)->undo();
    QCOMPARE(saved(*w), before);
}

void TestEditMenu::droppedColumnSwapsTheSlots() {
    auto w = activeWindow();
    const QByteArray before = saved(*w);
    dropColumn(w->lb1(0), 2, w->lb1(1), 1); // slot 2 onto slot 9
    QCOMPARE(w->pattern().at(2), keyChord(5));
    QCOMPARE(w->pattern().at(9), labelChord(0));
    QCOMPARE(w->lb1(1)->cell(3, 1), QString("c"));
    QCOMPARE(w->lb1(0)->cell(3, 2), QString("f"));
    QCOMPARE(w->l1(0)->caparray.at(0), QString("c"));
    stackOf(*w)->undo();
    QCOMPARE(saved(*w), before);
    // A column dropped onto itself is no edit.
    dropColumn(w->lb1(0), 2, w->lb1(0), 2);
    QCOMPARE(stackOf(*w)->count(), 2);
    QCOMPARE(stackOf(*w)->index(), 1);
}

void TestEditMenu::arrowsMoveTheSelectedSlot_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("toRow");
    QTest::newRow("right in a row") << 3 << 0 << int(Qt::Key_Right) << 4 << 0;
    QTest::newRow("left in a row") << 3 << 2 << int(Qt::Key_Left) << 2 << 2;
    QTest::newRow("right at a row's end: the next list") << 7 << 1 << int(Qt::Key_Right) << 8 << 1;
    QTest::newRow("left at a row's start: the list before")
        << 16 << 0 << int(Qt::Key_Left) << 15 << 0;
    QTest::newRow("down in a column: the next name") << 5 << 0 << int(Qt::Key_Down) << 5 << 1;
    QTest::newRow("down from the last name: the list below")
        << 5 << 3 << int(Qt::Key_Down) << 13 << 0;
    QTest::newRow("up from the first name: the list above") << 13 << 0 << int(Qt::Key_Up) << 5 << 3;
    QTest::newRow("past the last slot: stays") << 31 << 0 << int(Qt::Key_Right) << 31 << 0;
    QTest::newRow("before the first slot: stays") << 0 << 0 << int(Qt::Key_Left) << 0 << 0;
}

void TestEditMenu::arrowsMoveTheSelectedSlot() {
    QFETCH(int, from);
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(int, to);
    QFETCH(int, toRow);
    auto w = activeWindow();
    const SlotPlace start = slotPlace(from);
    clickCell(w->lb1(start.list), row, start.column);
    QCOMPARE(w->selected(), from);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(w->selected(), to);
    const SlotPlace place = slotPlace(to);
    cblistbox* list = w->lb1(place.list);
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->currentIndex(), list->model()->index(toRow, place.column));
    QCOMPARE(list->selected, place.column);
    for (int i = 0; i < 4; ++i) {
        if (i != place.list)
            QCOMPARE(w->lb1(i)->selected, -1);
    }
    // The pad shows the slot's chord, as a click on it does.
    QCOMPARE(w->getpattern(), w->tableModel()->chord(to));
}

void TestEditMenu::enterEditsAndEscLeaves() {
    auto w = activeWindow();
    selectSlot(*w, 0);
    QTest::mouseClick(w->rbmode(1), Qt::LeftButton);
    QTest::mouseClick(w->kedit(), Qt::LeftButton);
    cblistbox* list = w->lb1(0);
    clickCell(list, 3, 0);
    // The click opened the editor; Esc leaves it and keeps the name.
    auto* editor = list->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, "zz");
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!list->findChild<QLineEdit*>() || !list->findChild<QLineEdit*>()->isVisible());
    QCOMPARE(w->slotName(0, 3), QString("a"));
    const int count = stackOf(*w)->count();

    for (Qt::Key key : {Qt::Key_Return, Qt::Key_F2}) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Right); // slot 1
        QTest::keyClick(list, key);
        editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->parentWidget(), list->viewport());
        editor->selectAll();
        QTest::keyClicks(editor, key == Qt::Key_F2 ? "two" : "one");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    }
    QCOMPARE(w->slotName(1, 3), QString("one"));
    QCOMPARE(w->slotName(2, 3), QString("two"));
    QCOMPARE(stackOf(*w)->count(), count + 2);
}

void TestEditMenu::padKeysToggleFromTheKeyboard() {
    auto w = activeWindow();
    cbkey* key = w->pix(3);
    key->setFocus(Qt::TabFocusReason);
    QVERIFY(key->hasFocus());
    QTest::keyClick(key, Qt::Key_Space);
    QVERIFY(key->lit);
    QCOMPARE(w->windowTitle(), keyChord(3));
    QTest::keyClick(key, Qt::Key_Return);
    QVERIFY(!key->lit);
    // Tab goes on to a next key, a click takes no focus.
    QCOMPARE(key->focusPolicy(), Qt::TabFocus);
    QTest::keyClick(w->kshift(), Qt::Key_Space);
    QVERIFY(w->kshift()->lit);
}

void TestEditMenu::tabReachesEveryPadKey() {
    auto w = activeWindow();
    w->kclear()->setFocus(Qt::TabFocusReason);
    QSet<QWidget*> reached;
    for (int i = 0; i < 200 && reached.size() < 200; ++i) {
        QWidget* now = QApplication::focusWidget();
        QVERIFY(now);
        reached.insert(now);
        // Inside a list Tab goes from cell to cell; Ctrl+Tab leaves it.
        QTest::keyClick(now, Qt::Key_Tab,
                        qobject_cast<cblistbox*>(now) ? Qt::ControlModifier : Qt::NoModifier);
    }
    for (int k = 0; k < kPadKeys; ++k)
        QVERIFY2(reached.contains(w->pix(k)), qPrintable(QString::number(k)));
    for (cbkey* key : {w->kshift(), w->knum(), w->cbkey2()})
        QVERIFY(reached.contains(key));
}

void TestEditMenu::suggestLightsTheEasiestFreeChord() {
    auto w = activeWindow();
    selectSlot(*w, 20);
    const ChordTable table = w->tableModel()->table();
    // Keys 0, 1 and 5 are used, pair 0-1 as well: the easiest chord clear
    // of them all is key 2, then key 3.
    MenuBar1::instance()->EditSuggest->trigger();
    QCOMPARE(w->getpattern(), keyChord(2));
    QCOMPARE(w->windowTitle(), keyChord(2));
    MenuBar1::instance()->EditSuggest->trigger();
    QCOMPARE(w->getpattern(), keyChord(3));
    QCOMPARE(encodePattern(w->getpattern()), suggestChord(table, 20, encodePattern(keyChord(2))));
    // Set stores the suggestion as usual.
    QTest::mouseClick(w->rbmode(1), Qt::LeftButton);
    QTest::mouseClick(w->kset(), Qt::LeftButton);
    QCOMPARE(w->pattern().at(20), keyChord(3));
    // With the pad changed by hand, Suggest starts from the easiest again.
    QTest::mouseClick(w->pix(9), Qt::LeftButton);
    MenuBar1::instance()->EditSuggest->trigger();
    QCOMPARE(w->getpattern(), keyChord(2));
}

void TestEditMenu::thousandRandomEditsUndoneAndRedone() {
    auto w = activeWindow();
    const QString path = scratch("random.cbt");
    chordmap::testing::chooseFile(*w, path);
    auto savedFile = [&] {
        if (!w->_FileSave_Action())
            return QByteArray("<not saved>");
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray("<not read>");
        return f.readAll();
    };
    const QByteArray start = savedFile();
    QRandomGenerator random(20270102);
    const int startIndex = stackOf(*w)->index();
    const QStringList words = {"a", "Enter", "ß", "  padded ", "", "Shift", "x y"};
    for (int i = 0; i < 1000; ++i) {
        const int slot = random.bounded(kSlotCount);
        switch (random.bounded(5)) {
        case 0: { // Set
            w->tableEdits()->setChord(slot, decodePattern(random.bounded(1 << 16)));
            break;
        }
        case 1: { // a name committed in a list cell, as the editor commits it
            const SlotPlace place = slotPlace(slot);
            QAbstractItemModel* cells = w->lb1(place.list)->model();
            cells->setData(cells->index(random.bounded(kNameRows), place.column),
                           words.at(random.bounded(words.size())));
            break;
        }
        case 2: { // copy one slot, paste into another
            selectSlot(*w, random.bounded(kSlotCount));
            w->_EditCopy_Action();
            selectSlot(*w, slot);
            w->_EditPaste_Action();
            break;
        }
        case 3: // Swap with…
            selectSlot(*w, slot);
            w->swapSelectedWith(random.bounded(kSlotCount));
            break;
        case 4: { // a dragged column
            const int other = random.bounded(kSlotCount);
            w->lb1_columndropped(w->lb1(slot / 8), slot % 8, w->lb1(other / 8), other % 8);
            break;
        }
        }
    }
    const int edits = stackOf(*w)->index() - startIndex;
    QVERIFY(edits > 900); // swaps of two empty slots change nothing
    const QByteArray edited = savedFile();
    QVERIFY(edited != start);

    for (int i = 0; i < edits; ++i)
        w->_EditUndo_Action();
    QCOMPARE(savedFile(), start);
    for (int i = 0; i < edits; ++i)
        w->_EditRedo_Action();
    QCOMPARE(savedFile(), edited);
}

CHORDMAP_TEST_MAIN(TestEditMenu)
#include "tst_editmenu.moc"
