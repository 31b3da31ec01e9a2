// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it opens: controls, layout, anchoring, arrays, menus
// and shutdown.
#include "support/fixture.h"
#include "support/testmain.h"

#include "app/app.h"
#include "app/menubar1.h"
#include "controls/cbkey.h"
#include "controls/cblabel.h"
#include "controls/cblistbox.h"
#include "pad/gridsquare.h"
#include "window/main.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBlock>

using namespace chordmap;
using chordmap::testing::answerMessageBoxes;
using chordmap::testing::inContent;
using chordmap::testing::makeWindow;

namespace {

QWidget* controlByName(chordmap::main& w, const QString& name) {
    if (name == "TabPanel1")
        return w.TabPanel1();
    if (name == "GroupBox1")
        return w.GroupBox1();
    if (name == "rbmode(0)")
        return w.rbmode(0);
    if (name == "rbmode(1)")
        return w.rbmode(1);
    if (name == "kset")
        return w.kset();
    if (name == "ktest")
        return w.ktest();
    if (name == "kedit")
        return w.kedit();
    if (name == "kshift")
        return w.kshift();
    if (name == "cbkey2")
        return w.cbkey2();
    if (name == "TextArea2")
        return w.TextArea2();
    if (name == "pix(0)")
        return w.pix(0);
    if (name == "knum")
        return w.knum();
    if (name == "l1(0)")
        return w.l1(0);
    if (name == "TextArea3")
        return w.TextArea3();
    if (name == "TextArea1")
        return w.TextArea1();
    if (name.startsWith("lb1("))
        return w.lb1(name.mid(4, 1).toInt());
    if (name == "kcopy")
        return w.kcopy();
    if (name == "kclear")
        return w.kclear();
    return nullptr;
}

QString controlText(QWidget* c) {
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(c))
        return g->title();
    if (auto* l = qobject_cast<cblabel*>(c))
        return l->text();
    if (auto* k = qobject_cast<cbkey*>(c))
        return k->shownCaption();
    if (auto* t = qobject_cast<QPlainTextEdit*>(c))
        return t->toPlainText().left(20);
    return QString();
}

} // namespace

class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void contentAreaAndSettings();
    void longTexts();
    void anchoringOnResize();
    void arraysByIndex();
    void factoryGivesElementZerosSettings();
    void menuTreeAndBinding();
    void exitStatus_data();
    void exitStatus();
    void openingSequenceState();
};

void TestWindow::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("page"); // tab page that shows the control, -1 for the window
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");

    // The window as it stands once open: initlb1 has laid out the lists and
    // shown knum; the empty default table has emptied the chord labels.
    QTest::newRow("TabPanel1") << "TabPanel1" << -1 << QRect(14, 2, 280, 509) << "" << true << true;
    QTest::newRow("GroupBox1") << "GroupBox1" << 0 << QRect(24, 377, 253, 100)
                               << "Normal/Patter Define" << true << true;
    QTest::newRow("rbmode(0)") << "rbmode(0)" << 0 << QRect(38, 404, 81, 20) << "Normal" << true
                               << true;
    QTest::newRow("rbmode(1)") << "rbmode(1)" << 0 << QRect(38, 436, 64, 20) << "Define" << true
                               << true;
    QTest::newRow("kset") << "kset" << 0 << QRect(140, 436, 50, 24) << "Set" << false << false;
    QTest::newRow("ktest") << "ktest" << 0 << QRect(140, 402, 60, 22) << "Test" << true << true;
    QTest::newRow("kedit") << "kedit" << 0 << QRect(202, 430, 63, 30) << "Edit" << false << true;
    QTest::newRow("kshift") << "kshift" << 0 << QRect(40, 308, 62, 57) << "Shift" << true << true;
    QTest::newRow("cbkey2") << "cbkey2" << 0 << QRect(202, 308, 62, 57) << "space" << true << true;
    QTest::newRow("TextArea2") << "TextArea2" << 2 << QRect(20, 39, 265, 456)
                               << "To define/modify a k" << true << true;
    QTest::newRow("pix(0)") << "pix(0)" << 0 << QRect(40, 45, 45, 45) << "" << true << true;
    QTest::newRow("knum") << "knum" << 0 << QRect(123, 308, 62, 57) << "Num" << true << true;
    QTest::newRow("l1(0)") << "l1(0)" << 0 << QRect(85, 57, 20, 20) << "" << true << true;
    QTest::newRow("TextArea3") << "TextArea3" << 1 << QRect(23, 41, 69, 441)
                               << "Tab\nEnter\nSpace\nDel\n"
                               << true << true;
    QTest::newRow("TextArea1") << "TextArea1" << -1 << QRect(659, -1, 345, 461) << "" << true
                               << true;
    QTest::newRow("lb1(0)") << "lb1(0)" << -1 << QRect(314, 15, 320, 70) << "" << true << true;
    QTest::newRow("lb1(1)") << "lb1(1)" << -1 << QRect(314, 135, 320, 70) << "" << true << true;
    QTest::newRow("lb1(2)") << "lb1(2)" << -1 << QRect(314, 255, 320, 70) << "" << true << true;
    QTest::newRow("lb1(3)") << "lb1(3)" << -1 << QRect(314, 375, 320, 70) << "" << true << true;
    QTest::newRow("lb1(4) hidden, two pixels right")
        << "lb1(4)" << -1 << QRect(316, 375, 320, 40) << "" << false << true;
    QTest::newRow("lb1(5) hidden")
        << "lb1(5)" << -1 << QRect(314, 455, 320, 40) << "" << false << true;
    QTest::newRow("kcopy") << "kcopy" << -1 << QRect(674, 473, 185, 38) << "Copy to Clipboard"
                           << true << true;
    QTest::newRow("kclear") << "kclear" << -1 << QRect(899, 473, 77, 38) << "Clear" << true << true;
}

