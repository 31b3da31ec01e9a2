// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing whole tables in the text format, with no window.
#include "support/coremain.h"
#include "support/reference.h"

#include "table/chords.h"
#include "table/textformat.h"

#include <QRandomGenerator>

using namespace chordmap;
using chordmap::testing::referenceRead;
using chordmap::testing::ReferenceTable;

namespace {

// The pattern of sixteen zeros that the reader puts in a slot with no line of its own. A Z at the
// end of an expected list therefore checks that padding starts right after the last line read.
const QString Z = QStringLiteral("0000000000000000");

// Gives the names in file order, row 3 first and row 0 last, so the result lines up with the
// fields of a name line: a TAB-separated "a b c d" compares equal to {"a", "b", "c", "d"}.
QStringList namesOf(const ChordTable& t, int slot) {
    return {t.name(slot, 3), t.name(slot, 2), t.name(slot, 1), t.name(slot, 0)};
}

// Builds a table file from its parts. The name block is filled up to 32 lines with lines of three
// TABs, and name lines past the 32nd are ignored; the patterns are not padded, so two patterns put
// the marker on the third line.
QByteArray textOf(const QStringList& patterns, const QStringList& nameLines) {
    QByteArray text;
    for (const QString& p : patterns)
        text += p.toUtf8() + '\n';
    text += "<Char>\n";
    for (int i = 0; i < 32; ++i)
        text += (i < nameLines.size() ? nameLines[i] : QStringLiteral("\t\t\t")).toUtf8() + '\n';
    return text;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data runs before the slot it is named
// after and fills the rows which that one fetches by column name, so column names and types must
// agree in both.
class TestTableReader : public QObject {
    Q_OBJECT

private slots:
    void reader_data();
    void reader();
    void writerOutput();
    void roundTripOfAFullTable();
    void hostileInputs_data();
    void hostileInputs();
    void randomTables();
};

void TestTableReader::reader_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("firstPatterns");
    QTest::addColumn<int>("slot");          // slot whose names are checked
    QTest::addColumn<QStringList>("names"); // rows 3, 2, 1, 0; empty = the file has none

    const QByteArray p = "1000000000000000";
    // Row 3 carries the line number, so a name block read from the wrong line shows up as a wrong
    // r3_ number.
    QByteArray namesBlock;
    for (int i = 0; i < 32; ++i)
        namesBlock += "r3_" + QByteArray::number(i) + "\tr2\tr1\tr0\n";

    QTest::newRow("empty file") << QByteArray() << 32 << QStringList{Z, Z} << 0 << QStringList();
    QTest::newRow("no marker") << QByteArray("0100000000000000\n") << 32
                               << QStringList{"0100000000000000", Z} << 0 << QStringList();
    // The marker is found by its text, not by its position: after four patterns slot 4 is padded,
    // and the first name line still belongs to slot 0.
    QTest::newRow("marker on line 5")
        << QByteArray(p + "\n" + p + "\n" + p + "\n" + p + "\n<Char>\n" + namesBlock) << 32
        << QStringList{p, p, p, p, Z} << 0 << QStringList{"r3_0", "r2", "r1", "r0"};
    // Sixteen lines too many before the marker. They must be skipped and not taken for names, so
    // slot 31 still gets r3_31. The short numbers also show that a pattern is stored as it stands,
    // whatever its length.
    QByteArray many;
    for (int i = 0; i < 48; ++i)
        many += QByteArray::number(i) + "\n";
    QTest::newRow("48 pattern lines")
        << QByteArray(many + "<Char>\n" + namesBlock) << 32 << QStringList{"0", "1", "2"} << 31
        << QStringList{"r3_31", "r2", "r1", "r0"};
    // A field is trimmed only when a TAB follows it, so x loses its spaces while the last field
    // keeps the one after X.
    QTest::newRow("two fields") << QByteArray("<Char>\n  x  \tX \n") << 32 << QStringList{Z} << 0
                                << QStringList{"x", "X ", "", ""};
    QTest::newRow("no TAB") << QByteArray("<Char>\n  whole line  \n") << 32 << QStringList{Z} << 0
                            << QStringList{"  whole line  ", "", "", ""};
    QTest::newRow("five fields") << QByteArray("<Char>\na\tb\tc\td\te\n") << 32 << QStringList{Z}
                                 << 0 << QStringList{"a", "b", "c", "d\te"};
    // Four empty names are not the same as no names: the expected list has four entries, so
    // hasNames must be true.
    QTest::newRow("only TABs") << QByteArray("<Char>\n\t\t\t\n") << 32 << QStringList{Z} << 0
                               << QStringList{"", "", "", ""};
    // Only a line equal to the marker ends the patterns. With one more space it takes slot 0, and
    // the line meant as names becomes the pattern of slot 1, TABs included.
    QTest::newRow("marker with a trailing space is a pattern")
        << QByteArray("<Char> \nx\t\t\t\n") << 32 << QStringList{"<Char> ", "x\t\t\t", Z} << 0
        << QStringList();
    QTest::newRow("marker in other case is a pattern")
        << QByteArray("<char>\nx\t\t\t\n") << 32 << QStringList{"<char>", "x\t\t\t"} << 0
        << QStringList();
    QTest::newRow("CR LF line ends") << QByteArray(p + "\r\n<Char>\r\na\tb\tc\td\r\n") << 32
                                     << QStringList{p, Z} << 0 << QStringList{"a", "b", "c", "d"};
    QTest::newRow("CR line ends") << QByteArray(p + "\r<Char>\ra\tb\tc\td\r") << 32
                                  << QStringList{p, Z} << 0 << QStringList{"a", "b", "c", "d"};
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" + p + "\n<Char>\nbom\t\t\t\n")
                                     << 32 << QStringList{p} << 0 << QStringList{"bom", "", "", ""};
    // Slot 2 has no line left to read. Its names come out empty, but hasNames stays true because
    // the marker was seen.
    QTest::newRow("file ending inside the names")
        << QByteArray("<Char>\na\t\t\t\nb\t\t\t") << 32 << QStringList{Z} << 2
        << QStringList{"", "", "", ""};
    QTest::newRow("last name line without line end")
        << QByteArray("<Char>\na\t\t\t\nb\t\t\tz") << 32 << QStringList{Z} << 1
        << QStringList{"b", "", "", "z"};
    // An empty line uses up a slot and stays an empty string; it is not replaced by zeros, and p
    // lands in slot 1.
    QTest::newRow("empty pattern line")
        << QByteArray("\n" + p + "\n") << 32 << QStringList{"", p, Z} << 0 << QStringList();
    // FF and FE become one U+FFFD each, and the cut C3 becomes one without swallowing the TAB
    // after it. The literal is split before the b because b is a hex digit and would extend the
    // escape.
    QTest::newRow("invalid UTF-8 becomes replacement characters")
        << QByteArray("a\xFF\xFE"
                      "b\n<Char>\n\xC3\t\t\t\n")
        << 32 << QStringList{QString("a\uFFFD\uFFFDb")} << 0 << QStringList{"\uFFFD", "", "", ""};
}

void TestTableReader::reader() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, size);
    QFETCH(QStringList, firstPatterns);
    QFETCH(int, slot);
    QFETCH(QStringList, names);

    const ChordTable t = readTable(bytes);
    QCOMPARE(t.chords.size(), size);
    // A failed QCOMPARE leaves the function, so the size check above keeps these indexes in range.
    for (int i = 0; i < firstPatterns.size(); ++i)
        QCOMPARE(t.chords.at(i), firstPatterns[i]);
    // An empty expected list stands for a file without the marker; the four names must then still
    // be readable, as empty strings.
    QCOMPARE(t.hasNames, !names.isEmpty());
    const QStringList none{"", "", "", ""};
    QCOMPARE(namesOf(t, slot), names.isEmpty() ? none : names);
}

