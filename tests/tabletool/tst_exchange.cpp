// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tables as JSON and CSV: the exported shape, reading back what scripts and
// spreadsheets write, every import error with its place, the round trip, and
// the export and import commands of the real chordmap-table.
#include "support/coremain.h"
#include "support/reference.h"
#include "tabletool/toolprocess.h"

#include "table/chords.h"
#include "table/textformat.h"
#include "tabletool/exchange.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace chordmap;
using chordmap::testing::chordOf;
using chordmap::testing::referenceRead;
using chordmap::testing::ReferenceTable;

namespace {

// The pattern with no key in it, written out in full. The tests expect it for a slot that is given
// neither chord nor keys, so it also serves as the filler for unused slots.
const QString Z = QStringLiteral("0000000000000000");

// A small table with something in a few slots; every other slot is unused.
ChordTable sampleTable() {
    ChordTable t;
    t.hasNames = true;
    // The fill has to come before the single slots are set, because it writes to all of them and
    // would wipe out a chord set earlier.
    for (int slot = 0; slot < kSlotCount; ++slot)
        t.chords.set(slot, Z);
    t.chords.set(0, chordOf({0}));
    t.chords.set(1, chordOf({0, 5}));
    t.chords.set(2, QStringLiteral("01")); // a bad pattern
    t.setName(0, 3, "a");
    t.setName(0, 2, "A");
    t.setName(0, 1, "1");
    t.setName(0, 0, "!");
    t.setName(1, 3, "b,c");
    // In the literal, \t ends the first word and "here" follows it, so the name is say "hi", a
    // TAB, then here. The quotes make the CSV writer double them and make the JSON writer escape
    // them, and the comma in the name above needs quoting in CSV as well.
    t.setName(1, 0, "say \"hi\"\there");
    t.chords.set(5, chordOf({15}));
    t.setName(5, 2, "\u00fc\u20ac");
    return t;
}

// The lines of the sample table as CSV, without line ends; slot n is on
// line n + 2 of the file, which is index n + 1 here.
QList<QByteArray> sampleCsvLines() {
    // Splitting at LF is only right because no name in the sample holds a line end; with one, a
    // record would fall into two pieces and the index rule above would no longer hold. The 33 line
    // ends give 34 pieces, the last of them empty.
    QList<QByteArray> lines = tableToCsv(sampleTable()).split('\n');
    lines.removeLast(); // after the final line end
    for (QByteArray& line : lines)
        line.chop(1);                         // the CR
    lines[3] = "2," + Z.toLatin1() + ",,,,,"; // the bad pattern would fail to import
    return lines;
}

// Puts CR LF after the last line too, so a caller can append another record directly to the
// result, as the tests for a 33rd slot and an unclosed quote do.
QByteArray joinedCsv(const QList<QByteArray>& lines) {
    QByteArray csv;
    for (const QByteArray& line : lines)
        csv += line + "\r\n";
    return csv;
}

QByteArray csvWithLine(int index, const QByteArray& line) {
    QList<QByteArray> lines = sampleCsvLines();
    lines[index] = line;
    return joinedCsv(lines);
}

// The variant for tests that import. The pattern "01" in slot 2 can be exported but not read back,
// so it is replaced by the chord of no key; slot 2 has no names and so becomes a plain unused
// slot.
ChordTable sampleTableWithoutBadPattern() {
    ChordTable t = sampleTable();
    t.chords.set(2, Z);
    return t;
}

// Goes through the real exporter, so the JSON tests start from what the program writes. The
// exporter puts the slots in order, which lets callers use the slot number as the index into
// "slots".
QJsonObject sampleJson() {
    return QJsonDocument::fromJson(tableToJson(sampleTableWithoutBadPattern())).object();
}

QByteArray jsonBytes(const QJsonObject& root) {
    return QJsonDocument(root).toJson();
}

// The sample JSON with member `key` of slot entry `entry` set to `value`
// (removed for an undefined value).
QByteArray jsonWithSlotMember(int entry, const QString& key, const QJsonValue& value) {
    // Qt's JSON classes hand out values, not references into the document. A change is therefore
    // made on copies and stored back from the inside out: the slot into the array, then the array
    // into the root. Leaving out either step would silently return the unchanged sample, and an
    // error test would fail because the import succeeds.
    QJsonObject root = sampleJson();
    QJsonArray entries = root["slots"].toArray();
    QJsonObject slot = entries[entry].toObject();
    if (value.isUndefined())
        slot.remove(key);
    else
        slot[key] = value;
    entries[entry] = slot;
    root["slots"] = entries;
    return jsonBytes(root);
}

QByteArray jsonWithName(int entry, const QString& row, const QJsonValue& value) {
    // Takes the existing names of the entry and changes or adds one, so the other rows keep their
    // values. The row is any text, which lets a test add a row "4" that a table does not have. The
    // sample is built anew in both helpers, so nothing carries over between calls.
    QJsonObject names = sampleJson()["slots"].toArray()[entry].toObject()["names"].toObject();
    names[row] = value;
    return jsonWithSlotMember(entry, "names", names);
}

// Counterpart of jsonWithSlotMember for the top level, with the same rule that an undefined value
// removes the member. It can also replace "slots" as a whole, which is how the tests pass in
// arrays that are too short or too long.
QByteArray jsonWithRoot(const QString& key, const QJsonValue& value) {
    QJsonObject root = sampleJson();
    if (value.isUndefined())
        root.remove(key);
    else
        root[key] = value;
    return jsonBytes(root);
}

// Gives the rows from 3 down to 0, the order of the CSV columns and of a name line in a table
// file. Expected lists in the tests must be written in that order.
QStringList namesOf(const ChordTable& t, int slot) {
    return {t.name(slot, 3), t.name(slot, 2), t.name(slot, 1), t.name(slot, 0)};
}

} // namespace

