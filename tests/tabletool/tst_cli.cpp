// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chordmap-table program as a whole, through the real executable: help
// and version, running without a display, and the wiring of export, import
// and chart (options, outputs, refusals). What the JSON, CSV and chart
// files hold is tested with the functions that make them.
#include "support/coremain.h"
#include "tabletool/toolprocess.h"

#include "table/files.h"
#include "table/textformat.h"
#include "tabletool/exchange.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace chordmap;
using namespace chordmap::testing;

namespace {

// Builds the table the tests share: 32 slots of four tab-separated names. The fields carry what an
// exporter can get wrong: a comma in b,c, quotes in "q", empty fields, and in slot 20 a chord that
// differs from keyPatterns(). Other tests lean on the details: lookup asks for the name a, and the
// import tests compare their output with these bytes, so the table must stay in the form that
// saving gives.
QByteArray sampleTable() {
    QStringList patterns = keyPatterns();
    patterns[20] = chordOf({0, 5});
    QStringList names(32, "\t\t\t");
    names[0] = "a\tA\ta\tA";
    names[1] = "b,c\t\"q\"\t\t";
    names[20] = "x\t\tEnter\t";
    return tableFile(patterns, names);
}

// Names no file of the folder but those listed.
QStringList filesIn(const QTemporaryDir& dir) {
    // Hidden and system entries are listed too, so a leftover dot file or a broken link would also
    // show up. Folders are left out, and sorting by name lets callers compare with a literal list.
    // A link to a file counts as a file.
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Returns the full path, which the callers pass to the program or put in place of a marker in
// their arguments.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    writeAll(path, bytes);
    return path;
}

// Checks a refusal: exit status 2, nothing on standard output, and a message that begins with the
// program's name and contains the given part. A failed check here returns from this helper only,
// so the caller goes on to its own checks of the folder after the test has been marked as failed.
void expectUsageError(const ToolRun& run, const QString& part) {
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    const QString err = QString::fromUtf8(run.err);
    QVERIFY2(err.startsWith("chordmap-table: ") && err.contains(part), qPrintable(err));
}

} // namespace

// Qt Test runs the private slots as tests in the order declared. A slot named like a test with
// _data added fills that test's table first, and the test then runs once for each row, fetching
// the columns by name with QFETCH. A column's name and type must therefore agree in both
// functions.
class TestCli : public QObject {
    Q_OBJECT

private slots:
    void generalHelpAndVersion();
    void commandHelp_data();
    void commandHelp();
    void runsWithoutADisplay_data();
    void runsWithoutADisplay();
    void standardInputAboveTheBound();
    void onlyTheChartLoadsQtGui();
    void chartHelperIsFoundBesideTheProgramFile();

    void exportWritesWhatTheExchangeMakes_data();
    void exportWritesWhatTheExchangeMakes();
    void exportRefusals_data();
    void exportRefusals();

    void importWritesTheSavedTable_data();
    void importWritesTheSavedTable();
    void importFormatChoice_data();
    void importFormatChoice();
    void exportFormatFromTheExtension_data();
    void exportFormatFromTheExtension();
    void importFailureWritesNothing_data();
    void importFailureWritesNothing();

    void chartOptions_data();
    void chartOptions();
    void chartRefusals_data();
    void chartRefusals();
};

// Help that was asked for is a success: status 0, with the text on standard output and nothing on
// standard error. Both spellings of the option must show the usage of the commands listed here.
void TestCli::generalHelpAndVersion() {
    for (const QString& option : {QString("--help"), QString("-h")}) {
        const ToolRun run = runTool({option});
        QVERIFY2(run.finished, describe(run));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        for (const char* command :
             {"check FILE", "lookup FILE NAME", "lookup FILE --chord KEYS", "chart FILE -o OUT",
              "export FILE --format json|csv", "import IN -o OUT.cbt"})
            QVERIFY2(run.out.contains(command), command);
    }
    const ToolRun version = runTool({"--version"});
    QCOMPARE(version.exitCode, 0);
    // CHORDMAP_VERSION has to be a string literal, since the compiler joins it with its two
    // neighbours. The comparison covers the whole output, so one extra line would fail it.
    QCOMPARE(version.out, QByteArray("chordmap-table " CHORDMAP_VERSION "\n"));
}

