// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// chordmap-practice --stats as a whole process without a display: the exact
// JSON document, the text, and every error with its status.
#include "practicefixture.h"
#include "progress/progressfile.h"
#include "support/coremain.h"
#include "support/programrun.h"
#include "support/testfiles.h"
#include "table/files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace chordmap;

namespace {

using Run = testing::ProgramRun;

Run runPractice(const QStringList& arguments) {
    return testing::runProgram(QStringLiteral(CHORDMAP_PRACTICE_EXE), arguments);
}

// Where the program, run with this process's environment, keeps the
// progress of `table`: its data folder, not the test mode's.
QString childProgressFile(const QString& table) {
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/chordmap-practice/") +
           QFileInfo(progressFilePath(table)).fileName();
}

QString writeTable(const QTemporaryDir& dir, const QString& name, const ChordTable& table) {
    const QString path = dir.filePath(name);
    QString error;
    if (!saveTableFile(path, table, &error))
        qFatal("cannot write %s: %s", qPrintable(path), qPrintable(error));
    return path;
}

QJsonObject parse(const QByteArray& out) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(out, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {};
    return doc.object();
}

// The targets of the fixture table, as --stats must list them: name, slot,
// row and the chord of the slot's key.
struct Listed {
    const char* name;
    int slot;
    int row;
    int key;
};
const Listed kListed[] = {
    {"e", 0, 1, 0},     {"E", 0, 0, 0},     {"t", 2, 1, 2},   {"T", 2, 0, 2},
    {"Enter", 3, 1, 3}, {"Tab", 3, 0, 3},   {"Del", 4, 1, 4}, {"Esc", 4, 0, 4},
    {"F3", 9, 1, 6},    {"Space", 9, 0, 6}, {"A", 10, 1, 7},  {"1", 10, 0, 7},
};

QJsonObject neverPractised(const Listed& l) {
    return {{"name", QString::fromLatin1(l.name)},
            {"slot", l.slot},
            {"row", l.row},
            {"chord", keyChord(l.key)},
            {"attempts", 0},
            {"misses", 0},
            {"median_ms", QJsonValue()},
            {"confidence", QJsonValue()},
            {"typed_instead", QJsonObject()},
            {"stability", QJsonValue()},
            {"difficulty", QJsonValue()},
            {"due", QJsonValue()},
            {"retrievability", QJsonValue()},
            {"interval_days", QJsonValue()}};
}

} // namespace

class TestPracticeStats : public QObject {
    Q_OBJECT
private slots:
    void neverPractisedTable() {
        QTemporaryDir dir;
        const QString table = writeTable(dir, "fixture.cbt", testing::practiceTable());
        const Run run = runPractice({"--stats", "--format", "json", table});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QJsonArray targets;
        for (const Listed& l : kListed)
            targets.append(neverPractised(l));
        const QJsonObject expected{
            {"table", table}, {"targets", targets}, {"sessions", QJsonArray()}};
        QCOMPARE(parse(run.out), expected);
        // Reading statistics writes nothing.
        QVERIFY(nothingAt(childProgressFile(table)));
    }