void TestWindow::layout() {
    QFETCH(QString, name);
    QFETCH(int, page);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);

    auto w = makeWindow();
    if (page >= 0) {
        w->TabPanel1()->setCurrentIndex(page);
        QCoreApplication::processEvents();
    }
    QWidget* c = controlByName(*w, name);
    QVERIFY(c);
    QCOMPARE(inContent(*w, c), geometry);
    QCOMPARE(controlText(c), text);
    QCOMPARE(!c->isHidden(), shown);
    QCOMPARE(c->isEnabled(), enabled);
}

void TestWindow::contentAreaAndSettings() {
    auto w = makeWindow();
    QCOMPARE(w->content()->size(), QSize(1016, 531));
    QCOMPARE(w->windowTitle(), QString("Untitled"));
    QCOMPARE(w->minimumSize(), QSize(64, 64));
    QCOMPARE(w->maximumSize(), QSize(32000, 32000));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(w->TabPanel1()->count(), 3);
    QCOMPARE(w->TabPanel1()->tabText(0), QString("Keyboard"));
    QCOMPARE(w->TabPanel1()->tabText(1), QString("Keys"));
    QCOMPARE(w->TabPanel1()->tabText(2), QString("Help"));
    QCOMPARE(w->TabPanel1()->currentIndex(), 0);
    QVERIFY(w->rbmode(0)->isChecked());
    QVERIFY(!w->rbmode(1)->isChecked());
    QCOMPARE(w->rbmode(1)->toolTip(), QString("Define key paterns"));
    QCOMPARE(w->lb1(0)->toolTip(), QString("Select character to edit"));
    // Clicking the buttons and keys leaves the keyboard focus where it was.
    for (QWidget* b : {static_cast<QWidget*>(w->ktest()), static_cast<QWidget*>(w->kcopy()),
                       static_cast<QWidget*>(w->kclear()), static_cast<QWidget*>(w->kset())})
        QVERIFY(!(b->focusPolicy() & Qt::ClickFocus));
    // Tab reaches a key, a click does not take the focus from the test area.
    QCOMPARE(w->pix(0)->focusPolicy(), Qt::TabFocus);
    QCOMPARE(w->kshift()->litcolor, 0x80FF80);
    QCOMPARE(w->kshift()->offcolor, 0xFFFFFF);
    QCOMPARE(w->kshift()->textsize, 0);
    QCOMPARE(w->TextArea1()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!w->TextArea1()->isReadOnly());
}

