// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// chordmap-table under hostile conditions, run as the real program: a limit
// on the file size, a full standard output, names built to fool a terminal
// or a JSON reader, repeated arguments.
#include "support/coremain.h"
#include "tabletool/toolprocess.h"

#include "table/textformat.h"
#include "tabletool/exchange.h"
#include "tabletool/jsonscan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>
#endif

using namespace chordmap;
using namespace chordmap::testing;

namespace {

// A table with a name in slot 0 and the chord of key 0.
QByteArray smallTable() {
    // The rows of a name are separated by tabs with row 3 first, so three tabs put "a" in row 0.
    // The CSV export of such a table has it in the last column.
    return tableFile(keyPatterns(), {QStringLiteral("\t\t\ta")});
}

#ifdef Q_OS_UNIX
// Runs chordmap-table as the shell would under "ulimit -f": the child gets a
// small file-size limit and the default action of SIGXFSZ, which ends a
// program that does not ignore it.
ToolRun runWithFileSizeLimit(const QStringList& arguments, rlim_t bytes) {
    // `bytes` is captured by value because the function object is run later, in the child, after
    // the arguments have been passed on.
    return runProgram(QStringLiteral(CHORDMAP_TABLE_EXE), arguments, QByteArray(),
                      noDisplayEnvironment(), QString(), [bytes] {
                          // An ignored signal stays ignored across exec. Without this line a test
                          // runner that ignores SIGXFSZ would pass that on, and the test would
                          // pass even if the program did nothing about the signal itself.
                          std::signal(SIGXFSZ, SIG_DFL);
                          struct rlimit limit;
                          // The present limits are read first so that just the soft limit changes
                          // and the hard one is handed back as it was.
                          getrlimit(RLIMIT_FSIZE, &limit);
                          limit.rlim_cur = bytes;
                          setrlimit(RLIMIT_FSIZE, &limit);
                      });
}
#endif

// The same as CSV, as export writes it.
QByteArray smallCsv() {
    // Builds the header and 32 records, slot 0 by hand and slots 1 to 31 in the loop, each with
    // six commas and so seven fields. Lines end in CRLF, which other tests rely on when they
    // search for "\r\n0," or "\r\n5," to find a record.
    QByteArray csv = "slot,chord,keys,row3,row2,row1,row0\r\n0,1000000000000000,0,a,,,\r\n";
    for (int slot = 1; slot < 32; ++slot)
        csv += QByteArray::number(slot) + ",0000000000000000,,,,,\r\n";
    return csv;
}

// Every kind of terminal control, between letters: ESC with a title
// sequence, BEL, DEL, the C1 CSI, a right-to-left override and an isolate.
QString controlName() {
    // The literal is split after \x07 because a hex escape takes in every hex digit that follows,
    // and the next letter is b. For the same reason U+009B is added as a QChar: the 2 after it
    // would otherwise become part of the escape.
    return QStringLiteral("a\x1b]0;pwn\x07"
                          "b\x7f") +
           QChar(0x9B) + QStringLiteral("2J") + QChar(0x202E) + QStringLiteral("cd") +
           QChar(0x2066) + QStringLiteral("e");
}
// How text output shows it.
// How JSON output writes it, escapes in lower case as Qt writes them.
QByteArray jsonName() {
    // JSON demands escapes for controls below U+0020 only. DEL, the C1 control and the two
    // bidirectional characters are escaped as well, and a JSON reader still gets the same
    // characters back.
    return "a\\u001b]0;pwn\\u0007b\\u007f\\u009b2J\\u202ecd\\u2066e";
}
const char* const kControlNameShown = "a\\x1B]0;pwn\\x07b\\x7F\\x9B2J\\u{202E}cd\\u{2066}e";

// No raw C0 (but TAB and line ends), DEL, C1 or bidirectional control.
bool showsNoControls(const QByteArray& out) {
    // The bytes are decoded first because these characters take more than one byte in UTF-8:
    // U+009B is C2 9B and U+202E is E2 80 AE, so a test of single bytes against these ranges would
    // not match. The range from 0x7F to 0x9F takes DEL and the C1 controls together.
    for (const QChar c : QString::fromUtf8(out)) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || (u >= 0x7F && u <= 0x9F) ||
            (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
            return false;
    }
    return true;
}

#ifdef Q_OS_UNIX
// Runs chordmap-table with its standard output on a new pseudo-terminal,
// as in an interactive shell, and returns what the terminal received. The
// terminal is raw, so that it passes the bytes on unchanged.
ToolRun runOnTerminal(const QStringList& arguments) {
    // On an early return the result is left as it was created, so callers have to test `finished`
    // before they look at the output.
    ToolRun run;
    // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test process;
    // the slave side is opened with it too.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        return run;
    // ptsname returns a pointer to storage that a later call may overwrite, so the name is copied
    // at once. It can be opened only after grantpt and unlockpt have succeeded.
    const QByteArray slaveName = ::ptsname(master);
    const int slave = ::open(slaveName.constData(), O_RDWR | O_NOCTTY);
    if (slave < 0) {
        ::close(master);
        return run;
    }
    // A terminal normally turns each line feed into CR LF on output, so the CRLF of a CSV line
    // would arrive as CR CR LF and the comparisons would fail. The mode is set before the child
    // starts, so its first bytes already pass unchanged.
    struct termios raw;
    ::tcgetattr(slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave, TCSANOW, &raw);

    QProcess process;
    process.setProcessEnvironment(noDisplayEnvironment());
    // The modifier runs in the child after QProcess has set up its descriptors and before exec, so
    // dup2 replaces the pipe on standard output with the terminal. Standard error stays a pipe and
    // is read at the end.
    process.setChildProcessModifier([slave] { ::dup2(slave, STDOUT_FILENO); });
    process.start(QStringLiteral(CHORDMAP_TABLE_EXE), arguments);
    process.closeWriteChannel();
    ::close(slave); // only the child holds it now
    // Read while it runs, so that a full terminal buffer cannot stop it.
    char buffer[4096];
    // Reads until the terminal reports an end or an error. That depends on the slave being closed
    // in this process: with a copy still open here, read would not see the child leave, and the
    // loop would stop only when poll times out.
    for (;;) {
        struct pollfd ready = {master, POLLIN, 0};
        // The 20 seconds apply to each wait for more output and not to the whole run. A timeout
        // and a poll error both end the loop.
        if (::poll(&ready, 1, 20000) <= 0)
            break;
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0)
            break; // EIO once the child has closed its side
        run.out.append(buffer, n);
    }
    ::close(master);
    if (!process.waitForFinished(20000))
        return run;
    // A child ended by a signal counts as not finished, though waitForFinished succeeded.
    run.finished = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.err = process.readAllStandardError();
    return run;
}
#endif

} // namespace