    void practisedTable() {
        QTemporaryDir dir;
        const QString table = writeTable(dir, "practised.cbt", testing::practiceTable());
        const QList<Target> targets = practiceTargets(testing::practiceTable());
        Progress progress;
        progress.tablePath = table;
        TargetRecord e;
        e.name = QStringLiteral("e");
        e.row = 1;
        e.chord = keyChord(0);
        e.slot = 0;
        e.attempts = 4;
        e.misses = 1;
        e.timesMs = {300, 500, 200};
        e.recentRight = {true, false, true, true};
        e.smoothedMs = 400;
        e.typedInstead = {{QStringLiteral("r"), 2}, {QStringLiteral("Enter"), 1}};
        e.card = fsrs::Card{2.5, 5.25, QDateTime(QDate(2026, 6, 1), QTime(8, 30), Qt::UTC),
                            QDateTime(QDate(2026, 6, 3), QTime(8, 30), Qt::UTC)};
        progress.addRecord(e);
        // The old record of a chord the table no longer has stays unlisted.
        TargetRecord old = e;
        old.chord = keyChord(9);
        progress.addRecord(old);
        SessionRecord s;
        s.start = QDateTime(QDate(2026, 6, 1), QTime(8, 0), Qt::UTC);
        s.end = QDateTime(QDate(2026, 6, 1), QTime(8, 20, 5), Qt::UTC);
        s.attempts = 11;
        s.misses = 1;
        s.characters = 11;
        s.typingMs = 10000; // 10 characters after the first in 10 s
        progress.sessions().append(s);
        const QString file = childProgressFile(table);
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        testing::writeAll(file, serializeProgress(progress));

        const QDateTime before = QDateTime::currentDateTimeUtc();
        const Run run = runPractice({"--stats", "--format=json", table});
        const QDateTime after = QDateTime::currentDateTimeUtc();
        QCOMPARE(run.exitCode, 0);
        // Recall now falls while the program runs: it lies between its values
        // at the start and at the end of the run.
        const auto recallAt = [&](const QDateTime& at) {
            return fsrs::retrievability(e.card->lastReview.msecsTo(at) / 86400000.0, 2.5,
                                        fsrs::defaultParameters());
        };
        QJsonObject printed = parse(run.out);
        QJsonArray printedTargets = printed["targets"].toArray();
        QJsonObject printedE = printedTargets[0].toObject();
        const double recall = printedE["retrievability"].toDouble(-1);
        QVERIFY2(recall <= recallAt(before) + 5e-5 && recall >= recallAt(after) - 5e-5,
                 qPrintable(QString::number(recall)));
        printedE["retrievability"] = QJsonValue();
        printedTargets[0] = printedE;
        printed["targets"] = printedTargets;
        QJsonArray listed;
        for (const Listed& l : kListed) {
            QJsonObject o = neverPractised(l);
            if (QLatin1String(l.name) == QLatin1String("e")) {
                o["attempts"] = 4;
                o["misses"] = 1;
                o["median_ms"] = 300;
                // Unlocking has only begun, so the target speed is still
                // 60 characters a minute: 1000 ms against 400 ms.
                o["confidence"] = 2.5;
                o["typed_instead"] = QJsonObject{{"r", 2}, {"Enter", 1}};
                o["stability"] = 2.5;
                o["difficulty"] = 5.25;
                o["due"] = QStringLiteral("2026-06-03T08:30:00Z");
                o["interval_days"] = 2;
            }
            listed.append(o);
        }
        const QJsonArray sessions{QJsonObject{{"start", "2026-06-01T08:00:00Z"},
                                              {"end", "2026-06-01T08:20:05Z"},
                                              {"attempts", 11},
                                              {"misses", 1},
                                              {"cpm", 60}}};
        const QJsonObject expected{{"table", table}, {"targets", listed}, {"sessions", sessions}};
        QCOMPARE(printed, expected);

        // The text form tells the same.
        const Run text = runPractice({"--stats", table});
        QCOMPARE(text.exitCode, 0);
        const QString out = QString::fromUtf8(text.out);
        QVERIFY2(out.contains(QStringLiteral("e\t0\t1\t4\t1\t300\t2.50\t2026-06-03T08:30:00Z\t"
                                             "Enter (1), r (2)")),
                 qPrintable(out));
        QVERIFY(out.contains(QStringLiteral("11 answered, 1 missed, 60.0 characters per minute")));
    }

    void defaultTable() {
        // Without FILE: the default table in the user's data folder.
        const QString config = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/vrdn3.ini");
        QVERIFY(QDir().mkpath(QFileInfo(config).path()));
        QString error;
        QVERIFY(saveTableFile(config, testing::practiceTable(), &error));
        const Run run = runPractice({"--stats", "--format", "json"});
        QFile::remove(config);
        QCOMPARE(run.exitCode, 0);
        const QJsonObject doc = parse(run.out);
        QCOMPARE(doc.value("table").toString(), config);
        QCOMPARE(doc.value("targets").toArray().size(), qsizetype(std::size(kListed)));
    }