void TestWindow::longTexts() {
    auto w = makeWindow();
    // What the Help page tells the user, word for word, typing slips included.
    const QStringList expectedHelp = {
        "To define/modify a key pattern, first select it by clicking on the character you wish "
        "to edit to the right of this panel.",
        "Then select the Define radio button, edit the patern and click on set to save it. You "
        "can then click on another character and define/edit its pattern.",
        "Once finished save the paterns to file, you can load them again next time. ",
        "If you enter a pattern then depress the Test Button the program will search for the "
        "pattern and if found enter it on the far right panel",
    };
    QPlainTextEdit* help = w->TextArea2();
    QCOMPARE(help->toPlainText().split("\n\n"), expectedHelp);
    QVERIFY(!help->toPlainText().endsWith('\n'));

    // On the Help page the text is on screen from its first words.
    w->TabPanel1()->setCurrentIndex(2);
    QVERIFY(help->isVisible());
    QCOMPARE(help->cursorForPosition(QPoint(4, 4)).block().text(), expectedHelp.first());
    const QImage shot = help->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int dark = 0;
    for (int y = 0; y < shot.height() / 4; ++y)
        for (int x = 0; x < shot.width(); ++x)
            dark += qGray(shot.pixel(x, y)) < 128;
    QVERIFY2(dark > 50, qPrintable(QString::number(dark)));

    const QStringList names = w->TextArea3()->toPlainText().split('\n');
    QCOMPARE(names.size(), 26);
    QCOMPARE(names.first(), QString("Tab"));
    QCOMPARE(names.last(), QString("F12"));
    QVERIFY(names.contains("Ctrl") && names.contains("Alt") && names.contains("Cmd"));
}

void TestWindow::anchoringOnResize() {
    auto w = makeWindow();
    const QRect kcopyBefore = inContent(*w, w->kcopy());
    const QRect listBefore = inContent(*w, w->lb1(2));
    w->resize(w->size() + QSize(100, 50));
    QTRY_COMPARE(w->content()->size(), QSize(1116, 581));
    QCOMPARE(inContent(*w, w->TabPanel1()), QRect(14, 2, 280, 559));
    QCOMPARE(inContent(*w, w->TextArea1()), QRect(659, -1, 445, 511));
    QCOMPARE(inContent(*w, w->kcopy()), kcopyBefore);
    QCOMPARE(inContent(*w, w->lb1(2)), listBefore);
    QCOMPARE(inContent(*w, w->kshift()), QRect(40, 308, 62, 57));

    w->resize(w->size() - QSize(300, 200));
    QTRY_COMPARE(w->content()->size(), QSize(816, 381));
    QCOMPARE(inContent(*w, w->TabPanel1()), QRect(14, 2, 280, 359));
    QCOMPARE(inContent(*w, w->TextArea1()), QRect(659, -1, 145, 311));
}

void TestWindow::arraysByIndex() {
    auto w = makeWindow();
    QCOMPARE(w->rbmodeArray().count(), 2);
    QCOMPARE(w->lb1Array().count(), 6);
    QCOMPARE(w->pixArray().count(), 16);
    QCOMPARE(w->l1Array().count(), 33);
    QCOMPARE(w->pix2Array().count(), 512);
    QVERIFY(!w->rbmode(2));
    QVERIFY(!w->pix(16));
    QVERIFY(!w->pix(-1));
    QVERIFY(!w->l1(33));
    QVERIFY(!w->lb1(6));
    QVERIFY(!w->pix2(512));
    QCOMPARE(w->pixArray().indexOf(w->pix(7)), 7);
    QCOMPARE(w->lb1Array().indexOf(w->lb1(3)), 3);
}

void TestWindow::factoryGivesElementZerosSettings() {
    auto w = makeWindow();

    cbkey* key = w->newpix();
    QVERIFY(key);
    QCOMPARE(w->pix(16), key);
    QCOMPARE(inContent(*w, key), QRect(40, 45, 45, 45));
    QCOMPARE(key->litcolor, w->pix(0)->litcolor);
    QCOMPARE(key->offcolor, w->pix(0)->offcolor);
    QCOMPARE(key->textsize, 0);
    QCOMPARE(key->caption.size(), 6); // its opening step ran
    QVERIFY(!key->isHidden());
    // Same wiring as the pad keys: a click toggles it and titles the window.
    key->raise();
    QTest::mouseClick(key, Qt::LeftButton);
    QVERIFY(key->lit);
    QCOMPARE(w->windowTitle(), QString("0000000000000000")); // only keys 0..15 form the chord

    cblabel* label = w->newl1();
    QCOMPARE(w->l1(33), label);
    QCOMPARE(label->text(), QString("z"));
    QCOMPARE(label->caparray, QStringList({"z", "z", "z", "z"}));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(inContent(*w, label), QRect(85, 60, 20, 20));

    GridSquare* square = w->newpix2();
    QCOMPARE(w->pix2(512), square);
    QCOMPARE(square->geometry(), QRect(318, 60, 6, 6));
    QCOMPARE(square->fill(), 0xFFFFFF);
    QCOMPARE(square->borderColor(), 0x000000);
    QCOMPARE(square->borderWidth(), 1);
}