// Qt Test pairs a slot with the one of the same name plus _data by name alone: it calls the _data
// slot first to build the rows, then the test once for each row. Renaming one of a pair without
// the other breaks the link. The class has no fields, so tests share nothing and can run singly.
// Those whose names begin with "tool" start the real program; the others call the conversion
// functions directly.
class TestExchange : public QObject {
    Q_OBJECT

private slots:
    void jsonShape();
    void csvShape();
    void csvQuoting_data();
    void csvQuoting();
    void csvReading_data();
    void csvReading();
    void jsonReading();
    void keysAndChord_data();
    void keysAndChord();
    void namesAsTheReaderKeepsThem();
    void csvErrors_data();
    void csvErrors();
    void jsonErrors_data();
    void jsonErrors();
    void brokenJson_data();
    void brokenJson();
    void roundTripOfRandomTables_data();
    void roundTripOfRandomTables();
    void toolExportAndImport_data();
    void toolExportAndImport();
    void toolImportRefusesBadInput_data();
    void toolImportRefusesBadInput();
    void toolExportOfAnUnreadableTable();
    void toolRefusesOutputOverInput_data();
    void toolRefusesOutputOverInput();
};

// Uses the sample with the bad pattern on purpose, since export must pass it through. The parsed
// object is checked first for its values and then the raw text for its order, because QJsonObject
// sorts its keys: keys() gives "format", "slots", "version" whatever order the text has.
void TestExchange::jsonShape() {
    const QByteArray json = tableToJson(sampleTable());
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject root = doc.object();
    QCOMPARE(root.keys(), QStringList({"format", "slots", "version"}));
    QCOMPARE(root["format"].toString(), QString("chordmap-table"));
    QCOMPARE(root["version"].toInt(), 1);
    const QJsonArray entries = root["slots"].toArray();
    QCOMPARE(entries.size(), 32);
    for (int i = 0; i < 32; ++i) {
        const QJsonObject slot = entries[i].toObject();
        QCOMPARE(slot.keys(), QStringList({"chord", "keys", "names", "slot"}));
        // The default of -1 matters for slot 0: with a plain toInt(), a missing or non-numeric
        // slot member would read as 0 and pass there.
        QCOMPARE(slot["slot"].toInt(-1), i);
        QVERIFY(slot["keys"].isArray());
        QCOMPARE(slot["names"].toObject().keys(), QStringList({"0", "1", "2", "3"}));
    }
    QCOMPARE(entries[0]["chord"].toString(), chordOf({0}));
    QCOMPARE(entries[1]["keys"].toArray(), QJsonArray({0, 5}));
    const QJsonObject names0 = entries[0]["names"].toObject();
    QCOMPARE(names0["3"].toString(), QString("a"));
    QCOMPARE(names0["2"].toString(), QString("A"));
    QCOMPARE(names0["1"].toString(), QString("1"));
    QCOMPARE(names0["0"].toString(), QString("!"));
    QCOMPARE(entries[1]["names"]["0"].toString(), QString("say \"hi\"\there"));
    // A bad pattern goes out as it is, with no keys; so does the chord of no key.
    QCOMPARE(entries[2]["chord"].toString(), QString("01"));
    QCOMPARE(entries[2]["keys"].toArray(), QJsonArray());
    QCOMPARE(entries[3]["chord"].toString(), Z);
    QCOMPARE(entries[3]["keys"].toArray(), QJsonArray());

    // The text keeps the documented member order, one slot a line.
    const QList<QByteArray> lines = json.split('\n');
    QCOMPARE(lines[0], QByteArray("{"));
    QVERIFY(lines[1].contains("\"format\""));
    QVERIFY(lines[2].contains("\"version\""));
    QVERIFY(lines[3].contains("\"slots\""));
    // Four lines come before the entries (the brace, format, version and the opening of slots), so
    // slot 0 is at index 4 and slot 1 at index 5. Key n is the character at position n from the
    // left, so keys 0 and 5 give 1000010000000000. The trailing comma belongs to the text, as more
    // entries follow.
    QCOMPARE(lines[5].trimmed(), QByteArray(R"({"slot": 1, "chord": "1000010000000000", )"
                                            R"("keys": [0, 5], "names": {"3": "b,c", "2": "", )"
                                            R"("1": "", "0": "say \"hi\"\there"}},)"));
    QVERIFY(json.endsWith("]\n}\n"));
}

void TestExchange::csvShape() {
    const QByteArray csv = tableToCsv(sampleTable());
    QVERIFY(!csv.startsWith("\xEF\xBB\xBF"));
    QVERIFY(csv.endsWith("\r\n"));
    // One header and 32 slots make 33 line ends. Counting CR LF and bare LF separately and getting
    // the same number shows that no LF stands without its CR.
    QCOMPARE(csv.count("\r\n"), 33);
    QCOMPARE(csv.count('\n'), 33); // every line end is CR LF
    const QList<QByteArray> lines = csv.split('\n');
    QCOMPARE(lines[0], QByteArray("slot,chord,keys,row3,row2,row1,row0\r"));
    QCOMPARE(lines[1], QByteArray("0,1000000000000000,0,a,A,1,!\r"));
    // Two reasons for quoting on one line: the comma in row 3, and the quotes and the TAB in row
    // 0. The quotes inside are doubled, and the empty rows 2 and 1 stay bare between their commas.
    QCOMPARE(lines[2], QByteArray("1,1000010000000000,0+5,\"b,c\",,,\"say \"\"hi\"\"\there\"\r"));
    QCOMPARE(lines[3], QByteArray("2,01,,,,,\r"));
    QCOMPARE(lines[4], QByteArray("3,0000000000000000,,,,,\r"));
    QCOMPARE(lines[32], QByteArray("31,0000000000000000,,,,,\r"));
}

void TestExchange::csvQuoting_data() {
    QTest::addColumn<QString>("name");     // name row 0 of slot 0
    QTest::addColumn<QByteArray>("field"); // how the CSV writes it

    QTest::newRow("plain") << "x" << QByteArray("x");
    QTest::newRow("empty") << "" << QByteArray("");
    QTest::newRow("inner space") << "a b" << QByteArray("a b");
    QTest::newRow("comma") << "," << QByteArray("\",\"");
    // A name of a single quote becomes four: the outer pair and the inner one doubled.
    QTest::newRow("quote") << "\"" << QByteArray("\"\"\"\"");
    QTest::newRow("quoted word") << "\"x\"" << QByteArray("\"\"\"x\"\"\"");
    QTest::newRow("TAB") << "a\tb" << QByteArray("\"a\tb\"");
    // Spaces at the ends are put in quotes while the inner space of "a b" is not, so only white
    // space at the edge of a name makes the writer quote it.
    QTest::newRow("outer spaces") << "  kept  " << QByteArray("\"  kept  \"");
    QTest::newRow("unicode") << QString::fromUtf8("\xC3\xBC\xF0\x9F\x98\x80")
                             << QByteArray("\xC3\xBC\xF0\x9F\x98\x80");
    // The literal is split before the b because a hex escape takes as many hex digits as follow
    // it: "\xA8b" would be read as one escape that is too large for a char. The separator U+2028
    // is white space to Qt, but inside a name it needs no quotes; the next row has it at the edge,
    // where it does.
    QTest::newRow("inner line separator") << "a" + QString(QChar(0x2028)) + "b"
                                          << QByteArray("a\xE2\x80\xA8"
                                                        "b");
    QTest::newRow("outer line separator")
        << QString(QChar(0x2028)) << QByteArray("\"\xE2\x80\xA8\"");
}

