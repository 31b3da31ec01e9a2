// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What is practised: the names Test types, and what a keystroke must produce.
#include "practice/practicefixture.h"
#include "progress/target.h"
#include "support/coremain.h"

using namespace chordmap;

class TestTargets : public QObject {
    Q_OBJECT
private slots:
    void targetsFollowTest() {
        const QList<Target> targets = practiceTargets(testing::practiceTable());
        QStringList got;
        for (const Target& t : targets) {
            got.append(QStringLiteral("%1/%2/%3/%4/%5")
                           .arg(t.name)
                           .arg(t.slot)
                           .arg(t.row)
                           .arg(t.text)
                           .arg(t.qtKey, 0, 16));
        }
        // Slot order, row 1 before row 0. Shift, Num and Ctrl are no
        // targets; the shadowed slot, the slot without a chord and the bad
        // pattern are never reached.
        const QStringList expected = {
            QStringLiteral("e/0/1/e/0"),
            QStringLiteral("E/0/0/E/0"),
            QStringLiteral("t/2/1/t/0"),
            QStringLiteral("T/2/0/T/0"),
            QStringLiteral("Enter/3/1//%1").arg(int(Qt::Key_Return), 0, 16),
            QStringLiteral("Tab/3/0//%1").arg(int(Qt::Key_Tab), 0, 16),
            QStringLiteral("Del/4/1//%1").arg(int(Qt::Key_Backspace), 0, 16),
            QStringLiteral("Esc/4/0//%1").arg(int(Qt::Key_Escape), 0, 16),
            QStringLiteral("F3/9/1//%1").arg(int(Qt::Key_F3), 0, 16),
            QStringLiteral("Space/9/0//%1").arg(int(Qt::Key_Space), 0, 16),
            // Test presses the a key for "A" (no Shift in the key table),
            // and the 1 key with Shift lit for a row-0 "1".
            QStringLiteral("A/10/1/a/0"),
            QStringLiteral("1/10/0/!/0"),
        };
        QCOMPARE(got, expected);
    }

    void rowZeroCarriesTheShiftChord() {
        const QList<Target> targets = practiceTargets(testing::practiceTable());
        for (const Target& t : targets) {
            QCOMPARE(t.chord, keyChord(t.slot == 9 ? 6 : t.slot == 10 ? 7 : t.slot));
            QCOMPARE(t.shiftChord, t.row == 0 ? keyChord(1) : QString());
        }
    }

    void noShiftSlotNoRowZero() {
        ChordTable table = testing::practiceTable();
        table.setName(1, 1, QStringLiteral("s"));
        QCOMPARE(shiftChordOf(table), QString());
        const QList<Target> targets = practiceTargets(table);
        QVERIFY(!targets.isEmpty());
        for (const Target& t : targets)
            QCOMPARE(t.row, 1);
    }

    void keyIdentifiesNameRowAndChord() {
        const QList<Target> targets = practiceTargets(testing::practiceTable());
        QSet<QString> keys;
        for (const Target& t : targets)
            keys.insert(t.key());
        QCOMPARE(keys.size(), targets.size());
        Target moved = targets.first();
        moved.chord = keyChord(9);
        QVERIFY(moved.key() != targets.first().key());
    }

    void matching_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("shift"); // Shift held
        QTest::newRow("e typed") << "e" << int(Qt::Key_E) << "e" << true << false;
        QTest::newRow("E for e") << "e" << int(Qt::Key_E) << "E" << false << false;
        QTest::newRow("E typed") << "E" << int(Qt::Key_E) << "E" << true << false;
        QTest::newRow("t for e") << "e" << int(Qt::Key_T) << "t" << false << false;
        QTest::newRow("Return for Enter")
            << "Enter" << int(Qt::Key_Return) << "\r" << true << false;
        QTest::newRow("keypad Enter") << "Enter" << int(Qt::Key_Enter) << "\r" << true << false;
        QTest::newRow("Tab for Enter") << "Enter" << int(Qt::Key_Tab) << "\t" << false << false;
        QTest::newRow("Backspace for Del")
            << "Del" << int(Qt::Key_Backspace) << "\b" << true << false;
        QTest::newRow("Delete for Del") << "Del" << int(Qt::Key_Delete) << "\x7f" << false << false;
        // Space, Tab and Esc are in row 0 of the fixture: typed after the
        // Shift chord, with Shift held.
        QTest::newRow("Space after Shift") << "Space" << int(Qt::Key_Space) << " " << true << true;
        QTest::newRow("Space without Shift")
            << "Space" << int(Qt::Key_Space) << " " << false << false;
        QTest::newRow("Tab after Shift") << "Tab" << int(Qt::Key_Tab) << "\t" << true << true;
        QTest::newRow("Tab without Shift") << "Tab" << int(Qt::Key_Tab) << "\t" << false << false;
        // Shift+Tab comes as Backtab.
        QTest::newRow("Backtab after Shift")
            << "Tab" << int(Qt::Key_Backtab) << "\t" << true << true;
        QTest::newRow("Esc after Shift") << "Esc" << int(Qt::Key_Escape) << "\x1b" << true << true;
        QTest::newRow("F3") << "F3" << int(Qt::Key_F3) << "" << true << false;
        QTest::newRow("F4 for F3") << "F3" << int(Qt::Key_F4) << "" << false << false;
        QTest::newRow("! for row-0 1") << "1" << int(Qt::Key_Exclam) << "!" << true << false;
        QTest::newRow("1 for row-0 1") << "1" << int(Qt::Key_1) << "1" << false << false;
    }
    void matching() {
        QFETCH(QString, name);
        QFETCH(int, qtKey);
        QFETCH(QString, text);
        QFETCH(bool, right);
        QFETCH(bool, shift);
        const QList<Target> targets = practiceTargets(testing::practiceTable());
        const auto found = std::find_if(targets.begin(), targets.end(),
                                        [&](const Target& t) { return t.name == name; });
        QVERIFY(found != targets.end());
        QCOMPARE(keystrokeMatches(*found, qtKey, text, shift ? Qt::ShiftModifier : Qt::NoModifier),
                 right);
    }

    void describing_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("letter") << int(Qt::Key_R) << "r"
                                << "r";
        QTest::newRow("capital") << int(Qt::Key_R) << "R"
                                 << "R";
        QTest::newRow("Return") << int(Qt::Key_Return) << "\r"
                                << "Enter";
        QTest::newRow("Space") << int(Qt::Key_Space) << " "
                               << "Space";
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b"
                                   << "Del";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << "\x1b"
                                << "Esc";
        QTest::newRow("Tab") << int(Qt::Key_Tab) << "\t"
                             << "Tab";
        QTest::newRow("F11") << int(Qt::Key_F11) << ""
                             << "F11";
        QTest::newRow("Left") << int(Qt::Key_Left) << ""
                              << "Left";
    }
    void describing() {
        QFETCH(int, qtKey);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(describeKeystroke(qtKey, text), expected);
    }

    void modifiersAreNotKeystrokes() {
        for (const int key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta,
                              Qt::Key_CapsLock, Qt::Key_AltGr})
            QVERIFY(isModifierKey(key));
        for (const int key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Space, Qt::Key_F1})
            QVERIFY(!isModifierKey(key));
    }
};

CHORDMAP_CORE_TEST_MAIN(TestTargets)
#include "tst_targets.moc"
