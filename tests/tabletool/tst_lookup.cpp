// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// chordmap-table lookup: by name and by --chord, from the lookup functions
// and through the executable (text and JSON forms, exit statuses, usage
// errors).
#include "support/coremain.h"
#include "tabletool/toolprocess.h"

#include "table/textformat.h"
#include "tabletool/chordkeys.h"
#include "tabletool/escaping.h"
#include "tabletool/lookup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace chordmap;
using namespace chordmap::testing;

namespace {

// Slot 0: key 0, "a A a A"; slot 1: keys 0+1, "b B Shift é";
// slot 2: keys 0+5 (not on the pad), "c" in row 3 only; slot 3: a bad
// pattern with "a" in row 1; slot 5: the chord of no key with "a" in row 2;
// slots 6 and 9 repeat slot 1's chord with "b" and "x".
QByteArray sampleFile() {
    QStringList patterns(32, QString(16, u'0'));
    patterns[0] = chordOf({0});
    patterns[1] = chordOf({0, 1});
    patterns[2] = chordOf({0, 5});
    patterns[3] = "0101";
    patterns[6] = chordOf({0, 1});
    patterns[9] = chordOf({0, 1});
    QStringList names(32, "\t\t\t");
    names[0] = "a\tA\ta\tA";
    names[1] = "b\tB\tShift\t\u00e9";
    names[2] = "c\t\t\t";
    names[3] = "\t\ta\t";
    names[5] = "\ta\t\t";
    names[6] = "b\t\t\t";
    names[9] = "\t\tx\t";
    return tableFile(patterns, names);
}

QString match(const NameMatch& m) {
    return QStringLiteral("%1 slot %2 row %3 %4%5")
        .arg(m.name, QString::number(m.slot), QString::number(m.row), m.chord,
             m.typed ? " typed" : "");
}

QJsonObject parseObject(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("not JSON: %s\n%s", qPrintable(error.errorString()), json.constData());
    return doc.object();
}

} // namespace

class TestLookup : public QObject {
    Q_OBJECT

private slots:
    void chordArgument_data();
    void chordArgument();
    void picture_data();
    void picture();
    void quotedText_data();
    void quotedText();
    void namesInTheTable();
    void chordInTheTable();

    void namesThroughTheTool();
    void namesAsJson();
    void chordThroughTheTool_data();
    void chordThroughTheTool();
    void chordThatNoSlotWins_data();
    void chordThatNoSlotWins();
    void readsStandardInput();
    void usageErrors_data();
    void usageErrors();
    void unreadableFile();

private:
    QTemporaryDir m_dir;
    QString sample() {
        const QString path = m_dir.filePath("sample.cbt");
        if (!QFile::exists(path))
            writeAll(path, sampleFile());
        return path;
    }
};

void TestLookup::chordArgument_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("chord"); // null: refused
    const QString k05 = chordOf({0, 5});
    QTest::newRow("comma") << "0,5" << k05;
    QTest::newRow("plus, as printed") << "0+5" << k05;
    QTest::newRow("any order, spaces") << " 5 , 0 " << k05;
    QTest::newRow("one key") << "15" << chordOf({15});
    QTest::newRow("pattern") << "1000010000000000" << k05;
    QTest::newRow("no key as a pattern") << "0000000000000000" << QString(16, u'0');
    QTest::newRow("key 16") << "0,16" << QString();
    QTest::newRow("negative") << "-1" << QString();
    QTest::newRow("empty") << "" << QString();
    QTest::newRow("empty part") << "0,,5" << QString();
    QTest::newRow("letters") << "a" << QString();
    QTest::newRow("short pattern") << "0101" << QString();
    QTest::newRow("pattern with a 2") << "1000010000000002" << QString();
    // A key given twice is a slip, not a chord of one key.
    QTest::newRow("a key twice") << "0+0" << QString();
    QTest::newRow("a key twice among others") << "3,5, 3" << QString();
}

