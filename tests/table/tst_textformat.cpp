// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/coremain.h"

#include "table/textformat.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QTextStream>

using chordmap::LineReader;

namespace {

// Reads every line of `bytes` the way the table reader opens its streams.
QStringList readAllLines(QByteArray bytes, qsizetype chunk, bool autoDetect = true) {
    // QBuffer works on the caller's array through a non-const pointer, so the bytes are taken by
    // value and live as long as the buffer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QTextStream stream(&buffer);
    stream.setEncoding(QStringConverter::Utf8);
    stream.setAutoDetectUnicode(autoDetect);
    LineReader reader(stream, chunk);
    QStringList lines;
    // atEnd() has to be asked first: past the end readLine() returns an empty string, which looks
    // just like an empty line.
    while (!reader.atEnd())
        lines << reader.readLine();
    return lines;
}

// Shows lines as hexadecimal UTF-16 units, so that control characters, U+FEFF and U+FFFD are
// visible in a failure message. The lines "a" and "" print as [61] [].
QString hexDump(const QStringList& lines) {
    QStringList out;
    for (const QString& line : lines) {
        QStringList chars;
        for (QChar c : line)
            chars << QString::number(c.unicode(), 16);
        out << QLatin1Char('[') + chars.join(QLatin1Char(' ')) + QLatin1Char(']');
    }
    return out.join(QLatin1Char(' '));
}

// The plain definition: every CR LF, LF or CR ends a line; text after the
// last line end, if any, is one more line.
QStringList referenceSplit(const QString& text) {
    // Collects characters until a line end and then stores what it has, even if that is empty. For
    // "a", LF, CR, "b" the LF stores "a", the CR stores an empty line and "b" is stored after the
    // loop.
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines << current;
            current.clear();
            // Only an LF directly after the CR belongs to it, and stepping over it here keeps it
            // from ending a second, empty line.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            current += c;
        }
    }
    // After a final line end nothing is pending, so "a" with an LF gives one line and not two.
    if (!current.isEmpty())
        lines << current;
    return lines;
}

// Decodes the input in a single readAll(), which gives randomInput() a text that no chunk boundary
// of LineReader has touched. Detection stays at its default, on, as in readAllLines(), so that
// both treat a leading byte-order mark alike.
QString decodeWhole(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QTextStream stream(&buffer);
    stream.setEncoding(QStringConverter::Utf8);
    return stream.readAll();
}

} // namespace

class TestTextFormat : public QObject {
    Q_OBJECT

private slots:
    void splitNameLine_data();
    void splitNameLine();
    void joinNameLine_data();
    void joinNameLine();
    void nameLineRoundTrip();

    void lines_data();
    void lines();
    void readLineAtEnd();
    void readLineWithoutAtEnd();
    void crLfAcrossChunks();
    void fromFile();
    void randomInput();
    void longLine();
    void manyShortLines();
};