void TestTableReader::writerOutput() {
    ChordTable t; // missing entries are written as all zeros
    t.chords.set(1, keyChord(3));
    t.setName(1, 3, "a");
    t.setName(1, 0, "\u00fc");
    const QByteArray bytes = tableBytes(t);
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!bytes.contains('\r'));
    const QList<QByteArray> lines = bytes.split('\n');
    // Splitting leaves an empty piece after the final LF, which makes 66 out of 32 patterns, the
    // marker and 32 name lines.
    QCOMPARE(lines.size(), 66); // 65 lines, each ending in LF
    QVERIFY(lines.last().isEmpty());
    QCOMPARE(lines[0], Z.toLatin1());
    QCOMPARE(lines[1], keyChord(3).toLatin1());
    QCOMPARE(lines[2], Z.toLatin1());
    QCOMPARE(lines[32], QByteArray("<Char>"));
    QCOMPARE(lines[33], QByteArray("\t\t\t"));
    // Name lines start at index 33, so slot 1 is at 34. Row 3 is written first and row 0 last, in
    // UTF-8.
    QCOMPARE(lines[34], QByteArray("a\t\t\t\xC3\xBC"));
    for (int i = 33; i < 65; ++i)
        QCOMPARE(lines[i].count('\t'), 3);
}

