// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// `chordmap [FILE]`: a table named on the command line is read as Load
// reads it, in place of the default table, which stays as it is. In this
// process through the window itself, and as the real program.
#include "support/fixture.h"
#include "support/testfiles.h"
#include "support/testmain.h"

#include "table/chords.h"
#include "table/files.h"
#include "window/chordtablemodel.h"
#include "window/main.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace chordmap;
using chordmap::testing::answerMessageBoxes;
using chordmap::testing::configPath;
using chordmap::testing::readAll;
using chordmap::testing::tableText;
using chordmap::testing::writeAll;
using chordmap::testing::writeConfig;

namespace {

const QString kDefaultText = tableText({keyChord(1)}, {"default\t\t\t"});
const QString kFileText = tableText({keyChord(2), keyChord(3)}, {"a\tA\t1\t!", "b\t\t\t"});

// Puts a good, missing or hostile table at `path`.
void makeFile(const QString& kind, const QString& path) {
    if (kind == "good") {
        writeAll(path, kFileText.toUtf8());
    } else if (kind == "named pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "binary") {
        // Not text at all: read it is, as Load reads anything.
        writeAll(path, QByteArray("\x00\xff\xfe\x01\x02", 5) + QByteArray(100, '\x80'));
    }
}

// What Load says about `path`, "" when it reads.
QString loadMessage(const QString& path) {
    QString error;
    if (readTableFile(path, &error))
        return QString();
    return QStringLiteral("The table %1 could not be read: %2")
        .arg(QDir::toNativeSeparators(path), error);
}

} // namespace

class TestStartFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void opensInPlaceOfTheDefault_data();
    void opensInPlaceOfTheDefault();
    void theProgram_data();
    void theProgram();
    void infoOptions_data();
    void infoOptions();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestStartFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestStartFile::opensInPlaceOfTheDefault_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("reads");
    QTest::newRow("good") << "good" << true;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("named pipe") << "named pipe" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("binary") << "binary" << true;
}

void TestStartFile::opensInPlaceOfTheDefault() {
    QFETCH(QString, kind);
    QFETCH(bool, reads);
    const QString path = m_dir->filePath("start.cbt");
    makeFile(kind, path);
    writeConfig(kDefaultText);
    const QByteArray defaultBytes = readAll(configPath());
    const QString expected = loadMessage(path);
    QCOMPARE(expected.isEmpty(), reads);

    std::unique_ptr<chordmap::main> w;
    const QStringList messages =
        answerMessageBoxes([&] { w = std::make_unique<chordmap::main>(path); });
    QCOMPARE(messages, reads ? QStringList() : QStringList{expected});
    if (kind == "good") {
        QCOMPARE(w->slotName(0, 3), QString("a"));
        QCOMPARE(w->slotName(0, 0), QString("!"));
        QCOMPARE(w->pattern().value(1), keyChord(3));
    } else if (!reads) {
        // The default table after all, so that a Save Default loses nothing.
        QCOMPARE(w->slotName(0, 3), QString("default"));
        QCOMPARE(w->pattern().value(0), keyChord(1));
    }
    // Whatever happened, the default table was not touched.
    QCOMPARE(readAll(configPath()), defaultBytes);
}

void TestStartFile::theProgram_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("named pipe") << "named pipe";
    QTest::newRow("folder") << "folder";
}

// The real program, under the offscreen platform, with a data folder of
// its own. A file it cannot read is named on standard error as well; the
// message box then waits for the user, so the test ends the program.
void TestStartFile::theProgram() {
    QFETCH(QString, kind);
    const QString path = m_dir->filePath("start.cbt");
    makeFile(kind, path);
    const QString data = m_dir->filePath("data");
    QVERIFY(QDir().mkpath(data));
    writeAll(QDir(data).filePath(kConfigFileName), kDefaultText.toUtf8());
    const QByteArray defaultBytes = readAll(QDir(data).filePath(kConfigFileName));

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", data);
    env.insert("HOME", m_dir->path());
    env.insert("LANG", "C.UTF-8");
    env.remove("LANGUAGE");
    program.setProcessEnvironment(env);
    program.setReadChannel(QProcess::StandardError);
    program.start(CHORDMAP_EXE, {path});
    QVERIFY(program.waitForStarted());
    const QByteArray expected = "chordmap: " + loadMessage(path).toUtf8() + "\n";
    // Reads until the program's line is there whole (or the program ends,
    // which it must not: the window stays open behind the message). Qt's
    // own notes may come before and after it.
    QByteArray err;
    QByteArray line;
    while (line.isEmpty() && program.state() == QProcess::Running) {
        program.waitForReadyRead(20000);
        err += program.readAllStandardError();
        for (const QByteArray& l : err.split('\n')) {
            if (l.startsWith("chordmap: ") && err.contains(l + '\n'))
                line = l + '\n';
        }
    }
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();
    QCOMPARE(line, expected);
    QCOMPARE(readAll(QDir(data).filePath(kConfigFileName)), defaultBytes);
}

void TestStartFile::infoOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("stdoutHas");
    QTest::addColumn<QString>("stderrHas");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "[FILE]"
                            << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "in place of the default table"
                        << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "chordmap " CHORDMAP_VERSION
                               << "";
    QTest::newRow("two files") << QStringList{"a.cbt", "b.cbt"} << 1 << ""
                               << "only one FILE can be opened, not 2";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 1 << ""
                                    << "Unknown option 'frobnicate'";
}

void TestStartFile::infoOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, stdoutHas);
    QFETCH(QString, stderrHas);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // --help and --version need no display at all.
    if (status == 0)
        env.remove("QT_QPA_PLATFORM");
    else
        env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("DISPLAY", "");
    env.insert("WAYLAND_DISPLAY", "");
    env.insert("XDG_DATA_HOME", m_dir->filePath("data"));
    env.insert("LANG", "C.UTF-8");
    program.setProcessEnvironment(env);
    program.start(CHORDMAP_EXE, arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(out.contains(stdoutHas), qPrintable(out));
    QVERIFY2(err.contains(stderrHas), qPrintable(err));
}

CHORDMAP_TEST_MAIN(TestStartFile)
#include "tst_startfile.moc"