// One row serves two functions: rows is the full split, in the order 3, 2, 1, 0, while first and
// rest are the result of a single splittab() call on the same line.
void TestTextFormat::splitNameLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("first"); // splittab once
    QTest::addColumn<QString>("rest");

    QTest::newRow("four fields") << QStringLiteral("a\tb\tc\td") << QStringList{"a", "b", "c", "d"}
                                 << QStringLiteral("a") << QStringLiteral("b\tc\td");
    QTest::newRow("two fields, last one untrimmed")
        << QStringLiteral(" x \t X ") << QStringList{"x", " X ", "", ""} << QStringLiteral("x")
        << QStringLiteral(" X ");
    // Without a TAB nothing is trimmed: the whole line becomes row 3, and splittab() hands it out
    // as it is and leaves nothing behind.
    QTest::newRow("no tab, untrimmed")
        << QStringLiteral("  abc  ") << QStringList{"  abc  ", "", "", ""}
        << QStringLiteral("  abc  ") << QString();
    // Splitting stops after the third TAB, so a further TAB is part of row 0.
    QTest::newRow("five fields") << QStringLiteral("a\tb\tc\td\te")
                                 << QStringList{"a", "b", "c", "d\te"} << QStringLiteral("a")
                                 << QStringLiteral("b\tc\td\te");
    // rest still begins with two spaces: splittab() trims the piece it returns and leaves the
    // remainder alone. Trimming the remainder too would spoil row 0, which must keep its spaces.
    QTest::newRow("spaces around every field")
        << QStringLiteral(" a \t  b\tc  \t d ") << QStringList{"a", "b", "c", " d "}
        << QStringLiteral("a") << QStringLiteral("  b\tc  \t d ");
    QTest::newRow("empty fields") << QStringLiteral("\tb\t\t") << QStringList{"", "b", "", ""}
                                  << QString() << QStringLiteral("b\t\t");
    QTest::newRow("three tabs only") << QStringLiteral("\t\t\t") << QStringList{"", "", "", ""}
                                     << QString() << QStringLiteral("\t\t");
    // Three TABs are used up as separators and three remain as the text of row 0; a single
    // splittab() takes one and leaves five.
    QTest::newRow("six tabs only")
        << QStringLiteral("\t\t\t\t\t\t") << QStringList{"", "", "", "\t\t\t"} << QString()
        << QStringLiteral("\t\t\t\t\t");
    QTest::newRow("empty line") << QString() << QStringList{"", "", "", ""} << QString()
                                << QString();
    QTest::newRow("spaces only field becomes empty")
        << QStringLiteral("   \tx") << QStringList{"", "x", "", ""} << QString()
        << QStringLiteral("x");
    // Trimming covers more than ASCII blanks: the no-break space, the ideographic space and the em
    // space go as well.
    QTest::newRow("unicode white space is trimmed")
        << QStringLiteral("\u00A0a\u3000\u2003\tb") << QStringList{"a", "b", "", ""}
        << QStringLiteral("a") << QStringLiteral("b");
    // The counterpart of the row with only spaces before a TAB: after the third TAB the same kind
    // of text is kept.
    QTest::newRow("row 0 keeps its spaces after three tabs")
        << QStringLiteral("a\tb\tc\t  ") << QStringList{"a", "b", "c", "  "} << QStringLiteral("a")
        << QStringLiteral("b\tc\t  ");
}

void TestTextFormat::splitNameLine() {
    QFETCH(QString, line);
    QFETCH(QStringList, rows);
    QFETCH(QString, first);
    QFETCH(QString, rest);
    QCOMPARE(chordmap::splitNameLine(line), rows);
    // splittab() shortens its argument in place, so it gets a copy, and the copy is checked
    // afterwards for what was left.
    QString remainder = line;
    QCOMPARE(chordmap::splittab(remainder), first);
    QCOMPARE(remainder, rest);
}

// A joined line has three TABs even when rows are missing, since the split relies on them to tell
// the rows apart.
void TestTextFormat::joinNameLine_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("line");
    QTest::newRow("four names") << QStringList{"a", "b", "c", "d"} << QStringLiteral("a\tb\tc\td");
    QTest::newRow("no names") << QStringList{"", "", "", ""} << QStringLiteral("\t\t\t");
    // Writing does not trim. The outer spaces of rows 3, 2 and 1 are lost only when the line is
    // split again.
    QTest::newRow("spaces kept") << QStringList{" a", "", "b ", " "}
                                 << QStringLiteral(" a\t\tb \t ");
    QTest::newRow("missing rows are empty") << QStringList{"a"} << QStringLiteral("a\t\t\t");
    QTest::newRow("nothing given") << QStringList{} << QStringLiteral("\t\t\t");
}

void TestTextFormat::joinNameLine() {
    QFETCH(QStringList, rows);
    QFETCH(QString, line);
    QCOMPARE(chordmap::joinNameLine(rows), line);
}

void TestTextFormat::nameLineRoundTrip() {
    // These names survive unchanged because they hold no TAB and rows 3, 2 and 1 have no outer
    // white space; the space inside "x y" does no harm.
    const QList<QStringList> cases{
        {"a", "b", "c", "d"}, {"", "", "", ""}, {"Enter", "", "", "x y"}, {"\u00E9", "<", ">", ""}};
    for (const QStringList& rows : cases)
        QCOMPARE(chordmap::splitNameLine(chordmap::joinNameLine(rows)), rows);
    // Rows 3, 2 and 1 lose their outer white space, row 0 keeps it.
    QCOMPARE(chordmap::splitNameLine(chordmap::joinNameLine({" a ", " b", "c ", " d "})),
             (QStringList{"a", "b", "c", " d "}));
}