// Row 0 is used because it is the row that keeps its outer white space; in rows 3 to 1 the name
// with spaces around it would come back trimmed and the comparison at the end would fail.
void TestExchange::csvQuoting() {
    QFETCH(QString, name);
    QFETCH(QByteArray, field);
    ChordTable t;
    t.hasNames = true;
    t.setName(0, 0, name);
    const QList<QByteArray> lines = tableToCsv(t).split('\n');
    // No chord was set, and the writer is expected to fill in the chord of no key. The five commas
    // after it close the chord, the empty keys and the empty rows 3, 2 and 1, so the field under
    // test is the seventh.
    QCOMPARE(lines[1], "0," + Z.toLatin1() + ",,,,," + field + "\r");

    QString error;
    const std::optional<ChordTable> back = tableFromCsv(tableToCsv(t), &error);
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(back->name(0, 0), name);
}

void TestExchange::csvReading_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("chord");
    QTest::addColumn<QStringList>("names"); // rows 3, 2, 1, 0

    const QByteArray crlf = joinedCsv(sampleCsvLines());
    const QStringList names1{"b,c", "", "", "say \"hi\"\there"};
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    QTest::newRow("CR LF") << crlf << 1 << chordOf({0, 5}) << names1;
    QTest::newRow("LF") << lf << 1 << chordOf({0, 5}) << names1;
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + crlf << 1 << chordOf({0, 5}) << names1;
    // Without the last line end the final record is ended by the end of the data, so this row
    // looks at slot 31, the one that would be lost if the reader waited for a line end.
    QByteArray noFinalEnd = lf;
    noFinalEnd.chop(1);
    QTest::newRow("no final line end") << noFinalEnd << 31 << Z << QStringList(4, "");
    QByteArray blankLines = lf;
    // Puts two blank lines in front of slot 3. The comma in the search text keeps it from matching
    // slots 30 and 31. Two more blank lines at the end check that they are not counted as further
    // records.
    blankLines.replace("\n3,", "\n\n\n3,");
    blankLines += "\n\n";
    QTest::newRow("blank lines") << blankLines << 1 << chordOf({0, 5}) << names1;
    QList<QByteArray> reversed = sampleCsvLines();
    // Starts after the first element so that the header stays on top; only the 32 slot lines are
    // turned round.
    std::reverse(reversed.begin() + 1, reversed.end());
    QTest::newRow("slots in another order")
        << joinedCsv(reversed) << 1 << chordOf({0, 5}) << names1;
    QTest::newRow("every field quoted")
        << csvWithLine(8, "\"7\",\"0000000100000000\",\"7\",\"x\",\"\",\"\",\"\"") << 7
        << chordOf({7}) << QStringList{"x", "", "", ""};
    QTest::newRow("spaces around numbers") << csvWithLine(8, " 7 , 0000000100000000 , 7 ,x,,,") << 7
                                           << chordOf({7}) << QStringList{"x", "", "", ""};
    QTest::newRow("header quoted")
        << csvWithLine(0, "\"slot\",\"chord\",\"keys\",\"row3\",\"row2\",\"row1\",\"row0\"") << 0
        << chordOf({0}) << QStringList{"a", "A", "1", "!"};
}

// Each row names one slot to look at, and slot 0 is checked as well, so a reader that gets the
// changed line right but disturbs the others is caught. QVERIFY2 returns from the test when it
// fails, so the optional is only dereferenced below once it is known to hold a table.
void TestExchange::csvReading() {
    QFETCH(QByteArray, csv);
    QFETCH(int, slot);
    QFETCH(QString, chord);
    QFETCH(QStringList, names);
    QString error;
    const std::optional<ChordTable> t = tableFromCsv(csv, &error);
    QVERIFY2(t, qPrintable(error));
    QVERIFY(t->hasNames);
    QCOMPARE(t->chords.size(), 32);
    QCOMPARE(t->chord(slot), chord);
    QCOMPARE(namesOf(*t, slot), names);
    QCOMPARE(t->chord(0), chordOf({0})); // the rest of the table is still there
    QCOMPARE(namesOf(*t, 0), QStringList({"a", "A", "1", "!"}));
}

void TestExchange::jsonReading() {
    // What a script would write: members in any order, names and keys left
    // out, slots in any order, a byte-order mark.
    QJsonArray entries;
    // Builds the array from slot 31 down, so slot n ends up at index 31 - n; slot 4, for example,
    // is at index 27. Entries with nothing but their number must read as unused slots with four
    // empty names, which slot 0 checks at the end.
    for (int slot = 31; slot >= 0; --slot)
        entries.append(QJsonObject{{"slot", slot}});
    entries[31 - 4] = QJsonObject{{"names", QJsonObject{{"0", "zero"}, {"3", "three"}}},
                                  {"keys", QJsonArray{15, 3}},
                                  {"slot", 4}};
    // JSON has a single number type and scripts may write whole numbers as doubles, so 5.0 has to
    // be taken as slot 5. The error tests hold the other side of this rule: 2.5 is refused.
    entries[31 - 5] = QJsonObject{{"chord", chordOf({1})}, {"slot", 5.0}};
    const QJsonObject root{{"version", 1}, {"slots", entries}, {"format", "chordmap-table"}};
    QString error;
    const std::optional<ChordTable> t =
        tableFromJson("\xEF\xBB\xBF" + QJsonDocument(root).toJson(), &error);
    QVERIFY2(t, qPrintable(error));
    QVERIFY(t->hasNames);
    QCOMPARE(t->chords.size(), 32);
    QCOMPARE(t->chord(4), chordOf({3, 15}));
    QCOMPARE(namesOf(*t, 4), QStringList({"three", "", "", "zero"}));
    QCOMPARE(t->chord(5), chordOf({1}));
    QCOMPARE(t->chord(0), Z);
    QCOMPARE(namesOf(*t, 0), QStringList(4, ""));
}

