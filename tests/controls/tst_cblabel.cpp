// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixture.h"
#include "support/testmain.h"

#include "controls/cblabel.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

using chordmap::cblabel;
using chordmap::testing::PaintCounter;

using LabelOp = std::function<void(cblabel&)>;
// Lets the table of captions() carry lambdas, singly and in lists, as its cells. It has to stand
// outside any namespace.
Q_DECLARE_METATYPE(LabelOp)

namespace {

// Fills its whole area before its children paint, so red inside a child's area means that the
// child left its background undrawn.
class RedWidget : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::red); }
};

// A label in a window, as the window holds its chord labels.
struct Shown {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    cblabel* label = new cblabel(window.get());

    // The label is left unopened on purpose: Open() copies the current text into the slots, so
    // each test sets its text first. The label covers x 20 to 59 and y 20 to 39 of the window.
    Shown() {
        window->resize(100, 60);
        label->setGeometry(20, 20, 40, 20);
    }

    // Shown, exposed and active, so that no repaint of the window's own is
    // still to come.
    bool show() {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowExposed(window.get()) &&
               QTest::qWaitForWindowActive(window.get());
    }
};

} // namespace

// The tests cover two things that can drift apart: the text on screen and the four caption slots
// behind it. Setting the text directly changes only the screen, while setcaption() and
// selcaption() work through the slots.
class tst_cblabel : public QObject {
    Q_OBJECT

private slots:
    void openCopiesTextIntoFourSlots();
    void captions_data();
    void captions();
    void beforeOpenNothingHappens();
    void paintsBlackCentredTextOnItsOwnBackground();
    void accessibleAsLabel();
};

void tst_cblabel::openCopiesTextIntoFourSlots() {
    cblabel label;
    label.setText("z");
    // Filled inside the handler, so it shows that the slots already hold the text when open1 is
    // raised.
    QStringList slotsAtOpen1;
    int opened = 0;
    connect(&label, &cblabel::open1, [&](cblabel* l) {
        QVERIFY(l == &label);
        slotsAtOpen1 = l->caparray;
        ++opened;
    });
    label.Open();
    QCOMPARE(opened, 1);
    QCOMPARE(slotsAtOpen1, QStringList(4, "z"));
    QCOMPARE(label.caparray, QStringList(4, "z"));
    QCOMPARE(label.capnum, 0);
    QCOMPARE(label.text(), QString("z"));
}

// Each row starts from a label laid out with "z", opened and shown, runs
// `prepare`, then `steps` one by one, counting the paints that each step
// causes, and checks what the label shows and holds.
void tst_cblabel::captions_data() {
    QTest::addColumn<LabelOp>("prepare");
    QTest::addColumn<QList<LabelOp>>("steps");
    // One count for each step, so this list must be as long as steps.
    QTest::addColumn<QList<int>>("paints"); // per step
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("capnum");
    QTest::addColumn<QStringList>("captionSlots");

    const LabelOp none = [](cblabel&) {};
    // Bypasses the slots: the screen shows "7" while slot 0 still holds "z".
    const LabelOp showSeven = [](cblabel& l) { l.setText("7"); };
    // Index and text are captured by value, because the steps run in captions(), after this
    // function has returned.
    auto setcaption = [](int i, const QString& s) {
        return LabelOp([i, s](cblabel& l) { l.setcaption(i, s); });
    };
    auto selcaption = [](int i) { return LabelOp([i](cblabel& l) { l.selcaption(i); }); };
    const QStringList zs(4, "z");

    // The slot changes but the text doesn't, so nothing is repainted. A cbkey, by contrast,
    // repaints on any change of slot.
    QTest::newRow("selcaption(2) right after opening")
        << none << QList{selcaption(2)} << QList{0} << "z" << 2 << zs;
    QTest::newRow("setcaption of a hidden slot") << none << QList{setcaption(1, "B")} << QList{0}
                                                 << "z" << 0 << QStringList{"z", "B", "z", "z"};
    QTest::newRow("hidden slot, then selcaption")
        << none << QList{setcaption(1, "B"), selcaption(1)} << QList{0, 1} << "B" << 1
        << QStringList{"z", "B", "z", "z"};
    QTest::newRow("setcaption of the shown slot") << none << QList{setcaption(0, "A")} << QList{1}
                                                  << "A" << 0 << QStringList{"A", "z", "z", "z"};
    QTest::newRow("letter case counts")
        << none << QList{setcaption(0, "a"), setcaption(0, "A")} << QList{1, 1} << "A" << 0
        << QStringList{"A", "z", "z", "z"};
    QTest::newRow("direct text stays until selcaption")
        << showSeven << QList{setcaption(1, "B")} << QList{0} << "7" << 0
        << QStringList{"z", "B", "z", "z"};
    // Choosing the slot already chosen is not skipped: the slot's text is written to the label
    // again, which replaces the "7".
    QTest::newRow("selcaption of the current slot restores it")
        << showSeven << QList{selcaption(0)} << QList{1} << "z" << 0 << zs;
    // The new text is compared with the slot, not with the screen. Slot 0 already holds "z", so
    // the call does nothing and "7" stays.
    QTest::newRow("setcaption with the slot's own text")
        << showSeven << QList{setcaption(0, "z")} << QList{0} << "7" << 0 << zs;
    QTest::newRow("selcaption with the text already on screen")
        << none << QList{setcaption(3, "z"), selcaption(3), selcaption(3)} << QList{0, 0, 0} << "z"
        << 3 << zs;
    QTest::newRow("back to a layer shown before")
        << none << QList{setcaption(1, "B"), selcaption(1), selcaption(0)} << QList{0, 1, 1} << "z"
        << 0 << QStringList{"z", "B", "z", "z"};
    QTest::newRow("empty caption") << none << QList{setcaption(0, "")} << QList{1} << "" << 0
                                   << QStringList{"", "z", "z", "z"};
    // Valid slots are 0 to 3; an index outside them changes neither the slots, the choice nor the
    // text.
    QTest::newRow("slot 4 ignored")
        << none << QList{setcaption(4, "x"), selcaption(4)} << QList{0, 0} << "z" << 0 << zs;
    QTest::newRow("slot -1 ignored")
        << showSeven << QList{setcaption(-1, "x"), selcaption(-1)} << QList{0, 0} << "7" << 0 << zs;
}