void TestTableReader::roundTripOfAFullTable() {
    ChordTable t;
    // A fixed seed gives the same table in each run, so a failure can be repeated.
    QRandomGenerator rng(7);
    for (int slot = 0; slot < 32; ++slot) {
        t.chords.set(slot, decodePattern(int(rng.bounded(65536))));
        // Slot and row are part of the name, so a swap of either cannot go unnoticed; the accent
        // makes the text need UTF-8.
        for (int row = 0; row < 4; ++row)
            t.setName(slot, row, QString("n%1_%2\u00e9").arg(slot).arg(row));
    }
    // Set after the loop, which would otherwise overwrite them.
    t.setName(4, 2, "  padded  ");
    t.setName(4, 0, "  kept  ");
    const QByteArray bytes = tableBytes(t);
    const ChordTable back = readTable(bytes);
    QVERIFY(back.hasNames);
    for (int slot = 0; slot < 32; ++slot) {
        QCOMPARE(back.chord(slot), t.chord(slot));
        for (int row = 0; row < 4; ++row) {
            QString expected = t.name(slot, row);
            if (row > 0)
                expected = expected.trimmed(); // only the last field keeps its spaces
            QCOMPARE(back.name(slot, row), expected);
        }
    }
    QCOMPARE(back.name(4, 0), QString("  kept  "));
    QCOMPARE(back.name(4, 2), QString("padded"));
    // What was read back is written back byte for byte.
    QCOMPARE(tableBytes(back), tableBytes(readTable(tableBytes(back))));
}

void TestTableReader::hostileInputs_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("firstLength");
    QTest::addColumn<QString>("chord");    // a chord the table must still find
    QTest::addColumn<int>("slot");         // ... in this slot
    QTest::addColumn<QString>("lastName"); // name row 0 of slot 0

    // The length is given because a plain literal would end at the first NUL. The lines hold three
    // and two characters, so padding starts in slot 2.
    QTest::newRow("binary with NUL bytes")
        << QByteArray("\0\x01\x02\n\0\0", 6) << 32 << 3 << Z << 2 << QString();
    QTest::newRow("one line of 50 MB")
        << QByteArray(50 * 1024 * 1024, 'x') << 32 << 50 * 1024 * 1024 << Z << 1 << QString();
    // Each line takes 17 bytes with its LF. Even lines differ from odd ones, so the chord looked
    // up first occurs in slot 1; it also fills later odd slots, and slotOf must return the lowest.
    QByteArray million;
    million.reserve(17 * 1000000);
    for (int i = 0; i < 1000000; ++i)
        million += (i % 2 ? "0101010101010101\n" : "1111000011110000\n");
    QTest::newRow("a million pattern lines")
        << million << 32 << 16 << "0101010101010101" << 1 << QString();
    // The first three TABs separate the rows; the other 199997 and the x all belong to row 0.
    QTest::newRow("a name line with many TABs")
        << QByteArray("<Char>\n" + QByteArray(200000, '\t') + "x\n") << 32 << 16 << Z << 0
        << QString(200000 - 3, '\t') + "x";
    // These bytes would encode a surrogate, which UTF-8 forbids, so three replacement characters
    // are expected.
    QTest::newRow("lone surrogate bytes")
        << QByteArray("\xED\xA0\x80\n") << 32 << 3 << Z << 1 << QString();
}