void TestTextFormat::lines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty input") << QByteArray() << QStringList{};
    QTest::newRow("one line without end") << QByteArray("abc") << QStringList{"abc"};
    QTest::newRow("one line with LF") << QByteArray("abc\n") << QStringList{"abc"};
    QTest::newRow("LF") << QByteArray("a\nb\nc") << QStringList{"a", "b", "c"};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("CR") << QByteArray("a\rb\rc") << QStringList{"a", "b", "c"};
    // After the CR LF that ends "d", the lone CR ends an empty line, and "e" follows without a
    // line end.
    QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd\r\n\re")
                           << QStringList{"a", "b", "c", "d", "", "e"};
    QTest::newRow("empty line before the end") << QByteArray("a\n\n") << QStringList{"a", ""};
    // A line end closes a line even when nothing stands before it, so this gives one empty line,
    // whereas empty input gives none.
    QTest::newRow("only a line end") << QByteArray("\n") << QStringList{""};
    QTest::newRow("only CR LF") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    // The first CR ends "a". The second one pairs with the LF, so together they end just one empty
    // line.
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
    // Four ends in five bytes: LF, LF, CR LF and CR.
    QTest::newRow("empty lines") << QByteArray("\n\n\r\n\r") << QStringList{"", "", "", ""};
    // The literal is split because the a would otherwise be read as one more hex digit of the
    // escape.
    QTest::newRow("BOM at start") << QByteArray("\xEF\xBB\xBF"
                                                "a\nb")
                                  << QStringList{"a", "b"};
    // Once the mark is dropped nothing remains, so there is no line at all, not an empty one.
    QTest::newRow("BOM alone") << QByteArray("\xEF\xBB\xBF") << QStringList{};
    QTest::newRow("BOM then line end") << QByteArray("\xEF\xBB\xBF\n") << QStringList{""};
    QTest::newRow("BOM elsewhere is a character") << QByteArray("a\n\xEF\xBB\xBF"
                                                                "b")
                                                  << QStringList{"a", QStringLiteral("\uFEFFb")};
    // Only one mark is dropped, and the second stays in the text as U+FEFF.
    QTest::newRow("second BOM at start is a character") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                                      "a")
                                                        << QStringList{QStringLiteral("\uFEFFa")};
    QTest::newRow("invalid byte") << QByteArray("a\x80"
                                                "b\n")
                                  << QStringList{QStringLiteral("a\uFFFDb")};
    QTest::newRow("byte FF") << QByteArray("\xFF"
                                           "a")
                             << QStringList{QStringLiteral("\uFFFDa")};
    // C3 announces a second byte, but LF cannot be one. The cut sequence turns into U+FFFD and the
    // LF must still end the line.
    QTest::newRow("cut sequence before line end")
        << QByteArray("a\xC3\nb") << QStringList{QStringLiteral("a\uFFFD"), "b"};
    // Two, three and four bytes long. The last character takes two UTF-16 units in a QString, so a
    // small chunk can fall between its halves.
    QTest::newRow("multi-byte characters")
        << QByteArray("\xC3\xA9\r\n\xE2\x82\xAC\n\xF0\x9F\x98\x80")
        << QStringList{QStringLiteral("\u00E9"), QStringLiteral("\u20AC"),
                       QStringLiteral("\U0001F600")};
    // The length of 6 is needed because the literal would otherwise end at the first NUL. A line
    // made of one NUL is not an empty line.
    QTest::newRow("NUL bytes") << QByteArray("a\0b\n\0\n", 6)
                               << QStringList{QString::fromUtf8("a\0b", 3), QString(QChar(0))};
    QTest::newRow("tabs are kept") << QByteArray("\ta\t\n") << QStringList{"\ta\t"};
    // Vertical tab and form feed do not end a line. A lone 85 is no valid UTF-8 and becomes
    // U+FFFD, not the control character U+0085.
    QTest::newRow("other control characters") << QByteArray("a\x0B\x0C"
                                                            "b\x85")
                                              << QStringList{QStringLiteral("a\x0B\x0C"
                                                                            "b\uFFFD")};
}