void TestCli::commandHelp_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("usage");
    // Pieces of text looked for anywhere in the help, not a full list of options. Some rows give
    // just the option's name, others also pin its value name, as in --title <TEXT>.
    QTest::addColumn<QStringList>("options");
    QTest::newRow("check") << "check"
                           << "check FILE" << QStringList{"--format", "--quiet"};
    QTest::newRow("lookup") << "lookup"
                            << "lookup FILE [NAME...]" << QStringList{"--format", "--chord <KEYS>"};
    QTest::newRow("chart") << "chart"
                           << "chart FILE"
                           << QStringList{"-o, --output <OUT>", "--title <TEXT>",
                                          "--paper <PAPER>"};
    QTest::newRow("export") << "export"
                            << "export FILE" << QStringList{"--format", "-o"};
    QTest::newRow("import") << "import"
                            << "import IN" << QStringList{"--format", "-o"};
}

void TestCli::commandHelp() {
    QFETCH(QString, command);
    QFETCH(QString, usage);
    QFETCH(QStringList, options);
    const ToolRun run = runTool({command, "--help"});
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.exitCode, 0);
    const QString out = QString::fromUtf8(run.out);
    // The line break after the usage makes this a match of the whole first line: for export it
    // must be "Usage: chordmap-table [options] export FILE" with nothing after FILE.
    QVERIFY2(out.startsWith("Usage: chordmap-table [options] " + usage + "\n"), qPrintable(out));
    for (const QString& option : options)
        QVERIFY2(out.contains(option), qPrintable(option));
}

// No QT_QPA_PLATFORM, no DISPLAY, no WAYLAND_DISPLAY and, as in a script
// started by cron, no XDG_RUNTIME_DIR: the commands still run and print
// nothing on standard error.
void TestCli::runsWithoutADisplay_data() {
    // An @ in the arguments is replaced by the table's path before the run.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out"); // a file written, or "" for none
    // The first bytes the written file must have. They show that the extension of OUT chose the
    // format; the chart.PNG row also shows that upper case is accepted.
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("check") << QStringList{"check", "@"} << QString() << QByteArray();
    QTest::newRow("lookup") << QStringList{"lookup", "@", "a"} << QString() << QByteArray();
    QTest::newRow("export") << QStringList{"export", "@", "--format", "csv"} << QString()
                            << QByteArray();
    QTest::newRow("chart svg") << QStringList{"chart", "@", "-o", "chart.svg"} << "chart.svg"
                               << QByteArray("<?xml");
    QTest::newRow("chart pdf") << QStringList{"chart", "@", "-o", "chart.pdf"} << "chart.pdf"
                               << QByteArray("%PDF-");
    QTest::newRow("chart png") << QStringList{"chart", "@", "-o", "chart.PNG"} << "chart.PNG"
                               << QByteArray("\x89PNG\r\n\x1a\n");
}

// The chart rows name OUT without a folder, so the program is started in the temporary folder and
// the file is looked for there.
void TestCli::runsWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QByteArray, magic);
    QTemporaryDir dir;
    const QString table = writeFile(dir, "t.cbt", sampleTable());
    arguments.replaceInStrings("@", table);
    QProcessEnvironment env = noDisplayEnvironment();
    // Qt can print a warning on standard error when this variable is missing, which the check for
    // empty standard error below would catch.
    env.remove("XDG_RUNTIME_DIR");
    const ToolRun run = runTool(arguments, QByteArray(), env, dir.path());
    QVERIFY2(run.finished, describe(run));
    // For check, status 1 is accepted as well as 0, because this test asks whether the command
    // runs, not what it finds in the table. The other commands must return 0.
    QVERIFY2(run.exitCode == 0 || (arguments[0] == "check" && run.exitCode == 1), describe(run));
    QCOMPARE(run.err, QByteArray());
    // A row that names a file is judged by that file's first bytes. The others must have printed
    // something, so a command that ends quietly without doing its work does not pass.
    if (!out.isEmpty())
        QVERIFY2(readAll(dir.filePath(out)).startsWith(magic), qPrintable(out));
    else
        QVERIFY(!run.out.isEmpty());
}

void TestCli::standardInputAboveTheBound() {
    // One byte more than the limit, the smallest input that must be refused. The message has to
    // give the limit in bytes and call the source "standard input", not "-".
    QByteArray big(kMaxTableFileBytes + 1, '0');
    const ToolRun run = runTool({"check", "-"}, big);
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.startsWith("chordmap-table: standard input: ") &&
                 run.err.contains(QByteArray::number(kMaxTableFileBytes)),
             run.err);
}