void TestLookup::chordArgument() {
    QFETCH(QString, text);
    QFETCH(QString, chord);
    const std::optional<QString> parsed = parseChordArgument(text);
    QCOMPARE(parsed.has_value(), !chord.isNull());
    if (parsed)
        QCOMPARE(*parsed, chord);
    QCOMPARE(repeatedChordKey(text).has_value(),
             QString(QTest::currentDataTag()).contains("twice"));
}

void TestLookup::picture_data() {
    QTest::addColumn<QString>("chord");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("keys 0+5") << chordOf({0, 5}) << QStringList{"#...", ".#..", "....", "...."};
    QTest::newRow("keys 3+12+15") << chordOf({3, 12, 15})
                                  << QStringList{"...#", "....", "....", "#..#"};
    // Positions a short pattern lacks are not set, as in the slot's grid.
    QTest::newRow("short bad pattern") << "0111x" << QStringList{".###", "#...", "....", "...."};
}

void TestLookup::picture() {
    QFETCH(QString, chord);
    QFETCH(QStringList, rows);
    QCOMPARE(chordPicture(chord), rows);
}

void TestLookup::quotedText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "a b"
                           << "\"a b\"";
    QTest::newRow("TAB stays") << "a\tb"
                               << "\"a\tb\"";
    QTest::newRow("escape sequence") << "a\x1b[31mb"
                                     << "\"a\\x1B[31mb\"";
    QTest::newRow("bell, DEL and C1") << QString("\x07\x7f") + QChar(0x9b) << "\"\\x07\\x7F\\x9B\"";
    QTest::newRow("letters beyond ASCII") << "\u00e9\u20ac"
                                          << "\"\u00e9\u20ac\"";
}

void TestLookup::quotedText() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(chordmap::quotedText(text), shown);
}

void TestLookup::namesInTheTable() {
    const ChordTable table = readTable(sampleFile());
    QStringList found;
    for (const NameMatch& m : lookUpNames(table, {"a", "b", "\u00e9", "Shift", "nothing"}))
        found << match(m);
    const QString k0 = chordOf({0});
    const QString k01 = chordOf({0, 1});
    const QString zero(16, u'0');
    QCOMPARE(found, (QStringList{
                        "a slot 0 row 3 " + k0,
                        "a slot 0 row 1 " + k0 + " typed",
                        "a slot 3 row 1 0101", // a bad pattern is never typed
                        "a slot 5 row 2 " + zero,
                        "b slot 1 row 3 " + k01,
                        "b slot 6 row 3 " + k01,
                        "\u00e9 slot 1 row 0 " + k01, // Test has no key for it
                        "Shift slot 1 row 1 " + k01 + " typed",
                    }));
}

void TestLookup::chordInTheTable() {
    const ChordTable table = readTable(sampleFile());
    const ChordLookup pair = lookUpChord(table, chordOf({0, 1}));
    QCOMPARE(pair.slot, 1);
    QCOMPARE(pair.names, (std::array<QString, 4>{"\u00e9", "Shift", "B", "b"}));
    QCOMPARE(pair.typed, (std::array<bool, 4>{false, true, false, false}));
    QCOMPARE(pair.shadowed, (QList<int>{6, 9}));

    const ChordLookup none = lookUpChord(table, chordOf({7}));
    QCOMPARE(none.slot, -1);
    QCOMPARE(none.shadowed, QList<int>());
}

