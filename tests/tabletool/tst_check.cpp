// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// chordmap-table check: every kind of finding on a small fixture, from the
// analysis itself and through the executable (exit statuses, the text and
// JSON forms, --quiet, standard input, usage errors, unreadable files).
#include "support/coremain.h"
#include "tabletool/toolprocess.h"

#include "table/testaction.h"
#include "table/textformat.h"
#include "tabletool/checker.h"
#include "tabletool/filelayout.h"
#include "tabletool/namesuggest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>

using namespace chordmap;
using namespace chordmap::testing;

namespace {

const QString Z = QStringLiteral("0000000000000000");

// Names of slots 0-15 that Test can type in rows 1 and 0: letters.
QStringList letterNames() {
    QStringList lines;
    for (int slot = 0; slot < 16; ++slot) {
        const QString lower(QChar(u'a' + slot));
        const QString upper = lower.toUpper();
        lines << QStringList{lower, upper, lower, upper}.join(u'\t');
    }
    return lines;
}

// 32 slots, 16 of them used, each by a chord the pad shows and with names
// Test types: check finds nothing in it.
QByteArray cleanTable() {
    return tableFile(keyPatterns(), letterNames());
}

QByteArray withPattern(int slot, const QString& pattern) {
    QStringList patterns = keyPatterns();
    patterns[slot] = pattern;
    return tableFile(patterns, letterNames());
}

QByteArray withNameLine(int slot, const QString& line) {
    QStringList names = letterNames();
    while (names.size() <= slot)
        names << QStringLiteral("\t\t\t");
    names[slot] = line;
    return tableFile(keyPatterns(), names);
}

// Replaces the line end of file line `line` (1-based) with `end`.
QByteArray withLineEnd(QByteArray bytes, int line, const QByteArray& end) {
    qsizetype pos = -1;
    for (int i = 0; i < line; ++i)
        pos = bytes.indexOf('\n', pos + 1);
    return bytes.replace(pos, 1, end);
}

QList<int> range(int first, int last) {
    QList<int> list;
    for (int n = first; n <= last; ++n)
        list << n;
    return list;
}

QString numbers(const QList<int>& list) {
    QStringList parts;
    for (int n : list)
        parts << QString::number(n);
    return u'[' + parts.join(u',') + u']';
}

// A finding in one comparable line: "kind severity [slots] [lines] @line",
// with "+N" after the lines when a finding lists only the first of them.
QString summary(const QString& kind, const QString& severity, const QList<int>& slotList,
                const QList<int>& lines, int line, qint64 more = 0) {
    QList<int> listed = lines;
    if (listed.size() > kListedLines) {
        more += listed.size() - kListedLines;
        listed.resize(kListedLines);
    }
    const QString rest = more > 0 ? QStringLiteral(" +%1").arg(more) : QString();
    return QStringLiteral("%1 %2 %3 %4%5 @%6")
        .arg(kind, severity, numbers(slotList), numbers(listed), rest, QString::number(line));
}

QStringList summaries(const QList<Finding>& findings) {
    QStringList list;
    for (const Finding& f : findings)
        list << summary(f.kind, severityName(f.severity), f.slotNumbers, f.lines, f.line,
                        f.moreLines);
    return list;
}

QString changed(const QList<int>& slotList, const QList<int>& lines, int line) {
    return summary("changes-on-save", "warning", slotList, lines, line);
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    writeAll(path, bytes);
    return path;
}

} // namespace

class TestCheck : public QObject {
    Q_OBJECT

private slots:
    void findings_data();
    void findings();
    void wholeFileChangesAreOneFinding_data();
    void wholeFileChangesAreOneFinding();
    void layoutAgreesWithTheReader();
    void nearestSpecialName_data();
    void nearestSpecialName();
    void millionLinesAreOneFinding();

    void exitStatusAndTextForm_data();
    void exitStatusAndTextForm();
    void controlCharactersAreShownEscaped();
    void jsonForm();
    void verboseCountsTheFindings_data();
    void verboseCountsTheFindings();
    void emptyFileNamesTheSameLine();
    void quietOnlySetsTheStatus_data();
    void quietOnlySetsTheStatus();
    void readsStandardInput();
    void usageErrors_data();
    void usageErrors();
    void unreadableFiles_data();
    void unreadableFiles();
    void helpAndVersion();
};