// Loading Qt Gui alone would double the start-up of check: the program
// itself needs Qt Core only, and its chart helper brings Qt Gui.
void TestCli::onlyTheChartLoadsQtGui() {
    const QString helper =
        QFileInfo(CHORDMAP_TABLE_EXE).absolutePath() + QStringLiteral("/chordmap-table-chart");
    // Returns what readelf prints of the program's dynamic section, or nothing when readelf is
    // missing, fails or takes over 20 seconds. That section names the libraries the file itself
    // asks for, not those its libraries load in turn, so it shows what this program was linked
    // with.
    auto needed = [](const QString& program) {
        QProcess readelf;
        readelf.start("readelf", {"--dynamic", program});
        if (!readelf.waitForFinished(20000) || readelf.exitCode() != 0)
            return QByteArray();
        return readelf.readAllStandardOutput();
    };
    const QByteArray tool = needed(CHORDMAP_TABLE_EXE);
    // Without a usable readelf there is nothing to judge, so the test is skipped. The helper gets
    // no such way out: once readelf has read the program, an empty answer for the helper fails the
    // last check.
    if (tool.isEmpty())
        QSKIP("readelf cannot read the program");
    QVERIFY2(tool.contains("libQt6Core"), tool);
    QVERIFY2(!tool.contains("libQt6Gui") && !tool.contains("libQt6Svg"), tool);
    const QByteArray chart = needed(helper);
    QVERIFY2(chart.contains("libQt6Gui") && chart.contains("libQt6Svg"), chart);
}

// The helper is found from the program's own file, not from its name on
// the command line: through a link it still runs, and a lone copy of the
// program says what is missing instead of running something else.
void TestCli::chartHelperIsFoundBesideTheProgramFile() {
    // This folder first holds the link and the table, and later the look-alike helper. The real
    // helper is never put here, so the chart made through the link proves that the link was
    // followed to the program's own folder.
    QTemporaryDir dir;
    const QString table = writeFile(dir, "t.cbt", sampleTable());
    const QString link = dir.filePath("linked-tool");
    QVERIFY(QFile::link(CHORDMAP_TABLE_EXE, link));
    // Started with QProcess directly, because the program to run is the link and not
    // CHORDMAP_TABLE_EXE itself.
    QProcess viaLink;
    viaLink.setProcessEnvironment(noDisplayEnvironment());
    viaLink.start(link, {"chart", table, "-o", dir.filePath("c.svg")});
    QVERIFY(viaLink.waitForFinished(20000));
    QCOMPARE(viaLink.exitCode(), 0);
    QVERIFY(readAll(dir.filePath("c.svg")).contains("<svg"));

    const QString copy = dir.filePath("copied-tool");
    QVERIFY(QFile::copy(CHORDMAP_TABLE_EXE, copy));
    // A look-alike in the current folder and on PATH must not be run.
    const QString fake = dir.filePath("chordmap-table-chart");
    // The look-alike would betray itself twice if run: by the word "fake" on standard error and by
    // status 0, where 2 is expected.
    writeAll(fake, "#!/bin/sh\necho fake >&2\nexit 0\n");
    // Without the execute permission the look-alike could not be started at all, and the test
    // would pass without proving anything.
    QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QTemporaryDir elsewhere;
    const QString lone = elsewhere.filePath("copied-tool");
    // After the move the copy is alone in its folder, with neither the real helper nor the
    // look-alike beside it.
    QVERIFY(QFile::rename(copy, lone));
    QProcessEnvironment env = noDisplayEnvironment();
    // Put in front of the old PATH, so a search by name would find the look-alike before anything
    // else.
    env.insert("PATH", dir.path() + ":" + env.value("PATH"));
    QProcess alone;
    alone.setProcessEnvironment(env);
    alone.setWorkingDirectory(dir.path());
    alone.start(lone, {"chart", table, "-o", dir.filePath("d.svg")});
    QVERIFY(alone.waitForFinished(20000));
    QCOMPARE(alone.exitCode(), 2);
    const QByteArray err = alone.readAllStandardError();
    QVERIFY2(err.startsWith("chordmap-table: chart needs its helper program "
                            "chordmap-table-chart") &&
                 !err.contains("fake"),
             err);
    QVERIFY(!QFileInfo::exists(dir.filePath("d.svg")));
    // The other commands need no helper.
    alone.start(lone, {"check", "--quiet", table});
    QVERIFY(alone.waitForFinished(20000));
    QCOMPARE(alone.exitCode(), 0);
}