// The tests up to formulasAreWarnedOf run the real program. strictJsonImport and
// csvWithHugeRecordsIsRefusedCheaply call the import functions directly, where the error text can
// be compared without the program's own prefix.
class TestHostileTool : public QObject {
    Q_OBJECT

private slots:
    void fileSizeLimitKeepsTheOldFile_data();
    void fileSizeLimitKeepsTheOldFile();
    void fullStandardOutputIsNamed_data();
    void fullStandardOutputIsNamed();
    void repeatedNamesAreAnsweredOnce();
    void fileNamesAreEscaped_data();
    void fileNamesAreEscaped();
    void controlsAreEscapedInEveryReport_data();
    void controlsAreEscapedInEveryReport();
    void jsonExportEscapesControls();
    void csvKeepsItsBytesOffATerminal();
    void csvOnATerminalShowsControlsEscaped();
    void longTextIsCutInReports();
    void formulasAreWarnedOf();
    void strictJsonImport_data();
    void strictJsonImport();
    void csvWithHugeRecordsIsRefusedCheaply();
};

// File names are given bare here, since the temporary directory does not exist yet; the test
// function puts its path in front of them.
void TestHostileTool::fileSizeLimitKeepsTheOldFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QByteArray>("inputBytes");
    const QByteArray csv = smallCsv();
    QTest::newRow("export json") << QStringList{"export", "table.cbt", "--format",
                                                "json",   "-o",        "out"}
                                 << "table.cbt" << smallTable();
    QTest::newRow("export csv") << QStringList{"export", "table.cbt", "--format",
                                               "csv",    "-o",        "out"}
                                << "table.cbt" << smallTable();
    QTest::newRow("import") << QStringList{"import", "in.csv", "-o", "out"} << "in.csv" << csv;
}