void TestCheck::findings_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected"); // every finding, in order
    QTest::addColumn<QString>("message");      // part of the first finding's message

    QTest::newRow("clean table") << cleanTable() << QStringList() << QString();

    // Pattern line n + 1 is slot n; the marker is line 33; the name line of
    // slot s is line 34 + s.
    const QString pair = chordOf({0, 1});
    QStringList patterns = keyPatterns();
    patterns[2] = pair;
    patterns[7] = pair;
    QTest::newRow("duplicate-chord")
        << tableFile(patterns, letterNames())
        << QStringList{summary("duplicate-chord", "error", {2, 7}, {3, 8}, 8)}
        << "slot 7 has the same chord as slot 2 (keys 0+1); the window never types or shows "
           "slot 7";
    QTest::newRow("no-chord") << withPattern(4, Z)
                              << QStringList{summary("no-chord", "error", {4}, {5}, 5)}
                              << "slot 4 has names but the chord of no key";
    QTest::newRow("bad-pattern") << withPattern(3, "0101")
                                 << QStringList{summary("bad-pattern", "error", {3}, {4}, 4)}
                                 << "the chord \"0101\" of slot 3 is not 16 characters";
    QTest::newRow("bad-pattern: empty line")
        << withPattern(3, "") << QStringList{summary("bad-pattern", "error", {3}, {4}, 4)}
        << "the chord \"\" of slot 3";
    QTest::newRow("untypable-name in row 1")
        << withNameLine(1, "\u00e9\tB\t\u00e9\tB")
        << QStringList{summary("untypable-name", "warning", {1}, {35}, 35)}
        << "Test does nothing with \"\u00e9\" in row 1 of slot 1 (key 1)";
    QTest::newRow("untypable-name in row 0")
        << withNameLine(2, "c\t\u20ac\tc\t\u20ac")
        << QStringList{summary("untypable-name", "warning", {2}, {36}, 36)} << "in row 0 of slot 2";
    // Letters on the pad over the digits that Test types, as the old full
    // table had them: one finding for the table, with the count, every
    // slot and its name line; a row left empty on either side, and white
    // space after a typed name, do not count.
    {
        QStringList names = letterNames();
        names[0] = "a\tA\t1\t!";
        names[1] = "b\tB\t2\t@";
        names[2] = "c\tC\t3\t";   // row 0 empty: row 3 still differs
        names[3] = "\t\td\tD";    // the pad shows nothing: no difference
        names[4] = "e\tE\te\tE "; // white space after E: the same
        names[5] = "f\tF\tf\t%";  // only row 2 differs from row 0
        QTest::newRow("pad-and-test-differ: a count")
            << tableFile(keyPatterns(), names)
            << QStringList{summary("pad-and-test-differ", "info", {0, 1, 2, 5}, {34, 35, 36, 39},
                                   34)}
            << "4 slots show on the pad (rows 3 and 2) other names than Test, the trainer and the "
               "exports type (rows 1 and 0); slot 0 shows \"a\" in row 3 and types \"1\" in row 1";
    }
    // Rows 3 and 2 are only shown, and special names do type: only that
    // the pad shows other names is worth a word.
    QTest::newRow("rows 3 and 2 and special names are fine")
        << withNameLine(1, "\u00e9\t\u00e9\tEnter\tShift")
        << QStringList{summary("pad-and-test-differ", "info", {1}, {35}, 35)}
        << "1 slot shows on the pad (rows 3 and 2) other names than Test, the trainer and the "
           "exports type (rows 1 and 0); slot 1 shows \"\u00e9\" in row 3 and types \"Enter\" "
           "in row 1";
    QTest::newRow("unknown-special-name: a slip")
        << withNameLine(1, "Entre\tB\tEntre\tB")
        << QStringList{summary("unknown-special-name", "warning", {1}, {35}, 35)}
        << "Test types only \"e\", the key of \"E\", the first character of \"Entre\" in row 1 "
           "of slot 1 (key 1): it is no special name; did you mean Enter?";
    // In row 0 Shift is lit: the capital is what Test types.
    QTest::newRow("unknown-special-name: the case Test types in row 0")
        << withNameLine(1, "b\tlfet\tb\tlfet")
        << QStringList{summary("unknown-special-name", "warning", {1}, {35}, 35)}
        << "Test types only \"L\", the key of \"l\", the first character of \"lfet\" in row 0";
    QTest::newRow("unknown-special-name: another system's name")
        << withNameLine(1, "b\tBackSpace\tb\tBackSpace")
        << QStringList{summary("unknown-special-name", "warning", {1}, {35}, 35)}
        << "\"BackSpace\" in row 0 of slot 1 (key 1): it is no special name; did you mean Del?";
    QTest::newRow("unknown-special-name: letter case")
        << withNameLine(4, "enter\tE\tenter\tE")
        << QStringList{summary("unknown-special-name", "warning", {4}, {38}, 38)}
        << "did you mean Enter?";
    QTest::newRow("unknown-special-name: nothing near")
        << withNameLine(4, "xy\tE\txy\tE")
        << QStringList{summary("unknown-special-name", "warning", {4}, {38}, 38)}
        << "the first character of \"xy\" in row 1 of slot 4 (key 4): it is no special name";
    // A name whose first character has no key is untypable, as Test finds
    // it, however long.
    QTest::newRow("untypable-name: first character without a key")
        << withNameLine(4, "\u20acuro\tE\t\u20acuro\tE")
        << QStringList{summary("untypable-name", "warning", {4}, {38}, 38)}
        << "Test does nothing with \"\u20acuro\" in row 1 of slot 4 (key 4): it is no special "
           "name and its first character has no key";
    QTest::newRow("unknown-special-name: a leading space is typed")
        << withNameLine(4, "e\t\te\t E")
        << QStringList{summary("unknown-special-name", "warning", {4}, {38}, 38)}
        << "Test types only \" \", the first character of \" E\"";
    // One character as the eye sees it is fine: an accent that combines,
    // an emoji of two UTF-16 units (which has no key), white space after it.
    QTest::newRow("one visible character")
        << withNameLine(4, "e\u0301\te\te\u0301\te ") << QStringList() << QString();
    QTest::newRow("an emoji is one character")
        << withNameLine(4, "\U0001F600\tE\t\U0001F600\tE")
        << QStringList{summary("untypable-name", "warning", {4}, {38}, 38)}
        << "Test does nothing with \"\U0001F600\" in row 1";
    QTest::newRow("unknown-special-name: rows 3 and 2 are only shown")
        << withNameLine(4, "Entre\tBackSpace\te\tE")
        << QStringList{summary("pad-and-test-differ", "info", {4}, {38}, 38)}
        << "slot 4 shows \"Entre\" in row 3 and types \"e\" in row 1";
    QTest::newRow("unknown-special-name: shadowed slots are never typed")
        << withNameLine(20, "\t\tEntre\t")
        << QStringList{summary("no-chord", "error", {20}, {21}, 21)}
        << "slot 20 has names but the chord of no key";
    QTest::newRow("extra-fields")
        << withNameLine(1, "B\t2\tB\t2\t@")
        << QStringList{summary("extra-fields", "error", {1}, {35}, 35)}
        << "the name line of slot 1 has 5 fields, but a name line has four (rows 3, 2, 1 and 0); "
           "field 5 \"@\" and any after it are read into row 0, which becomes \"2\\t@\"";
    QTest::newRow("extra-fields: many, in a slot without a chord")
        << withNameLine(20, "\t\t\t\t\t\tx")
        << QStringList{summary("no-chord", "error", {20}, {21}, 21),
                       summary("extra-fields", "error", {20}, {54}, 54)}
        << "slot 20 has names";
    QTest::newRow("extra-fields: four fields are fine")
        << withNameLine(1, "b\tB\tb\t") << QStringList() << QString();
    QTest::newRow("missing-marker") << tableFile(keyPatterns(), {}, false)
                                    << QStringList{summary("missing-marker", "warning", {}, {}, 32)}
                                    << "there is no <Char> line";
    QTest::newRow("missing-marker: empty file")
        << QByteArray()
        << QStringList{summary("short-table", "warning", range(0, 31), {}, 1),
                       summary("missing-marker", "warning", {}, {}, 1)}
        << "the file has 0 pattern lines of 32";
    QTest::newRow("short-table")
        << tableFile(keyPatterns().mid(0, 5), letterNames().mid(0, 5))
        << QStringList{summary("short-table", "warning", range(5, 31), {}, 6)}
        << "the file has 5 pattern lines of 32; Load gives slots 5 to 31 the chord of no key";
    QStringList offPad = keyPatterns();
    offPad[9] = chordOf({0, 2});
    QTest::newRow("not-on-pad") << tableFile(offPad, letterNames())
                                << QStringList{summary("not-on-pad", "info", {9}, {10}, 10)}
                                << "the chord of slot 9 (keys 0+2) is neither one key";
    // Unused slots and shadowed slots get no finding of their own beyond
    // the duplicate: no untypable name, no not-on-pad.
    QStringList shadowed = keyPatterns();
    shadowed[20] = chordOf({0, 2});
    shadowed[21] = chordOf({0, 2});
    QStringList shadowedNames = letterNames();
    shadowedNames << QStringList(4, "\t\t\t") << "u\tU\tu\tU"
                  << "\u00e9\t\t\u00e9\t\u00e9";
    QTest::newRow("shadowed slot")
        << tableFile(shadowed, shadowedNames)
        << QStringList{summary("not-on-pad", "info", {20}, {21}, 21),
                       summary("duplicate-chord", "error", {20, 21}, {21, 22}, 22)}
        << "the chord of slot 20";

    const QByteArray clean = cleanTable();
    QTest::newRow("changes-on-save: CR LF")
        << withLineEnd(clean, 8, "\r\n") << QStringList{changed({7}, {8}, 8)}
        << "Save rewrites the chord line of slot 7: its CR LF line end becomes LF";
    QTest::newRow("changes-on-save: CR")
        << withLineEnd(clean, 34, "\r") << QStringList{changed({0}, {34}, 34)}
        << "Save rewrites the name line of slot 0: its CR line end becomes LF";
    QTest::newRow("changes-on-save: byte-order mark")
        << "\xEF\xBB\xBF" + clean << QStringList{changed({}, {1}, 1)}
        << "the file starts with a byte-order mark; Save drops it";
    QTest::newRow("changes-on-save: white space trimmed")
        << withNameLine(2, " c \tC\tc\tC") << QStringList{changed({2}, {36}, 36)}
        << "Save rewrites the name line of slot 2: the white space around \" c \" in row 3 is "
           "trimmed";
    QTest::newRow("changes-on-save: row 0 keeps its white space")
        << withNameLine(2, "c\tC\tc\tC  ") << QStringList() << QString();
    QTest::newRow("changes-on-save: missing TABs")
        << withNameLine(3, "d\tD") << QStringList{changed({3}, {37}, 37)} << "it gets 2 more TABs";
    QStringList long40 = keyPatterns();
    for (int i = 0; i < 8; ++i)
        long40 << chordOf({i});
    QTest::newRow("changes-on-save: beyond slot 31")
        << tableFile(long40, letterNames()) << QStringList{changed({}, range(33, 40), 33)}
        << "Save drops lines 33 to 40, the chords of slots 32 to 39";
    QTest::newRow("changes-on-save: no final line end")
        << clean.chopped(1) << QStringList{changed({31}, {65}, 65)}
        << "it gets the line end that the last line lacks";
    QTest::newRow("changes-on-save: one line after the names")
        << clean + "extra\n"
        << QStringList{changed({}, {66}, 66)}
        << "Save drops line 66 after the name line of slot 31; Load never reads it";
    QTest::newRow("changes-on-save: lines after the names")
        << clean + "extra\nmore" << QStringList{changed({}, {66, 67}, 66)}
        << "Save drops lines 66 to 67 after the name line of slot 31";
    QTest::newRow("changes-on-save: name lines missing")
        << clean.left(clean.indexOf("\t\t\t\n")) + "\t\t\t\n"
        << QStringList{changed(range(17, 31), {}, 50)}
        << "the file ends before the name line of slots 17 to 31";
    QTest::newRow("changes-on-save: not UTF-8")
        << withNameLine(5, "f\tF\tf\tF").replace("\nf\t", "\n\xFF\t")
        << QStringList{changed({5}, {39}, 39),
                       summary("pad-and-test-differ", "info", {5}, {39}, 39)}
        << "bytes that are not UTF-8 become the replacement character U+FFFD";
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray utf16Table = utf16(QString::fromUtf8(clean));
    QTest::newRow("changes-on-save: UTF-16")
        << utf16Table << QStringList{changed({}, {1}, 1)}
        << "the file is UTF-16LE text with a byte-order mark; Save writes UTF-8";
    QStringEncoder utf16be(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
    QTest::newRow("changes-on-save: UTF-16BE with CR LF")
        << QByteArray(utf16be(QString::fromUtf8(withLineEnd(clean, 3, "\r\n"))))
        << QStringList{changed({}, {1}, 1), changed({2}, {3}, 3)} << "UTF-16BE text";
    // Without a marker only the pattern lines are compared.
    QTest::newRow("changes-on-save: no marker, CR LF")
        << withLineEnd(tableFile(keyPatterns().mid(0, 32), {}, false), 2, "\r\n")
        << QStringList{changed({1}, {2}, 2), summary("missing-marker", "warning", {}, {}, 32)}
        << "Save rewrites the chord line of slot 1";
}

