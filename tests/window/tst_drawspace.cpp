// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window builds for the pad: its keys, the labels between them and
// the small grid of every slot, and how chords turn into lit keys and black
// squares and back.
#include "support/fixture.h"
#include "support/testmain.h"

#include "controls/cbkey.h"
#include "controls/cblabel.h"
#include "pad/gridsquare.h"
#include "table/chords.h"
#include "window/chordtablemodel.h"
#include "window/main.h"

using namespace chordmap;
using chordmap::testing::inContent;
using chordmap::testing::makeWindow;

// Checks where the window places pad keys, labels and small squares, and how stored chord strings
// turn into squares and lit keys. The _data functions fill tables that QtTest hands row by row to
// the test of the same name, through QFETCH. Each test builds its own window, so nothing lit or
// stored for one row reaches the next. The chord tests first put a string into the table model and
// then call Writechar or Writebig with the slot number; getpattern goes the other way and reads
// the keys.
class TestDrawSpace : public QObject {
    Q_OBJECT

private slots:
    void padKeyGeometry_data();
    void padKeyGeometry();
    void chordLabelGeometry_data();
    void chordLabelGeometry();
    void gridSquareGeometry_data();
    void gridSquareGeometry();
    void labelsShowNumbersBeforeFirstFilling();
    void writeChar_data();
    void writeChar();
    void writeBig_data();
    void writeBig();
    void getPatternReadsThePad();
    void gridIsPaintedBlackAndWhite();
};

void TestDrawSpace::padKeyGeometry_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("key 0, top left") << 0 << QPoint(40, 45);
    QTest::newRow("key 1") << 1 << QPoint(105, 45);
    QTest::newRow("key 3, end of the first row") << 3 << QPoint(235, 45);
    QTest::newRow("key 4, second row") << 4 << QPoint(40, 110);
    // Keys count along rows of four at a pitch of 65 pixels: key 10 is column 2 of row 2, so x =
    // 40 + 2 * 65 = 170 and y = 45 + 2 * 65 = 175.
    QTest::newRow("key 10") << 10 << QPoint(170, 175);
    QTest::newRow("key 15, bottom right") << 15 << QPoint(235, 240);
}

void TestDrawSpace::padKeyGeometry() {
    QFETCH(int, key);
    QFETCH(QPoint, position);
    auto w = makeWindow();
    QCOMPARE(inContent(*w, w->pix(key)), QRect(position, QSize(45, 45)));
}

void TestDrawSpace::chordLabelGeometry_data() {
    QTest::addColumn<int>("label");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("horizontal pair 0") << 0 << QRect(85, 57, 20, 20);
    QTest::newRow("horizontal pair 2") << 2 << QRect(215, 57, 20, 20);
    // Labels 0 to 11 sit between horizontal neighbours, three to a row: 4 is row 1, column 1,
    // hence 85 + 65 and 57 + 65.
    QTest::newRow("horizontal pair 4") << 4 << QRect(150, 122, 20, 20);
    QTest::newRow("horizontal pair 11, last") << 11 << QRect(215, 252, 20, 20);
    QTest::newRow("vertical pair 12, first") << 12 << QRect(42, 90, 40, 20);
    QTest::newRow("vertical pair 15") << 15 << QRect(237, 90, 40, 20);
    // Labels 12 to 23 sit between vertical neighbours, four to a row: 17 - 12 = 5 is row 1, column
    // 1, hence 42 + 65 and 90 + 65.
    QTest::newRow("vertical pair 17") << 17 << QRect(107, 155, 40, 20);
    QTest::newRow("vertical pair 23, last") << 23 << QRect(237, 220, 40, 20);
    QTest::newRow("square 24, first") << 24 << QRect(65, 90, 60, 20);
    // Labels 24 to 32 sit amid four keys, three to a row: 28 - 24 = 4 is row 1, column 1.
    QTest::newRow("square 28, centre") << 28 << QRect(130, 155, 60, 20);
    QTest::newRow("square 32, last") << 32 << QRect(195, 220, 60, 20);
}

void TestDrawSpace::chordLabelGeometry() {
    QFETCH(int, label);
    QFETCH(QRect, geometry);
    auto w = makeWindow();
    QCOMPARE(inContent(*w, w->l1(label)), geometry);
}

void TestDrawSpace::gridSquareGeometry_data() {
    QTest::addColumn<int>("square");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("slot 0, square 0") << 0 << QPoint(318, 95);
    QTest::newRow("slot 0, square 1") << 1 << QPoint(325, 95);
    QTest::newRow("slot 0, square 4, second row") << 4 << QPoint(318, 102);
    QTest::newRow("slot 0, square 15") << 15 << QPoint(339, 116);
    QTest::newRow("slot 1, square 0") << 16 << QPoint(358, 95);
    QTest::newRow("slot 7, square 0, end of the strip") << 7 * 16 << QPoint(598, 95);
    QTest::newRow("slot 8, first of the second strip") << 8 * 16 << QPoint(318, 215);
    // 511 = 31 * 16 + 15. Slot 31 is column 7 of strip 3, at 318 + 7 * 40 = 598 and 95 + 3 * 120 =
    // 455; square 15 adds three steps of 7 pixels each way.
    QTest::newRow("slot 31, square 15, the last") << 511 << QPoint(619, 476);
}

void TestDrawSpace::gridSquareGeometry() {
    QFETCH(int, square);
    QFETCH(QPoint, position);
    auto w = makeWindow();
    GridSquare* s = w->pix2(square);
    // QVERIFY leaves the test when the pointer is null, so the next line never dereferences it.
    QVERIFY(s);
    QCOMPARE(s->geometry(), QRect(position, QSize(6, 6)));
}