void TestCli::exportWritesWhatTheExchangeMakes_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("expected");
    // The expected bytes come from the exchange functions called inside the test, so the test
    // compares the program with them and does not judge the format itself.
    const ChordTable table = readTable(sampleTable());
    QTest::newRow("json") << "json" << tableToJson(table);
    QTest::newRow("csv") << "csv" << tableToCsv(table);
}

// The same export is asked for in several ways: to standard output by default, from standard input
// to standard output with "-" for both, and to a file. The bytes must be equal in all of them.
void TestCli::exportWritesWhatTheExchangeMakes() {
    QFETCH(QString, format);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QString table = writeFile(dir, "t.cbt", sampleTable());

    const ToolRun toStdout = runTool({"export", table, "--format", format});
    QVERIFY2(toStdout.finished, describe(toStdout));
    QCOMPARE(toStdout.exitCode, 0);
    QCOMPARE(toStdout.out, expected);

    const ToolRun dash = runTool({"export", "-", "--format", format, "-o", "-"}, sampleTable());
    QCOMPARE(dash.exitCode, 0);
    QCOMPARE(dash.out, expected);

    const QString out = dir.filePath("out." + format);
    const ToolRun toFile = runTool({"export", table, "--format", format, "-o", out});
    QCOMPARE(toFile.exitCode, 0);
    // With a file as OUT, standard output stays empty, so the export goes to one place and not to
    // both.
    QCOMPARE(toFile.out, QByteArray());
    QCOMPARE(readAll(out), expected);

    // An existing file is replaced whole.
    writeAll(out, QByteArray(100000, 'x'));
    QCOMPARE(runTool({"export", table, "--format", format, "--output", out}).exitCode, 0);
    QCOMPARE(readAll(out), expected);
}

void TestCli::exportRefusals_data() {
    QTest::addColumn<QStringList>("arguments"); // @ = the table, @@ = another name of it
    QTest::addColumn<QString>("error");
    QTest::newRow("no --format") << QStringList{"export", "@"} << "needs --format";
    // Naming standard output as OUT gives no extension to take a format from, so this is refused
    // just like a missing -o.
    QTest::newRow("no --format, -o -") << QStringList{"export", "@", "-o", "-"} << "needs --format";
    QTest::newRow("no --format, OUT of another extension")
        << QStringList{"export", "@", "-o", "t.txt"}
        << "or an OUT ending in .json, .csv, .keymap, .c or .kbd";
    QTest::newRow("bad --format") << QStringList{"export", "@", "--format", "xml"}
                                  << "--format is json, csv, zmk, qmk or kanata";
    QTest::newRow("two FILEs") << QStringList{"export", "@", "@", "--format", "json"} << "one FILE";
    QTest::newRow("-o is the input")
        << QStringList{"export", "@", "--format", "json", "-o", "@"} << "would overwrite the input";
    QTest::newRow("-o is the input by another name")
        << QStringList{"export", "@", "--format", "csv", "-o", "@@"} << "would overwrite the input";
    QTest::newRow("-o is a link to the input")
        << QStringList{"export", "@", "--format", "csv", "-o", "link.cbt"}
        << "would overwrite the input";
    // An empty name counts as a mistake and not as if -o had been left out, which would mean
    // standard output.
    QTest::newRow("-o empty") << QStringList{"export", "@", "--format", "csv", "-o", ""}
                              << "-o needs a file name";
}

// Runs each refused command in a fresh folder, then checks that the input kept its bytes and that
// no file was added.
void TestCli::exportRefusals() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QByteArray bytes = sampleTable();
    const QString table = writeFile(dir, "t.cbt", bytes);
    QVERIFY(QFile::link(table, dir.filePath("link.cbt")));
    // The folder must exist for the path sub/../t.cbt to lead back to the table. It does not
    // appear in the file list below, which leaves out folders.
    QDir().mkdir(dir.filePath("sub"));
    // The longer marker goes first. If @ were replaced first, @@ would turn into the table's path
    // written twice, and the row would no longer test a second name for the same file.
    arguments.replaceInStrings("@@", dir.path() + "/sub/../t.cbt");
    arguments.replaceInStrings("@", table);
    expectUsageError(runTool(arguments, QByteArray(), noDisplayEnvironment(), dir.path()), error);
    QCOMPARE(readAll(table), bytes);
    // The link must still be there too: a program that replaced link.cbt by a new file would be
    // caught by the usage check, and one that removed it by this list.
    QCOMPARE(filesIn(dir), (QStringList{"link.cbt", "t.cbt"}));
}