void tst_cblabel::captions() {
    QFETCH(LabelOp, prepare);
    QFETCH(QList<LabelOp>, steps);
    QFETCH(QList<int>, paints);
    QFETCH(QString, text);
    QFETCH(int, capnum);
    QFETCH(QStringList, captionSlots);

    Shown shown;
    cblabel& label = *shown.label;
    label.setText("z");
    label.Open();
    QVERIFY(shown.show());
    prepare(label);
    // The counter starts after prepare, since the rows that set "7" directly expect their first
    // step to be charged only for its own paints.
    PaintCounter counter(&label);
    QList<int> painted;
    for (const LabelOp& step : steps) {
        step(label);
        // Flushed after each step, because Qt would merge the pending updates of several steps
        // into one paint.
        painted << counter.flush();
    }
    QCOMPARE(painted, paints);
    QCOMPARE(label.text(), text);
    QCOMPARE(label.capnum, capnum);
    QCOMPARE(label.caparray, captionSlots);
}

// Without slots, even index 0 is out of range, so both calls leave the text and capnum alone.
void tst_cblabel::beforeOpenNothingHappens() {
    Shown shown;
    cblabel& label = *shown.label;
    label.setText("3");
    QVERIFY(shown.show());
    PaintCounter counter(&label);
    label.setcaption(0, "A");
    label.selcaption(0);
    label.selcaption(2);
    QCOMPARE(counter.flush(), 0);
    QVERIFY(label.caparray.isEmpty());
    QCOMPARE(label.text(), QString("3"));
    QCOMPARE(label.capnum, 0);
}

void tst_cblabel::paintsBlackCentredTextOnItsOwnBackground() {
    // A container painted red, so that a transparent label would show red.
    RedWidget container;
    container.resize(100, 60);
    auto* label = new cblabel(&container);
    label->setGeometry(20, 20, 40, 20);
    label->setText("W");
    label->Open();
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));

    const QImage img = container.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb window = QApplication::palette().color(QPalette::Window).rgb() & 0xFFFFFF;
    // These two points lie one pixel in from opposite corners of the label, clear of the letter.
    // The red point outside the label proves that the container really painted.
    QCOMPARE(img.pixel(21, 21) & 0xFFFFFF, window);
    QCOMPARE(img.pixel(58, 38) & 0xFFFFFF, window);
    QCOMPARE(img.pixel(10, 10) & 0xFFFFFF, 0xFF0000u);

    int left = 100, right = -1, black = 0;
    for (int y = 20; y < 40; ++y)
        for (int x = 20; x < 60; ++x) {
            const QRgb c = img.pixel(x, y) & 0xFFFFFF;
            // Pure red has a gray value of 87 and would count as ink, so a background showing
            // through would also spoil the centring check.
            if (qGray(c) < 128) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
            // Counts exact black only; smoothed edge pixels widen the ink's extent above but don't
            // prove the text colour.
            black += c == 0x000000;
        }
    QVERIFY(black > 0);
    // The label's middle is at 20 + 40 / 2 = 40. Ink from 33 to 46, for example, gives 80 / 2 =
    // 40, and two pixels either way are allowed for the letter's own side margins.
    QVERIFY2(qAbs((left + right + 1) / 2 - 40) <= 2,
             qPrintable(QStringLiteral("ink %1..%2").arg(left).arg(right)));
    QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
}

void tst_cblabel::accessibleAsLabel() {
    cblabel label;
    label.setText("z");
    label.Open();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), QString("z"));
    label.setcaption(0, "Tab");
    // The interface fetched before the change gives the new text, so the name is read from the
    // label when asked for.
    QCOMPARE(iface->text(QAccessible::Name), QString("Tab"));
}

CHORDMAP_TEST_MAIN(tst_cblabel)
#include "tst_cblabel.moc"
