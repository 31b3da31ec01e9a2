// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Define, Set and Test driven through the real window with mouse clicks.
#include "support/fixture.h"
#include "support/testmain.h"

#include "controls/cbkey.h"
#include "controls/cblabel.h"
#include "controls/cblistbox.h"
#include "pad/gridsquare.h"
#include "platform/presskey.h"
#include "table/chords.h"
#include "table/testaction.h"
#include "window/chordtablemodel.h"
#include "window/main.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace chordmap;
using chordmap::testing::answerMessageBoxes;
using chordmap::testing::tableText;

namespace {

std::unique_ptr<chordmap::main> activeWindow(const QString& table) {
    auto w = chordmap::testing::makeWindow(table);
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("window not active");
    return w;
}

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

void clickCell(cblistbox* list, int row, int column) {
    const QRect r = list->visualRect(list->model()->index(row, column));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// Records the keys that Test posts instead of delivering them.
class RecordingSink : public KeySink {
public:
    bool deliver(const SyntheticKey& key, QString*) override {
        if (key.press)
            presses << key.key;
        return true;
    }
    QList<Qt::Key> presses;
};

} // namespace

class TestDefineSetTest : public QObject {
    Q_OBJECT

private slots:
    void testTypesTheName_data();
    void testTypesTheName();
    void specialNamesPostTheirKeys_data();
    void specialNamesPostTheirKeys();
    void shiftIsOneShot();
    void shiftAndNumNames();
    void testWithShiftRestoresTheLayer();
    void defineNeedsASelection();
    void setStoresTheChord();
    void setGrowsAnEmptyTable();
    void editMakesCellsEditableAndRefreshesCaptions();
    void spaceKeyAppendsAtTheEnd();
    void copyAndClear();
};

void TestDefineSetTest::testTypesTheName_data() {
    QTest::addColumn<QString>("name");      // name row 1 of the slot, read without Shift
    QTest::addColumn<QString>("shiftName"); // name row 0, read with Shift
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");

    QTest::newRow("small letter") << "a"
                                  << "" << false << ""
                                  << "a" << 1;
    QTest::newRow("capital name types small without Shift") << "A"
                                                            << "" << false << ""
                                                            << "a" << 1;
    QTest::newRow("letter with Shift") << ""
                                       << "a" << true << "x"
                                       << "xA" << 2;
    QTest::newRow("first character only") << "word"
                                          << "" << false << ""
                                          << "w" << 1;
    QTest::newRow("digit") << "7"
                           << "" << false << ""
                           << "7" << 1;
    QTest::newRow("shifted digit") << "%"
                                   << "" << false << ""
                                   << "%" << 1;
    QTest::newRow("hash") << "#"
                          << "" << false << ""
                          << "#" << 1;
    QTest::newRow("asterisk") << "*"
                              << "" << false << ""
                              << "*" << 1;
    QTest::newRow("grave accent") << "`"
                                  << "" << false << ""
                                  << "`" << 1;
    QTest::newRow("tilde") << "~"
                           << "" << false << ""
                           << "~" << 1;
    QTest::newRow("caret") << "^"
                           << "" << false << ""
                           << "^" << 1;
    QTest::newRow("braces share the bracket key") << "{"
                                                  << "" << false << ""
                                                  << "[" << 1;
    QTest::newRow("question mark") << "?"
                                   << "" << false << ""
                                   << "?" << 1;
    QTest::newRow("Enter breaks the line") << "Enter"
                                           << "" << false << "ab"
                                           << "ab\n"
                                           << 3;
    QTest::newRow("Enter with Shift") << ""
                                      << "Enter" << true << "ab"
                                      << "ab\n"
                                      << 3;
    QTest::newRow("Tab") << "Tab"
                         << "" << false << ""
                         << "\t" << 1;
    QTest::newRow("Space") << "Space"
                           << "" << false << "a"
                           << "a " << 2;
    QTest::newRow("Del removes before the cursor") << "Del"
                                                   << "" << false << "abc"
                                                   << "ab" << 2;
    QTest::newRow("Left moves the cursor") << "Left"
                                           << "" << false << "abc"
                                           << "abc" << 2;
    QTest::newRow("Esc types nothing") << "Esc"
                                       << "" << false << "ab"
                                       << "ab" << 2;
    QTest::newRow("Ctrl types nothing") << "Ctrl"
                                        << "" << false << "ab"
                                        << "ab" << 2;
    QTest::newRow("F1 types nothing") << "F1"
                                      << "" << false << "ab"
                                      << "ab" << 2;
    QTest::newRow("pound sign has no key") << "\u00a3"
                                           << "" << false << "ab"
                                           << "ab" << 2;
    QTest::newRow("empty name") << ""
                                << "" << false << "ab"
                                << "ab" << 2;
    QTest::newRow("Shift with an empty row 0") << "a"
                                               << "" << true << "ab"
                                               << "ab" << 2;
}

void TestDefineSetTest::testTypesTheName() {
    QFETCH(QString, name);
    QFETCH(QString, shiftName);
    QFETCH(bool, shift);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, cursor);