// An empty field means "not given", for the chord as well as for the keys. Either one is enough,
// both must agree, and with neither the slot gets the chord of no key.
void TestExchange::keysAndChord_data() {
    QTest::addColumn<QByteArray>("chordField");
    QTest::addColumn<QByteArray>("keysField");
    QTest::addColumn<QString>("chord");

    QTest::newRow("chord alone") << QByteArray("0000010000000001") << QByteArray()
                                 << chordOf({5, 15});
    QTest::newRow("keys alone") << QByteArray() << QByteArray("5+15") << chordOf({5, 15});
    QTest::newRow("keys in any order") << QByteArray() << QByteArray("15+5") << chordOf({5, 15});
    QTest::newRow("keys with spaces") << QByteArray() << QByteArray(" 15 + 5 ") << chordOf({5, 15});
    QTest::newRow("both, agreeing")
        << QByteArray("0000010000000001") << QByteArray("5+15") << chordOf({5, 15});
    QTest::newRow("neither: the chord of no key") << QByteArray() << QByteArray() << Z;
    QTest::newRow("the chord of no key") << Z.toLatin1() << QByteArray() << Z;
    QTest::newRow("every key") << QByteArray()
                               << QByteArray("0+1+2+3+4+5+6+7+8+9+10+11+12+13+14+15")
                               << QString(16, u'1');
}

void TestExchange::keysAndChord() {
    QFETCH(QByteArray, chordField);
    QFETCH(QByteArray, keysField);
    QFETCH(QString, chord);
    QString error;
    const std::optional<ChordTable> fromCsv =
        tableFromCsv(csvWithLine(8, "7," + chordField + "," + keysField + ",x,,,"), &error);
    QVERIFY2(fromCsv, qPrintable(error));
    QCOMPARE(fromCsv->chord(7), chord);

    // The same through JSON, with keys as an array.
    QJsonArray keys;
    // Splitting an empty field gives one empty piece, not none. Without the check below, that
    // piece would turn into key 0 and the rows without keys would ask for the wrong chord.
    for (const QByteArray& k : keysField.split('+')) {
        if (!k.trimmed().isEmpty())
            keys.append(k.trimmed().toInt());
    }
    QJsonObject root = sampleJson();
    QJsonArray entries = root["slots"].toArray();
    // Both members are always present here, even when the row leaves one empty. So this also
    // checks that an empty chord string and an empty keys array count as not given: with the chord
    // alone, the empty array must not be taken as a contradiction of it.
    entries[7] = QJsonObject{{"slot", 7}, {"chord", QString(chordField)}, {"keys", keys}};
    root["slots"] = entries;
    const std::optional<ChordTable> fromJson = tableFromJson(jsonBytes(root), &error);
    QVERIFY2(fromJson, qPrintable(error));
    QCOMPARE(fromJson->chord(7), chord);
}

void TestExchange::namesAsTheReaderKeepsThem() {
    // Rows 3 to 1 lose their outer white space, as a table file read back
    // would lose it; row 0 keeps it and its TABs.
    QString error;
    const std::optional<ChordTable> t =
        tableFromCsv(csvWithLine(8, "7,,,\" a \",\"b  \",\"\u00a0c\",\"\td \t\""), &error);
    QVERIFY2(t, qPrintable(error));
    QCOMPARE(namesOf(*t, 7), QStringList({"a", "b", "c", "\td \t"}));
    const QByteArray file = tableBytes(*t);
    // A table file has 32 chord lines and then the marker line, so the names of slot n are at
    // index 33 + n, here 40. Two TABs stand in a row after the c: the first separates row 1 from
    // row 0, the second is the start of the name in row 0. Row 0 can keep TABs because it comes
    // last on its line.
    QCOMPARE(file.split('\n')[33 + 7], QByteArray("a\tb\tc\t\td \t"));
    QCOMPARE(tableBytes(readTable(file)), file);
}

