// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The old progress files on disk: the round trip, and every kind of bad
// file, which the reader refuses with its reason and leaves as it is.
#include "practice/practicefixture.h"
#include "progress/progressfile.h"
#include "support/coremain.h"
#include "support/testfiles.h"
#include "table/files.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace chordmap;

namespace {

const QString kTable = QStringLiteral("/tables/mine.cbt");

Progress sampleProgress() {
    const QList<Target> targets = practiceTargets(testing::practiceTable());
    Progress p;
    p.tablePath = kTable;
    p.recordAttempt(targets[0], 320, false, {});
    p.recordAttempt(targets[0], std::nullopt, true, {QStringLiteral("r"), QStringLiteral("r")});
    p.recordAttempt(targets[4], 515, false, {});
    p.recordAttempt(targets[1], 290, true, {QStringLiteral("Enter")});
    p.record(targets[4]).card =
        fsrs::review(std::nullopt, fsrs::Rating::Good,
                     QDateTime(QDate(2026, 6, 1), QTime(8, 30, 15, 250), Qt::UTC));
    p.recordTransition(targets[0], targets[4], 515);
    p.recordTransition(targets[0], targets[4], 415);
    SessionRecord s;
    s.start = QDateTime(QDate(2026, 6, 1), QTime(8, 0), Qt::UTC);
    s.end = QDateTime(QDate(2026, 6, 1), QTime(8, 31), Qt::UTC);
    s.attempts = 4;
    s.misses = 2;
    s.characters = 4;
    s.typingMs = 1825;
    p.sessions().append(s);
    return p;
}

QByteArray validDocument() {
    return serializeProgress(sampleProgress());
}

} // namespace

class TestProgressFile : public QObject {
    Q_OBJECT
private slots:
    void roundTrip() {
        const Progress p = sampleProgress();
        QString error;
        const auto back = parseProgress(serializeProgress(p), &error);
        QVERIFY2(back, qPrintable(error));
        QCOMPARE(back->records(), p.records());
        QCOMPARE(back->pairs(), p.pairs());
        QCOMPARE(back->sessions(), p.sessions());
        QCOMPARE(back->tablePath, kTable);
        QCOMPARE(back->records().first().typedInstead.value(QStringLiteral("r")), 2);
    }

    void cardOutOfRangeIsClampedOnReading() {
        Progress p = sampleProgress();
        const QList<Target> targets = practiceTargets(testing::practiceTable());
        fsrs::Card& card = *p.record(targets[4]).card;
        card.stability = 1e7;
        card.difficulty = 12;
        QString error;
        const auto back = parseProgress(serializeProgress(p), &error);
        QVERIFY2(back, qPrintable(error));
        const fsrs::Card read = *back->find(targets[4])->card;
        QCOMPARE(read.stability, fsrs::kMaxStability);
        QCOMPARE(read.difficulty, fsrs::kMaxDifficulty);
    }

    void roundTripThroughTheFile() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("progress.json"));
        QString error;
        QVERIFY2(writeProgressFile(file, validDocument(), &error), qPrintable(error));
        const auto loaded = readProgress(file, kTable, &error);
        QVERIFY2(loaded, qPrintable(error));
        QCOMPARE(loaded->records(), sampleProgress().records());
    }

    void noFileIsAFreshStart() {
        QTemporaryDir dir;
        QString error;
        const auto loaded = readProgress(dir.filePath(QStringLiteral("none.json")), kTable, &error);
        QVERIFY2(loaded, qPrintable(error));
        QCOMPARE(loaded->records().size(), 0);
        QCOMPARE(loaded->tablePath, kTable);
    }

    void fileNameIsKeyedByTheAbsolutePath() {
        const QString a = progressFilePath(QStringLiteral("/tables/a.cbt"));
        QCOMPARE(progressFilePath(QStringLiteral("/tables/a.cbt")), a);
        QVERIFY(progressFilePath(QStringLiteral("/tables/b.cbt")) != a);
        QCOMPARE(QFileInfo(a).absolutePath(), progressFolder());
        QVERIFY(QFileInfo(a).fileName().endsWith(QLatin1String(".json")));
        // A relative name is the same table as its absolute path.
        QCOMPARE(progressFilePath(QStringLiteral("t.cbt")),
                 progressFilePath(QDir::current().filePath(QStringLiteral("t.cbt"))));
    }

    void badFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not JSON") << "garbage"
                                  << "no JSON document";
        QTest::newRow("cut short") << "truncated"
                                   << "no JSON document";
        QTest::newRow("another format") << "format"
                                        << "not a progress file";
        QTest::newRow("newer version") << "newer"
                                       << "newer version";
        QTest::newRow("damaged target") << "damaged"
                                        << "damaged";
        QTest::newRow("misses beyond attempts") << "figures"
                                                << "do not fit together";
        QTest::newRow("another table") << "other table"
                                       << "another table";
        QTest::newRow("oversized") << "oversized"
                                   << "more than";