    // Slot 3 holds the chord of keys 0 and 1.
    QStringList patterns(4, PatternList::zero());
    patterns[0] = "0000000000000001";
    patterns[1] = "0000000000000010";
    patterns[2] = "0000000000000100";
    patterns[3] = labelChord(0);
    QStringList names(4, "\t\t\t");
    names[3] = "\t\t" + name + "\t" + shiftName;
    auto w = activeWindow(tableText(patterns, names));
    w->TextArea1()->setPlainText(before);
    w->TextArea1()->moveCursor(QTextCursor::End);

    click(w->pix(0));
    click(w->pix(1));
    if (shift)
        click(w->kshift());
    click(w->ktest());

    QCOMPARE(w->TextArea1()->toPlainText(), after);
    QCOMPARE(w->TextArea1()->textCursor().position(), cursor);
    QVERIFY(w->TextArea1()->hasFocus());
    QVERIFY(!w->kshift()->lit);
}

void TestDefineSetTest::specialNamesPostTheirKeys_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << "Enter" << Qt::Key_Return;
    QTest::newRow("Del") << "Del" << Qt::Key_Backspace;
    QTest::newRow("Tab") << "Tab" << Qt::Key_Tab;
    QTest::newRow("Space") << "Space" << Qt::Key_Space;
    QTest::newRow("Up") << "Up" << Qt::Key_Up;
    QTest::newRow("Down") << "Down" << Qt::Key_Down;
    QTest::newRow("Left") << "Left" << Qt::Key_Left;
    QTest::newRow("Right") << "Right" << Qt::Key_Right;
    QTest::newRow("Esc") << "Esc" << Qt::Key_Escape;
    QTest::newRow("Crtl, as older tables spell it") << "Crtl" << Qt::Key_Control;
    QTest::newRow("AltL") << "AltL" << Qt::Key_Alt;
    QTest::newRow("Ctrl") << "Ctrl" << Qt::Key_Control;
    QTest::newRow("Alt") << "Alt" << Qt::Key_Alt;
#ifdef Q_OS_MACOS
    QTest::newRow("Cmd") << "Cmd" << Qt::Key_Control;
#else
    QTest::newRow("Cmd") << "Cmd" << Qt::Key_Meta;
#endif
    QTest::newRow("F1") << "F1" << Qt::Key_F1;
    QTest::newRow("F5") << "F5" << Qt::Key_F5;
    QTest::newRow("F10") << "F10" << Qt::Key_F10;
    QTest::newRow("F12") << "F12" << Qt::Key_F12;
    QTest::newRow("letter case matters: ENTER is the letter E") << "ENTER" << Qt::Key_E;
}

void TestDefineSetTest::specialNamesPostTheirKeys() {
    QFETCH(QString, name);
    QFETCH(Qt::Key, key);
    auto w = activeWindow(tableText({keyChord(5)}, {"\t\t" + name + "\t"}));
    RecordingSink sink;
    KeySink* previous = setDefaultKeySink(&sink);
    click(w->pix(5));
    click(w->ktest());
    setDefaultKeySink(previous);
    QCOMPARE(sink.presses, QList<Qt::Key>{key});
}

void TestDefineSetTest::shiftIsOneShot() {
    // Slot 0 (key 0): row 1 "Shift"; slot 1 (key 1): row 0 "A".
    auto w = activeWindow(tableText({keyChord(0), keyChord(1)}, {"\t\tShift\t", "\t\t\tA"}));
    click(w->pix(0));
    click(w->ktest());
    QVERIFY(w->kshift()->lit);
    QCOMPARE(w->TextArea1()->toPlainText(), QString());

    click(w->pix(0));
    click(w->pix(1));
    click(w->ktest());
    QCOMPARE(w->TextArea1()->toPlainText(), QString("A"));
    QVERIFY(!w->kshift()->lit);

    // A chord that no slot has still uses Shift up.
    click(w->kshift());
    click(w->pix(2));
    click(w->ktest());
    QVERIFY(!w->kshift()->lit);
    QCOMPARE(w->TextArea1()->toPlainText(), QString("A"));
}

void TestDefineSetTest::shiftAndNumNames() {
    // Row 0 of key 0 is "Shift" too: a Shift Test then ends with Shift lit.
    auto w = activeWindow(tableText({keyChord(0), keyChord(1)}, {"\t\tShift\tShift", "\t\tNum\t"}));
    click(w->pix(0));
    click(w->kshift());
    click(w->ktest());
    QVERIFY(w->kshift()->lit);

    click(w->kshift());
    click(w->pix(0));
    click(w->pix(1));
    QVERIFY(!w->knum()->lit);
    click(w->ktest());
    QVERIFY(w->knum()->lit);
    QVERIFY(w->knum()->isVisible());
    click(w->ktest());
    QVERIFY(!w->knum()->lit);
    QCOMPARE(w->TextArea1()->toPlainText(), QString());
}

