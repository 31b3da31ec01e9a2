// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Names on the pad keys and chord labels, and the layer that shows.
#include "support/fixture.h"
#include "support/testmain.h"

#include "controls/cbkey.h"
#include "controls/cblabel.h"
#include "table/chords.h"
#include "window/main.h"

using namespace chordmap;
using chordmap::testing::makeWindow;
using chordmap::testing::tableText;

namespace {

// Slots: 0 = key 0 alone, 1 = keys 13+14 (label 10), 2 = keys 1+5 (label 13),
// 3 = keys 5,6,9,10 (label 28), 4 = keys 0+5 (diagonal, on no label),
// 5 = key 0 again (hidden by slot 0), 6 = keys 2+6 (label 14) with a name
// only in row 0.
QString fixtureTable() {
    const QStringList patterns = {
        keyChord(0),        labelChord(10), labelChord(13), labelChord(28),
        "1000010000000000", keyChord(0),    labelChord(14),
    };
    const QStringList names = {
        "e\tE\t3\te0", // rows 3,2,1,0
        "n\tN\t7\tn0",       "v\tV\t8\tv0",       "sq\tSQ\t9\tsq0",
        "diag\tDIAG\t1\td0", "dup\tDUP\t2\tdup0", "\t\t\tonly0",
    };
    return tableText(patterns, names);
}

} // namespace

class TestCaptions : public QObject {
    Q_OBJECT

private slots:
    void chordsOfKeysAndLabels();
    void namesLandOnTheirKeysAndLabels_data();
    void namesLandOnTheirKeysAndLabels();
    void diagonalAndRowZeroShowNowhere();
    void shiftAndNumSwitchLayers();
    void layerThreeIsNeverShown();
};

void TestCaptions::chordsOfKeysAndLabels() {
    QCOMPARE(keyChord(0), QString("1000000000000000"));
    QCOMPARE(keyChord(15), QString("0000000000000001"));
    QCOMPARE(labelChord(0), QString("1100000000000000"));
    QCOMPARE(labelChord(5), QString("0000001100000000"));
    QCOMPARE(labelChord(11), QString("0000000000000011"));
    QCOMPARE(labelChord(12), QString("1000100000000000"));
    QCOMPARE(labelChord(19), QString("0000000100010000"));
    QCOMPARE(labelChord(23), QString("0000000000010001"));
    QCOMPARE(labelChord(24), QString("1100110000000000"));
    QCOMPARE(labelChord(29), QString("0000001100110000"));
    QCOMPARE(labelChord(32), QString("0000000000110011"));
    QCOMPARE(labelChord(33), QString());
}

void TestCaptions::namesLandOnTheirKeysAndLabels_data() {
    QTest::addColumn<bool>("onKey"); // pad key, else chord label
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("layers"); // captions of layers 0..3
    QTest::newRow("single key 0, lowest of two slots")
        << true << 0 << QStringList({"e", "E", "3", "e0"});
    QTest::newRow("horizontal pair 13+14 on label 10")
        << false << 10 << QStringList({"n", "N", "7", "n0"});
    QTest::newRow("vertical pair 1+5 on label 13")
        << false << 13 << QStringList({"v", "V", "8", "v0"});
    QTest::newRow("2x2 block on label 28") << false << 28 << QStringList({"sq", "SQ", "9", "sq0"});
    QTest::newRow("key without a slot") << true << 7 << QStringList({"", "", "", ""});
    QTest::newRow("label without a slot, bottom right")
        << false << 32 << QStringList({"", "", "", ""});
}

void TestCaptions::namesLandOnTheirKeysAndLabels() {
    QFETCH(bool, onKey);
    QFETCH(int, index);
    QFETCH(QStringList, layers);
    auto w = makeWindow(fixtureTable());
    if (onKey) {
        QCOMPARE(w->pix(index)->caption.mid(0, 4), layers);
        QCOMPARE(w->pix(index)->shownCaption(), layers[0]);
    } else {
        QCOMPARE(w->l1(index)->caparray, layers);
        QCOMPARE(w->l1(index)->text(), layers[0]);
    }
}

void TestCaptions::diagonalAndRowZeroShowNowhere() {
    auto w = makeWindow(fixtureTable());
    auto shownAnywhere = [&](const QString& name) {
        for (int layer = 0; layer < 4; ++layer) {
            for (int k = 0; k < 16; ++k)
                if (w->pix(k)->caption.value(layer) == name)
                    return true;
            for (int n = 0; n < 33; ++n)
                if (w->l1(n)->caparray.value(layer) == name)
                    return true;
        }
        return false;
    };
    QVERIFY(!shownAnywhere("diag"));
    QVERIFY(!shownAnywhere("dup"));
    // A name only in row 0 fills layer 3 of label 14, which never shows.
    QCOMPARE(w->l1(14)->caparray.value(3), QString("only0"));
    QCOMPARE(w->l1(14)->text(), QString());
}

void TestCaptions::shiftAndNumSwitchLayers() {
    auto w = makeWindow(fixtureTable());
    auto shown = [&] { return QStringList{w->pix(0)->shownCaption(), w->l1(32 - 4)->text()}; };
    QCOMPARE(shown(), QStringList({"e", "sq"}));

    QTest::mouseClick(w->kshift(), Qt::LeftButton);
    QVERIFY(w->kshift()->lit);
    QCOMPARE(shown(), QStringList({"E", "SQ"}));
    for (int n = 0; n < 33; ++n)
        QCOMPARE(w->l1(n)->capnum, 1);
    for (int k = 0; k < 16; ++k)
        QCOMPARE(w->pix(k)->capnum, 1);

    // Num under a lit Shift changes nothing on screen.
    QTest::mouseClick(w->knum(), Qt::LeftButton);
    QVERIFY(w->knum()->lit);
    QCOMPARE(shown(), QStringList({"E", "SQ"}));

    QTest::mouseClick(w->kshift(), Qt::LeftButton);
    QCOMPARE(shown(), QStringList({"3", "9"}));

    QTest::mouseClick(w->knum(), Qt::LeftButton);
    QCOMPARE(shown(), QStringList({"e", "sq"}));
    QCOMPARE(w->l1(32)->capnum, 0);
}

void TestCaptions::layerThreeIsNeverShown() {
    auto w = makeWindow(fixtureTable());
    for (bool shift : {false, true}) {
        for (bool num : {false, true}) {
            w->kshift()->setlit(shift);
            w->knum()->setlit(num);
            QVERIFY(w->pix(0)->capnum != 3);
            QVERIFY(w->l1(10)->capnum != 3);
            QVERIFY(w->pix(0)->shownCaption() != "e0");
        }
    }
}

CHORDMAP_TEST_MAIN(TestCaptions)
#include "tst_captions.moc"