void TestTableReader::hostileInputs() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, size);
    QFETCH(int, firstLength);
    QFETCH(QString, chord);
    QFETCH(int, slot);
    QFETCH(QString, lastName);
    const ChordTable t = readTable(bytes);
    QCOMPARE(t.chords.size(), size);
    // Only the length is compared, which is enough to show that nothing of the 50 MB line was cut
    // off.
    QCOMPARE(t.chords.at(0).size(), firstLength);
    QCOMPARE(t.slotOf(chord), slot);
    QCOMPARE(t.name(0, 0), lastName);
}

void TestTableReader::randomTables() {
    QRandomGenerator rng(20261218);
    // Line ends, markers with and without LF, a byte-order mark, a stray FF and U+2028, the
    // Unicode line separator. The NUL needs the length constructor, as the literal would give an
    // empty array.
    const QByteArray pieces[] = {"0",
                                 "1",
                                 "\t",
                                 "\n",
                                 "\r",
                                 "\r\n",
                                 "<Char>",
                                 "<Char>\n",
                                 " ",
                                 "x",
                                 "\xC3\xA9",
                                 "\xFF",
                                 QByteArray(1, '\0'),
                                 "\xEF\xBB\xBF",
                                 "1000000000000000\n",
                                 "Enter",
                                 "\xE2\x80\xA8"};
    const QByteArray valid = textOf({keyChord(1), keyChord(2)}, {"a\tb\tc\td"});
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        // Odd rounds stay close to a real table, while even rounds string pieces together and
        // reach orders that a few edits would rarely produce.
        if (round % 2) {
            // A mutated valid table.
            bytes = valid;
            const int edits = int(rng.bounded(8));
            // Removals can empty the array, and bounded() needs a range that is not empty, hence
            // the second condition.
            for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
                const int at = int(rng.bounded(bytes.size()));
                const QByteArray& piece = pieces[rng.bounded(int(std::size(pieces)))];
                if (rng.bounded(2))
                    bytes.insert(at, piece);
                else
                    bytes.remove(at, int(rng.bounded(6)));
            }
        } else {
            const int n = int(rng.bounded(60));
            for (int i = 0; i < n; ++i)
                bytes += pieces[rng.bounded(int(std::size(pieces)))];
        }
        const ChordTable t = readTable(bytes);
        const ReferenceTable e = referenceRead(bytes);
        // The reader keeps the first 32 pattern lines only.
        const QStringList kept = e.patterns.mid(0, 32);
        QCOMPARE(t.chords.size(), kept.size());
        for (int i = 0; i < kept.size(); ++i)
            QCOMPARE(t.chords.at(i), kept[i]);
        QCOMPARE(t.hasNames, e.marker);
        // Without a marker all 32 slots must have empty names, so text that only resembles names
        // cannot leak into them.
        for (int s = 0; s < 32; ++s)
            QCOMPARE(namesOf(t, s), e.marker ? e.names[s] : QStringList(4, QString()));
    }
}

CHORDMAP_CORE_TEST_MAIN(TestTableReader)
#include "tst_tablereader.moc"
