// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Progress files on disk: the round trip, saving in the background, and every
// kind of bad file, which is kept aside and never overwritten.
#include "practice/practicefixture.h"
#include "progress/progressfile.h"
#include "progress/progressstore.h"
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
    p.recordAttempt(targets[0], 320, false, {}, 400);
    p.recordAttempt(targets[0], std::nullopt, true, {QStringLiteral("r"), QStringLiteral("r")},
                    400);
    p.recordAttempt(targets[4], 515, false, {}, 400);
    p.recordAttempt(targets[1], 290, true, {QStringLiteral("Enter")}, 400);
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

    void roundTripThroughTheFile() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("progress.json"));
        QString error;
        QVERIFY2(writeProgressFile(file, validDocument(), &error), qPrintable(error));
        const LoadedProgress loaded = loadProgress(file, kTable);
        QCOMPARE(loaded.message, QString());
        QCOMPARE(loaded.progress.records(), sampleProgress().records());
    }

    void noFileIsAFreshStart() {
        QTemporaryDir dir;
        const LoadedProgress loaded =
            loadProgress(dir.filePath(QStringLiteral("none.json")), kTable);
        QCOMPARE(loaded.message, QString());
        QCOMPARE(loaded.progress.records().size(), 0);
        QCOMPARE(loaded.progress.tablePath, kTable);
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

        const LoadedProgress loaded = loadProgress(file, kTable);
        QVERIFY2(loaded.message.contains(reason), qPrintable(loaded.message));
        QVERIFY(loaded.canSave);
        QCOMPARE(loaded.progress.records().size(), 0);
        // The old file is kept beside the new one, exactly as it was.
        QVERIFY(!loaded.keptAs.isEmpty());
        QCOMPARE(QFileInfo(loaded.keptAs).absolutePath(), QFileInfo(file).absolutePath());
        QVERIFY(loaded.message.contains(loaded.keptAs));
        QVERIFY(nothingAt(file));
        const QFileInfo kept(loaded.keptAs);
        QCOMPARE(kept.isSymLink(), wasLink);
        QCOMPARE(kept.isDir(), wasDir);
        if (!bytes.isEmpty())
            QVERIFY(testing::readAll(loaded.keptAs) == bytes);

        // Practice starts afresh and saves to the old name, beside the kept one.
        ProgressStore store(kTable, file);
        QCOMPARE(store.load(), QString());
        QVERIFY(store.saveAndWait());
        QCOMPARE(loadProgress(file, kTable).message, QString());
        if (!bytes.isEmpty())
            QVERIFY(testing::readAll(loaded.keptAs) == bytes);
    }

    void badFileTwiceKeepsBoth() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("progress.json"));
        testing::writeAll(file, "first");
        const QString first = loadProgress(file, kTable).keptAs;
        testing::writeAll(file, "second");
        const QString second = loadProgress(file, kTable).keptAs;
        QVERIFY(first != second);
        QCOMPARE(testing::readAll(first), QByteArray("first"));
        QCOMPARE(testing::readAll(second), QByteArray("second"));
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

    void storeSavesEveryTwentyAttempts() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sub/progress.json"));
        const QList<Target> targets = practiceTargets(testing::practiceTable());
        ProgressStore store(kTable, file);
        QCOMPARE(store.load(), QString());
        QSignalSpy saved(&store, &ProgressStore::saved);
        for (int i = 0; i < ProgressStore::kAutosaveAttempts - 1; ++i) {
            store.progress().recordAttempt(targets[0], 300, false, {}, 400);
            store.attemptRecorded();
        }
        store.waitForSave();
        QVERIFY(nothingAt(file));
        store.progress().recordAttempt(targets[0], 300, false, {}, 400);
        store.attemptRecorded();
        store.waitForSave();
        QCoreApplication::processEvents();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(store.unsavedAttempts(), 0);
        const LoadedProgress loaded = loadProgress(file, kTable);
        QCOMPARE(loaded.message, QString());
        QCOMPARE(loaded.progress.records().first().attempts, ProgressStore::kAutosaveAttempts);
    }

    void failedBackgroundSaveIsReported() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("progress.json"));
        ProgressStore store(kTable, file);
        QCOMPARE(store.load(), QString());
        // Something that is no regular file takes the name after loading.
        QVERIFY(QDir().mkdir(file));
        QSignalSpy failed(&store, &ProgressStore::saveFailed);
        store.saveAsync();
        store.waitForSave();
        QCoreApplication::processEvents();
        QCOMPARE(failed.size(), 1);
        QVERIFY(!failed.first().first().toString().isEmpty());
        QVERIFY(QFileInfo(file).isDir());
        QString error;
        QVERIFY(!store.saveAndWait(&error));
        QVERIFY(!error.isEmpty());
    }

    void changedChordStartsFreshAndKeepsTheOld() {
        const QList<Target> before = practiceTargets(testing::practiceTable());
        Progress p;
        p.tablePath = kTable;
        p.recordAttempt(before[0], 300, false, {}, 400);
        // The same name on another chord is another target.
        ChordTable moved = testing::practiceTable();
        moved.chords.set(0, keyChord(12));
        const QList<Target> after = practiceTargets(moved);
        QCOMPARE(after[0].name, before[0].name);
        QVERIFY(!p.find(after[0]));
        p.recordAttempt(after[0], 250, false, {}, 400);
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

    void storeReloadsWhatItSaved() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("progress.json"));
        {
            ProgressStore store(kTable, file);
            store.load();
            store.progress() = sampleProgress();
            store.saveAsync();
        } // the destructor waits for the write
        ProgressStore again(kTable, file);
        QCOMPARE(again.load(), QString());
        QCOMPARE(again.progress().records(), sampleProgress().records());
        QCOMPARE(again.progress().sessions(), sampleProgress().sessions());
    }
};

CHORDMAP_CORE_TEST_MAIN(TestProgressFile)
#include "tst_progressfile.moc"