void TestCheck::findings() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QFETCH(QString, message);
    const QList<Finding> found = checkTable(bytes);
    QCOMPARE(summaries(found), expected);
    if (!message.isEmpty())
        QVERIFY2(found[0].message.contains(message), qPrintable(found[0].message));
    QCOMPARE(failsCheck(found), std::any_of(found.begin(), found.end(), [](const Finding& f) {
                 return f.severity != Severity::Info;
             }));
}

void TestCheck::wholeFileChangesAreOneFinding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("message"); // the first finding's message

    QByteArray crlf = cleanTable();
    crlf.replace("\n", "\r\n");
    QTest::newRow("CR LF") << crlf << QStringList{changed({}, range(1, 65), 1)}
                           << "Save rewrites every line (65 lines): their CR LF line ends become "
                              "LF";
    QByteArray cr = cleanTable();
    cr.replace("\n", "\r");
    QTest::newRow("CR") << cr << QStringList{changed({}, range(1, 65), 1)}
                        << "Save rewrites every line (65 lines): their CR line ends become LF";
    QTest::newRow("CR LF, the last line without an end")
        << crlf.chopped(2) << QStringList{changed({}, range(1, 64), 1), changed({31}, {65}, 65)}
        << "Save rewrites every line but the last (64 lines): their CR LF line ends become LF";
    QTest::newRow("CR LF, lines that Save drops")
        << crlf + "extra\r\n"
        << QStringList{changed({}, range(1, 65), 1), changed({}, {66}, 66)}
        << "Save rewrites every line it keeps (65 lines)";
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QTest::newRow("UTF-16 with CR LF")
        << QByteArray(utf16(QString::fromUtf8(crlf)))
        << QStringList{changed({}, {1}, 1), changed({}, range(1, 65), 1)}
        << "the file is UTF-16LE text with a byte-order mark";
    // Another change on one line is still reported on that line.
    QByteArray trimmed = withNameLine(2, " c \tC\tc\tC");
    trimmed.replace("\n", "\r\n");
    QTest::newRow("CR LF and one trimmed name")
        << trimmed << QStringList{changed({}, range(1, 65), 1), changed({2}, {36}, 36)}
        << "their CR LF line ends become LF";
    // One line with LF breaks the group: each CR LF line is its own finding.
    QByteArray mixed = crlf;
    mixed.replace(mixed.indexOf("\r\n"), 2, "\n");
    QStringList each;
    for (int line = 2; line <= 65; ++line)
        each << changed({line <= 32 ? line - 1 : line >= 34 ? line - 34 : -1}, {line}, line);
    each[31] = changed({}, {33}, 33); // the marker line belongs to no slot
    QTest::newRow("mixed line ends") << mixed << each << "its CR LF line end becomes LF";
}