void TestHostileTool::fileSizeLimitKeepsTheOldFile() {
#ifdef Q_OS_UNIX
    QFETCH(QStringList, arguments);
    QFETCH(QString, input);
    QFETCH(QByteArray, inputBytes);
    QTemporaryDir dir;
    writeAll(dir.filePath(input), inputBytes);
    const QByteArray old = "the old file\n";
    writeAll(dir.filePath("out"), old);
    // Only arguments equal to the input name or to "out" become full paths, so commands, options
    // and format names stay as they are.
    for (QString& a : arguments) {
        if (a == input || a == "out")
            a = dir.filePath(a);
    }
    // Every output here is larger than 100 bytes.
    const ToolRun run = runWithFileSizeLimit(arguments, 100);
    QVERIFY2(run.finished, describe(run)); // not killed by SIGXFSZ
    QCOMPARE(run.exitCode, 2);
    // The message must name the output file and give the system's own text for EFBIG, so the
    // expected string is built from qt_error_string and not written out.
    QCOMPARE(QString::fromUtf8(run.err),
             "chordmap-table: " + dir.filePath("out") + ": " + qt_error_string(EFBIG) + "\n");
    // The write failed partway, yet the earlier contents have to be there byte for byte, so the
    // output cannot be written over the old file directly.
    QCOMPARE(readAll(dir.filePath("out")), old);
    // Nothing but the input and the old output may remain, hidden files included, so a partly
    // written temporary file would be noticed. The sort is needed because entryList sorts by name:
    // "out" comes before "table.cbt", while the list starts with the input.
    QStringList expected{input, "out"};
    expected.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), expected);
#else
    QSKIP("needs a file-size limit");
#endif
}

// Every command needs to have something to print, or the full device would go unnoticed. That is
// why check is given "x\n", which is no proper table, and lookup asks for a name that the table
// has.
void TestHostileTool::fullStandardOutputIsNamed_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QByteArray>("inputBytes");
    const QByteArray csv = smallCsv();
    QTest::newRow("import") << QStringList{"import", "in.csv", "-o", "-"} << "in.csv" << csv;
    QTest::newRow("export") << QStringList{"export", "t.cbt", "--format", "csv"} << "t.cbt"
                            << smallTable();
    QTest::newRow("check") << QStringList{"check", "t.cbt"} << "t.cbt" << QByteArray("x\n");
    QTest::newRow("lookup") << QStringList{"lookup", "t.cbt", "a"} << "t.cbt" << smallTable();
}

void TestHostileTool::fullStandardOutputIsNamed() {
    if (!QFile::exists("/dev/full"))
        QSKIP("needs /dev/full");
    QFETCH(QStringList, arguments);
    QFETCH(QString, input);
    QFETCH(QByteArray, inputBytes);
    QTemporaryDir dir;
    writeAll(dir.filePath(input), inputBytes);
    QProcess process;
    process.setProcessEnvironment(noDisplayEnvironment());
    process.setWorkingDirectory(dir.path());
    // QProcess is used directly here so that standard output can be pointed at the device, where
    // each write fails with ENOSPC. The working directory set above lets the rows use bare file
    // names.
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(CHORDMAP_TABLE_EXE), arguments);
    QVERIFY(process.waitForFinished(20000));
    // Exit code 2 and one line of error are expected from a normal exit, so a failed write must
    // neither be ignored nor crash the program.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             "chordmap-table: standard output: " + qt_error_string(ENOSPC) + "\n");
}

