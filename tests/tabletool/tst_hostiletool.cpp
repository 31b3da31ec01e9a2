// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// chordmap-table under hostile conditions, run as the real program: a limit
// on the file size, a full standard output, names built to fool a terminal
// or a JSON reader, repeated arguments.
#include "support/coremain.h"
#include "tabletool/toolprocess.h"

#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace chordmap::testing;

namespace {

// A table with a name in slot 0 and the chord of key 0.
QByteArray smallTable() {
    return tableFile(keyPatterns(), {QStringLiteral("\t\t\ta")});
}

#ifdef Q_OS_UNIX
// Runs chordmap-table as the shell would under "ulimit -f": the child gets a
// small file-size limit and the default action of SIGXFSZ, which ends a
// program that does not ignore it.
ToolRun runWithFileSizeLimit(const QStringList& arguments, rlim_t bytes) {
    QProcess process;
    process.setProcessEnvironment(noDisplayEnvironment());
    process.setChildProcessModifier([bytes] {
        std::signal(SIGXFSZ, SIG_DFL);
        struct rlimit limit;
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    process.start(QStringLiteral(CHORDMAP_TABLE_EXE), arguments);
    ToolRun run;
    process.closeWriteChannel();
    if (!process.waitForFinished(20000))
        return run;
    run.finished = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
#endif

// The same as CSV, as export writes it.
QByteArray smallCsv() {
    QByteArray csv = "slot,chord,keys,row3,row2,row1,row0\r\n0,1000000000000000,0,a,,,\r\n";
    for (int slot = 1; slot < 32; ++slot)
        csv += QByteArray::number(slot) + ",0000000000000000,,,,,\r\n";
    return csv;
}

} // namespace

class TestHostileTool : public QObject {
    Q_OBJECT

private slots:
    void fileSizeLimitKeepsTheOldFile_data();
    void fileSizeLimitKeepsTheOldFile();
    void fullStandardOutputIsNamed_data();
    void fullStandardOutputIsNamed();
};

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
    for (QString& a : arguments) {
        if (a == input || a == "out")
            a = dir.filePath(a);
    }
    // Every output here is larger than 100 bytes.
    const ToolRun run = runWithFileSizeLimit(arguments, 100);
    QVERIFY2(run.finished, describe(run)); // not killed by SIGXFSZ
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(QString::fromUtf8(run.err),
             "chordmap-table: " + dir.filePath("out") + ": " + qt_error_string(EFBIG) + "\n");
    QCOMPARE(readAll(dir.filePath("out")), old);
    QStringList expected{input, "out"};
    expected.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), expected);
#else
    QSKIP("needs a file-size limit");
#endif
}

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
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(CHORDMAP_TABLE_EXE), arguments);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             "chordmap-table: standard output: " + qt_error_string(ENOSPC) + "\n");
}

CHORDMAP_CORE_TEST_MAIN(TestHostileTool)
#include "tst_hostiletool.moc"
