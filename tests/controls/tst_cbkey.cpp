// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixture.h"
#include "support/testmain.h"

#include "controls/cbkey.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <functional>
#include <memory>

using chordmap::cbkey;
using chordmap::testing::PaintCounter;

using KeyOp = std::function<void(cbkey&)>;
// Data tables store their cells by meta type, and this declaration lets the rows below carry
// lambdas as cells. The macro has to stand outside any namespace, so the alias it names sits above
// the anonymous namespace too.
Q_DECLARE_METATYPE(KeyOp)

namespace {

// The pixel tests derive their probe points from this size, and some expected numbers rest on it:
// a height of 30 gives the text size 17 and, at text size 12, the baseline 18. A change here means
// working those out again.
constexpr int kW = 63;
constexpr int kH = 30;

// Counts the context menu events that reach a widget.
class ContextCounter : public QObject {
public:
    int count = 0;
    // Counts without consuming: the base class returns false, so the event goes on to the watched
    // widget. Installed on a key's parent, a count above zero means that the key let the event
    // through.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ContextMenu)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// A key as the window lays its keys out, open, inside a container that
// leaves room around it.
struct Fixture {
    // The container owns the key as its child widget and deletes it, so the key stays a plain
    // pointer. The container must be declared first, because the key's initialiser reads it.
    std::unique_ptr<QWidget> container = std::make_unique<QWidget>();
    cbkey* key = new cbkey(container.get());
    // The signals in the order they came, each with the state the key had at that moment. One list
    // comparison thus checks order, count and state together.
    QStringList log;

    // The handlers are connected after Open(), so the log starts empty. They capture this, so a
    // Fixture has to stay where it was built. A QVERIFY that fails inside a handler leaves only
    // the handler, and that signal is then missing from the log as well.
    explicit Fixture(int w = kW, int h = kH) {
        container->resize(200, 120);
        key->setGeometry(20, 20, w, h);
        key->litcolor = 0x80FF80;
        key->offcolor = 0xFFFFFF;
        // Zero selects the application's font size instead of a fresh key's 12, so tests that need
        // a known size set their own.
        key->textsize = 0;
        key->Open();
        QObject::connect(key, &cbkey::action, [this](cbkey* k) {
            QVERIFY(k == key);
            log << QStringLiteral("action kdown=%1").arg(k->kdown);
        });
        QObject::connect(key, &cbkey::mouseup1, [this](cbkey* k, int x, int y) {
            QVERIFY(k == key);
            log << QStringLiteral("mouseup1 %1,%2").arg(x).arg(y);
        });
        QObject::connect(key, &cbkey::mousedown1, [this](cbkey* k) {
            QVERIFY(k == key);
            log << QStringLiteral("mousedown1 kdown=%1").arg(k->kdown);
        });
        QObject::connect(key, &cbkey::rightclick, [this](cbkey* k) {
            QVERIFY(k == key);
            log << QStringLiteral("rightclick");
        });
        QObject::connect(key, &cbkey::litchange, [this](cbkey* k) {
            QVERIFY(k == key);
            log << QStringLiteral("litchange lit=%1").arg(k->lit);
        });
    }

    // Shown, exposed and active, so that no repaint of the window's own is
    // still to come.
    bool show() {
        container->show();
        container->activateWindow();
        return QTest::qWaitForWindowExposed(container.get()) &&
               QTest::qWaitForWindowActive(container.get());
    }