void TestHostileTool::repeatedNamesAreAnsweredOnce() {
    QTemporaryDir dir;
    const QString file = dir.filePath("t.cbt");
    // Slots 0 and 2 are both named a and slot 1 is named b, so a single name can have more than
    // one match in the answer.
    writeAll(file, tableFile(keyPatterns(), {"\t\t\ta", "\t\t\tb", "\t\t\ta"}));
    // The reference run gives each name once. Its exit code is 1 although a and b are found,
    // because zz is not.
    const ToolRun once = runTool({"lookup", file, "b", "a", "zz"});
    QCOMPARE(once.exitCode, 1);
    // Both lists come down to b, a, zz when each name counts at its first place. Equal output
    // therefore shows that repeats are dropped and that the order of first appearance is kept.
    for (const QStringList& names :
         {QStringList{"b", "a", "b", "zz", "a", "a"}, QStringList{"b", "b", "a", "zz", "zz"}}) {
        const ToolRun repeated = runTool(QStringList{"lookup", file} + names);
        QCOMPARE(repeated.exitCode, 1);
        QCOMPARE(repeated.out, once.out);
        const ToolRun json = runTool(QStringList{"lookup", "--format", "json", file} + names);
        QCOMPARE(json.out, runTool({"lookup", "--format", "json", file, "b", "a", "zz"}).out);
    }
    // "" matches every empty row of every slot; given 400 times it is
    // still answered once.
    QStringList empties(400, QString());
    const ToolRun emptyNames = runTool(QStringList{"lookup", file} + empties);
    // The exit code is 0 here because the empty rows of the table count as matches for the empty
    // name.
    QCOMPARE(emptyNames.exitCode, 0);
    QCOMPARE(emptyNames.out, runTool({"lookup", file, ""}).out);
}

// FILE stands for the hostile name, which the test function fills in. FILE.missing is never
// created and FILE.dir is a folder, so those rows bring the name into error messages.
void TestHostileTool::fileNamesAreEscaped_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("check") << QStringList{"check", "FILE"};
    QTest::newRow("check json") << QStringList{"check", "--format", "json", "FILE"};
    QTest::newRow("lookup") << QStringList{"lookup", "FILE.missing", "zz"};
    QTest::newRow("missing file") << QStringList{"check", "FILE.missing"};
    QTest::newRow("export to a folder")
        << QStringList{"export", "t.cbt", "--format", "csv", "-o", "FILE.dir"};
    QTest::newRow("import") << QStringList{"import", "FILE", "--format", "csv", "-o", "o.cbt"};
}

void TestHostileTool::fileNamesAreEscaped() {
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    // Combines a terminal title sequence, the C1 CSI and a right-to-left override. All of these
    // are legal in a Unix file name, which excludes just the slash and the zero byte.
    const QString hostile =
        QStringLiteral("\x1b]0;pwn\x07") + QChar(0x9B) + QChar(0x202E) + QStringLiteral(".cbt");
    writeAll(dir.filePath(hostile), QByteArray("x\n"));
    writeAll(dir.filePath("t.cbt"), smallTable());
    QVERIFY(QDir(dir.path()).mkdir(hostile + ".dir"));
    for (QString& a : arguments)
        a.replace("FILE", hostile);
    const ToolRun run = runTool(arguments, {}, noDisplayEnvironment(), dir.path());
    QVERIFY2(run.finished, describe(run));
    // Empty output would pass the test for controls without showing anything, so some output is
    // required first.
    QVERIFY2(!(run.out + run.err).isEmpty(), describe(run));
    QVERIFY2(showsNoControls(run.out) && showsNoControls(run.err), describe(run));
    if (arguments.contains("json")) {
        // In JSON the file name is data, so parsing has to give back the exact name with its
        // controls.
        QCOMPARE(QJsonDocument::fromJson(run.out).object()["file"].toString(), hostile);
    } else {
        // The expected text ends at .cbt, so it also matches inside the names that go on with
        // .missing or .dir.
        const QByteArray shown = "\\x1B]0;pwn\\x07\\x9B\\u{202E}.cbt";
        QVERIFY2((run.out + run.err).contains(shown), describe(run));
    }
}

void TestHostileTool::controlsAreEscapedInEveryReport_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("table");
    QStringList patterns = keyPatterns();
    // The control name is put in two places, a key pattern and the name of slot 0, so that check
    // quotes it from the first and lookup from the second.
    patterns[3] = controlName(); // a bad pattern, quoted by check
    const QByteArray table = tableFile(patterns, {"\t\t\t" + controlName()});
    QTest::newRow("check") << QStringList{"check", "t.cbt"} << table;
    QTest::newRow("check json") << QStringList{"check", "--format", "json", "t.cbt"} << table;
    QTest::newRow("lookup") << QStringList{"lookup", "t.cbt", controlName()} << table;
    QTest::newRow("lookup json") << QStringList{"lookup", "--format", "json", "t.cbt",
                                                controlName()}
                                 << table;
    // Here the arguments hold no control character, so the name in the answer can only have come
    // from the table.
    QTest::newRow("lookup chord") << QStringList{"lookup", "t.cbt", "--chord", "0"} << table;
    QTest::newRow("lookup chord json")
        << QStringList{"lookup", "--format", "json", "t.cbt", "--chord", "0"} << table;
    // The slot number of the first record is replaced by the control name, which the import error
    // then quotes. "\r\n0," occurs once in the CSV, as the other records start with 1 to 31.
    QTest::newRow("import error") << QStringList{"import", "--format", "csv",
                                                 "t.cbt",  "-o",       "out.cbt"}
                                  << smallCsv().replace("\r\n0,",
                                                        "\r\n" + controlName().toUtf8() + ",");
}