// Without --format, export takes the format from OUT's extension, as
// import does from IN's; --format wins when both are given.
void TestCli::exportFormatFromTheExtension_data() {
    QTest::addColumn<QString>("out");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("expected");
    const ChordTable table = readTable(sampleTable());
    QTest::newRow("json") << "out.json" << QStringList() << tableToJson(table);
    QTest::newRow("csv") << "out.csv" << QStringList() << tableToCsv(table);
    QTest::newRow("upper-case extension") << "OUT.CSV" << QStringList() << tableToCsv(table);
    // The name says CSV and the option says JSON, and the file must hold JSON.
    QTest::newRow("--format wins over the extension")
        << "out.csv" << QStringList{"--format", "json"} << tableToJson(table);
    QTest::newRow("other extension, --format")
        << "out.txt" << QStringList{"--format", "csv"} << tableToCsv(table);
}

void TestCli::exportFormatFromTheExtension() {
    QFETCH(QString, out);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QString table = writeFile(dir, "t.cbt", sampleTable());
    // The options come after -o OUT, so the format is not yet known when OUT is read from the
    // command line.
    const ToolRun run = runTool(QStringList{"export", table, "-o", dir.filePath(out)} + options);
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(readAll(dir.filePath(out)), expected);
}

void TestCli::importWritesTheSavedTable_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QByteArray>("bytes");
    // The input files are made by exporting the sample, so these rows also test that the program
    // can read back what the exchange functions write.
    const ChordTable table = readTable(sampleTable());
    QTest::newRow("json") << "t.json" << tableToJson(table);
    QTest::newRow("csv") << "t.csv" << tableToCsv(table);
    QTest::newRow("csv, upper-case extension") << "T.CSV" << tableToCsv(table);
}

void TestCli::importWritesTheSavedTable() {
    QFETCH(QString, in);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = writeFile(dir, in, bytes);
    QString error;
    // Chooses the reader by the ending of the name, ignoring case: T.CSV does not end in json and
    // is read as CSV. The program has to reach the same choice by itself, since it gets no
    // --format here.
    const std::optional<ChordTable> imported = in.endsWith("json", Qt::CaseInsensitive)
                                                   ? tableFromJson(bytes, &error)
                                                   : tableFromCsv(bytes, &error);
    QVERIFY2(imported, qPrintable(error));
    const QByteArray expected = tableBytes(*imported);
    // The sample has no bad pattern and nothing that Save would change, so
    // the round trip gives back the file itself.
    QCOMPARE(expected, sampleTable());

    const QString out = dir.filePath("out.cbt");
    const ToolRun run = runTool({"import", path, "-o", out});
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(readAll(out), expected);

    const ToolRun toStdout = runTool({"import", path, "-o", "-"});
    QCOMPARE(toStdout.exitCode, 0);
    QCOMPARE(toStdout.out, expected);
}

void TestCli::importFormatChoice_data() {
    QTest::addColumn<QString>("in"); // "-" feeds the file on standard input
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("json"); // the content fed
    // The expected exit status, 0 or 2. It also decides what is checked afterwards.
    QTest::addColumn<int>("status");
    QTest::newRow("stdin with --format") << "-" << QStringList{"--format", "csv"} << false << 0;
    QTest::newRow("stdin, json") << "-" << QStringList{"--format", "json"} << true << 0;
    // Standard input has no name to take a format from, so it needs --format.
    QTest::newRow("stdin without --format") << "-" << QStringList() << false << 2;
    QTest::newRow("other extension") << "t.txt" << QStringList() << false << 2;
    QTest::newRow("other extension, --format")
        << "t.txt" << QStringList{"--format", "csv"} << false << 0;
    // The content fed is JSON in a file named .csv. Had the extension won, the JSON would be read
    // as CSV and the table would not come back.
    QTest::newRow("--format wins over the extension")
        << "t.csv" << QStringList{"--format", "json"} << true << 0;
    QTest::newRow("bad --format") << "t.csv" << QStringList{"--format", "xls"} << false << 2;
}

