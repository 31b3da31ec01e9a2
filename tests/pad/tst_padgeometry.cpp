// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the pad's keys and labels and the grids' squares sit, worked out
// without a window: at the window's own size and at other sizes.
#include "support/coremain.h"

#include "pad/padgeometry.h"
#include "table/chords.h"

using namespace chordmap;

// Lets QVariant carry the struct, which addColumn and QFETCH need. It must stand at global scope
// and before the first use as a table column.
Q_DECLARE_METATYPE(chordmap::PadMetrics)
Q_DECLARE_METATYPE(chordmap::GridMetrics)

namespace {

// The window's pad: key 0 at (40, 45), 45 x 45, labels 20 high.
PadMetrics windowPad() {
    // Fields not set here keep the struct's defaults, and the expected numbers rely on them: key 3
    // at x = 235 means a pitch of 65, which is the width 45 plus a gap of 20.
    PadMetrics m;
    m.padLeft = 40;
    m.padTop = 45;
    m.keyWidth = 45;
    m.keyHeight = 45;
    return m;
}

// A pad at about half the window's size, away from the origin.
PadMetrics halfPad() {
    PadMetrics m;
    m.padLeft = 10;
    m.padTop = 20;
    m.keyWidth = 22;
    m.keyHeight = 22;
    // The key pitch becomes 22 + 10 = 32. The number of columns is left at its default.
    m.keyGap = 10;
    m.labelHeight = 10;
    m.verticalPairLabelWidth = 20;
    m.blockLabelWidth = 30;
    return m;
}

// The window's grids: slot 0's first square at (318, 95), strips 120 apart.
GridMetrics windowGrids() {
    GridMetrics m;
    m.gridLeft = 318;
    m.gridTop = 95;
    return m;
}

// The keys come out in ascending order. The label test depends on that: first() is the upper left
// key of the chord, last() the lower right one, and at(1) the upper right one of a block.
QList<int> keysOf(const QString& chord) {
    QList<int> keys;
    for (int k = 0; k < kPadKeys; ++k)
        if (patternBit(chord, k))
            keys << k;
    return keys;
}

} // namespace

// Two kinds of check work together: the tables compare each function with fixed numbers, and
// labelsStandBetweenTheirKeys compares labels with keys, so an error shared by both functions
// still meets the fixed numbers.
class TestPadGeometry : public QObject {
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void labels_data();
    void labels();
    void labelsStandBetweenTheirKeys_data();
    void labelsStandBetweenTheirKeys();
    void gridSquares_data();
    void gridSquares();
};

void TestPadGeometry::keys_data() {
    QTest::addColumn<PadMetrics>("metrics");
    QTest::addColumn<int>("key");
    QTest::addColumn<QRect>("rect");
    const PadMetrics window = windowPad();
    QTest::newRow("window, key 0") << window << 0 << QRect(40, 45, 45, 45);
    QTest::newRow("window, key 3, end of a row") << window << 3 << QRect(235, 45, 45, 45);
    QTest::newRow("window, key 4, next row") << window << 4 << QRect(40, 110, 45, 45);
    // With four columns key 10 is in column 10 % 4 = 2 and row 10 / 4 = 2, so x = 40 + 2 * 65 =
    // 170 and y = 45 + 2 * 65 = 175.
    QTest::newRow("window, key 10") << window << 10 << QRect(170, 175, 45, 45);
    QTest::newRow("window, key 15") << window << 15 << QRect(235, 240, 45, 45);
    const PadMetrics half = halfPad();
    QTest::newRow("half size, key 0") << half << 0 << QRect(10, 20, 22, 22);
    QTest::newRow("half size, key 5") << half << 5 << QRect(42, 52, 22, 22);
    QTest::newRow("half size, key 15") << half << 15 << QRect(106, 116, 22, 22);
    // Rows follow the width's pitch, whatever the height.
    PadMetrics flat = window;
    // Key 5 is in row 1 and stays at y = 45 + 65 = 110. A pitch taken from the height would put it
    // at 45 + 30 + 20 = 95.
    flat.keyHeight = 30;
    QTest::newRow("flat keys, key 5") << flat << 5 << QRect(105, 110, 45, 30);
    PadMetrics wide = window;
    // With five columns key 5 wraps to the start of row 1. With four it would sit in column 1 at x
    // = 105.
    wide.columns = 5;
    QTest::newRow("five columns, key 5") << wide << 5 << QRect(40, 110, 45, 45);
}

