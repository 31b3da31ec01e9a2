// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The store of one table's progress on a real database: progress that
// follows the table's content (a copy, a move, a link, a changed table),
// old progress files of every shape taken in once, exports moved between
// databases, and commits that fail as on a full disk, kept and retried.
#include "progress/exportfile.h"
#include "progress/progressfile.h"
#include "progress/progressstore.h"
#include "progress/tablekey.h"
#include "table/files.h"

#include "faultyvfs.h"
#include "practice/practicefixture.h"
#include "progresssamples.h"
#include "support/coremain.h"
#include "support/testfiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace chordmap;

namespace {

constexpr qint64 kStart = 1780300800000; // 2026-06-01T08:00:00Z

// Old progress files as the reader of earlier versions took them.
QByteArray oldFile(const QString& table, const QByteArray& targets, const QByteArray& pairs = "[]",
                   const QByteArray& sessions = "[]") {
    return "{\"format\":\"chordmap-practice progress\",\"version\":1,\"table\":\"" +
           table.toUtf8() + "\",\"targets\":" + targets + ",\"pairs\":" + pairs +
           ",\"sessions\":" + sessions + "}";
}

QByteArray oldTarget(const Target& t, int attempts, int misses, const QByteArray& times,
                     const QByteArray& smoothed, const QByteArray& card = "null",
                     const QByteArray& typed = "{}", const QByteArray& recent = "") {
    return "{\"name\":\"" + t.name.toUtf8() + "\",\"row\":" + QByteArray::number(t.row) +
           ",\"chord\":\"" + t.chord.toUtf8() + "\",\"slot\":" + QByteArray::number(t.slot) +
           ",\"attempts\":" + QByteArray::number(attempts) +
           ",\"misses\":" + QByteArray::number(misses) + ",\"times_ms\":" + times +
           ",\"recent\":\"" + recent + "\",\"smoothed_ms\":" + smoothed +
           ",\"typed_instead\":" + typed + ",\"card\":" + card + "}";
}

} // namespace

class TestProgressStore : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_n = 0;
    ChordTable m_table = testing::practiceTable();
    QList<Target> m_targets = practiceTargets(m_table);

    // A folder of its own per test: the database and the table files.
    QString freshFolder() {
        const QString folder = m_dir.filePath(QStringLiteral("f%1").arg(++m_n));
        QDir().mkpath(folder);
        return folder;
    }
    QString writeTable(const QString& path, const ChordTable& table) {
        QString error;
        if (!saveTableFile(path, table, &error))
            qFatal("%s", qPrintable(error));
        return path;
    }
    Answer answerTo(int target, int i, const QString& session = QStringLiteral("s")) {
        Answer a =
            testing::sampleAnswer(m_targets[target], kStart + i * 500, i % 4 == 0,
                                  i % 4 == 0 ? std::nullopt : std::optional<qint64>(250 + i));
        a.session.uid = session;
        a.session.attempts = i + 1;
        return a;
    }