void TestHostileTool::controlsAreEscapedInEveryReport() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, table);
    QTemporaryDir dir;
    writeAll(dir.filePath("t.cbt"), table);
    const ToolRun run = runTool(arguments, {}, noDisplayEnvironment(), dir.path());
    QVERIFY2(run.finished, describe(run));
    QVERIFY2(showsNoControls(run.out) && showsNoControls(run.err), describe(run));
    // The reports fall into three groups: messages inside JSON, names inside JSON, and plain text,
    // each with its own form of escape.
    if (arguments.contains("json") && arguments.contains("check")) {
        // A message is text, with the escapes of text output.
        const QJsonArray findings = QJsonDocument::fromJson(run.out).object()["findings"].toArray();
        // Checked before findings[0] is read, which would otherwise be taken from an empty array.
        QVERIFY(!findings.isEmpty());
        // The message is compared after parsing, so the escapes are ordinary characters in it: ESC
        // has become a backslash followed by x1B, and the reader does not get the control back.
        QVERIFY2(findings[0].toObject()["message"].toString().contains(kControlNameShown), run.out);
    } else if (arguments.contains("json")) {
        // A name is data: the escapes are JSON's own, and a reader gets the
        // name back whole.
        QVERIFY2(run.out.contains(jsonName()), run.out);
    } else {
        // Both streams are searched together, because reports and errors need not go to the same
        // one.
        QVERIFY2((run.out + run.err).contains(kControlNameShown), describe(run));
    }
}

