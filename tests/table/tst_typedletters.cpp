// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What Test types from a name, in the case the row gives it, and whether a
// table types letters at all.
#include "support/coremain.h"
#include "support/reference.h"

#include "table/chords.h"
#include "table/typedletters.h"

using namespace chordmap;

class tst_TypedLetters : public QObject {
    Q_OBJECT

private slots:
    void typedCharacter_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::newRow("small in row 1") << "e" << 1 << "e";
        QTest::newRow("capital in row 1 types small") << "Lfet" << 1 << "l";
        QTest::newRow("small in row 0 types capital") << "lfet" << 0 << "L";
        QTest::newRow("digit in row 0 is shifted") << "1" << 0 << "!";
        QTest::newRow("a key's own shift") << "!" << 1 << "!";
        QTest::newRow("no key") << "\u20acuro" << 1 << "";
        QTest::newRow("empty") << "" << 1 << "";
    }
    void typedCharacter() {
        QFETCH(QString, name);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QCOMPARE(chordmap::typedCharacter(name, row, defaultKeyTable()), typed);
    }

    void typesLetters_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("letters");
        QTest::addColumn<bool>("padLetters");
        QTest::newRow("letters typed") << QStringList{"a\tA\ta\tA"} << true << true;
        QTest::newRow("digits under letters")
            << QStringList{"a\tA\t1\t!", "b\tB\t2\t@"} << false << true;
        QTest::newRow("digits only") << QStringList{"1\t!\t1\t!"} << false << false;
        // Shift and Num are names of keys, not letters Test types.
        QTest::newRow("only special names")
            << QStringList{"Shift\tShift\tShift\tShift", "Num\tNum\tNum\tNum"} << false << false;
        QTest::newRow("a capital in row 0") << QStringList{"1\t!\t1\tQ"} << true << false;
    }
    void typesLetters() {
        QFETCH(QStringList, names);
        QFETCH(bool, letters);
        QFETCH(bool, padLetters);
        QStringList patterns;
        for (int slot = 0; slot < names.size(); ++slot)
            patterns << keyChord(slot);
        const ChordTable table = testing::tableOf(patterns, names);
        QCOMPARE(chordmap::typesLetters(table), letters);
        const QString note = noLettersNote(table);
        QCOMPARE(note.isEmpty(), letters);
        if (!letters)
            QCOMPARE(note.contains(QStringLiteral("rows 3 and 2")), padLetters);
    }
};

CHORDMAP_CORE_TEST_MAIN(tst_TypedLetters)
#include "tst_typedletters.moc"