void TestDrawSpace::labelsShowNumbersBeforeFirstFilling() {
    // Without a default table the captions are never filled.
    chordmap::testing::writeConfig(QString());
    // Declared outside the lambda so that the window outlives the call that answers its message
    // box.
    std::unique_ptr<chordmap::main> w;
    const QStringList messages =
        chordmap::testing::answerMessageBoxes([&] { w = std::make_unique<chordmap::main>(); });
    QCOMPARE(messages.size(), 1);
    // 33 labels: 12 horizontal pairs, 12 vertical pairs and 9 squares.
    for (int n = 0; n < 33; ++n)
        QCOMPARE(w->l1(n)->text(), QString::number(n));
    for (int k = 0; k < 16; ++k)
        QCOMPARE(w->pix(k)->shownCaption(), QString());
}

void TestDrawSpace::writeChar_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expectedBlack"); // one char per square
    QTest::newRow("first and last") << "1000000000000001"
                                    << "1000000000000001";
    QTest::newRow("no key") << "0000000000000000"
                            << "0000000000000000";
    // A character other than '0' sets its square, so 'x' and 'a' blacken squares 0 and 2.
    QTest::newRow("other bytes count as set") << "x0a0000000000000"
                                              << "1010000000000000";
    QTest::newRow("short pattern, missing squares not set") << "11"
                                                            << "1100000000000000";
    QTest::newRow("empty pattern") << ""
                                   << "0000000000000000";
    // Twenty characters for sixteen squares: the '1' at index 15 still counts, those at 16 to 19
    // have no square and must not spill into the next slot.
    QTest::newRow("long pattern, extra ignored") << "00000000000000011111"
                                                 << "0000000000000001";
}

void TestDrawSpace::writeChar() {
    QFETCH(QString, stored);
    QFETCH(QString, expectedBlack);
    auto w = makeWindow();
    // A slot with neighbours on both sides, so that a wrong offset into the flat row of squares
    // shows up in slot 8 or 10.
    const int slot = 9;
    w->tableModel()->setChord(slot, stored);
    w->Writechar(slot);
    for (int k = 0; k < 16; ++k) {
        const color expected = expectedBlack[k] == '1' ? 0x000000 : 0xFFFFFF;
        QCOMPARE(w->pix2(16 * slot + k)->fill(), expected);
    }
    // Neighbouring grids are untouched.
    QCOMPARE(w->pix2(16 * 8)->fill(), 0xFFFFFF);
    QCOMPARE(w->pix2(16 * 10)->fill(), 0xFFFFFF);
}

void TestDrawSpace::writeBig_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expectedLit");
    QTest::newRow("first and last") << "1000000000000001"
                                    << "1000000000000001";
    QTest::newRow("letter x counts as set") << "x000000000000000"
                                            << "1000000000000000";
    QTest::newRow("short pattern") << "0101"
                                   << "0101000000000000";
    QTest::newRow("all keys") << "1111111111111111"
                              << "1111111111111111";
}

// Key 5 is dark in the expected pattern of three rows; only the row with all keys keeps it lit.
void TestDrawSpace::writeBig() {
    QFETCH(QString, stored);
    QFETCH(QString, expectedLit);
    auto w = makeWindow();
    // Lit keys that the stored pattern does not have go dark.
    w->pix(5)->setlit(true);
    w->tableModel()->setChord(3, stored);
    w->Writebig(3);
    for (int k = 0; k < 16; ++k)
        QCOMPARE(w->pix(k)->lit, expectedLit[k] == '1');
}

void TestDrawSpace::getPatternReadsThePad() {
    auto w = makeWindow();
    QCOMPARE(w->getpattern(), QString("0000000000000000"));
    w->pix(0)->setlit(true);
    w->pix(6)->setlit(true);
    w->pix(15)->setlit(true);
    // One character per key in key order, here '1' at indices 0, 6 and 15.
    QCOMPARE(w->getpattern(), QString("1000001000000001"));
    // A slot beyond the table shows as the chord of no key.
    w->tableModel()->setTable(ChordTable{});
    // Keys 0, 6 and 15 are still lit from above, so a Writebig that did nothing would fail the
    // next comparison.
    w->Writebig(20);
    QCOMPARE(w->getpattern(), QString("0000000000000000"));
}

void TestDrawSpace::gridIsPaintedBlackAndWhite() {
    auto w = makeWindow();
    w->tableModel()->setChord(0, "1000000000000001");
    w->Writechar(0);
    const QImage shot = w->content()->grab().toImage();
    // Square 0 of slot 0 at (318, 95): black border, black fill.
    QCOMPARE(shot.pixelColor(318 + 3, 95 + 3), QColor(Qt::black));
    // Square 1: black border, white inside.
    QCOMPARE(shot.pixelColor(325, 95), QColor(Qt::black));
    // An offset of 3 lands inside the 6-pixel square, past the border that the line above samples
    // at its corner.
    QCOMPARE(shot.pixelColor(325 + 3, 95 + 3), QColor(Qt::white));
    // Square 15 at (339, 116) is set.
    QCOMPARE(shot.pixelColor(339 + 3, 116 + 3), QColor(Qt::black));
    // The 1-pixel gap between squares shows the window background.
    const QColor gap = shot.pixelColor(324, 98);
    // Square 0 covers x = 318 to 323 and square 1 starts at 325, so 324 is the gap. The background
    // colour depends on the palette, so the test asks just that it is not black.
    QVERIFY(gap != QColor(Qt::black));
}

CHORDMAP_TEST_MAIN(TestDrawSpace)
#include "tst_drawspace.moc"