void TestCheck::wholeFileChangesAreOneFinding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QFETCH(QString, message);
    const QList<Finding> found = checkTable(bytes);
    QCOMPARE(summaries(found), expected);
    QVERIFY2(found[0].message.contains(message), qPrintable(found[0].message));
}

void TestCheck::nearestSpecialName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("meant"); // "" for no suggestion
    const QStringList cases{
        "Entre:Enter",   "Shft:Shift", "Tabb:Tab", "ESC:Esc", "Return:Enter", "escape:Esc",
        "BackSpace:Del", "F13:F1",     "ab:Tab",   "xy:",     "Fn:",          "hello:",
    };
    for (const QString& c : cases) {
        const QStringList parts = c.split(u':');
        QTest::newRow(qPrintable(parts[0])) << parts[0] << parts[1];
    }
    QTest::newRow("very long") << QString(5000, u'x') << QString();
}

void TestCheck::nearestSpecialName() {
    QFETCH(QString, name);
    QFETCH(QString, meant);
    QCOMPARE(chordmap::nearestSpecialName(name), meant);
    if (!meant.isEmpty())
        QVERIFY(specialNames().contains(meant));
}

// The line numbers of check come from its own reading of the bytes; it must
// split and assign lines exactly as the table reader does.
void TestCheck::layoutAgreesWithTheReader() {
    QRandomGenerator rng(1234);
    const QByteArray pieces[] = {"\n", "\r\n",   "\r",       "\t",       " ",    "0",
                                 "1",  "<Char>", "<Char>\n", "\xC3\xA9", "\xFF", "\xEF\xBB\xBF",
                                 "a"};
    for (int round = 0; round < 500; ++round) {
        QByteArray bytes;
        const int count = rng.bounded(400);
        for (int i = 0; i < count; ++i)
            bytes += pieces[rng.bounded(int(std::size(pieces)))];
        const FileLayout layout = layoutOf(bytes);
        const ChordTable table = readTable(bytes);
        QCOMPARE(table.hasNames, layout.hasMarker());
        for (int slot = 0; slot < layout.patterns.size(); ++slot)
            QCOMPARE(layout.patterns[slot].text, table.chord(slot));
        if (layout.hasMarker()) {
            for (int slot = 0; slot < kSlotCount; ++slot) {
                const QString line =
                    slot < layout.names.size() ? layout.names[slot].text : QString();
                const QStringList rows = splitNameLine(line);
                for (int i = 0; i < kNameRows; ++i)
                    QCOMPARE(table.name(slot, 3 - i), rows[i]);
            }
        }
    }
}