void TestCli::importFormatChoice() {
    QFETCH(QString, in);
    QFETCH(QStringList, options);
    QFETCH(bool, json);
    QFETCH(int, status);
    QTemporaryDir dir;
    const ChordTable table = readTable(sampleTable());
    const QByteArray content = json ? tableToJson(table) : tableToCsv(table);
    // Stays empty when the content goes into a file, so a run that read standard input by mistake
    // would not get the table from there.
    QByteArray input;
    if (in == "-")
        input = content;
    else
        in = writeFile(dir, in, content);
    const QString out = dir.filePath("out.cbt");
    const ToolRun run = runTool(QStringList{"import", in, "-o", out} + options, input);
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.exitCode, status);
    // On success the output must be the sample byte for byte. On a refusal there must be a message
    // and no OUT, not even an empty one.
    if (status == 0) {
        QCOMPARE(readAll(out), sampleTable());
    } else {
        QVERIFY2(run.err.startsWith("chordmap-table: "), run.err);
        QVERIFY(!QFileInfo::exists(out));
    }
}

void TestCli::importFailureWritesNothing_data() {
    QTest::addColumn<QString>("in");            // a file made in the folder, or "-"
    QTest::addColumn<QByteArray>("bytes");      // its content, or what standard input gets
    QTest::addColumn<QStringList>("arguments"); // @IN = the input's path
    QTest::addColumn<QString>("error");         // part of standard error
    // Both names are without a folder, as the program runs inside the temporary one. The messages
    // expected below quote the input just as it was given, for example "t.json: ".
    const QStringList plain{"import", "@IN", "-o", "out.cbt"};
    QTest::newRow("broken JSON") << "t.json" << QByteArray("{\"format\": ") << plain << "t.json: ";
    // A heading line with no rows after it is an error and not an empty table.
    QTest::newRow("CSV without slots")
        << "t.csv" << QByteArray("slot,chord,keys,row3,row2,row1,row0\r\n") << plain << "t.csv: ";
    QTest::newRow("empty standard input")
        << "-" << QByteArray() << QStringList{"import", "-", "--format", "csv", "-o", "out.cbt"}
        << "standard input: ";
    // The first column is empty, so no file is made and none.json does not exist when the program
    // looks for it.
    QTest::newRow("missing input")
        << "" << QByteArray() << QStringList{"import", "none.json", "-o", "out.cbt"}
        << "none.json: ";
    QTest::newRow("no -o") << "t.json" << QByteArray("{}") << QStringList{"import", "@IN"}
                           << "import needs -o OUT.cbt";
    QTest::newRow("-o is the input")
        << "t.json" << QByteArray("{}") << QStringList{"import", "@IN", "-o", "@IN"}
        << "would overwrite the input";
    // The message quotes the bad field; its escape sequence stays off the terminal.
    QTest::newRow("control characters in the bad field")
        << "t.csv"
        << tableToCsv(readTable(sampleTable()))
               .replace("\n0,1000000000000000,", "\n0,\x1b[2J\x1b]0;x\x07,")
        << plain << "\\x1B[2J\\x1B]0;x\\x07";
    // The empty content here stands for a good CSV, which the test fills in. The input is then
    // sound, and the failure has to come from writing OUT.
    QTest::newRow("-o in a missing folder")
        << "t.csv" << QByteArray() << QStringList{"import", "@IN", "-o", "no/such/out.cbt"}
        << "no/such/out.cbt: ";
}

void TestCli::importFailureWritesNothing() {
    QFETCH(QString, in);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QByteArray input;
    // Content goes to standard input for "-" and into a file for another name. An empty name makes
    // no file.
    if (in == "-")
        input = bytes;
    else if (!in.isEmpty())
        writeFile(dir, in, bytes.isEmpty() ? tableToCsv(readTable(sampleTable())) : bytes);
    arguments.replaceInStrings("@IN", in);
    // Taken after the input is made and before the run, so the later comparison shows any file the
    // program adds, including a temporary one left behind.
    const QStringList before = filesIn(dir);
    const QByteArray inBytes = readAll(dir.filePath(in));

    const ToolRun run = runTool(arguments, input, noDisplayEnvironment(), dir.path());
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    // Exactly one line break means one line of message, so a bad field cannot spread the error
    // over several lines.
    QVERIFY2(run.err.startsWith("chordmap-table: ") && run.err.contains(error.toUtf8()) &&
                 run.err.count('\n') == 1,
             run.err);
    // The raw escape and bell characters must not reach standard error. The row with control
    // characters expects them written out as \x1B and \x07 instead.
    QVERIFY2(!run.err.contains('\x1b') && !run.err.contains('\x07'), run.err);
    QCOMPARE(filesIn(dir), before);
    QCOMPARE(readAll(dir.filePath(in)), inBytes);

    // An old file at OUT stays as it was when the input is bad.
    if (arguments.endsWith("out.cbt")) {
        // Applies to rows whose last argument is exactly out.cbt; no/such/out.cbt does not match,
        // because the whole argument is compared. The same command runs a second time, now with an
        // old table in the way, and must fail again without emptying or replacing it.
        writeFile(dir, "out.cbt", "old table\n");
        QCOMPARE(runTool(arguments, input, noDisplayEnvironment(), dir.path()).exitCode, 2);
        QCOMPARE(readAll(dir.filePath("out.cbt")), QByteArray("old table\n"));
    }
}