    // The grab makes the key paint itself, which a PaintCounter on the key counts too. Tests that
    // count paints have to flush after calling this.
    QImage image() const { return key->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

QRgb rgb(QRgb c) {
    // Drops the alpha byte, which is 0xFF in an RGB32 image, so that a pixel can be compared with
    // a plain 0xRRGGBB value.
    return c & 0xFFFFFF;
}

bool dark(QRgb c) {
    // qGray weighs the channels, so both faces used here count as light: white gives 255 and
    // 0x80FF80 gives 191. The pale, smoothed rims of letters are not counted as ink.
    return qGray(c) < 128;
}

// Dark pixels of the face, i.e. inside the outline and the face's edge.
QList<QPoint> darkFacePixels(const QImage& img) {
    QList<QPoint> out;
    // Leaves out two pixels on every side: the outline, and the row or column next to it. In a
    // 63x30 key the scan covers x 2 to 60 and y 2 to 27.
    for (int y = 2; y < img.height() - 2; ++y)
        for (int x = 2; x < img.width() - 2; ++x)
            if (dark(img.pixel(x, y)))
                out << QPoint(x, y);
    return out;
}

int expectedBaseline(int h, int s) {
    // Rounds the half up, then lifts the line by an eighth of the height in whole numbers. Height
    // 30 and size 12 give 21 - 3 = 18; height 57 and size 20 give 38.5, rounded to 39, less 7,
    // which is 32.
    return static_cast<int>(std::floor((h + s) / 2.0 + 0.5)) - h / 8;
}

} // namespace

// QtTest runs the private slots in the order declared, and a test with a matching _data slot once
// per row. Each test builds its own key, so no state passes from one to the next. Since the class
// is defined in a .cpp file, its Q_OBJECT code comes in through the .moc include at the end.
class tst_cbkey : public QObject {
    Q_OBJECT

private slots:
    void openCreatesSixEmptySlotsBeforeOpen1();
    void clickRaisesDownActionUpInOrder();
    void releaseOutsideKeyStillRaisesAction();
    void rightClickRaisesOnlyRightclick();
    void clickLeavesFocusWhereItIs();
    void setterRepaints_data();
    void setterRepaints();
    void setheightDerivesTextSize_data();
    void setheightDerivesTextSize();
    void defaultTextSizeIsApplicationFont();
    void face_data();
    void face();
    void outlineWhiteOnlyWhilePressed();
    void captionCentredOnBaseline_data();
    void captionCentredOnBaseline();
    void captionColourFollowsLitState_data();
    void captionColourFollowsLitState();
    void underlineDrawsBelowBaseline();
    void noCaptionDrawsOnlyFaceAndOutline_data();
    void noCaptionDrawsOnlyFaceAndOutline();
    void hiddenSlotShowsAfterSelcaption();
    void accessibleAsCheckableButton();
};

void tst_cbkey::openCreatesSixEmptySlotsBeforeOpen1() {
    // A bare key, since the fixture's key is already open and its open1 would have been missed.
    cbkey key;
    QCOMPARE(key.caption.size(), 0);
    // Starts at -1 so that a signal that never came can't be mistaken for one that came while
    // there were no slots.
    qsizetype slotsAtOpen1 = -1;
    int opened = 0;
    connect(&key, &cbkey::open1, [&](cbkey* k) {
        QVERIFY(k == &key);
        slotsAtOpen1 = k->caption.size();
        ++opened;
    });
    key.Open();
    QCOMPARE(opened, 1);
    QCOMPARE(slotsAtOpen1, 6);
    QCOMPARE(key.caption, QStringList(6, QString()));
}

// The key clears kdown before it raises action, and raises mouseup1 last, so an action handler
// already sees the key as released. A click does not change lit; that is left to whoever handles
// action.
void tst_cbkey::clickRaisesDownActionUpInOrder() {
    Fixture f;
    QVERIFY(f.show());
    // Made after show(), so the window's first paints stay out of the count. The flush between
    // press and release keeps their repaints apart, as Qt would merge two pending updates into
    // one.
    PaintCounter paints(f.key);
    QTest::mousePress(f.key, Qt::LeftButton, {}, QPoint(10, 12));
    QCOMPARE(paints.flush(), 1); // shows the press
    QTest::mouseRelease(f.key, Qt::LeftButton, {}, QPoint(10, 12));
    QCOMPARE(paints.flush(), 1); // clears it
    QCOMPARE(f.log, QStringList({"mousedown1 kdown=1", "action kdown=0", "mouseup1 10,12"}));
    QVERIFY(!f.key->lit);
    QVERIFY(!f.key->kdown);
}

// The position lies outside the 63x30 key but is still given in the key's own coordinates, and
// mouseup1 passes it on without clamping. A drag off the key therefore does not cancel the action.
void tst_cbkey::releaseOutsideKeyStillRaisesAction() {
    Fixture f;
    QVERIFY(f.show());
    QTest::mousePress(f.key, Qt::LeftButton, {}, QPoint(5, 5));
    // Over the container, well outside the key.
    QTest::mouseRelease(f.key, Qt::LeftButton, {}, QPoint(120, 70));
    QCOMPARE(f.log, QStringList({"mousedown1 kdown=1", "action kdown=0", "mouseup1 120,70"}));
    QVERIFY(!f.key->kdown);
}

void tst_cbkey::rightClickRaisesOnlyRightclick() {
    Fixture f;
    ContextCounter counter;
    // Qt offers a context menu event that a widget ignores to its parent, so the filter sits on
    // the container to catch what the key lets through.
    f.container->installEventFilter(&counter);
    QVERIFY(f.show());
    PaintCounter paints(f.key);

    QTest::mousePress(f.key, Qt::RightButton, {}, QPoint(10, 10));
    QVERIFY(!f.key->kdown);
    QCOMPARE(paints.flush(), 0);
    // The outline must be black here, since white is the sign of a left press.
    const QImage img = f.image();
    paints.flush(); // forgets the paint that the grab made
    QCOMPARE(rgb(img.pixel(0, kH / 2)), 0x000000u);
    QCOMPARE(rgb(img.pixel(kW / 2, 0)), 0x000000u);
    QTest::mouseRelease(f.key, Qt::RightButton, {}, QPoint(10, 10));

    // The context menu request that a right click brings (on press or on
    // release, depending on the platform) does nothing either.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(10, 10),
                           f.key->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(f.key, &menu);
    // Acceptance together with a zero count on the container shows that the event ended at the
    // key. The log below must hold a single rightclick for press, release and menu request
    // together.
    QVERIFY(menu.isAccepted());

    QCOMPARE(f.log, QStringList({"rightclick"}));
    QCOMPARE(counter.count, 0);
    QCOMPARE(paints.flush(), 0);
    QVERIFY(!f.key->lit);

    // An ordinary click afterwards works as usual.
    f.log.clear();
    QTest::mouseClick(f.key, Qt::LeftButton, {}, QPoint(3, 4));
    QCOMPARE(f.log, QStringList({"mousedown1 kdown=1", "action kdown=0", "mouseup1 3,4"}));
}

void tst_cbkey::clickLeavesFocusWhereItIs() {
    Fixture f;
    auto* edit = new QLineEdit(f.container.get());
    edit->setGeometry(20, 80, 100, 25);
    QVERIFY(f.show());
    // A widget has keyboard focus only while its window is active, so the activation has to come
    // before setFocus() for the checks to mean anything.
    f.container->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.container.get()));
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    QTest::mouseClick(f.key, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(edit->hasFocus());
    QVERIFY(!f.key->hasFocus());
    // Tab does not stop at the key either: it is the only other control.
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(!f.key->hasFocus());
}

// In each row, prepare brings the key to a starting state, often by writing fields directly, which
// skips the setters and their signals. Then op is the call under test, repaints and events are
// what it may cause, and check looks at the state it leaves.
void tst_cbkey::setterRepaints_data() {
    QTest::addColumn<KeyOp>("prepare");
    QTest::addColumn<KeyOp>("op");
    QTest::addColumn<int>("repaints");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<KeyOp>("check");

    const KeyOp none = [](cbkey&) {};
    const QStringList noEvents;

    QTest::newRow("setcaption shown slot, new text")
        << none << KeyOp([](cbkey& k) { k.setcaption(0, "A"); }) << 1 << noEvents
        << KeyOp([](cbkey& k) { QCOMPARE(k.shownCaption(), QString("A")); });
    QTest::newRow("setcaption shown slot, same text")
        << KeyOp([](cbkey& k) { k.caption[0] = "A"; })
        << KeyOp([](cbkey& k) { k.setcaption(0, "A"); }) << 0 << noEvents << none;
    // The comparison with the old text is case-sensitive, so "a" to "A" is a change and repaints.
    QTest::newRow("setcaption shown slot, other letter case")
        << KeyOp([](cbkey& k) { k.caption[0] = "a"; })
        << KeyOp([](cbkey& k) { k.setcaption(0, "A"); }) << 1 << noEvents
        << KeyOp([](cbkey& k) { QCOMPARE(k.caption[0], QString("A")); });
    // Slot 0 is the one shown at first, so text for slot 1 is stored without a repaint.
    QTest::newRow("setcaption hidden slot") << none << KeyOp([](cbkey& k) { k.setcaption(1, "A"); })
                                            << 0 << noEvents << KeyOp([](cbkey& k) {
                                                   QCOMPARE(k.caption[1], QString("A"));
                                                   QCOMPARE(k.shownCaption(), QString());
                                               });
    // Valid slots run from 0 to 5. An index just past either end is dropped, and the list neither
    // grows nor changes.
    QTest::newRow("setcaption slot 6 ignored")
        << none << KeyOp([](cbkey& k) { k.setcaption(6, "A"); }) << 0 << noEvents
        << KeyOp([](cbkey& k) { QCOMPARE(k.caption, QStringList(6, QString())); });
    QTest::newRow("setcaption slot -1 ignored")
        << none << KeyOp([](cbkey& k) { k.setcaption(-1, "A"); }) << 0 << noEvents
        << KeyOp([](cbkey& k) { QCOMPARE(k.caption, QStringList(6, QString())); });
    // Both slots are empty, yet the switch repaints: the key goes by the slot number, not by
    // whether the visible text differs.
    QTest::newRow("selcaption other slot")
        << none << KeyOp([](cbkey& k) { k.selcaption(2); }) << 1 << noEvents
        << KeyOp([](cbkey& k) { QCOMPARE(k.capnum, 2); });
    QTest::newRow("selcaption current slot")
        << KeyOp([](cbkey& k) { k.capnum = 3; }) << KeyOp([](cbkey& k) { k.selcaption(3); }) << 0
        << noEvents << KeyOp([](cbkey& k) { QCOMPARE(k.capnum, 3); });
    QTest::newRow("selcaption slot 6 ignored")
        << none << KeyOp([](cbkey& k) { k.selcaption(6); }) << 0 << noEvents
        << KeyOp([](cbkey& k) { QCOMPARE(k.capnum, 0); });
    QTest::newRow("setlit on") << none << KeyOp([](cbkey& k) { k.setlit(true); }) << 1
                               << QStringList{"litchange lit=1"}
                               << KeyOp([](cbkey& k) { QVERIFY(k.lit); });
    // Setting the state the key already has neither repaints nor raises litchange, so a handler
    // hears of real changes only.
    QTest::newRow("setlit off while off") << none << KeyOp([](cbkey& k) { k.setlit(false); }) << 0
                                          << noEvents << KeyOp([](cbkey& k) { QVERIFY(!k.lit); });
    QTest::newRow("setlit on while on")
        << KeyOp([](cbkey& k) { k.lit = true; }) << KeyOp([](cbkey& k) { k.setlit(true); }) << 0
        << noEvents << KeyOp([](cbkey& k) { QVERIFY(k.lit); });
    QTest::newRow("Toglit from off")
        << none << KeyOp([](cbkey& k) { k.Toglit(); }) << 1 << QStringList{"litchange lit=1"}
        << KeyOp([](cbkey& k) { QVERIFY(k.lit); });
    QTest::newRow("Toglit from on")
        << KeyOp([](cbkey& k) { k.lit = true; }) << KeyOp([](cbkey& k) { k.Toglit(); }) << 1
        << QStringList{"litchange lit=0"} << KeyOp([](cbkey& k) { QVERIFY(!k.lit); });
    // The two repaints stay separate only because the litchange handler in setterRepaints flushes
    // after each toggle.
    QTest::newRow("Toglit twice") << none << KeyOp([](cbkey& k) {
        k.Toglit();
        k.Toglit();
    }) << 2 << QStringList{"litchange lit=1", "litchange lit=0"}
                                  << KeyOp([](cbkey& k) { QVERIFY(!k.lit); });
    // The key is unlit here, so the lit colour isn't visible, but setcolor repaints on any new
    // value all the same.
    QTest::newRow("setcolor new colour")
        << none << KeyOp([](cbkey& k) { k.setcolor(0x123456); }) << 1 << noEvents
        << KeyOp([](cbkey& k) { QCOMPARE(k.litcolor, 0x123456); });
    QTest::newRow("setcolor same colour")
        << none << KeyOp([](cbkey& k) { k.setcolor(0x80FF80); }) << 0 << noEvents
        << KeyOp([](cbkey& k) { QCOMPARE(k.litcolor, 0x80FF80); });
    // Unlike setcolor, this only stores the colour, even on a lit key. The screen keeps the old
    // one until something else causes a repaint.
    QTest::newRow("Setlitcl new colour, lit")
        << KeyOp([](cbkey& k) { k.lit = true; }) << KeyOp([](cbkey& k) { k.Setlitcl(0x123456); })
        << 0 << noEvents << KeyOp([](cbkey& k) { QCOMPARE(k.litcolor, 0x123456); });
    // Also stores without repainting, so the new size shows at the next paint.
    QTest::newRow("settextsize") << none << KeyOp([](cbkey& k) { k.settextsize(20); }) << 0
                                 << noEvents << KeyOp([](cbkey& k) { QCOMPARE(k.textsize, 20); });
    // A new height repaints through the resize; setheight adds no repaint.
    QTest::newRow("setheight, same height")
        << none << KeyOp([](cbkey& k) { k.setheight(kH); }) << 0 << noEvents
        << KeyOp([](cbkey& k) { QCOMPARE(k.textsize, kH * 4 / 7); });
    QTest::newRow("Invalidate with erase")
        << none << KeyOp([](cbkey& k) { k.Invalidate(true); }) << 1 << noEvents << none;
}

void tst_cbkey::setterRepaints() {
    QFETCH(KeyOp, prepare);
    QFETCH(KeyOp, op);
    QFETCH(int, repaints);
    QFETCH(QStringList, events);
    QFETCH(KeyOp, check);

    Fixture f;
    // Runs after the fixture has opened the key, because rows write to caption[0], which does not
    // exist before Open(). It also runs before the window is shown, so its effects are part of the
    // first paint and not of the count.
    prepare(*f.key);
    QVERIFY(f.show());
    PaintCounter paints(f.key);
    int painted = 0;
    // A litchange handler finds the repaint already requested.
    connect(f.key, &cbkey::litchange, [&](cbkey*) {
        const int n = paints.flush();
        QVERIFY(n > 0);
        painted += n;
    });
    op(*f.key);
    // Paints already flushed inside the litchange handler are added to those still pending, so a
    // lit change is counted once and not lost.
    QCOMPARE(painted + paints.flush(), repaints);
    QCOMPARE(f.log, events);
    check(*f.key);
}

// The size is height * 4 / 7 in whole numbers: 57 gives 228 / 7 = 32 and 30 gives 120 / 7 = 17.
// Height 1 gives 0, which effectiveTextSize() then reads as the application's font size.
void tst_cbkey::setheightDerivesTextSize_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("textsize");
    QTest::newRow("57") << 57 << 32;
    QTest::newRow("30") << 30 << 17;
    QTest::newRow("1") << 1 << 0;
}

void tst_cbkey::setheightDerivesTextSize() {
    QFETCH(int, height);
    QFETCH(int, textsize);
    Fixture f;
    f.key->setheight(height);
    QCOMPARE(f.key->height(), height);
    QCOMPARE(f.key->width(), kW);
    QCOMPARE(f.key->textsize, textsize);
}

void tst_cbkey::defaultTextSizeIsApplicationFont() {
    cbkey key;
    QCOMPARE(key.effectiveTextSize(), 12);
    key.textsize = 0;
    // pointSize() is -1 for a font set in pixels, and the comparison below would then say nothing
    // about the fallback.
    QVERIFY(QApplication::font().pointSize() > 0);
    QCOMPARE(key.effectiveTextSize(), QApplication::font().pointSize());
    key.textsize = 20;
    QCOMPARE(key.effectiveTextSize(), 20);
}

void tst_cbkey::face_data() {
    QTest::addColumn<bool>("lit");
    QTest::addColumn<QRgb>("faceColour");
    QTest::newRow("lit") << true << QRgb(0x80FF80);
    QTest::newRow("unlit") << false << QRgb(0xFFFFFF);
}

void tst_cbkey::face() {
    QFETCH(bool, lit);
    QFETCH(QRgb, faceColour);
    Fixture f;
    f.key->setcaption(0, "W");
    f.key->setlit(lit);
    QVERIFY(f.show());
    const QImage img = f.image();
    // A grab is measured in device pixels, so this also stops the test when the screen's pixel
    // ratio is not 1, where the coordinates below would miss their marks.
    QCOMPARE(img.size(), QSize(kW, kH));
    // The face reaches one pixel inside the outline on every side.
    for (const QPoint p : {QPoint(1, kH / 2), QPoint(kW - 2, kH / 2), QPoint(kW / 2, 1),
                           QPoint(kW / 2, kH - 2), QPoint(4, 4), QPoint(kW - 5, kH - 5)})
        QCOMPARE(rgb(img.pixel(p)), faceColour);
    // Only the middle of each side is probed, so the test says nothing about the corners of the
    // outline.
    for (const QPoint p :
         {QPoint(0, kH / 2), QPoint(kW - 1, kH / 2), QPoint(kW / 2, 0), QPoint(kW / 2, kH - 1)})
        QCOMPARE(rgb(img.pixel(p)), 0x000000u);
}

void tst_cbkey::outlineWhiteOnlyWhilePressed() {
    Fixture f;
    QVERIFY(f.show());
    const QList<QPoint> ring = {QPoint(0, kH / 2), QPoint(kW - 1, kH / 2), QPoint(kW / 2, 0),
                                QPoint(kW / 2, kH - 1)};
    QTest::mousePress(f.key, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(f.key->kdown);
    QImage img = f.image();
    for (const QPoint& p : ring)
        QCOMPARE(rgb(img.pixel(p)), 0xFFFFFFu);
    // The press changes the outline only: the face stays as it was.
    QCOMPARE(rgb(img.pixel(1, kH / 2)), 0xFFFFFFu);
    QVERIFY(!f.key->lit);

    QTest::mouseRelease(f.key, Qt::LeftButton, {}, QPoint(10, 10));
    img = f.image();
    for (const QPoint& p : ring)
        QCOMPARE(rgb(img.pixel(p)), 0x000000u);
}

// Size 0 takes the application's font, whose size differs between systems, so the test asks the
// key for the effective size instead of listing a baseline per row.
void tst_cbkey::captionCentredOnBaseline_data() {
    QTest::addColumn<int>("textsize");
    QTest::addColumn<int>("height");
    QTest::newRow("default size, 63x30") << 0 << 30;
    QTest::newRow("size 12, 63x30") << 12 << 30;
    QTest::newRow("size 20, 63x57") << 20 << 57;
}

void tst_cbkey::captionCentredOnBaseline() {
    QFETCH(int, textsize);
    QFETCH(int, height);
    Fixture f(kW, height);
    f.key->textsize = textsize;
    f.key->setcaption(0, "W");
    QVERIFY(f.show());
    const int s = f.key->effectiveTextSize();
    const int baseline = expectedBaseline(height, s);
    // Pins one result by hand, so that a mistake in expectedBaseline() itself does not go
    // unnoticed.
    if (textsize == 12 && height == 30)
        QCOMPARE(baseline, 18);

    const QList<QPoint> ink = darkFacePixels(f.image());
    QVERIFY(!ink.isEmpty());
    // Each bound starts beyond the opposite end, so the first ink pixel sets all four.
    int left = kW, right = -1, top = height, bottom = -1;
    for (const QPoint& p : ink) {
        left = qMin(left, p.x());
        right = qMax(right, p.x());
        top = qMin(top, p.y());
        bottom = qMax(bottom, p.y());
    }
    // "W" stands on the baseline and has no descender.
    QVERIFY2(bottom == baseline - 1 || bottom == baseline,
             qPrintable(QStringLiteral("bottom %1, baseline %2").arg(bottom).arg(baseline)));
    // The ink has to rise well above the baseline, above row 14 for size 12, so a few stray pixels
    // near the line can't pass for a letter.
    QVERIFY(top < baseline - s / 3);
    QVERIFY2(qAbs((left + right + 1) - kW) <= 3,
             qPrintable(QStringLiteral("ink %1..%2 in width %3").arg(left).arg(right).arg(kW)));
}

// The two colours differ in red and blue, so swapped channels would fail as surely as swapped
// states. The fields hold 0xRRGGBB, as the pixels do.
void tst_cbkey::captionColourFollowsLitState_data() {
    QTest::addColumn<bool>("lit");
    QTest::addColumn<QRgb>("expected");
    QTest::newRow("lit uses TextLitcolor") << true << QRgb(0x0000FF);
    QTest::newRow("unlit uses TextOffColor") << false << QRgb(0xFF0000);
}

void tst_cbkey::captionColourFollowsLitState() {
    QFETCH(bool, lit);
    QFETCH(QRgb, expected);
    // A tall key with a large "I" gives a stem thick enough to hold pixels of the pure text
    // colour. In small text, smoothing could blend them all with the face and the exact match
    // would fail.
    Fixture f(kW, 57);
    f.key->textsize = 28;
    f.key->TextLitcolor = 0x0000FF;
    f.key->TextOffColor = 0xFF0000;
    f.key->setlit(lit);
    f.key->setcaption(0, "I");
    QVERIFY(f.show());
    const QImage img = f.image();
    bool found = false;
    for (int y = 2; y < img.height() - 2 && !found; ++y)
        for (int x = 2; x < img.width() - 2 && !found; ++x)
            found = rgb(img.pixel(x, y)) == expected;
    QVERIFY(found);
}

void tst_cbkey::underlineDrawsBelowBaseline() {
    Fixture plain, underlined;
    plain.key->setcaption(0, "W");
    underlined.key->setcaption(0, "W");
    underlined.key->underline = true;
    QVERIFY(plain.show());
    QVERIFY(underlined.show());
    // Both keys have the same height and text size, so one baseline serves for both.
    const int baseline = expectedBaseline(kH, plain.key->effectiveTextSize());
    auto inkBelow = [&](const QImage& img) {
        int n = 0;
        for (const QPoint& p : darkFacePixels(img))
            n += p.y() > baseline;
        return n;
    };
    QCOMPARE(inkBelow(plain.image()), 0);
    // More than three pixels are asked for, so that a line is needed and not just a speck. The
    // plain key is the control: its "W" leaves nothing below the baseline.
    QVERIFY(inkBelow(underlined.image()) > 3);
}

void tst_cbkey::noCaptionDrawsOnlyFaceAndOutline_data() {
    QTest::addColumn<KeyOp>("prepare");
    QTest::newRow("empty shown slot") << KeyOp([](cbkey& k) { k.setcaption(1, "W"); });
    // All six slots hold text, so an index that was clamped or wrapped into range would draw a "W"
    // and be caught.
    QTest::newRow("capnum beyond the slots") << KeyOp([](cbkey& k) {
        k.caption = QStringList(6, "W");
        k.capnum = 9;
    });
    QTest::newRow("negative capnum") << KeyOp([](cbkey& k) {
        k.caption = QStringList(6, "W");
        k.capnum = -1;
    });
    // Emptying the list brings back the state before Open(), in which painting must not index into
    // it.
    QTest::newRow("key not open") << KeyOp([](cbkey& k) { k.caption.clear(); });
}

void tst_cbkey::noCaptionDrawsOnlyFaceAndOutline() {
    QFETCH(KeyOp, prepare);
    Fixture f;
    prepare(*f.key);
    QVERIFY(f.show());
    QCOMPARE(f.key->shownCaption(), QString());
    const QImage img = f.image();
    QVERIFY(darkFacePixels(img).isEmpty());
    QCOMPARE(rgb(img.pixel(0, kH / 2)), 0x000000u);
}

void tst_cbkey::hiddenSlotShowsAfterSelcaption() {
    Fixture f;
    QVERIFY(f.show());
    f.key->setcaption(1, "A");
    // Shows that the text is really hidden first, so the ink found after selcaption() can only
    // come from the switch.
    QVERIFY(darkFacePixels(f.image()).isEmpty());
    f.key->selcaption(1);
    QCOMPARE(f.key->shownCaption(), QString("A"));
    QVERIFY(!darkFacePixels(f.image()).isEmpty());
}

void tst_cbkey::accessibleAsCheckableButton() {
    Fixture f;
    f.key->setcaption(0, "Shift");
    f.key->setcaption(1, "Num");
    // Qt keeps and deletes the interface itself. The test holds on to this one pointer, so the
    // later answers show that it reads the key's current state and not a copy.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(f.key);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QString("Shift"));
    QVERIFY(iface->state().checkable);
    QVERIFY(!iface->state().checked);
    QVERIFY(!iface->state().pressed);

    f.key->selcaption(1);
    QCOMPARE(iface->text(QAccessible::Name), QString("Num"));
    f.key->setlit(true);
    QVERIFY(iface->state().checked);
    // No mouse button is down, so the pressed state reported here follows lit, not kdown.
    QVERIFY(iface->state().pressed);

    // Pressing through the screen reader reports a click; the key's state
    // is still the owner's business.
    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Removes the litchange entry that setlit() left. The press action then has to raise action
    // alone, without mousedown1 or mouseup1, and lit stays on.
    f.log.clear();
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.log, QStringList({"action kdown=0"}));
    QVERIFY(f.key->lit);
}

CHORDMAP_TEST_MAIN(tst_cbkey)
#include "tst_cbkey.moc"