void TestDefineSetTest::testWithShiftRestoresTheLayer() {
    auto w = activeWindow(tableText({keyChord(0)}, {"e\tE\t3\te0"}));
    QCOMPARE(w->pix(0)->shownCaption(), QString("e"));
    click(w->kshift());
    QCOMPARE(w->pix(0)->shownCaption(), QString("E"));
    click(w->ktest());
    QCOMPARE(w->pix(0)->shownCaption(), QString("e"));

    click(w->knum());
    click(w->kshift());
    QCOMPARE(w->pix(0)->shownCaption(), QString("E"));
    click(w->ktest());
    QCOMPARE(w->pix(0)->shownCaption(), QString("3"));
}

void TestDefineSetTest::defineNeedsASelection() {
    auto w = activeWindow(QString());
    QStringList messages = answerMessageBoxes([&] { click(w->rbmode(1)); });
    QCOMPARE(messages, QStringList{" Select key to modify first"});
    QVERIFY(w->rbmode(1)->isChecked());
    QVERIFY(w->kset()->isHidden());
    QVERIFY(w->kedit()->isHidden());

    clickCell(w->lb1(1), 0, 2);
    QCOMPARE(w->selected(), 10);
    // A click on the chosen button enters Define mode now.
    messages = answerMessageBoxes([&] { click(w->rbmode(1)); });
    QVERIFY(messages.isEmpty());
    QVERIFY(!w->kset()->isHidden());
    QVERIFY(w->kset()->isEnabled());
    QVERIFY(!w->kedit()->isHidden());

    click(w->rbmode(0));
    QVERIFY(w->kset()->isHidden());
    QVERIFY(w->kedit()->isHidden());
}

void TestDefineSetTest::setStoresTheChord() {
    // Slot 5 is named "q" in row 3; key 3 holds no slot yet.
    QStringList names(6, "\t\t\t");
    names[5] = "q\tQ\t\t";
    auto w = activeWindow(tableText({}, names));
    clickCell(w->lb1(0), 1, 5);
    QVERIFY(w->lb1(0)->selected == 5);
    click(w->rbmode(1));
    click(w->pix(3));
    QCOMPARE(w->pix(3)->shownCaption(), QString());
    click(w->kset());

    QCOMPARE(w->pattern().at(5), keyChord(3));
    QCOMPARE(w->windowTitle(), keyChord(3));
    QCOMPARE(w->pix2(16 * 5 + 3)->fill(), 0x000000);
    QCOMPARE(w->pix2(16 * 5 + 2)->fill(), 0xFFFFFF);
    QCOMPARE(w->lb1(0)->selected, -1);
    QCOMPARE(w->selected(), 5);
    QCOMPARE(w->pix(3)->shownCaption(), QString("q"));
    QCOMPARE(w->pix(3)->caption.value(1), QString("Q"));
}

void TestDefineSetTest::setGrowsAnEmptyTable() {
    auto w = activeWindow(QString());
    w->tableModel()->setTable(ChordTable{});
    clickCell(w->lb1(2), 0, 1);
    QCOMPARE(w->selected(), 17);
    click(w->rbmode(1));
    click(w->pix(15));
    click(w->kset());
    QCOMPARE(w->pattern().size(), 18);
    QCOMPARE(w->pattern().at(17), keyChord(15));
    QCOMPARE(w->pattern().at(16), PatternList::zero());
}

void TestDefineSetTest::editMakesCellsEditableAndRefreshesCaptions() {
    auto w = activeWindow(tableText({keyChord(6)}, {"old\t\t\t"}));
    QCOMPARE(w->pix(6)->shownCaption(), QString("old"));
    clickCell(w->lb1(0), 3, 0);
    click(w->rbmode(1));
    click(w->kedit());
    QVERIFY(w->kedit()->lit);
    for (int list = 0; list < 4; ++list)
        for (int c = 0; c < 8; ++c)
            QVERIFY(w->lb1(list)->columnEditable(c));

    cblistbox* lb = w->lb1(0);
    lb->edit(lb->model()->index(3, 0));
    auto* editor = lb->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "new");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(w->slotName(0, 3), QString("new"));
    QCOMPARE(w->pix(6)->shownCaption(), QString("new"));

    click(w->kedit());
    QVERIFY(!w->kedit()->lit);
    QVERIFY(!w->lb1(2)->columnEditable(4));
}

void TestDefineSetTest::spaceKeyAppendsAtTheEnd() {
    auto w = activeWindow(QString());
    w->TextArea1()->setPlainText("ab\ncd");
    QTextCursor c = w->TextArea1()->textCursor();
    c.setPosition(1);
    w->TextArea1()->setTextCursor(c);
    click(w->cbkey2());
    QCOMPARE(w->TextArea1()->toPlainText(), QString("ab\ncd "));
    click(w->cbkey2());
    QCOMPARE(w->TextArea1()->toPlainText(), QString("ab\ncd  "));
    QVERIFY(!w->cbkey2()->lit);
}

void TestDefineSetTest::copyAndClear() {
    auto w = activeWindow(QString());
    w->TextArea1()->setPlainText("chord\ntext");
    click(w->kcopy());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("chord\ntext"));
    click(w->kclear());
    QCOMPARE(w->TextArea1()->toPlainText(), QString());
    click(w->kcopy());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

CHORDMAP_TEST_MAIN(TestDefineSetTest)
#include "tst_definesettest.moc"