// The lines Save drops are one finding, however many there are.
void TestCheck::millionLinesAreOneFinding() {
    QByteArray bytes;
    bytes.reserve(17 * 1000000);
    for (int i = 0; i < 1000000; ++i)
        bytes += (i < 16 ? chordOf({i}) : chordOf({i % 16, (i + 1) % 16})).toLatin1() + '\n';
    const QList<Finding> found = checkTable(bytes);
    QCOMPARE(summaries(found),
             (QStringList{changed({}, range(33, 1000000), 33),
                          summary("missing-marker", "warning", {}, {}, 1000000)}));
    QCOMPARE(found[0].moreLines, qint64(1000000 - 52)); // listed: the first 20
    QVERIFY2(found[0].message.contains("lines 33 to 1000000, the chords of slots 32 to 999999"),
             qPrintable(found[0].message));
}

void TestCheck::exitStatusAndTextForm_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("lines"); // LINE: SEVERITY: ... [KIND] as printed

    QTest::newRow("clean") << cleanTable() << 0 << QStringList();
    QTest::newRow("info only") << withPattern(9, chordOf({0, 2})) << 0
                               << QStringList{"10: info: the chord of slot 9 (keys 0+2) is "
                                              "neither one key, nor two neighbouring keys, nor "
                                              "a 2 x 2 block; the pad never shows its names, "
                                              "only the slot's grid does [not-on-pad]"};
    QTest::newRow("warning") << withNameLine(2, " c \tC\tc\tC") << 1
                             << QStringList{"36: warning: Save rewrites the name line of slot 2: "
                                            "the white space around \" c \" in row 3 is "
                                            "trimmed, as the window shows it [changes-on-save]"};
    QTest::newRow("error") << withPattern(3, "0101") << 1
                           << QStringList{"4: error: the chord \"0101\" of slot 3 is not 16 "
                                          "characters of 0 and 1; it never matches the pad, so "
                                          "the window never types or shows slot 3 [bad-pattern]"};
}