#ifdef Q_OS_UNIX
        QTest::newRow("folder") << "folder"
                                << "folder";
        QTest::newRow("named pipe") << "fifo"
                                    << "named pipe";
        QTest::newRow("link loop") << "loop"
                                   << "symbolic link loop";
        QTest::newRow("link to a device") << "device"
                                          << "character device";
#endif
    }
    void badFiles() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("progress.json"));
        QByteArray bytes;
        QByteArray good = validDocument();
        if (kind == QLatin1String("garbage"))
            bytes = "\x89PNG\r\n not json";
        else if (kind == QLatin1String("truncated"))
            bytes = good.left(good.size() / 2);
        else if (kind == QLatin1String("format"))
            bytes = good.replace("chordmap-practice progress", "something else");
        else if (kind == QLatin1String("newer"))
            bytes = good.replace("\"version\":1", "\"version\":2");
        else if (kind == QLatin1String("damaged"))
            bytes = good.replace("\"attempts\":2", "\"attempts\":\"two\"");
        else if (kind == QLatin1String("figures"))
            bytes = good.replace("\"misses\":1", "\"misses\":9");
        else if (kind == QLatin1String("other table"))
            bytes = good.replace("/tables/mine.cbt", "/tables/yours.cbt");
        else if (kind == QLatin1String("oversized"))
            bytes = QByteArray(kMaxProgressFileBytes + 1, ' ');
        if (!bytes.isEmpty()) {
            QVERIFY(bytes != validDocument());
            testing::writeAll(file, bytes);
        }
#ifdef Q_OS_UNIX
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(file));
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
        if (kind == QLatin1String("loop"))
            QVERIFY(QFile::link(file, file));
        if (kind == QLatin1String("device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
#endif
        const bool wasLink = QFileInfo(file).isSymLink();
        const bool wasDir = QFileInfo(file).isDir();

        // The reader refuses it with the reason, and leaves it as it was:
        // the progress database names such a file and keeps it.
        QString error;
        QVERIFY(!readProgress(file, kTable, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        const QFileInfo kept(file);
        QCOMPARE(kept.isSymLink(), wasLink);
        QCOMPARE(kept.isDir(), wasDir);
        if (!bytes.isEmpty())
            QVERIFY(testing::readAll(file) == bytes);
    }

    void statsReadMovesNothing() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("progress.json"));
        testing::writeAll(file, "{broken");
        QString error;
        QVERIFY(!readProgress(file, kTable, &error));
        QVERIFY(error.contains(QLatin1String("no JSON document")));
        QCOMPARE(testing::readAll(file), QByteArray("{broken"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 1);
    }

    void changedChordStartsFreshAndKeepsTheOld() {
        const QList<Target> before = practiceTargets(testing::practiceTable());
        Progress p;
        p.tablePath = kTable;
        p.recordAttempt(before[0], 300, false, {});
        // The same name on another chord is another target.
        ChordTable moved = testing::practiceTable();
        moved.chords.set(0, keyChord(12));
        const QList<Target> after = practiceTargets(moved);
        QCOMPARE(after[0].name, before[0].name);
        QVERIFY(!p.find(after[0]));
        p.recordAttempt(after[0], 250, false, {});
        QCOMPARE(p.find(after[0])->attempts, 1);
        QCOMPARE(p.find(before[0])->attempts, 1);
        QCOMPARE(p.find(before[0])->timesMs, QList<int>{300});
        // Both survive the file.
        QString error;
        const auto back = parseProgress(serializeProgress(p), &error);
        QVERIFY2(back, qPrintable(error));
        QCOMPARE(back->records().size(), 2);
        QCOMPARE(back->find(before[0])->timesMs, QList<int>{300});
    }
};

CHORDMAP_CORE_TEST_MAIN(TestProgressFile)
#include "tst_progressfile.moc"