void TestWindow::menuTreeAndBinding() {
    auto w = makeWindow();
    auto* app = qobject_cast<App*>(qApp);
    QVERIFY(app);
    MenuBar1* bar = MenuBar1::instance();
    QCOMPARE(static_cast<QMenuBar*>(bar), w->menuBar());
    QCOMPARE(app->menubar(), bar);

    const QList<QAction*> top = bar->actions();
    QCOMPARE(top.size(), 2);
    QCOMPARE(top[0]->text(), QString("&File"));
    QCOMPARE(top[1]->text(), QString("&Edit"));
    const QList<QAction*> items = bar->FileMenu->actions();
    QStringList texts;
    for (QAction* a : items) {
        texts << a->text();
        QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    }
    QCOMPARE(texts, QStringList({"&Quit", "Load", "Save", "Save Default"}));
    QCOMPARE(bar->FileQuit->shortcut(), QKeySequence(QKeySequence::Quit));
    QCOMPARE(bar->FileQuit->menuRole(), QAction::QuitRole);
    for (const char* name : {"FileQuit", "Fileload", "FileSave", "FileSaveDefault"})
        QVERIFY(bar->item(QString::fromLatin1(name)));
    QVERIFY(!bar->item("Nothing"));
    QVERIFY(bar->FileSave->shortcut().isEmpty());

    // The Edit menu after it. The table read at start can be undone;
    // nothing can be redone yet.
    QStringList editTexts;
    for (QAction* a : bar->EditMenu->actions()) {
        if (!a->isSeparator())
            editTexts << a->text();
    }
    QCOMPARE(editTexts, QStringList({"&Undo Start-up table", "&Redo", "&Copy slot", "Cu&t",
                                     "&Paste slot", "&Swap with…", "Su&ggest chord"}));
    QVERIFY(bar->EditUndo->isEnabled());
    QVERIFY(!bar->EditRedo->isEnabled());
    QCOMPARE(bar->EditUndo->shortcut(), QKeySequence("Ctrl+Z"));
    QCOMPARE(bar->EditRedo->shortcuts(),
             QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    QCOMPARE(bar->EditCopy->shortcut(), QKeySequence("Ctrl+C"));
    QCOMPARE(bar->EditCut->shortcut(), QKeySequence("Ctrl+X"));
    QCOMPARE(bar->EditPaste->shortcut(), QKeySequence("Ctrl+V"));
    for (const char* name : {"EditMenu", "EditUndo", "EditRedo", "EditCopy", "EditCut", "EditPaste",
                             "EditSwap", "EditSuggest"}) {
        QAction* a = bar->item(QString::fromLatin1(name));
        QVERIFY2(a, name);
        if (a != bar->EditMenu->menuAction())
            QVERIFY2(!a->toolTip().isEmpty(), name);
    }
}

void TestWindow::exitStatus_data() {
    QTest::addColumn<bool>("viaQuit");
    QTest::newRow("closing the window") << false;
    QTest::newRow("choosing Quit") << true;
}

void TestWindow::exitStatus() {
    QFETCH(bool, viaQuit);
    auto w = makeWindow();
    // An unsaved edit: nothing is asked on the way out.
    w->setSlotName(0, 3, "edited");
    if (viaQuit)
        QTimer::singleShot(0, MenuBar1::instance()->FileQuit, &QAction::trigger);
    else
        QTimer::singleShot(0, w.get(), &QWidget::close);
    // A question on the way out would be answered here and fail the test.
    const QStringList asked = answerMessageBoxes([] { QCOMPARE(QCoreApplication::exec(), 0); });
    QCOMPARE(asked, QStringList());
}

void TestWindow::openingSequenceState() {
    auto w = makeWindow();
    QCOMPARE(w->hpix, 4);
    QCOMPARE(w->wpix, 4);
    QCOMPARE(w->selected(), -1);
    QCOMPARE(w->maxchar, 31);
    QCOMPARE(w->rowspace, 120);
    QCOMPARE(w->keytable().size(), 68);
    QCOMPARE(w->pattern().size(), 32); // the empty default table
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w->lb1(i)->rowCount(), 4);
    QCOMPARE(w->lb1(4)->rowCount(), 2);
    QCOMPARE(w->lb1(0)->columnCount(), 8);
}

CHORDMAP_TEST_MAIN(TestWindow)
#include "tst_window.moc"