void TestCheck::exitStatusAndTextForm() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    // A name that QString::arg would take apart if it were formatted twice.
    const QString path = writeFile(dir, "t%1 %2.cbt", bytes);
    const ToolRun run = runTool({"check", path});
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.exitCode, status);
    // A clean check says so on standard error; stdout stays empty.
    QCOMPARE(run.err,
             lines.isEmpty() ? (path + ": 32 slots, no findings\n").toUtf8() : QByteArray());
    QStringList expected;
    for (const QString& line : lines)
        expected << path + u':' + line;
    QStringList printed = QString::fromUtf8(run.out).split(u'\n');
    QCOMPARE(printed.takeLast(), QString()); // every line ends in LF
    QCOMPARE(printed, expected);
}

// Text from the file never sends a control sequence to the terminal.
void TestCheck::controlCharactersAreShownEscaped() {
    QTemporaryDir dir;
    const QString path = writeFile(dir, "t.cbt", withPattern(3, "\x1b[2J\x1b]0;x\x07"));
    const ToolRun run = runTool({"check", path});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(!run.out.contains('\x1b') && !run.out.contains('\x07'), run.out);
    QVERIFY2(run.out.contains("the chord \"\\x1B[2J\\x1B]0;x\\x07\" of slot 3"), run.out);
}