    void helpAndVersion() {
        const Run help = runPractice({"--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.out.startsWith("Usage: chordmap-practice [options] [FILE]\n"),
                 help.out.constData());
        for (const char* option : {"--text", "--target-cpm", "--review", "--words", "--stats",
                                   "--format", "--hint-delay", "--version"})
            QVERIFY2(help.out.contains(option), option);
        const Run version = runPractice({"--version"});
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.out, QByteArray("chordmap-practice " CHORDMAP_VERSION "\n"));
    }

    void errors_data() {
        QTest::addColumn<QStringList>("arguments"); // %T: a good table, %D: the folder
        QTest::addColumn<QString>("message");
        QTest::newRow("missing table")
            << QStringList{"--stats", "%D/none.cbt"} << "could not be read";
        QTest::newRow("folder as table") << QStringList{"--stats", "%D"} << "could not be read";
        QTest::newRow("no target")
            << QStringList{"--stats", "%D/empty.cbt"} << "no chord that types anything";
        QTest::newRow("missing text")
            << QStringList{"--stats", "--text", "%D/none.txt", "%T"} << "the text";
        QTest::newRow("text without a typable character")
            << QStringList{"--stats", "--text", "%D/digits.txt", "%T"}
            << "no character that the table types";
        QTest::newRow("bad format")
            << QStringList{"--stats", "--format", "xml", "%T"} << "--format takes text or json";
        QTest::newRow("two tables") << QStringList{"--stats", "%T", "%T"} << "only one table";
        QTest::newRow("unknown option") << QStringList{"--stats", "--colour", "%T"} << "colour";
        QTest::newRow("bad speed")
            << QStringList{"--stats", "--target-cpm", "fast", "%T"} << "--target-cpm";
        QTest::newRow("review and words")
            << QStringList{"--review", "--words", "%T"} << "cannot be used together";
        QTest::newRow("words nothing typable")
            << QStringList{"--stats", "--words", "--text", "%D/xyz.txt", "%T"} << "no word";
    }
    void errors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString table = writeTable(dir, "good.cbt", testing::practiceTable());
        writeTable(dir, "empty.cbt", testing::tableOf({}, {}));
        testing::writeAll(dir.filePath("digits.txt"), "0123 456\n");
        // Typable characters, but no word made only of them.
        testing::writeAll(dir.filePath("xyz.txt"), "x!y z\n");
        for (QString& a : arguments)
            a.replace(QLatin1String("%T"), table).replace(QLatin1String("%D"), dir.path());
        const Run run = runPractice(arguments);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        const QString err = QString::fromUtf8(run.err);
        QVERIFY2(err.startsWith(QLatin1String("chordmap-practice: ")), qPrintable(err));
        QVERIFY2(err.contains(message), qPrintable(err));
        QVERIFY(err.endsWith(QLatin1Char('\n')));
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
    }

    // Once the old progress file is taken into the database (here by
    // --export-progress, as by the trainer's first start), --stats reads the
    // same figures from the database; the export moves them into a fresh
    // one through --import-progress, and a second import adds nothing.
    void statsComeFromTheDatabaseAndTravelByExport() {
        QTemporaryDir dir;
        const QString table = writeTable(dir, "moved.cbt", testing::practiceTable());
        const QList<Target> targets = practiceTargets(testing::practiceTable());
        Progress progress;
        progress.tablePath = table;
        progress.recordAttempt(targets[0], 300, false, {});
        progress.recordAttempt(targets[0], 500, false, {});
        progress.recordAttempt(targets[0], std::nullopt, true, {QStringLiteral("r")});
        progress.recordAttempt(targets[2], 250, false, {});
        SessionRecord s;
        s.start = QDateTime(QDate(2026, 6, 1), QTime(8, 0), Qt::UTC);
        s.end = QDateTime(QDate(2026, 6, 1), QTime(8, 5), Qt::UTC);
        s.attempts = 4;
        s.misses = 1;
        s.characters = 4;
        s.typingMs = 3000;
        progress.sessions().append(s);
        const QString file = childProgressFile(table);
        const QString folder = QFileInfo(file).path();
        QVERIFY(QDir().mkpath(folder));
        // The other tests' old files would be taken in too (a target's
        // progress is shared by every table that has it): out of the way
        // meanwhile, and the database gone again at the end.
        const QStringList others = QDir(folder).entryList({QStringLiteral("progress-*.json")});
        for (const QString& name : others)
            QVERIFY(QFile::rename(QDir(folder).filePath(name), dir.filePath(name)));
        testing::writeAll(file, serializeProgress(progress));
        const QString db = folder + QStringLiteral("/progress.sqlite");
        const auto removeDatabase = [&db] {
            for (const char* suffix : {"", "-wal", "-shm"})
                QFile::remove(db + QLatin1String(suffix));
        };
        removeDatabase();
        const auto restore = qScopeGuard([&] {
            removeDatabase();
            QFile::remove(file + QStringLiteral(".imported"));
            for (const QString& name : others)
                QFile::rename(dir.filePath(name), QDir(folder).filePath(name));
        });

        const Run fromFile = runPractice({"--stats", "--format=json", table});
        QCOMPARE(fromFile.exitCode, 0);
        const QJsonObject expected = parse(fromFile.out);
        QCOMPARE(expected.value("sessions").toArray().size(), 1);

        const QString exported = dir.filePath(QStringLiteral("backup.json"));
        const Run out = runPractice({"--export-progress", exported, table});
        QVERIFY2(out.exitCode == 0, out.err.constData());
        QVERIFY(QFileInfo::exists(file + QStringLiteral(".imported")));
        QVERIFY(QFileInfo::exists(db));
        const Run fromDatabase = runPractice({"--stats", "--format=json", table});
        QCOMPARE(fromDatabase.exitCode, 0);
        QCOMPARE(parse(fromDatabase.out), expected);

        // Another machine: a fresh database, the export merged in.
        removeDatabase();
        QFile::remove(file + QStringLiteral(".imported"));
        const Run in = runPractice({"--import-progress", exported});
        QVERIFY2(in.exitCode == 0, in.err.constData());
        QVERIFY2(in.out.contains("Answers added: 4, already there: 0"), in.out.constData());
        const Run again = runPractice({"--import-progress", exported});
        QVERIFY2(again.out.contains("Answers added: 0, already there: 4"), again.out.constData());
        const Run moved = runPractice({"--stats", "--format=json", table});
        QCOMPARE(parse(moved.out), expected);
    }

    // A table's path with terminal controls in it is printed with them
    // written out, as every text output writes them.
    void statsTextEscapesTerminalControls() {
        QTemporaryDir dir;
        const QString table =
            writeTable(dir, QStringLiteral("red\x1b[31m.cbt"), testing::practiceTable());
        const Run run = runPractice({"--stats", table});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!run.out.contains('\x1b'));
        QVERIFY2(run.out.contains("red\\x1B[31m.cbt"), run.out.constData());
    }

    void badProgressFileIsReportedAndKept() {
        QTemporaryDir dir;
        const QString table = writeTable(dir, "kept.cbt", testing::practiceTable());
        const QString file = childProgressFile(table);
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        testing::writeAll(file, "{\"format\": \"chordmap-practice progress\", \"version\": 99}");
        const Run run = runPractice({"--stats", table});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("newer version"), run.err.constData());
        QCOMPARE(testing::readAll(file),
                 QByteArray("{\"format\": \"chordmap-practice progress\", \"version\": 99}"));
    }
};

CHORDMAP_CORE_TEST_MAIN(TestPracticeStats)
#include "tst_practicestats.moc"