void TestPadGeometry::keys() {
    QFETCH(PadMetrics, metrics);
    QFETCH(int, key);
    QFETCH(QRect, rect);
    QCOMPARE(padKeyRect(metrics, key), rect);
}

void TestPadGeometry::labels_data() {
    QTest::addColumn<PadMetrics>("metrics");
    QTest::addColumn<int>("label");
    QTest::addColumn<QRect>("rect");
    const PadMetrics window = windowPad();
    // Half pixels (45 / 2) are dropped.
    QTest::newRow("window, horizontal pair 0") << window << 0 << QRect(85, 57, 20, 20);
    QTest::newRow("window, horizontal pair 2") << window << 2 << QRect(215, 57, 20, 20);
    // A row of four keys has three gaps, so pair 4 is the second gap of row 1, right of key 5: x =
    // 105 + 45 = 150, y = 110 + 12 = 122.
    QTest::newRow("window, horizontal pair 4") << window << 4 << QRect(150, 122, 20, 20);
    QTest::newRow("window, horizontal pair 11") << window << 11 << QRect(215, 252, 20, 20);
    // The label lies below key 0 at y = 45 + 45 = 90. It is 40 wide under a key of 45, so it is
    // moved in by 5 / 2 = 2, to x = 42.
    QTest::newRow("window, vertical pair 12") << window << 12 << QRect(42, 90, 40, 20);
    QTest::newRow("window, vertical pair 15") << window << 15 << QRect(237, 90, 40, 20);
    QTest::newRow("window, vertical pair 17") << window << 17 << QRect(107, 155, 40, 20);
    // Vertical pairs go four to a row: 23 - 12 = 11 is column 3 of row 2, below key 11, so x = 235
    // + 2 and y = 175 + 45.
    QTest::newRow("window, vertical pair 23") << window << 23 << QRect(237, 220, 40, 20);
    // Centred on the gap between keys 0 and 1: the gap runs from 85 to 105, its middle is 95, and
    // half the label width of 60 to the left gives 65.
    QTest::newRow("window, block 24") << window << 24 << QRect(65, 90, 60, 20);
    QTest::newRow("window, block 28") << window << 28 << QRect(130, 155, 60, 20);
    // Blocks go three to a row: 32 - 24 = 8 is column 2 of row 2, so block 24's position moves by
    // 2 * 65 both ways, to (195, 220).
    QTest::newRow("window, block 32") << window << 32 << QRect(195, 220, 60, 20);
    const PadMetrics half = halfPad();
    QTest::newRow("half size, horizontal pair 0") << half << 0 << QRect(32, 26, 10, 10);
    QTest::newRow("half size, horizontal pair 4") << half << 4 << QRect(64, 58, 10, 10);
    QTest::newRow("half size, horizontal pair 11") << half << 11 << QRect(96, 122, 10, 10);
    QTest::newRow("half size, vertical pair 12") << half << 12 << QRect(11, 42, 20, 10);
    QTest::newRow("half size, vertical pair 23") << half << 23 << QRect(107, 106, 20, 10);
    QTest::newRow("half size, block 24") << half << 24 << QRect(22, 42, 30, 10);
    QTest::newRow("half size, block 32") << half << 32 << QRect(86, 106, 30, 10);
    // Labels run from 0 to 32. A number just outside either end gives a null rectangle.
    QTest::newRow("label -1") << window << -1 << QRect();
    QTest::newRow("label 33") << window << 33 << QRect();
}

void TestPadGeometry::labels() {
    QFETCH(PadMetrics, metrics);
    QFETCH(int, label);
    QFETCH(QRect, rect);
    QCOMPARE(chordLabelRect(metrics, label), rect);
}

// Each label names the chord of the keys around it, so it must stand in
// the gap between exactly those keys.
void TestPadGeometry::labelsStandBetweenTheirKeys_data() {
    QTest::addColumn<PadMetrics>("metrics");
    QTest::addColumn<int>("label");
    for (const auto& [name, metrics] :
         {std::pair{"window", windowPad()}, std::pair{"half size", halfPad()}})
        for (int n = 0; n < kChordLabels; ++n)
            QTest::addRow("%s, label %d", name, n) << metrics << n;
}