void TestTextFormat::lines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    // Small pieces put every line end on a chunk boundary at some point; the
    // byte-order mark is dropped with and without the stream's detection.
    for (const qsizetype chunk :
         {qsizetype(1), qsizetype(2), qsizetype(3), LineReader::kChunkSize}) {
        // Four chunk sizes with detection on and off make eight runs for each row, so the message
        // names the combination that failed.
        for (const bool autoDetect : {true, false}) {
            const QStringList got = readAllLines(bytes, chunk, autoDetect);
            QVERIFY2(got == expected, qPrintable(QStringLiteral("chunk %1 detect %2: %3")
                                                     .arg(chunk)
                                                     .arg(autoDetect)
                                                     .arg(hexDump(got))));
        }
    }
}

void TestTextFormat::readLineAtEnd() {
    QByteArray bytes("a\r\n");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QTextStream stream(&buffer);
    stream.setEncoding(QStringConverter::Utf8);
    LineReader reader(stream);
    // atEnd() has to look ahead to answer, and what it fetched must still be there for readLine().
    QVERIFY(!reader.atEnd());
    QVERIFY(!reader.atEnd()); // asking twice takes nothing
    QCOMPARE(reader.readLine(), QStringLiteral("a"));
    // The CR LF counts as one end: if its LF were left over, the reader would report one more line
    // here.
    QVERIFY(reader.atEnd());
    // Reading past the end is allowed and repeatable; it returns an empty string each time and
    // atEnd() stays true.
    QCOMPARE(reader.readLine(), QString());
    QCOMPARE(reader.readLine(), QString());
    QVERIFY(reader.atEnd());
}

// The table reader reads a fixed number of name lines and relies on empty
// lines at the end of the stream.
void TestTextFormat::readLineWithoutAtEnd() {
    QByteArray bytes("x\ry\r");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QTextStream stream(&buffer);
    stream.setEncoding(QStringConverter::Utf8);
    // With a chunk of 1 and no call to atEnd(), readLine() itself must fetch the character after a
    // CR to learn whether an LF follows. Here "y" follows and must not be lost.
    LineReader reader(stream, 1);
    QCOMPARE(reader.readLine(), QStringLiteral("x"));
    QCOMPARE(reader.readLine(), QStringLiteral("y"));
    QCOMPARE(reader.readLine(), QString());
    QVERIFY(reader.atEnd());
}

void TestTextFormat::crLfAcrossChunks() {
    // With the reader's own chunk size the CR ends the first chunk and the LF
    // starts the second.
    const qsizetype n = LineReader::kChunkSize;
    // One character short of a chunk, so the CR takes the last place.
    const QByteArray first(n - 1, 'x');
    const QByteArray bytes = first + "\r\ny\r\n\nz";
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QTextStream stream(&buffer);
    stream.setEncoding(QStringConverter::Utf8);
    LineReader reader(stream);
    QCOMPARE(reader.readLine(), QString::fromLatin1(first));
    QCOMPARE(reader.readLine(), QStringLiteral("y"));
    // The bare LF comes after a complete CR LF and therefore ends a line of its own.
    QCOMPARE(reader.readLine(), QString());
    QCOMPARE(reader.readLine(), QStringLiteral("z"));
    QVERIFY(reader.atEnd());

    // The same with a line that fills the whole first chunk and a following
    // empty line, whose CR LF must not collapse with the first one.
    QCOMPARE(readAllLines(QByteArray(n - 1, 'x') + "\r\n\r\n", LineReader::kChunkSize),
             (QStringList{QString(n - 1, u'x'), QString()}));
    // One x more fills the first chunk with text alone, so the line's text and its end come from
    // different chunks.
    QCOMPARE(readAllLines(QByteArray(n, 'x') + "\r\n", LineReader::kChunkSize),
             (QStringList{QString(n, u'x')}));
}