void TestCheck::jsonForm() {
    QTemporaryDir dir;
    QStringList patterns = keyPatterns();
    patterns[2] = chordOf({0, 1});
    patterns[7] = chordOf({0, 1});
    QByteArray bytes = tableFile(patterns.mid(0, 20), letterNames());
    const QString path = writeFile(dir, "dup.cbt", bytes);
    const ToolRun run = runTool({"check", "--format", "json", path});
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.exitCode, 1);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonObject root = doc.object();
    QCOMPARE(root.keys(), (QStringList{"file", "findings"}));
    QCOMPARE(root["file"].toString(), path);
    const QJsonArray findings = root["findings"].toArray();
    QCOMPARE(findings.size(), 2);

    const QJsonObject dup = findings[0].toObject();
    QCOMPARE(dup.keys(), (QStringList{"kind", "line", "lines", "message", "severity", "slots"}));
    QCOMPARE(dup["line"].toInt(), 8);
    QCOMPARE(dup["kind"].toString(), QString("duplicate-chord"));
    QCOMPARE(dup["severity"].toString(), QString("error"));
    QCOMPARE(dup["slots"].toArray(), (QJsonArray{2, 7}));
    QCOMPARE(dup["lines"].toArray(), (QJsonArray{3, 8}));
    QVERIFY(dup["message"].toString().startsWith("slot 7 has the same chord as slot 2"));

    // A missing line gives an empty list of lines.
    const QJsonObject shortTable = findings[1].toObject();
    QCOMPARE(shortTable["kind"].toString(), QString("short-table"));
    QCOMPARE(shortTable["severity"].toString(), QString("warning"));
    QCOMPARE(shortTable["lines"].toArray(), QJsonArray());
    QCOMPARE(shortTable["line"].toInt(), 21); // the marker, where the chords end
    QCOMPARE(shortTable["slots"].toArray().size(), 12);
    QCOMPARE(shortTable["slots"].toArray().first().toInt(), 20);

    // Nothing found is an empty list, and exit status 0.
    const QString clean = writeFile(dir, "clean.cbt", cleanTable());
    const ToolRun none = runTool({"check", clean, "--format=json"});
    QCOMPARE(none.exitCode, 0);
    const QJsonObject empty = QJsonDocument::fromJson(none.out).object();
    QCOMPARE(empty["findings"].toArray(), QJsonArray());
    QCOMPARE(empty["file"].toString(), clean);
}

// --verbose closes the text form with the counts, on standard output.
void TestCheck::verboseCountsTheFindings_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("summary");
    QTest::newRow("clean") << cleanTable() << "32 slots, no findings";
    QTest::newRow("info") << withPattern(9, chordOf({0, 2})) << "32 slots, 1 info";
    QStringList names = letterNames();
    names[1] = "B\t2\tB\t2\t@";
    names[2] = "Entre\tC\tEntre\tC";
    QStringList patterns = keyPatterns();
    patterns[4] = Z;
    QTest::newRow("errors and a warning")
        << tableFile(patterns, names) << "32 slots, 2 errors, 1 warning";
}

void TestCheck::verboseCountsTheFindings() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, summary);
    QTemporaryDir dir;
    const QString path = writeFile(dir, "t.cbt", bytes);
    const ToolRun run = runTool({"check", "--verbose", path});
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.err, QByteArray());
    QVERIFY2(run.out.endsWith((path + ": " + summary + "\n").toUtf8()), run.out);
    QCOMPARE(run.out.count('\n'), qsizetype(checkTable(bytes).size() + 1));
}

// Every way of reading nothing names line 1, in the text as in JSON.
void TestCheck::emptyFileNamesTheSameLine() {
    QTemporaryDir dir;
    const QString path = writeFile(dir, "empty.cbt", QByteArray());
    const ToolRun text = runTool({"check", path});
    const ToolRun json = runTool({"check", "--format", "json", path});
    QCOMPARE(text.exitCode, 1);
    QCOMPARE(json.exitCode, 1);
    QStringList textLines;
    for (const QString& l : QString::fromUtf8(text.out).split(u'\n', Qt::SkipEmptyParts))
        textLines << l.section(u':', 1, 1) + u' ' + l.section(u'[', 1).chopped(1);
    QStringList jsonLines;
    for (const QJsonValue& f : QJsonDocument::fromJson(json.out)["findings"].toArray())
        jsonLines << QString::number(f["line"].toInt()) + u' ' + f["kind"].toString();
    QCOMPARE(textLines, (QStringList{"1 short-table", "1 missing-marker"}));
    QCOMPARE(jsonLines, textLines);
}

void TestCheck::quietOnlySetsTheStatus_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("status");
    QTest::newRow("error") << withPattern(4, Z) << "text" << 1;
    QTest::newRow("error, json") << withPattern(4, Z) << "json" << 1;
    QTest::newRow("info") << withPattern(9, chordOf({0, 2})) << "text" << 0;
    QTest::newRow("clean") << cleanTable() << "text" << 0;
}