void TestExchange::csvErrors_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("place");   // how the error starts
    QTest::addColumn<QString>("message"); // a part of what it says after that

    const QByteArray good = joinedCsv(sampleCsvLines());
    const QByteArray z = Z.toLatin1();
    QTest::newRow("empty file") << QByteArray() << "line 1: "
                                << "header";
    QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF") << "line 1: "
                                            << "header";
    QTest::newRow("wrong header") << csvWithLine(0, "slot,chord,keys,row0,row1,row2,row3")
                                  << "line 1: "
                                  << "slot,chord,keys,row3,row2,row1,row0";
    QList<QByteArray> lines = sampleCsvLines();
    lines.removeLast();
    QTest::newRow("31 slots") << joinedCsv(lines) << "line 33: "
                              << "slot 31 is missing (31 slots given)";
    // The slot left out is named wherever it was, here slot 7 (line 9).
    QList<QByteArray> without7 = sampleCsvLines();
    without7.removeAt(8);
    QTest::newRow("slot 7 left out") << joinedCsv(without7) << "line 33: "
                                     << "slot 7 is missing (31 slots given); a table has 32 "
                                        "slots, 0 to 31, each given once";
    // The header and slots 0 and 1 are left, so 30 slots are missing. The message names the first
    // five and counts the rest: 30 - 5 = 25.
    QTest::newRow("many slots left out")
        << joinedCsv(sampleCsvLines().mid(0, 3)) << "line 4: "
        << "slots 2, 3, 4, 5, 6 and 25 more are missing (2 slots given)";
    QTest::newRow("33 slots") << good + "5," + z + ",,,,,\r\n"
                              << "line 34: "
                              << "33rd";
    QTest::newRow("six fields") << csvWithLine(8, "7," + z + ",,,,") << "line 9: "
                                << "6 fields";
    QTest::newRow("eight fields") << csvWithLine(8, "7," + z + ",,,,,,") << "line 9: "
                                  << "8 fields";
    QTest::newRow("slot twice") << csvWithLine(8, "5," + z + ",,,,,") << "line 9, field slot: "
                                << "slot 5 is given twice, first on line 7";
    QTest::newRow("slot not a number")
        << csvWithLine(8, "seven," + z + ",,,,,") << "line 9, field slot: "
        << "\"seven\"";
    QTest::newRow("slot 32") << csvWithLine(8, "32," + z + ",,,,,") << "line 9, field slot: "
                             << "0 to 31";
    QTest::newRow("slot -1") << csvWithLine(8, "-1," + z + ",,,,,") << "line 9, field slot: "
                             << "0 to 31";
    QTest::newRow("slot empty") << csvWithLine(8, "," + z + ",,,,,") << "line 9, field slot: "
                                << "0 to 31";
    QTest::newRow("bad chord") << csvWithLine(8, "7,000000010000000x,,,,,")
                               << "line 9, field chord: "
                               << "16 characters, each 0 or 1";
    QTest::newRow("long chord") << csvWithLine(8, "7,00000001000000000,,,,,")
                                << "line 9, field chord: "
                                << "16 characters, each 0 or 1";
    // A spreadsheet that takes a chord for a number may show 1000000010000000 as 1.00000001E+15.
    // The text can no longer be trusted to hold the pattern, so the message has to point to the
    // keys column.
    QTest::newRow("chord as a spreadsheet number")
        << csvWithLine(8, "7,1.00000001E+15,,,,,") << "line 9, field chord: "
        << "give keys";
    // The pattern 0000000100000000 without its seven leading zeros leaves the nine characters
    // 100000000. The reader must not pad it on its own but say what probably happened.
    QTest::newRow("short chord: leading zeros lost")
        << csvWithLine(8, "7,100000000,,,,,") << "line 9, field chord: "
        << "spreadsheets drop leading zeros, so give the chord as keys";
    QTest::newRow("keys and chord disagree")
        << csvWithLine(8, "7," + chordOf({0, 5}).toLatin1() + ",0+6,,,,") << "line 9, field keys: "
        << "keys 0+6 do not match chord 1000010000000000, which has keys 0+5";
    QTest::newRow("key 16") << csvWithLine(8, "7,,16,,,,") << "line 9, field keys: "
                            << "key 16 does not exist";
    QTest::newRow("key twice") << csvWithLine(8, "7,,3+3,,,,") << "line 9, field keys: "
                               << "key 3 is given twice";
    QTest::newRow("keys not numbers") << csvWithLine(8, "7,,0;5,,,,") << "line 9, field keys: "
                                      << "like 0+5";
    QTest::newRow("keys with an empty part")
        << csvWithLine(8, "7,,0++5,,,,") << "line 9, field keys: "
        << "like 0+5";
    QTest::newRow("TAB in row 3") << csvWithLine(8, "7,,,\"a\tb\",,,") << "line 9, field row3: "
                                  << "TAB";
    // The TAB is at the end of the name here and at the start in the row 1 case. Both are refused
    // although trimming would remove them, so TABs have to be looked for before the outer white
    // space is cut.
    QTest::newRow("TAB in row 2") << csvWithLine(8, "7,,,,a\t,,") << "line 9, field row2: "
                                  << "TAB";
    QTest::newRow("TAB in row 1") << csvWithLine(8, "7,,,,,\tb,") << "line 9, field row1: "
                                  << "TAB";
    QTest::newRow("line end in row 0 (CR LF)")
        << csvWithLine(8, "7,,,,,,\"a\r\nb\"") << "line 9, field row0: "
        << "line end";
    QTest::newRow("line end in row 3 (LF)")
        << csvWithLine(8, "7,,,\"a\nb\",,,") << "line 9, field row3: "
        << "line end";
    QTest::newRow("lone CR in row 2") << csvWithLine(8, "7,,,,\"a\rb\",,") << "line 9, field row2: "
                                      << "line end";
    QTest::newRow("record line") << csvWithLine(8, "7,,,\"x\ny\"") << "line 9: "
                                 << "4 fields";
    QTest::newRow("field starting on a later line")
        << csvWithLine(8, "7,,,\"x\ny\",a\"b,,") << "line 10, field row2: "
        << "quote";
    QList<QByteArray> multiLine = sampleCsvLines();
    multiLine[8] = "7,,,,,,\"x\r\ny\"";
    multiLine[10] = "9,,,a\"b,,,";
    QTest::newRow("lines counted inside quotes") << joinedCsv(multiLine) << "line 12, field row3: "
                                                 << "quote";
    QTest::newRow("unclosed quote") << good + "\"31"
                                    << "line 34, field slot: "
                                    << "never closed";
    QTest::newRow("text after a closing quote")
        << csvWithLine(8, "7,,,\"a\"b,,,") << "line 9, field row3: "
        << "closing quote";
    QTest::newRow("quote inside an unquoted field")
        << csvWithLine(8, "7,,,a\"b\",,,") << "line 9, field row3: "
        << "quote";
    QTest::newRow("invalid UTF-8") << csvWithLine(8, "7,,,,\xFF,,") << "line 9, field row2: "
                                   << "UTF-8";
    // These three bytes follow the bit pattern of UTF-8 but encode U+D800, half of a surrogate
    // pair, which the standard does not allow. The byte FF in the row above cannot occur in UTF-8
    // at all.
    QTest::newRow("UTF-8 of a lone surrogate")
        << csvWithLine(8, "7,,,,,,\xED\xA0\x80") << "line 9, field row0: "
        << "UTF-8";
}