void TestHostileTool::jsonExportEscapesControls() {
    QTemporaryDir dir;
    writeAll(dir.filePath("t.cbt"), tableFile(keyPatterns(), {"\t\t\t" + controlName()}));
    const ToolRun run = runTool({"export", dir.filePath("t.cbt"), "--format", "json"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(showsNoControls(run.out), run.out);
    QVERIFY2(run.out.contains(jsonName()), run.out);
    // Names are keyed by row number as a string, and the three tabs in the table put this name in
    // row "0".
    QCOMPARE(QJsonDocument::fromJson(run.out)
                 .object()["slots"]
                 .toArray()[0]
                 .toObject()["names"]
                 .toObject()["0"]
                 .toString(),
             controlName());
    // And it imports back to the same table file.
    writeAll(dir.filePath("t.json"), run.out);
    // Comparing with the table file byte for byte shows that the escapes lose nothing on the way
    // through JSON.
    const ToolRun back = runTool({"import", dir.filePath("t.json"), "-o", "-"});
    QCOMPARE(back.exitCode, 0);
    QCOMPARE(back.out, readAll(dir.filePath("t.cbt")));
}

void TestHostileTool::csvKeepsItsBytesOffATerminal() {
    QTemporaryDir dir;
    const QByteArray table = tableFile(keyPatterns(), {"\t\t\t" + controlName()});
    writeAll(dir.filePath("t.cbt"), table);
    const ToolRun piped = runTool({"export", dir.filePath("t.cbt"), "--format", "csv"});
    QCOMPARE(piped.exitCode, 0);
    // On a pipe the CSV holds the raw controls, because another program reads it and CSV has no
    // escape that an importer would undo.
    QVERIFY(piped.out.contains(controlName().toUtf8()));
    QVERIFY(
        runTool({"export", dir.filePath("t.cbt"), "--format", "csv", "-o", dir.filePath("t.csv")})
            .exitCode == 0);
    // Writing with -o must give the same bytes as the pipe, so neither route may escape the
    // controls.
    QCOMPARE(readAll(dir.filePath("t.csv")), piped.out);
    // The input comes from standard input and has no extension, so --format has to be given.
    const ToolRun back = runTool({"import", "--format", "csv", "-", "-o", "-"}, piped.out);
    QCOMPARE(back.out, table);
}

void TestHostileTool::csvOnATerminalShowsControlsEscaped() {
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    writeAll(dir.filePath("t.cbt"), tableFile(keyPatterns(), {"\t\t\t" + controlName()}));
    const ToolRun run = runOnTerminal({"export", dir.filePath("t.cbt"), "--format", "csv"});
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(showsNoControls(run.out), run.out);
    // Slot 0 has its chord, then key 0, then three empty rows, and the name in row 0. The CRLF at
    // the end also confirms that the terminal passed line ends on unchanged.
    QVERIFY2(run.out.contains(QByteArray("0,1000000000000000,0,,,,") + kControlNameShown + "\r\n"),
             run.out);
    QVERIFY2(run.out.startsWith("slot,chord,keys,row3,row2,row1,row0\r\n"), run.out);
#else
    QSKIP("needs a POSIX pseudo-terminal");
#endif
}

void TestHostileTool::longTextIsCutInReports() {
    QTemporaryDir dir;
    const QString longName(5000, u'n');
    QStringList patterns = keyPatterns();
    patterns[3] = QString(3000, u'2'); // a bad pattern, quoted by check
    writeAll(dir.filePath("t.cbt"), tableFile(patterns, {"\t\t\t" + longName}));
    // Reports show 80 characters, then an ellipsis inside the closing quote, so neither the 5000
    // letters of the name nor the 3000 digits of the pattern appear in full.
    const QString shown = '"' + QString(80, u'n') + QStringLiteral("\u2026\"");
    const ToolRun check = runTool({"check", dir.filePath("t.cbt")});
    QVERIFY2(check.out.contains(('"' + QString(80, u'2') + QStringLiteral("\u2026\"")).toUtf8()),
             check.out);
    // The bound is smaller than either long text alone, so the check fails if one of them is
    // printed whole anywhere in the report.
    QVERIFY2(check.out.size() < 2000, check.out);
    const ToolRun chord = runTool({"lookup", dir.filePath("t.cbt"), "--chord", "0"});
    QCOMPARE(chord.exitCode, 0);
    QVERIFY2(chord.out.contains(": " + shown.toUtf8()), chord.out);
    QVERIFY2(chord.out.size() < 1000, chord.out);
    const ToolRun json =
        runTool({"lookup", "--format", "json", dir.filePath("t.cbt"), "--chord", "0"});
    // JSON lookup cuts the name too, to 80 characters and the ellipsis, without quotes as part of
    // the value.
    QCOMPARE(QJsonDocument::fromJson(json.out).object()["names"].toObject()["0"].toString(),
             QString(80, u'n') + QChar(0x2026));
}

void TestHostileTool::formulasAreWarnedOf() {
    QTemporaryDir dir;
    // Slots 0 to 6 in order. A name counts when it starts with =, +, - or @ and has something
    // after it: "=1+2", "-x", "@SUM" and "+1" do, while "+" and "=" alone and "a" do not. Slot 6
    // has its name in row 3, so rows other than 0 are examined as well.
    const QStringList names{"\t\t\t=1+2", "\t\t\t+", "\t\t\t-x", "\t\t\t@SUM",
                            "\t\t\t=",    "a\t\t\t", "+1\t\t\t"};
    const QByteArray table = tableFile(keyPatterns(), names);
    writeAll(dir.filePath("t.cbt"), table);
    const ToolRun check = runTool({"check", "--format", "json", dir.filePath("t.cbt")});
    QList<int> flagged;
    for (const QJsonValue v : QJsonDocument::fromJson(check.out).object()["findings"].toArray()) {
        const QJsonObject f = v.toObject();
        if (f["kind"] == "spreadsheet-formula") {
            QCOMPARE(f["severity"].toString(), QString("warning"));
            flagged << f["slots"].toArray()[0].toInt();
        }
    }
    // The comparison also fixes the order of the findings by slot and that a slot is flagged once.
    QCOMPARE(flagged, (QList<int>{0, 2, 3, 6}));
    QCOMPARE(check.exitCode, 1);

    const ToolRun csv = runTool({"export", dir.filePath("t.cbt"), "--format", "csv"});
    QCOMPARE(csv.exitCode, 0);
    // One warning for each of the four flagged slots goes to standard error, so standard output
    // remains pure CSV.
    QCOMPARE(csv.err.count("runs it as a formula"), 4);
    QVERIFY2(csv.err.contains("chordmap-table: warning: slot 0, row 0: the name \"=1+2\""),
             csv.err);
    // Export warns but does not alter the name: no quote or other mark is put before the equals
    // sign, and so the import below can give back the same table.
    QVERIFY(csv.out.contains("\r\n0,1000000000000000,0,,,,=1+2\r\n"));
    const ToolRun back = runTool({"import", "--format", "csv", "-", "-o", "-"}, csv.out);
    QCOMPARE(back.out, table);
}

// The JSON export of a table with a name in slots 0 and 5, in which
// `from` is replaced by `to` once.
QByteArray exportedJson(const QByteArray& from = {}, const QByteArray& to = {}) {
    // The list index is the slot number: "a" is in slot 0, four empty entries follow, and "f" is
    // in slot 5.
    const ChordTable table =
        readTable(tableFile(keyPatterns(), {"\t\t\ta", {}, {}, {}, {}, "\t\t\tf"}));
    QByteArray json = tableToJson(table);
    if (!from.isEmpty()) {
        // Only the first place where `from` occurs is changed. If it is absent the program stops,
        // since the row would otherwise test unchanged JSON; the search text must match the
        // exporter's spacing exactly.
        const qsizetype at = json.indexOf(from);
        if (at < 0)
            qFatal("no %s in the export", from.constData());
        json.replace(at, from.size(), to);
    }
    return json;
}

void TestHostileTool::strictJsonImport_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error"); // "" when it imports
    // The opening of slot 5's object up to its chord, left without a closing brace so that rows
    // can append more fields. The sixth digit is 1, which is key 5.
    const QByteArray slot5 = R"({"slot": 5, "chord": "0000010000000000")";
    QTest::newRow("as exported") << exportedJson() << "";
    QTest::newRow("name row twice")
        << exportedJson(R"("0": "a")", R"("0": "a", "0": "EVIL")")
        << "slot 0, field names.0: given twice; each field may be given once";
    QTest::newRow("name row twice, one escaped")
        << exportedJson(R"("0": "f")", R"("0": "f", "0": "EVIL")")
        << "slot 5, field names.0: given twice; each field may be given once";
    QTest::newRow("format twice") << exportedJson(R"("version")", R"("format": "x", "version")")
                                  << "field format: given twice; each field may be given once";
    // The added field comes before the real slots array, so the exported one is the repeat. An
    // empty first value does not excuse it.
    QTest::newRow("slots twice") << exportedJson(R"("version": 1,)",
                                                 R"("version": 1, "slots": [],)")
                                 << "field slots: given twice; each field may be given once";
    QTest::newRow("version twice")
        << exportedJson(R"("version": 1,)", R"("version": 1, "version": 1,)")
        << "field version: given twice; each field may be given once";
    QTest::newRow("chord twice")
        << exportedJson(slot5, slot5 + R"(, "chord": "1000000000000000")")
        << "slot 5, field chord: given twice; each field may be given once";
    // The slot number is already known as 5 when the second one arrives, so the error is reported
    // under slot 5 and the 6 is not taken.
    QTest::newRow("slot twice") << exportedJson(slot5, slot5 + R"(, "slot": 6)")
                                << "slot 5, field slot: given twice; each field may be given once";
    // The repeat comes before the slot number has been read, so the message has to fall back to
    // the position in the array, slots[5].
    QTest::newRow("keys twice, before the slot number")
        << exportedJson(slot5,
                        R"({"keys": [], "keys": [1], "slot": 5, "chord": "0000010000000000")")
        << "slots[5], field keys: given twice; each field may be given once";
    // The plain export already uses names such as "slot" and "chord" in every slot object. This is
    // no repeat, since a field must be unique within its own object only.
    QTest::newRow("equal keys in two objects") << exportedJson() << "";
    for (int c : {0x00, 0x01, 0x09, 0x0A, 0x0D, 0x1B, 0x1F}) {
        // Built with a length because a zero byte would end a C string and leave nothing to
        // insert.
        const QByteArray raw(1, char(c));
        const QString code = QString::asprintf("%04X", c);
        QTest::newRow(qPrintable("raw U+" + code + " in a name"))
            << exportedJson(R"("0": "f")", R"("0": "f)" + raw + '"')
            << "slot 5, field names.0: a raw control character U+" + code +
                   " in a string; JSON writes it escaped, as \\u" + code.toLower();
    }
    // The chord is put together from separate literals, since a raw string cannot hold an escape
    // and the zeros right after \x1b would be taken as more of its hex digits.
    QTest::newRow("raw ESC in a chord")
        << exportedJson(slot5, R"({"slot": 5, "chord": "0000010000)"
                               "\x1b"
                               R"(000000")")
        << "slot 5, field chord: a raw control character U+001B in a string; JSON writes it "
           "escaped, as \\u001b";
    // The path stops at the control character: of the key only "for" was read when the error
    // arose.
    QTest::newRow("raw ESC in a key")
        << exportedJson(R"("format")", "\"for\x1bmat\"")
        << "field for: a raw control character U+001B in a string; JSON writes it escaped, as "
           "\\u001b";
    QTest::newRow("escaped ESC and TAB")
        << exportedJson(R"("0": "f")", R"("0": "f\u001b\t")") << "";
    // JSON requires escapes only below U+0020, so these characters are accepted raw. The bytes are
    // DEL, then U+009B and U+202E in UTF-8.
    QTest::newRow("raw DEL, C1 and a bidirectional override")
        << exportedJson(R"("0": "f")", "\"0\": \"f\x7f\xc2\x9b\xe2\x80\xae\"") << "";
    // Makes an array of 5001 values, more than the limit of 4096 by itself.
    QByteArray manyKeys = "[0";
    for (int i = 0; i < 5000; ++i)
        manyKeys += ",0";
    // The first slot with an empty keys array is 16, so the replacement lands there. The limit is
    // for the whole document: 169 values come before the keys, and 169 + 3927 = 4096, so
    // keys[3927] is the first one too many.
    QTest::newRow("too many values")
        << exportedJson(R"("keys": [])", R"("keys": )" + manyKeys + "]")
        << "slot 16, field keys[3927]: more than 4096 JSON values; a table has fewer than a "
           "thousand";
    // A million opening brackets with none closed. The limit on values stops the scan long before
    // the end, so the depth cannot exhaust the stack.
    QTest::newRow("nested a million deep") << QByteArray(1000000, '[') << "field [0][0][0]";
}