void TestCheck::quietOnlySetsTheStatus() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, format);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString path = writeFile(dir, "t.cbt", bytes);
    for (const QString& quiet : {QString("--quiet"), QString("-q")}) {
        const ToolRun run = runTool({"check", quiet, "--format", format, path});
        QVERIFY2(run.finished, describe(run));
        QCOMPARE(run.exitCode, status);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, QByteArray());
    }
}

void TestCheck::readsStandardInput() {
    const ToolRun run = runTool({"check", "-"}, withPattern(3, "0101"));
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.out.startsWith("<stdin>:4: error: "), run.out);
    QVERIFY(run.out.endsWith(" [bad-pattern]\n"));

    const ToolRun json = runTool({"check", "--format", "json", "-"}, cleanTable());
    QCOMPARE(json.exitCode, 0);
    QCOMPARE(QJsonDocument::fromJson(json.out).object()["file"].toString(), QString("<stdin>"));

    // An empty standard input is an empty table.
    const ToolRun empty = runTool({"check", "-"});
    QCOMPARE(empty.exitCode, 1);
    QVERIFY2(empty.out.contains("[missing-marker]"), empty.out);
}

void TestCheck::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // part of the message
    QTest::newRow("no FILE") << QStringList{"check"} << "check takes one FILE";
    QTest::newRow("two FILEs") << QStringList{"check", "@", "@"} << "check takes one FILE";
    QTest::newRow("bad format") << QStringList{"check", "--format", "xml", "@"}
                                << "--format is text or json";
    QTest::newRow("format without value") << QStringList{"check", "@", "--format"} << "--format";
    QTest::newRow("unknown option") << QStringList{"check", "--frobnicate", "@"}
                                    << "chordmap-table: unknown option "
                                       "'--frobnicate' (see chordmap-table "
                                       "check --help)";
    QTest::newRow("unknown short option")
        << QStringList{"check", "-x", "@"} << "chordmap-table: unknown option '-x' (see";
    QTest::newRow("unknown option of lookup") << QStringList{"lookup", "@", "--bogus", "a"}
                                              << "chordmap-table: unknown option "
                                                 "'--bogus' (see chordmap-table lookup "
                                                 "--help)";
    QTest::newRow("option without its value") << QStringList{"check", "@", "--format"}
                                              << "chordmap-table: missing value after "
                                                 "'--format' (see";
    QTest::newRow("--chord names a key twice")
        << QStringList{"lookup", "@", "--chord", "0+0"} << "--chord names key 0 twice";
    QTest::newRow("--chord names a key twice, among others")
        << QStringList{"lookup", "@", "--chord", "3,5,3"} << "--chord names key 3 twice";
    QTest::newRow("no command") << QStringList{} << "give a command";
    QTest::newRow("unknown command") << QStringList{"chek", "@"} << "unknown command 'chek'";
    QTest::newRow("option first") << QStringList{"--quiet", "check", "@"} << "unknown command";
}

void TestCheck::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = writeFile(dir, "t.cbt", cleanTable());
    arguments.replaceInStrings("@", path);
    const ToolRun run = runTool(arguments);
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    const QString err = QString::fromUtf8(run.err);
    QVERIFY2(err.startsWith("chordmap-table: ") && err.contains(error), qPrintable(err));
    QVERIFY2(err.endsWith("--help)\n") && err.count(u'\n') == 1, qPrintable(err));
}

void TestCheck::unreadableFiles_data() {
    QTest::addColumn<QString>("name"); // inside a temporary folder
    QTest::newRow("missing") << "none.cbt";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a named pipe") << "pipe";
}

void TestCheck::unreadableFiles() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    QVERIFY(QProcess::execute("mkfifo", {dir.filePath("pipe")}) == 0);
    const QString path = dir.filePath(name);
    const ToolRun run = runTool({"check", path});
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.startsWith("chordmap-table: " + path.toUtf8() + ": "), run.err);
}

void TestCheck::helpAndVersion() {
    const ToolRun help = runTool({"check", "--help"});
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.out.contains("check") && help.out.contains("--quiet") &&
                 help.out.contains("--format"),
             help.out);
    const ToolRun version = runTool({"check", "--version"});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QByteArray("chordmap-table " CHORDMAP_VERSION "\n"));
}

CHORDMAP_CORE_TEST_MAIN(TestCheck)
#include "tst_check.moc"