void TestLookup::namesThroughTheTool() {
    const ToolRun run = runTool({"lookup", sample(), "Shift", "c"});
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(QString::fromUtf8(run.out),
             QString("\"Shift\": slot 1, row 1 (plain), keys 0+1, Test types it\n"
                     "    ##..\n"
                     "    ....\n"
                     "    ....\n"
                     "    ....\n"
                     "\"c\": slot 2, row 3 (pad), keys 0+5\n"
                     "    #...\n"
                     "    .#..\n"
                     "    ....\n"
                     "    ....\n"));

    // One NAME that matches nothing makes the status 1; the others still print.
    const ToolRun partly = runTool({"lookup", sample(), "A", "zz"});
    QCOMPARE(partly.exitCode, 1);
    const QString out = QString::fromUtf8(partly.out);
    QVERIFY2(out.contains("\"A\": slot 0, row 0 (Shift), key 0, Test types it with Shift\n"),
             qPrintable(out));
    QVERIFY2(out.endsWith("\"zz\": no slot holds this name\n"), qPrintable(out));

    // Why a match is never typed.
    const ToolRun shadowed = runTool({"lookup", sample(), "x"});
    QCOMPARE(shadowed.exitCode, 0);
    QVERIFY2(
        shadowed.out.startsWith("\"x\": slot 9, row 1 (plain), keys 0+1, never typed or shown: "
                                "slot 1 has the same chord\n"),
        shadowed.out);

    // A name from the file reaches the terminal without its escape sequence.
    QStringList patterns(32, QString(16, u'0'));
    patterns[0] = chordOf({0});
    const QString hostile = m_dir.filePath("hostile.cbt");
    writeAll(hostile, tableFile(patterns, {"\x1b]0;owned\x07\t\t\t"}));
    const ToolRun escaped = runTool({"lookup", hostile, "\x1b]0;owned\x07"});
    QCOMPARE(escaped.exitCode, 0);
    QVERIFY2(!escaped.out.contains('\x1b') && escaped.out.startsWith("\"\\x1B]0;owned\\x07\": "),
             escaped.out);

    // A NAME that looks like an option follows "--".
    const ToolRun dashed = runTool({"lookup", sample(), "--", "-x"});
    QCOMPARE(dashed.exitCode, 1);
    QCOMPARE(dashed.out, QByteArray("\"-x\": no slot holds this name\n"));
}

void TestLookup::namesAsJson() {
    const ToolRun run = runTool({"lookup", "--format", "json", sample(), "b", "Shift", "zz"});
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.exitCode, 1);
    const QJsonObject root = parseObject(run.out);
    QCOMPARE(root.keys(), QStringList{"matches"});
    const QJsonArray matches = root["matches"].toArray();
    QCOMPARE(matches.size(), 3);
    const QJsonObject first = matches[0].toObject();
    QCOMPARE(first.keys(), (QStringList{"chord", "keys", "name", "row", "slot", "typed"}));
    QCOMPARE(first["name"].toString(), QString("b"));
    QCOMPARE(first["slot"].toInt(), 1);
    QCOMPARE(first["row"].toInt(), 3);
    QCOMPARE(first["chord"].toString(), chordOf({0, 1}));
    QCOMPARE(first["keys"].toArray(), (QJsonArray{0, 1}));
    QCOMPARE(first["typed"].toBool(), false);
    QCOMPARE(matches[1].toObject()["slot"].toInt(), 6);
    QCOMPARE(matches[2].toObject()["name"].toString(), QString("Shift"));
    QCOMPARE(matches[2].toObject()["typed"].toBool(), true);

    // Only names that match: status 0.
    QCOMPARE(runTool({"lookup", "--format", "json", sample(), "a"}).exitCode, 0);
}

void TestLookup::chordThroughTheTool_data() {
    QTest::addColumn<QString>("keys");
    QTest::newRow("key numbers") << "0,1";
    QTest::newRow("key numbers with +") << "1+0";
    QTest::newRow("pattern") << "1100000000000000";
}