void TestHostileTool::strictJsonImport() {
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    QString found;
    // The result is tested for truth, and `found` receives the reason when there is no table. A
    // row that should import prints that reason if it fails.
    const auto table = tableFromJson(json, &found);
    if (error.isEmpty()) {
        QVERIFY2(table, qPrintable(found));
        return;
    }
    QVERIFY(!table);
    // This row gives only the start of its message, as the path is far too long to write out. The
    // test asks for that start, the reason at the end after an ellipsis, and fewer than 200
    // characters in all.
    if (error == "field [0][0][0]") // a path 4096 deep, cut in the message
        QVERIFY2(found.startsWith(error) && found.size() < 200 &&
                     found.endsWith("\u2026: more than 4096 JSON values; a table has fewer than a "
                                    "thousand"),
                 qPrintable(found.left(300)));
    else
        QCOMPARE(found, error);
}

void TestHostileTool::csvWithHugeRecordsIsRefusedCheaply() {
    // One line of a million commas: a header of a million fields.
    QString error;
    QVERIFY(!tableFromCsv(QByteArray(1000000, ','), &error));
    // The message states the header that is wanted and does not repeat the million fields that
    // were found.
    QCOMPARE(error, QString("line 1: the header must be slot,chord,keys,row3,row2,row1,row0"));
    // A slot record of a million fields is counted, not kept.
    QByteArray csv = smallCsv();
    csv.replace("\r\n5,", "\r\n5," + QByteArray(1000000, ',') + ",");
    QVERIFY(!tableFromCsv(csv, &error));
    QCOMPARE(error, QString("line 7: 1000008 fields; each slot has 7: "
                            "slot,chord,keys,row3,row2,row1,row0"));
}

// moc's output for the Q_OBJECT class above has to be included in this source file, after the
// class definition.
CHORDMAP_CORE_TEST_MAIN(TestHostileTool)
#include "tst_hostiletool.moc"
