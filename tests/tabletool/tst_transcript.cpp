// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What chordmap-table answers, byte for byte: every command's --help, its
// usage errors and a few ordinary runs, against a transcript kept in
// fixtures/transcript (cases.tsv lists the runs; NAME.status, NAME.out and
// NAME.err what the program answered when the transcript was made). Any
// change to a message, an output or an exit status shows here.
#include "support/coremain.h"
#include "tabletool/toolprocess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace chordmap;
using namespace chordmap::testing;

namespace {

QString transcriptDir() {
    return QStringLiteral(CHORDMAP_FIXTURES_DIR "/transcript");
}

QByteArray fileOrNothing(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The English texts, whatever the machine's locale.
QProcessEnvironment englishEnvironment() {
    QProcessEnvironment env = noDisplayEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("LANGUAGE"));
    return env;
}

} // namespace

class TestTranscript : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void run_data();
    void run();
    void manualListsTheCommands();

private:
    QTemporaryDir m_dir;
};

// The runs work on a copy of the inputs, so that no run can change them.
void TestTranscript::initTestCase() {
    QVERIFY(m_dir.isValid());
    const QDir from(transcriptDir());
    for (const char* name : {"table.cbt", "faulty.cbt", "table.json", "table.csv", "words.txt"})
        QVERIFY(
            QFile::copy(from.filePath(QLatin1String(name)), m_dir.filePath(QLatin1String(name))));
}

void TestTranscript::run_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    const QDir dir(transcriptDir());
    const QByteArray cases = fileOrNothing(dir.filePath(QStringLiteral("cases.tsv")));
    QVERIFY(!cases.isEmpty());
    for (const QString& line : QString::fromUtf8(cases).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        QStringList arguments = line.split(u'\t');
        const QString name = arguments.takeFirst();
        QString input;
        if (!arguments.isEmpty() && arguments.first().startsWith(u'<'))
            input = arguments.takeFirst().mid(1);
        bool ok = false;
        const int status =
            fileOrNothing(dir.filePath(name + QStringLiteral(".status"))).trimmed().toInt(&ok);
        QVERIFY2(ok, qPrintable(name));
        QTest::newRow(qPrintable(name))
            << arguments << input << status
            << fileOrNothing(dir.filePath(name + QStringLiteral(".out")))
            << fileOrNothing(dir.filePath(name + QStringLiteral(".err")));
    }
}

void TestTranscript::run() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, input);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    const QByteArray stdinBytes = input.isEmpty() ? QByteArray() : readAll(m_dir.filePath(input));
    const ToolRun run = runTool(arguments, stdinBytes, englishEnvironment(), m_dir.path());
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
    QCOMPARE(run.exitCode, status);
}

// The command names in the order of their first appearance in `lines`,
// each taken from a line that `prefix` starts: "check FILE" -> "check".
QStringList commandsIn(const QStringList& lines, const QString& prefix) {
    QStringList names;
    for (const QString& line : lines) {
        if (!line.startsWith(prefix) || line.mid(prefix.size(), 1) == QStringLiteral(" "))
            continue;
        QString name = line.mid(prefix.size()).trimmed();
        name = name.left(name.indexOf(u' ')).remove(u'"');
        if (!name.isEmpty() && !name.startsWith(u'\\') && !names.contains(name))
            names << name;
    }
    return names;
}

// The manual's synopsis and its list of commands name the commands of the
// program's own list, in its order: the command table's.
void TestTranscript::manualListsTheCommands() {
    const ToolRun help = runTool({QStringLiteral("--help")}, {}, englishEnvironment());
    QCOMPARE(help.exitCode, 0);
    QStringList helpLines = QString::fromUtf8(help.out).split(u'\n');
    helpLines = helpLines.mid(helpLines.indexOf(QStringLiteral("Commands:")) + 1);
    helpLines = helpLines.mid(0, helpLines.indexOf(QString()));
    const QStringList commands = commandsIn(helpLines, QStringLiteral("  "));
    QVERIFY2(commands.size() >= 6, qPrintable(commands.join(u' ')));

    const QString manual = QString::fromUtf8(fileOrNothing(QStringLiteral(CHORDMAP_MANUAL)));
    const qsizetype synopsis = manual.indexOf(QStringLiteral(".SH SYNOPSIS"));
    const qsizetype description = manual.indexOf(QStringLiteral(".SH DESCRIPTION"));
    const qsizetype list = manual.indexOf(QStringLiteral(".SH COMMANDS"));
    const qsizetype after = manual.indexOf(QStringLiteral(".SH "), list + 1);
    QVERIFY(synopsis >= 0 && description > synopsis && list > description && after > list);
    // In the synopsis each form is ".SY chordmap\-table" and then ".B COMMAND".
    QStringList synopsisLines;
    const QStringList lines = manual.mid(synopsis, description - synopsis).split(u'\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].startsWith(QStringLiteral(".SY ")))
            synopsisLines << lines[i + 1];
    }
    QCOMPARE(commandsIn(synopsisLines, QStringLiteral(".B ")), commands);
    QCOMPARE(commandsIn(manual.mid(list, after - list).split(u'\n'), QStringLiteral(".BI ")),
             commands);
}

CHORDMAP_CORE_TEST_MAIN(TestTranscript)
#include "tst_transcript.moc"