private slots:
    void initTestCase() { testing::installFaultyFiles(); }
    void cleanup() { testing::setWriteFault(0); }

    void progressFollowsTheTablesContent_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("copy") << "copy";
        QTest::newRow("move") << "move";
        QTest::newRow("symbolic link") << "link";
    }
    void progressFollowsTheTablesContent() {
        QFETCH(QString, how);
        const QString folder = freshFolder();
        const QString db = QDir(folder).filePath(QStringLiteral("progress.sqlite"));
        const QString first = writeTable(QDir(folder).filePath(QStringLiteral("a.cbt")), m_table);
        {
            ProgressStore store(first, m_table, m_targets, 400, db);
            QCOMPARE(store.load(), QString());
            for (int i = 0; i < 6; ++i)
                QVERIFY(store.commit(answerTo(i % 2, i)));
        }
        const QString second = QDir(folder).filePath(QStringLiteral("elsewhere/b.cbt"));
        QDir().mkpath(QFileInfo(second).path());
        if (how == QLatin1String("copy"))
            QVERIFY(QFile::copy(first, second));
        else if (how == QLatin1String("move"))
            QVERIFY(QFile::rename(first, second));
        else
            QVERIFY(QFile::link(first, second));
        QString error;
        const auto table = readTableFile(second, &error);
        QVERIFY2(table, qPrintable(error));
        ProgressStore again(second, *table, practiceTargets(*table), 400, db);
        QCOMPARE(again.load(), QString());
        QCOMPARE(again.progress().totalAttempts(), 6);
        QCOMPARE(again.progress().find(m_targets[0])->attempts, 3);
        QCOMPARE(again.progress().sessions().size(), 1);
    }

    void aChangedTableKeepsWhatStillMatches() {
        const QString folder = freshFolder();
        const QString db = QDir(folder).filePath(QStringLiteral("progress.sqlite"));
        const QString path = writeTable(QDir(folder).filePath(QStringLiteral("a.cbt")), m_table);
        {
            ProgressStore store(path, m_table, m_targets, 400, db);
            store.load();
            QVERIFY(store.commit(answerTo(0, 1)));
            QVERIFY(store.commit(answerTo(2, 2)));
        }
        // The target of slot 2 moves to another chord; slot 0 stays.
        ChordTable changed = m_table;
        changed.chords.set(m_targets[2].slot, keyChord(14));
        writeTable(path, changed);
        const QList<Target> targets = practiceTargets(changed);
        ProgressStore again(path, changed, targets, 400, db);
        QCOMPARE(again.load(), QString());
        QCOMPARE(again.progress().find(targets[0])->attempts, 1);
        QVERIFY(!again.progress().find(targets[2]));
        QCOMPARE(again.progress().totalAttempts(), 1);
    }

    void oldFilesOfEveryShapeAreTakenInOnce_data() {
        QTest::addColumn<QByteArray>("targets");
        QTest::addColumn<QByteArray>("pairs");
        QTest::addColumn<QByteArray>("sessions");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<int>("timed");
        const QList<Target> t = practiceTargets(testing::practiceTable());
        QTest::newRow("no targets")
            << QByteArray("[]") << QByteArray("[]") << QByteArray("[]") << 0 << 0;
        QTest::newRow("never timed")
            << "[" + oldTarget(t[0], 2, 0, "[]", "null", "null", "{}", "11") + "]"
            << QByteArray("[]") << QByteArray("[]") << 2 << 0;
        QTest::newRow("times, misses, confusions")
            << "[" + oldTarget(t[0], 5, 2, "[320,290]", "301.5", "null", "{\"r\":2}", "10110") +
                   "," + oldTarget(t[3], 1, 1, "[]", "1200", "null", "{\"Enter\":1}", "0") + "]"
            << QByteArray("[]") << QByteArray("[]") << 6 << 2;
        QTest::newRow("a card")
            << "[" +
                   oldTarget(t[4], 1, 0, "[515]", "515",
                             "{\"stability\":3.17,\"difficulty\":5.28,\"last_review\":\"2026-06-"
                             "01T08:30:15.250Z\",\"due\":\"2026-06-04T08:30:15.250Z\"}",
                             "{}", "1") +
                   "]"
            << QByteArray("[]") << QByteArray("[]") << 1 << 1;
        QTest::newRow("pairs and sessions")
            << "[" + oldTarget(t[0], 2, 0, "[300,310]", "305", "null", "{}", "11") + "," +
                   oldTarget(t[4], 1, 0, "[515]", "515", "null", "{}", "1") + "]"
            << QByteArray("[{\"from\":0,\"to\":1,\"times_ms\":[515,415]}]")
            << QByteArray(
                   "[{\"start\":\"2026-06-01T08:00:00.000Z\",\"end\":\"2026-06-01T08:31:00.000Z\","
                   "\"attempts\":3,\"misses\":0,\"characters\":3,\"typing_ms\":1825}]")
            << 3 << 3;
    }
    void oldFilesOfEveryShapeAreTakenInOnce() {
        QFETCH(QByteArray, targets);
        QFETCH(QByteArray, pairs);
        QFETCH(QByteArray, sessions);
        QFETCH(int, attempts);
        QFETCH(int, timed);
        const QString folder = freshFolder();
        const QString db = QDir(folder).filePath(QStringLiteral("progress.sqlite"));
        const QString table = writeTable(QDir(folder).filePath(QStringLiteral("t.cbt")), m_table);
        const QByteArray bytes = oldFile(table, targets, pairs, sessions);
        QString error;
        const auto old = parseProgress(bytes, &error);
        QVERIFY2(old, qPrintable(error)); // the old reader takes it
        const QString file = QDir(folder).filePath(QStringLiteral("progress-0123abcd.json"));
        testing::writeAll(file, bytes);
        for (int run = 0; run < 2; ++run) {
            ProgressStore store(table, m_table, m_targets, 400, db);
            QCOMPARE(store.load(), QString());
            QCOMPARE(store.progress().totalAttempts(), attempts);
            for (const TargetRecord& r : old->records()) {
                const TargetRecord* now = store.progress().findKey(r.key());
                QVERIFY(now);
                QVERIFY(testing::sameState(*now, r));
                QCOMPARE(now->timesMs, r.timesMs);
            }
            QCOMPARE(store.progress().pairs().size(), old->pairs().size());
            QCOMPARE(store.progress().sessions().size(), old->sessions().size());
            // Renamed beside itself, never deleted; the second start finds
            // nothing to take in, and a copy put back adds nothing either.
            QVERIFY(nothingAt(file));
            QCOMPARE(testing::readAll(file + QStringLiteral(".imported")), bytes);
            if (run == 0)
                testing::writeAll(file, bytes);
        }
        QVERIFY(QFileInfo::exists(file + QStringLiteral(".imported-2")));
        ProgressDatabase check;
        QVERIFY(check.open(db).ok);
        QCOMPARE(check.connection().scalar("SELECT count(*) FROM answers"), qint64(attempts));
        QCOMPARE(
            check.connection().scalar("SELECT count(*) FROM answers WHERE duration_ms IS NOT NULL"),
            qint64(timed));
    }

    void anOldFileThatCannotBeReadIsKeptAndNamed() {
        const QString folder = freshFolder();
        const QString db = QDir(folder).filePath(QStringLiteral("progress.sqlite"));
        const QString table = writeTable(QDir(folder).filePath(QStringLiteral("t.cbt")), m_table);
        const QString file = QDir(folder).filePath(QStringLiteral("progress-broken.json"));
        testing::writeAll(file, "{\"format\":\"chordmap-practice progress\",\"version\":1,");
        ProgressStore store(table, m_table, m_targets, 400, db);
        const QString message = store.load();
        QVERIFY2(message.contains(QDir::toNativeSeparators(file)), qPrintable(message));
        QVERIFY(message.contains(QLatin1String("kept as it is")));
        QCOMPARE(testing::readAll(file),
                 QByteArray("{\"format\":\"chordmap-practice progress\",\"version\":1,"));
        QVERIFY(store.commit(answerTo(0, 1)));
    }

    void exportAndImportMoveProgressWithoutCountingTwice() {
        const QString folder = freshFolder();
        const QString from = QDir(folder).filePath(QStringLiteral("a.sqlite"));
        const QString to = QDir(folder).filePath(QStringLiteral("b.sqlite"));
        const QString table = writeTable(QDir(folder).filePath(QStringLiteral("t.cbt")), m_table);
        {
            ProgressStore store(table, m_table, m_targets, 400, from);
            store.load();
            for (int i = 0; i < 12; ++i) {
                Answer a = answerTo(i % 3, i);
                if (i > 0)
                    a.after = targetKeyOf(m_targets[(i - 1) % 3]);
                if (i % 5 == 0)
                    a.rating = fsrs::Rating::Good;
                QVERIFY(store.commit(a));
            }
        }
        ProgressDatabase a;
        QVERIFY(a.open(from).ok);
        QString error;
        auto dump = a.dump(m_targets, &error);
        QVERIFY2(dump, qPrintable(error));
        dump->tableKey = tableContentKey(m_table);
        dump->tablePath = table;
        const QByteArray json = exportJson(*dump);
        const auto read = parseExportJson(json, &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->answers.size(), 12);
        ProgressDatabase b;
        QVERIFY(b.open(to).ok);
        const auto first = b.merge(*read, QString(), QString(), &error);
        QVERIFY2(first, qPrintable(error));
        QCOMPARE(first->answers, 12);
        const auto second = b.merge(*read, QString(), QString(), &error);
        QCOMPARE(second->answers, 0);
        QCOMPARE(second->skipped, 12);
        // The same answers, the same states, the same review log.
        const auto states = testing::storedStates(a.connection());
        const auto moved = testing::storedStates(b.connection());
        QCOMPARE(moved.size(), states.size());
        for (auto it = states.cbegin(); it != states.cend(); ++it)
            QVERIFY(testing::sameState(moved.value(it.key()), it.value()));
        QCOMPARE(b.reviews({}, &error)->size(), 3);
        QCOMPARE(b.connection().scalar("SELECT count(*) FROM transitions"),
                 a.connection().scalar("SELECT count(*) FROM transitions"));
        // Opened for this table, the moved progress is found.
        ProgressStore store(table, m_table, m_targets, 400, to);
        QCOMPARE(store.load(), QString());
        QCOMPARE(store.progress().totalAttempts(), 12);
        QCOMPARE(store.progress().sessions().size(), 1);
    }

    // The whole-file check waits until after the first prompt is painted;
    // a database that fails it is still moved aside before any answer is
    // written, and the answer goes into the fresh one.
    void aDamagedPageFoundAfterOpeningIsMovedAsideBeforeAnyWrite_data() {
        QTest::addColumn<bool>("checkedByTheWindow");
        QTest::newRow("checked once the prompt is up") << true;
        QTest::newRow("checked at the first answer") << false;
    }
    void aDamagedPageFoundAfterOpeningIsMovedAsideBeforeAnyWrite() {
        QFETCH(bool, checkedByTheWindow);
        const QString folder = freshFolder();
        const QString db = QDir(folder).filePath(QStringLiteral("progress.sqlite"));
        const QString table = writeTable(QDir(folder).filePath(QStringLiteral("a.cbt")), m_table);
        {
            ProgressStore store(table, m_table, m_targets, 400, db);
            QCOMPARE(store.load(), QString());
            for (int i = 0; i < 300; ++i)
                QVERIFY(store.commit(answerTo(i % 5, i)));
        }
        {
            ProgressDatabase plain;
            QVERIFY(plain.open(db).ok);
            // Everything in the main file, which stays in WAL mode as the
            // trainer leaves it.
            plain.connection().exec("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        QByteArray bytes = testing::readAll(db);
        // The header of a page in the middle: no page type that exists.
        for (int i = 0; i < 16; ++i)
            bytes[(bytes.size() / 4096 / 2) * 4096 + i] = char(0xA5);
        testing::writeAll(db, bytes);

        ProgressStore store(table, m_table, m_targets, 400, db);
        store.load();
        // Opening read the header and the schema only: the file is where it was.
        QVERIFY(QDir(folder).entryList({QStringLiteral("progress.sqlite.bad-*")}).isEmpty());
        if (checkedByTheWindow) {
            const QString said = store.checkIntegrity();
            QVERIFY2(said.contains(QStringLiteral("fresh one")), qPrintable(said));
        }
        QVERIFY(store.commit(answerTo(0, 1000)));
        const QStringList kept = QDir(folder).entryList({QStringLiteral("progress.sqlite.bad-*")});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(testing::readAll(QDir(folder).filePath(kept.first())), bytes);
        ProgressDatabase fresh;
        QVERIFY(fresh.open(db).ok);
        QCOMPARE(fresh.connection().scalar("SELECT count(*) FROM answers"), qint64(1));
    }

    void aFullDiskKeepsTheAnswersAndSaysSo() {
        const QString folder = freshFolder();
        const QString db = QDir(folder).filePath(QStringLiteral("progress.sqlite"));
        const QString table = writeTable(QDir(folder).filePath(QStringLiteral("t.cbt")), m_table);
        ProgressStore store(table, m_table, m_targets, 400, db);
        QCOMPARE(store.load(), QString());
        QVERIFY(store.commit(answerTo(0, 1)));
        QSignalSpy failed(&store, &ProgressStore::saveFailed);
        QSignalSpy saved(&store, &ProgressStore::saved);
        testing::setWriteFault(SQLITE_FULL);
        QVERIFY(!store.commit(answerTo(1, 2)));
        QVERIFY(!store.commit(answerTo(2, 3)));
        QCOMPARE(store.pendingAnswers(), 2);
        QCOMPARE(failed.size(), 2);
        const QString message = failed.last().first().toString();
        QVERIFY2(message.contains(QDir::toNativeSeparators(db)), qPrintable(message));
        QVERIFY(message.contains(QLatin1String("disk is full")));
        QVERIFY(message.contains(QLatin1String("2 answers not saved yet are kept")));
        QVERIFY(!store.retry());
        testing::setWriteFault(0);
        QVERIFY(store.retry());
        QCOMPARE(store.pendingAnswers(), 0);
        QCOMPARE(saved.size(), 1);
        ProgressDatabase check;
        QVERIFY(check.open(db).ok);
        QCOMPARE(check.connection().scalar("SELECT count(*) FROM answers"), qint64(3));
        const auto replayed = testing::replayLog(check.connection());
        const auto stored = testing::storedStates(check.connection());
        for (auto it = replayed.cbegin(); it != replayed.cend(); ++it)
            QVERIFY(testing::sameState(stored.value(it.key()), it.value()));
    }
};

CHORDMAP_CORE_TEST_MAIN(TestProgressStore)
#include "tst_progressstore.moc"