void TestPadGeometry::labelsStandBetweenTheirKeys() {
    QFETCH(PadMetrics, metrics);
    QFETCH(int, label);
    const QRect rect = chordLabelRect(metrics, label);
    const QList<int> keys = keysOf(labelChord(label));
    // A pair label has two keys and a block label four. This also keeps first(), last() and at(1)
    // within the list.
    QVERIFY(keys.size() == 2 || keys.size() == 4);
    const QRect first = padKeyRect(metrics, keys.first());
    const QRect last = padKeyRect(metrics, keys.last());
    const QPoint centre = rect.center();
    if (label < kFirstVerticalPairLabel) {
        // Fills the gap between a key and its right neighbour.
        QCOMPARE(rect.left(), first.right() + 1);
        // QRect::right() is left + width - 1, hence the + 1. For window label 0 the label covers
        // 85 to 104 and key 1 starts at 105.
        QCOMPARE(rect.right() + 1, last.left());
        QVERIFY(qAbs(centre.y() - first.center().y()) <= 1);
    } else if (label < kFirstBlockLabel) {
        // In the gap below a key, centred under it.
        QCOMPARE(rect.top(), first.bottom() + 1);
        // Only an overlap is ruled out here, so a label that is lower than the gap also passes.
        QVERIFY(rect.bottom() < last.top());
        QVERIFY(qAbs(centre.x() - first.center().x()) <= 1);
    } else {
        // Below the upper two keys, centred on the gap between them.
        QCOMPARE(rect.top(), first.bottom() + 1);
        QVERIFY(rect.bottom() < last.top());
        const QRect upperRight = padKeyRect(metrics, keys.at(1));
        // Sums of the edges are compared instead of centres, which avoids rounding: for window
        // label 24 both 65 + 124 and 84 + 105 give 189.
        QVERIFY(qAbs((rect.left() + rect.right()) - (first.right() + upperRight.left())) <= 1);
    }
}

void TestPadGeometry::gridSquares_data() {
    QTest::addColumn<GridMetrics>("metrics");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("pos");
    const GridMetrics window = windowGrids();
    QTest::newRow("window, slot 0, square 0") << window << 0 << 0 << QPoint(318, 95);
    QTest::newRow("window, slot 0, square 1") << window << 0 << 1 << QPoint(325, 95);
    QTest::newRow("window, slot 0, square 4") << window << 0 << 4 << QPoint(318, 102);
    // Square 15 is column 3 of row 3. Neighbouring squares are 7 apart, so it lies 3 * 7 = 21
    // right of and below the slot's first square.
    QTest::newRow("window, slot 0, square 15") << window << 0 << 15 << QPoint(339, 116);
    QTest::newRow("window, slot 1, square 0") << window << 1 << 0 << QPoint(358, 95);
    QTest::newRow("window, slot 7, end of the strip") << window << 7 << 0 << QPoint(598, 95);
    QTest::newRow("window, slot 8, next strip") << window << 8 << 0 << QPoint(318, 215);
    // With eight slots to a strip, slot 31 is the last one of strip 3: x = 318 + 7 * 40 + 21 = 619
    // and y = 95 + 3 * 120 + 21 = 476.
    QTest::newRow("window, slot 31, square 15") << window << 31 << 15 << QPoint(619, 476);
    GridMetrics small;
    small.squareSize = 3;
    small.slotPitch = 20;
    small.stripPitch = 60;
    // Slot 9 is slot 1 of strip 1, and square 6 is column 2 of row 1. With a square pitch of 3 + 1
    // = 4 that gives x = 20 + 8 and y = 60 + 4, counted from an origin left at 0.
    QTest::newRow("small, slot 9, square 6") << small << 9 << 6 << QPoint(28, 64);
    GridMetrics wideGap = window;
    wideGap.squareGap = 2;
    QTest::newRow("two-pixel gaps, slot 0, square 5") << wideGap << 0 << 5 << QPoint(326, 103);
    GridMetrics longStrips = window;
    longStrips.slotsPerStrip = 10;
    // With ten slots to a strip, slot 9 still belongs to the first one: 318 + 9 * 40 = 678. With
    // eight it would have moved down to the next strip.
    QTest::newRow("strips of 10, slot 9") << longStrips << 9 << 0 << QPoint(678, 95);
}

void TestPadGeometry::gridSquares() {
    QFETCH(GridMetrics, metrics);
    QFETCH(int, slot);
    QFETCH(int, key);
    QFETCH(QPoint, pos);
    QCOMPARE(gridSquarePos(metrics, slot, key), pos);
}

CHORDMAP_CORE_TEST_MAIN(TestPadGeometry)
#include "tst_padgeometry.moc"
