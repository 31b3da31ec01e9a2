// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One slot as text: what Copy slot writes, and what Paste slot accepts.
#include "support/coremain.h"

#include "table/chords.h"
#include "table/slottext.h"
#include "table/textformat.h"

using namespace chordmap;

class TestSlotText : public QObject {
    Q_OBJECT

private slots:
    void writtenAsTheTableFileWritesTheSlot();
    void read_data();
    void read();
};

void TestSlotText::writtenAsTheTableFileWritesTheSlot() {
    ChordTable table;
    table.hasNames = true;
    for (int i = 0; i < kSlotCount; ++i)
        table.chords.append(PatternList::zero());
    table.chords.set(7, keyChord(3));
    table.setName(7, 3, "d");
    table.setName(7, 0, "$");
    const QString text = slotText(slotContent(table, 7));
    QCOMPARE(text, QString("0001000000000000\nd\t\t\t$\n"));
    // The same two lines as in the whole file: pattern line 8, name line 8.
    const QStringList file = QString::fromUtf8(tableBytes(table)).split('\n');
    QCOMPARE(text, file.at(7) + '\n' + file.at(kSlotCount + 1 + 7) + '\n');
    QCOMPARE(readSlotText(text), slotContent(table, 7));
}

void TestSlotText::read_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isSlot");
    QTest::addColumn<QString>("chord");
    QTest::addColumn<QStringList>("names"); // rows 0 to 3
    const QString p = "1100000000000000";
    QTest::newRow("LF") << p + "\nq\tQ\t1\t!\n" << true << p << QStringList{"!", "1", "Q", "q"};
    QTest::newRow("CR LF") << p + "\r\nq\tQ\t1\t!\r\n"
                           << true << p << QStringList{"!", "1", "Q", "q"};
    QTest::newRow("no line end at the end")
        << p + "\nq\t\t\t" << true << p << QStringList{"", "", "", "q"};
    // The reader trims the fields before a TAB, and only those.
    QTest::newRow("spaces as the reader trims them")
        << p + "\n q \t\t\t x \n"
        << true << p << QStringList{" x ", "", "", "q"};
    QTest::newRow("an empty name line") << p + "\n\n" << true << p << QStringList{"", "", "", ""};
    QTest::newRow("empty") << QString() << false << QString() << QStringList();
    QTest::newRow("one line") << p << false << QString() << QStringList();
    QTest::newRow("three lines") << p + "\na\t\t\t\nb\n" << false << QString() << QStringList();
    QTest::newRow("a pattern of 15")
        << QString("110000000000000\na\t\t\t\n") << false << QString() << QStringList();
    QTest::newRow("the marker") << QString("<Char>\na\t\t\t\n") << false << QString()
                                << QStringList();
}

void TestSlotText::read() {
    QFETCH(QString, text);
    QFETCH(bool, isSlot);
    QFETCH(QString, chord);
    QFETCH(QStringList, names);
    const auto slot = readSlotText(text);
    QCOMPARE(slot.has_value(), isSlot);
    if (!slot)
        return;
    QCOMPARE(slot->chord, chord);
    for (int row = 0; row < kNameRows; ++row)
        QCOMPARE(slot->names[static_cast<size_t>(row)], names.at(row));
}

CHORDMAP_CORE_TEST_MAIN(TestSlotText)
#include "tst_slottext.moc"