void TestLookup::chordThroughTheTool() {
    QFETCH(QString, keys);
    const ToolRun json = runTool({"lookup", sample(), "--chord", keys, "--format", "json"});
    QVERIFY2(json.finished, describe(json));
    QCOMPARE(json.exitCode, 0);
    const QJsonObject root = parseObject(json.out);
    QCOMPARE(root.keys(), (QStringList{"chord", "keys", "names", "shadowed", "slot"}));
    QCOMPARE(root["chord"].toString(), chordOf({0, 1}));
    QCOMPARE(root["keys"].toArray(), (QJsonArray{0, 1}));
    QCOMPARE(root["slot"].toInt(), 1);
    QCOMPARE(root["names"].toObject(),
             (QJsonObject{{"3", "b"}, {"2", "B"}, {"1", "Shift"}, {"0", "\u00e9"}}));
    QCOMPARE(root["shadowed"].toArray(), (QJsonArray{6, 9}));

    const ToolRun text = runTool({"lookup", sample(), "--chord", keys});
    QCOMPARE(text.exitCode, 0);
    QCOMPARE(QString::fromUtf8(text.out), QString("chord: keys 0+1\n"
                                                  "    ##..\n"
                                                  "    ....\n"
                                                  "    ....\n"
                                                  "    ....\n"
                                                  "slot 1\n"
                                                  "row 3 (pad): \"b\"\n"
                                                  "row 2 (pad, Shift): \"B\"\n"
                                                  "row 1 (plain): \"Shift\" (Test types it)\n"
                                                  "row 0 (Shift): \"\u00e9\"\n"
                                                  "shadows: slots 6, 9\n"));
}

void TestLookup::chordThatNoSlotWins_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("no slot has it") << sampleFile();
    // A chord found only beyond slot 31 types nothing either.
    QStringList patterns(40, QString(16, u'0'));
    patterns[35] = chordOf({7});
    QTest::newRow("only beyond slot 31") << tableFile(patterns);
}

void TestLookup::chordThatNoSlotWins() {
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath("nowin.cbt");
    writeAll(path, bytes);
    const ToolRun json = runTool({"lookup", path, "--chord", "7", "--format", "json"});
    QVERIFY2(json.finished, describe(json));
    QCOMPARE(json.exitCode, 1);
    const QJsonObject root = parseObject(json.out);
    QVERIFY(root.contains("slot") && root["slot"].isNull());
    QVERIFY(root.contains("names") && root["names"].isNull());
    QCOMPARE(root["chord"].toString(), chordOf({7}));
    QCOMPARE(root["keys"].toArray(), QJsonArray{7});
    QCOMPARE(root["shadowed"].toArray(), QJsonArray());

    const ToolRun text = runTool({"lookup", path, "--chord", "7"});
    QCOMPARE(text.exitCode, 1);
    QVERIFY2(text.out.endsWith("no slot from 0 to 31 has this chord\n"), text.out);
}

void TestLookup::readsStandardInput() {
    const ToolRun run = runTool({"lookup", "-", "c", "--format", "json"}, sampleFile());
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(parseObject(run.out)["matches"].toArray().first().toObject()["slot"].toInt(), 2);
}

void TestLookup::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("no FILE") << QStringList{"lookup"} << "needs a FILE";
    QTest::newRow("no NAME") << QStringList{"lookup", "@"} << "at least one NAME";
    QTest::newRow("NAME and --chord")
        << QStringList{"lookup", "@", "a", "--chord", "0"} << "not both";
    QTest::newRow("key 16") << QStringList{"lookup", "@", "--chord", "16"} << "--chord takes";
    QTest::newRow("chord of no key")
        << QStringList{"lookup", "@", "--chord", "0000000000000000"} << "at least one key";
    QTest::newRow("bad format") << QStringList{"lookup", "@", "a", "--format", "csv"}
                                << "--format is text or json";
}

void TestLookup::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    arguments.replaceInStrings("@", sample());
    const ToolRun run = runTool(arguments);
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    const QString err = QString::fromUtf8(run.err);
    QVERIFY2(err.startsWith("chordmap-table: ") && err.contains(error), qPrintable(err));
}

void TestLookup::unreadableFile() {
    const QString path = m_dir.filePath("missing.cbt");
    const ToolRun run = runTool({"lookup", path, "a"});
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.startsWith("chordmap-table: " + path.toUtf8() + ": "), run.err);
}

CHORDMAP_CORE_TEST_MAIN(TestLookup)
#include "tst_lookup.moc"