void TestCli::chartOptions_data() {
    QTest::addColumn<QStringList>("options");
    QTest::newRow("defaults") << QStringList();
    QTest::newRow("letter") << QStringList{"--paper", "letter"};
    // The %1 looks like a place marker of QString::arg. It must reach the chart unchanged, so a
    // title passed through such a replacement would fail here.
    QTest::newRow("a4 and a title") << QStringList{"--paper", "a4", "--title", "My %1 table"};
}

void TestCli::chartOptions() {
    QFETCH(QStringList, options);
    QTemporaryDir dir;
    const QString table = writeFile(dir, "t.cbt", sampleTable());
    const QString out = dir.filePath("chart.svg");
    const ToolRun run = runTool(QStringList{"chart", table, "-o", out} + options);
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray());
    const QByteArray svg = readAll(out);
    QVERIFY(svg.contains("<svg"));
    const int title = options.indexOf("--title");
    // The value follows its option in the list, so title + 1 is its index. Finding it in the SVG
    // requires the title to be written as text and not drawn as shapes. Rows without a title skip
    // this.
    if (title >= 0)
        QVERIFY(svg.contains(options[title + 1].toUtf8()));
}

void TestCli::chartRefusals_data() {
    QTest::addColumn<QStringList>("arguments"); // @ = the table
    QTest::addColumn<QString>("error");
    QTest::newRow("no -o") << QStringList{"chart", "@"} << "chart needs -o OUT";
    QTest::newRow("other extension")
        << QStringList{"chart", "@", "-o", "chart.jpg"} << "OUT must end in .svg, .pdf or .png";
    QTest::newRow("no extension") << QStringList{"chart", "@", "-o", "chart"}
                                  << "OUT must end in .svg, .pdf or .png";
    // The other arguments of this row are good, so the paper size is what gets refused.
    QTest::newRow("bad paper") << QStringList{"chart", "@", "-o", "c.svg", "--paper", "a3"}
                               << "--paper is a4 or letter";
    QTest::newRow("-o is the input")
        << QStringList{"chart", "@", "-o", "@"} << "would overwrite the input";
    QTest::newRow("two FILEs") << QStringList{"chart", "@", "@", "-o", "c.svg"} << "one FILE";
}

void TestCli::chartRefusals() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QTemporaryDir dir;
    // A table whose name ends in .svg, so that only the same-file rule
    // refuses it as OUT.
    const QString table = writeFile(dir, "t.svg", sampleTable());
    arguments.replaceInStrings("@", table);
    expectUsageError(runTool(arguments, QByteArray(), noDisplayEnvironment(), dir.path()), error);
    QCOMPARE(filesIn(dir), QStringList{"t.svg"});
    QCOMPARE(readAll(table), sampleTable());

    // A table that cannot be read is no usage error, but writes nothing too.
    const ToolRun missing = runTool({"chart", dir.filePath("none.cbt"), "-o", "c.svg"},
                                    QByteArray(), noDisplayEnvironment(), dir.path());
    QCOMPARE(missing.exitCode, 2);
    // The message names the table by the full path it was given.
    QVERIFY2(missing.err.startsWith("chordmap-table: " + dir.filePath("none.cbt").toUtf8()),
             missing.err);
    QCOMPARE(filesIn(dir), QStringList{"t.svg"});
}

// The moc file included below holds the generated code for the Q_OBJECT class. It has to be
// included here because the class is declared in a .cpp file and not in a header.
CHORDMAP_CORE_TEST_MAIN(TestCli)
#include "tst_cli.moc"