// The start of the error is compared exactly and the rest only for a part, so the wording can be
// improved without touching the rows, while a wrong line or field still fails.
void TestExchange::csvErrors() {
    QFETCH(QByteArray, csv);
    QFETCH(QString, place);
    QFETCH(QString, message);
    QString error;
    const std::optional<ChordTable> t = tableFromCsv(csv, &error);
    QVERIFY(!t);
    QVERIFY2(error.startsWith(place), qPrintable(error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

// An entry is called by its place in the array, as in slots[3], until its slot number has been
// read, and by that number afterwards, as in slot 7. Rows that spoil the number itself therefore
// expect the first form.
void TestExchange::jsonErrors_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("message");

    QTest::newRow("an array") << QByteArray("[]") << "top level: "
                              << "object";
    QTest::newRow("format missing")
        << jsonWithRoot("format", QJsonValue::Undefined) << "field format: "
        << "chordmap-table";
    QTest::newRow("another format") << jsonWithRoot("format", "other") << "field format: "
                                    << "chordmap-table";
    QTest::newRow("version 2") << jsonWithRoot("version", 2) << "field version: "
                               << "1";
    QTest::newRow("version as text") << jsonWithRoot("version", "1") << "field version: "
                                     << "1";
    QTest::newRow("unknown member") << jsonWithRoot("comment", "x") << "field comment: "
                                    << "unknown";
    QTest::newRow("slots not an array") << jsonWithRoot("slots", QJsonObject()) << "field slots: "
                                        << "array";
    QJsonArray slots31 = sampleJson()["slots"].toArray();
    slots31.removeLast();
    QTest::newRow("31 slots") << jsonWithRoot("slots", slots31) << "field slots: "
                              << "slot 31 is missing (31 slots given); a table has 32 slots";
    QJsonArray without7 = sampleJson()["slots"].toArray();
    without7.removeAt(7);
    QTest::newRow("slot 7 left out") << jsonWithRoot("slots", without7) << "field slots: "
                                     << "slot 7 is missing (31 slots given)";
    QJsonArray slots33 = sampleJson()["slots"].toArray();
    // The appended entry repeats slot 31 as well, but the number of entries is expected to be
    // reported, as with a 33rd record in CSV.
    slots33.append(slots33.last());
    QTest::newRow("33 slots") << jsonWithRoot("slots", slots33) << "field slots: "
                              << "33 slots given";
    QJsonArray notObject = sampleJson()["slots"].toArray();
    notObject[3] = 3;
    QTest::newRow("entry not an object") << jsonWithRoot("slots", notObject) << "slots[3]: "
                                         << "object";
    QTest::newRow("slot missing") << jsonWithSlotMember(3, "slot", QJsonValue::Undefined)
                                  << "slots[3], field slot: "
                                  << "0 to 31";
    QTest::newRow("slot 32") << jsonWithSlotMember(3, "slot", 32) << "slots[3], field slot: "
                             << "0 to 31";
    QTest::newRow("slot 2.5") << jsonWithSlotMember(3, "slot", 2.5) << "slots[3], field slot: "
                              << "0 to 31";
    QTest::newRow("slot as text") << jsonWithSlotMember(3, "slot", "3") << "slots[3], field slot: "
                                  << "0 to 31";
    // Entry 7 claims slot 2, which entry 2 already has. The slot number alone would not tell the
    // two apart, so the message must give both array positions.
    QTest::newRow("slot twice") << jsonWithSlotMember(7, "slot", 2) << "slot 2, field slot: "
                                << "slots[2] and slots[7]";
    QTest::newRow("unknown slot member")
        << jsonWithSlotMember(7, "name", "x") << "slot 7, field name: "
        << "unknown";
    QTest::newRow("chord a number")
        << jsonWithSlotMember(7, "chord", 1000) << "slot 7, field chord: "
        << "string";
    QTest::newRow("bad chord") << jsonWithSlotMember(7, "chord", "x") << "slot 7, field chord: "
                               << "16 characters";
    QTest::newRow("short chord") << jsonWithSlotMember(7, "chord", "1000")
                                 << "slot 7, field chord: "
                                 << "give the chord as keys";
    QTest::newRow("keys not an array")
        << jsonWithSlotMember(7, "keys", "0+5") << "slot 7, field keys: "
        << "array";
    QTest::newRow("key 16") << jsonWithSlotMember(7, "keys", QJsonArray{16})
                            << "slot 7, field keys: "
                            << "0 to 15";
    QTest::newRow("key as text") << jsonWithSlotMember(7, "keys", QJsonArray{"1"})
                                 << "slot 7, field keys: "
                                 << "0 to 15";
    QTest::newRow("key twice") << jsonWithSlotMember(7, "keys", QJsonArray{2, 2})
                               << "slot 7, field keys: "
                               << "twice";
    QTest::newRow("keys and chord disagree")
        << jsonWithSlotMember(0, "keys", QJsonArray{1}) << "slot 0, field keys: "
        << "do not match";
    QTest::newRow("names not an object")
        << jsonWithSlotMember(7, "names", QJsonArray{"a"}) << "slot 7, field names: "
        << "object";
    QTest::newRow("name row 4") << jsonWithName(7, "4", "x") << "slot 7, field names.4: "
                                << "row";
    QTest::newRow("name a number") << jsonWithName(7, "2", 5) << "slot 7, field names.2: "
                                   << "string";
    QTest::newRow("TAB in row 3") << jsonWithName(7, "3", "a\tb") << "slot 7, field names.3: "
                                  << "TAB";
    QTest::newRow("TAB in row 1") << jsonWithName(7, "1", "\t") << "slot 7, field names.1: "
                                  << "TAB";
    QTest::newRow("line end in row 0") << jsonWithName(7, "0", "a\nb") << "slot 7, field names.0: "
                                       << "line end";
    QTest::newRow("CR in row 2") << jsonWithName(7, "2", "a\r") << "slot 7, field names.2: "
                                 << "line end";
    // The broken character is put into the finished text as an escape, so the test does not depend
    // on how Qt would write half a surrogate pair. The "@" marks the spot; the search includes its
    // quotes and no other name in the sample is "@", so exactly one value is replaced.
    QByteArray loneSurrogate = jsonWithName(7, "0", "@");
    loneSurrogate.replace("\"@\"", "\"\\ud800\"");
    QTest::newRow("lone surrogate") << loneSurrogate << "slot 7, field names.0: "
                                    << "Unicode";
}

void TestExchange::jsonErrors() {
    QFETCH(QByteArray, json);
    QFETCH(QString, place);
    QFETCH(QString, message);
    QString error;
    const std::optional<ChordTable> t = tableFromJson(json, &error);
    QVERIFY(!t);
    QVERIFY2(error.startsWith(place), qPrintable(error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

void TestExchange::brokenJson_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("bom"); // bytes of byte-order mark in front

    QTest::newRow("empty") << QByteArray() << 0;
    // The 32 slot lines are far longer than 300 bytes, so the cut falls inside the slots array and
    // leaves it open.
    QTest::newRow("cut short") << tableToJson(sampleTable()).left(300) << 0;
    QTest::newRow("trailing comma") << QByteArray("{\"format\": \"chordmap-table\",}") << 0;
    QTest::newRow("after a byte-order mark") << QByteArray("\xEF\xBB\xBF{\"a\" 1}") << 3;
    QTest::newRow("text after the object") << QByteArray("{} x") << 0;
}

// The expected error is taken from Qt at run time, so the test does not depend on the wording of
// one Qt release. Qt parses the data without the byte-order mark, so its offset is short by the
// length of the mark; adding 3 in that row gives the offset in the file the user has. The first
// check makes sure that Qt does find an error, as there would be nothing to compare otherwise.
void TestExchange::brokenJson() {
    QFETCH(QByteArray, json);
    QFETCH(int, bom);
    QJsonParseError qt;
    QJsonDocument::fromJson(json.mid(bom), &qt);
    QVERIFY(qt.error != QJsonParseError::NoError);

    QString error;
    QVERIFY(!tableFromJson(json, &error));
    // Qt's own words, at the offset in the bytes as given.
    QCOMPARE(error,
             QString("not valid JSON at offset %1: %2").arg(qt.offset + bom).arg(qt.errorString()));
}

void TestExchange::roundTripOfRandomTables_data() {
    QTest::addColumn<QString>("format");
    QTest::newRow("json") << "json";
    QTest::newRow("csv") << "csv";
}

void TestExchange::roundTripOfRandomTables() {
    // Random table files as the window saves them, built by hand and checked
    // against the reference reading; each must come back byte for byte.
    QFETCH(QString, format);
    // Fixed seeds make every run produce the same tables, so a failure can be repeated. The two
    // formats get different ones and thus test different tables.
    QRandomGenerator rng(format == "json" ? 9001 : 9002);
    // Mostly pieces that mean something to one of the formats: separators, quotes and backslashes,
    // the marker line "<Char>" as a name, a control character, and a character outside the basic
    // plane. The no-break space and U+2028 are trimmed at the edge of a name, while the zero-width
    // space U+200B is not white space to Qt and stays.
    const QStringList pieces{"a",    "Z",      " ",      ",",          "\"",     "\"\"",
                             "'",    "\\",     "=",      "+",          "-",      "0",
                             "0+5",  "\u00e9", "\u4e2d", "\U0001F600", "\u00a0", "\u2028",
                             "\x01", "<Char>", "Enter",  "\u200b"};
    // Joins none to four pieces. TABs are only put into row 0, since in the other rows they would
    // separate names and shift the line. Rows 3 to 1 are trimmed here because the reader does so
    // too; otherwise the file could not come back unchanged.
    const auto randomName = [&](bool row0) {
        QString name;
        const int n = int(rng.bounded(5));
        for (int i = 0; i < n; ++i) {
            if (row0 && rng.bounded(5) == 0)
                name += u'\t';
            else
                name += pieces[rng.bounded(int(pieces.size()))];
        }
        return row0 ? name : name.trimmed(); // what rows 3 to 1 keep
    };

    for (int round = 0; round < 300; ++round) {
        QByteArray file;
        for (int slot = 0; slot < 32; ++slot) {
            // Some unused slots and some chords that repeat, as real tables have.
            const int kind = int(rng.bounded(4));
            // About one slot in four is empty, one in four gets one of only three single-bit
            // patterns (1, 2 or 4) and so tends to repeat, and the rest take any value from 0 to
            // 65535.
            const int bits =
                kind == 0 ? 0 : (kind == 1 ? 1 << rng.bounded(3) : int(rng.bounded(65536)));
            file += decodePattern(bits).toLatin1() + '\n';
        }
        file += "<Char>\n";
        for (int slot = 0; slot < 32; ++slot) {
            // Elements in braces are evaluated from left to right, so the random numbers are drawn
            // in a fixed order and the seed gives the same file with any compiler. Row 0 has to be
            // the last element, being the only one that may hold TABs.
            file += QStringList{randomName(false), randomName(false), randomName(false),
                                randomName(true)}
                        .join(u'\t')
                        .toUtf8() +
                    '\n';
        }
        // The generator makes only files the window writes back unchanged.
        const ChordTable table = readTable(file);
        // Separates two kinds of failure: if this fails, the generated file or the table format is
        // the cause, not the export or import tested below.
        QCOMPARE(tableBytes(table), file);

        const QByteArray exported = format == "json" ? tableToJson(table) : tableToCsv(table);
        QString error;
        const std::optional<ChordTable> back =
            format == "json" ? tableFromJson(exported, &error) : tableFromCsv(exported, &error);
        QVERIFY2(back, qPrintable(error + "\n" + QString::fromUtf8(exported)));

        const ReferenceTable expected = referenceRead(file);
        QVERIFY(expected.marker);
        QVERIFY(back->hasNames);
        QCOMPARE(back->chords.size(), 32);
        for (int slot = 0; slot < 32; ++slot) {
            // Compared with the reference reading of the original bytes, not with the table from
            // readTable, so an error that reader and exchange code share would still show.
            QCOMPARE(back->chord(slot), expected.patterns[slot]);
            QCOMPARE(namesOf(*back, slot), expected.names[slot]);
        }
        QCOMPARE(tableBytes(*back), file);
    }
}

void TestExchange::toolExportAndImport_data() {
    QTest::addColumn<QString>("format");
    QTest::newRow("json") << "json";
    QTest::newRow("csv") << "csv";
}

void TestExchange::toolExportAndImport() {
    using namespace chordmap::testing;
    QFETCH(QString, format);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The table has to survive the import further down, so the sample without the bad pattern is
    // used.
    const QByteArray table = tableBytes(sampleTableWithoutBadPattern());
    const QString file = dir.filePath("t.cbt");
    writeAll(file, table);
    // The expected text comes from the library functions, whose output other tests check in
    // detail. This test is about the program around them: that it passes on the same bytes,
    // reports nothing on success and exits with 0.
    const QByteArray expected =
        format == "json" ? tableToJson(readTable(table)) : tableToCsv(readTable(table));

    const QString exported = dir.filePath("t." + format);
    ToolRun run = runTool({"export", file, "--format", format, "-o", exported});
    QVERIFY2(run.finished && run.exitCode == 0, describe(run));
    QVERIFY(run.out.isEmpty());
    QVERIFY(run.err.isEmpty());
    QCOMPARE(readAll(exported), expected);

    // Without -o the exported text goes to standard output, and it must be the same bytes as in
    // the file, with nothing else mixed in.
    run = runTool({"export", file, "--format", format});
    QVERIFY2(run.finished && run.exitCode == 0, describe(run));
    QCOMPARE(run.out, expected);

    const QString back = dir.filePath("back.cbt");
    // No format is given here, so the program has to settle it without help for a file called
    // t.json or t.csv.
    run = runTool({"import", exported, "-o", back});
    QVERIFY2(run.finished && run.exitCode == 0, describe(run));
    QVERIFY(run.err.isEmpty());
    QCOMPARE(readAll(back), table);

    // From standard input the format has to be named.
    const QString fromStdin = dir.filePath("stdin.cbt");
    run = runTool({"import", "-", "--format", format, "-o", fromStdin}, expected);
    QVERIFY2(run.finished && run.exitCode == 0, describe(run));
    QCOMPARE(readAll(fromStdin), table);
}

void TestExchange::toolImportRefusesBadInput_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("place");

    QTest::newRow("csv: bad chord")
        << "csv" << csvWithLine(8, "7,0101,,,,,") << "line 9, field chord: ";
    QTest::newRow("csv: TAB in row 2")
        << "csv" << csvWithLine(3, "2,,,,\"a\tb\",,") << "line 4, field row2: ";
    QTest::newRow("csv: empty") << "csv" << QByteArray() << "line 1: ";
    QJsonArray entries = sampleJson()["slots"].toArray();
    entries.removeAt(0);
    QTest::newRow("json: 31 slots") << "json" << jsonWithRoot("slots", entries) << "field slots: ";
    QTest::newRow("json: line end in a name")
        << "json" << jsonWithName(4, "0", "a\nb") << "slot 4, field names.0: ";
    QTest::newRow("json: broken") << "json" << QByteArray("{\"format\": ") << "not valid JSON";
}

// One bad input is tried twice, first with no output file and then with one already there. The
// order matters: the folder listing in the first half would otherwise find the old file as well.
void TestExchange::toolImportRefusesBadInput() {
    using namespace chordmap::testing;
    QFETCH(QString, suffix);
    QFETCH(QByteArray, input);
    QFETCH(QString, place);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString in = dir.filePath("in." + suffix);
    writeAll(in, input);

    const QString out = dir.filePath("out.cbt");
    ToolRun run = runTool({"import", in, "-o", out});
    QVERIFY2(run.finished && run.exitCode == 2, describe(run));
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.startsWith(("chordmap-table: " + in + ": " + place).toUtf8()), describe(run));
    QVERIFY(run.err.endsWith('\n'));
    QVERIFY(!QFile::exists(out));
    // Hidden files are listed too, so a temporary file left behind by the failed import would be
    // noticed, not just a half-written table.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"in." + suffix});

    // A file already there is left as it was.
    writeAll(out, "old\n");
    run = runTool({"import", in, "-o", out});
    QVERIFY2(run.finished && run.exitCode == 2, describe(run));
    QCOMPARE(readAll(out), QByteArray("old\n"));
}

// The input does not exist, while the format and the output path are valid, so the refusal can
// only be about reading. No empty t.json may be left behind.
void TestExchange::toolExportOfAnUnreadableTable() {
    using namespace chordmap::testing;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = dir.filePath("t.json");
    const ToolRun run =
        runTool({"export", dir.filePath("missing.cbt"), "--format", "json", "-o", out});
    QVERIFY2(run.finished && run.exitCode == 2, describe(run));
    QVERIFY(run.err.startsWith("chordmap-table: "));
    QVERIFY(!QFile::exists(out));
}

// Comparing the two names as text would only catch the first row of each command. The other
// spellings and the links need the program to find out which file a path leads to.
void TestExchange::toolRefusesOutputOverInput_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("input");  // name of the input inside the folder
    QTest::addColumn<QString>("output"); // another name of the same file

    QTest::newRow("export, same name") << "export"
                                       << "t.cbt"
                                       << "t.cbt";
    QTest::newRow("export, other spelling") << "export"
                                            << "t.cbt"
                                            << "sub/../t.cbt";
    QTest::newRow("export, a link") << "export"
                                    << "t.cbt"
                                    << "link.cbt";
    QTest::newRow("import, same name") << "import"
                                       << "t.json"
                                       << "t.json";
    QTest::newRow("import, other spelling") << "import"
                                            << "t.json"
                                            << "./t.json";
    QTest::newRow("import, a link") << "import"
                                    << "t.json"
                                    << "link.cbt";
}

void TestExchange::toolRefusesOutputOverInput() {
    using namespace chordmap::testing;
    QFETCH(QString, command);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The spelling sub/../t.cbt only leads to the input if the folder sub exists; without it the
    // path might not resolve and the row would test something else.
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    const QByteArray bytes = input.endsWith(".json") ? tableToJson(sampleTableWithoutBadPattern())
                                                     : tableBytes(sampleTableWithoutBadPattern());
    writeAll(dir.filePath(input), bytes);
    QVERIFY(QFile::link(dir.filePath(input), dir.filePath("link.cbt")));

    // The names are passed as they stand in the rows and resolved against the working directory
    // given to runTool, the temporary folder. Turning them into full paths here could tidy away
    // the spelling that a row is meant to test.
    QStringList arguments{command, input, "-o", output};
    // The output names for export end in .cbt, so the format is given outright; the run should be
    // refused for the output path and not for a format in doubt.
    if (command == "export")
        arguments << "--format"
                  << "json";
    const ToolRun run = runTool(arguments, {}, noDisplayEnvironment(), dir.path());
    QVERIFY2(run.finished && run.exitCode == 2, describe(run));
    // Exit code 2 is also what other bad input gives, so the message is checked too. The
    // comparison after it shows that the refusal came before anything was written to the input.
    QVERIFY2(run.err.contains("overwrite the input"), describe(run));
    QCOMPARE(readAll(dir.filePath(input)), bytes);
}

// The test class is declared in a source file, not a header, so the code that moc generates for
// its Q_OBJECT has to be included below, after the class is complete. Without it the program would
// not link.
CHORDMAP_CORE_TEST_MAIN(TestExchange)
#include "tst_exchange.moc"