void TestTextFormat::fromFile() {
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write("\xEF\xBB\xBF"
               "0000000000000001\r\n<Char>\r\na\tb\tc\td\r\n");
    // Closing and opening again makes the stream start at the first byte; without it reading would
    // go on behind the text just written.
    file.close();
    QVERIFY(file.open());
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    LineReader reader(stream);
    QStringList lines;
    while (!reader.atEnd())
        lines << reader.readLine();
    // The marker line must come out equal to the constant, with neither the CR nor the byte-order
    // mark of the file left in any line. The extra parentheses keep the macro from splitting its
    // argument at the commas inside the braces.
    QCOMPARE(lines, (QStringList{"0000000000000001", chordmap::kCharMarker, "a\tb\tc\td"}));
}

// Compares two ways to the same lines: LineReader fed in chunks, and the whole text decoded first
// and then split by referenceSplit(). The seed is fixed, so a reported round can be run again.
void TestTextFormat::randomInput() {
    QRandomGenerator rng(424242);
    // Pieces that meet line ends in every order: line ends, plain text, NUL,
    // BOMs, whole and cut multi-byte sequences and stray bytes.
    const QList<QByteArray> pieces{"\n",
                                   "\r",
                                   "\r\n",
                                   "\n\r",
                                   "a",
                                   "bc",
                                   "0101",
                                   "\t",
                                   QByteArray(1, '\0'),
                                   "\xEF\xBB\xBF",
                                   "\xC3\xA9",
                                   "\xE2\x82\xAC",
                                   "\xF0\x9F\x98\x80",
                                   "\xE2\x82",
                                   "\x80",
                                   "\xFF",
                                   " "};
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        const int count = rng.bounded(0, 40);
        for (int p = 0; p < count; ++p)
            bytes += pieces[rng.bounded(pieces.size())];
        const QStringList expected = referenceSplit(decodeWhole(bytes));
        // A quarter of the rounds use the reader's own chunk size. The others use 1 to 8, as the
        // upper bound is exclusive, so that boundaries fall inside CR LF pairs and between
        // surrogate halves.
        const qsizetype chunk = round % 4 == 0 ? LineReader::kChunkSize : rng.bounded(1, 9);
        const QStringList got = readAllLines(bytes, chunk);
        // Written out instead of QCOMPARE so that the message can carry the input bytes and the
        // chunk size needed to reproduce the failure.
        if (got != expected) {
            QFAIL(qPrintable(QStringLiteral("round %1 chunk %2 input %3: got %4, expected %5")
                                 .arg(round)
                                 .arg(chunk)
                                 .arg(QString::fromLatin1(bytes.toHex(' ')))
                                 .arg(hexDump(got), hexDump(expected))));
        }
    }
}

void TestTextFormat::longLine() {
    const qsizetype n = 50 * 1024 * 1024;
    QByteArray bytes(n, 'x');
    // A single y in the middle shows that the text kept its order: a lost piece made up for by a
    // repeated one would leave the length right but could move the y.
    bytes[n / 2] = 'y';
    bytes += "\nend";
    const QStringList lines = readAllLines(bytes, LineReader::kChunkSize);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0].size(), n);
    QCOMPARE(lines[0].indexOf(u'y'), n / 2);
    QCOMPARE(lines[1], QStringLiteral("end"));
}

void TestTextFormat::manyShortLines() {
    const int n = 1000000;
    QByteArray bytes;
    // A line needs at most six digits and two bytes of line end, so the array does not have to
    // grow while it is filled.
    bytes.reserve(n * 19);
    for (int i = 0; i < n; ++i) {
        bytes += QByteArray::number(i);
        // The three kinds of line end take turns. A digit follows each CR that stands alone, so it
        // can never join with an LF of the next line.
        bytes += i % 3 == 0 ? "\r\n" : (i % 3 == 1 ? "\n" : "\r");
    }
    const QStringList lines = readAllLines(bytes, LineReader::kChunkSize);
    // A CR LF counted twice, or a CR not recognised, would change this number.
    QCOMPARE(lines.size(), n);
    // Samples 101 lines instead of a million comparisons. The step leaves a remainder of 1 when
    // divided by 3, so the samples pass through all three kinds of line end.
    for (int i = 0; i < n; i += 9973)
        QCOMPARE(lines[i], QString::number(i));
    QCOMPARE(lines.last(), QString::number(n - 1));
}

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// here, after the class.
CHORDMAP_CORE_TEST_MAIN(TestTextFormat)
#include "tst_textformat.moc"
