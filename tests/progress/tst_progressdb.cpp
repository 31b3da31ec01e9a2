// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress database on real SQLite files: answers committed and read
// back, the targets' state equal to a replay of the log, two connections
// on one file, migrations from every earlier version, bad and newer files,
// values out of range, durations that cannot be real, measured times, the
// review log, and progress keyed by the table's content.
#include "progress/progressdb.h"
#include "progress/schema.h"
#include "progress/tablekey.h"
#include "table/files.h"

#include "practice/practicefixture.h"
#include "progresssamples.h"
#include "support/coremain.h"
#include "support/testfiles.h"

#include <QTemporaryDir>

#include <limits>

using namespace chordmap;

namespace {

constexpr qint64 kStart = 1780300800000; // 2026-06-01T08:00:00Z

struct Opened {
    std::unique_ptr<ProgressDatabase> db;
    qint64 table = 0;
};

Opened openAt(const QString& path, const QString& key = QStringLiteral("sha256:t")) {
    Opened o;
    o.db = std::make_unique<ProgressDatabase>();
    const OpenOutcome outcome = o.db->open(path);
    if (!outcome.ok)
        qFatal("cannot open %s: %s", qPrintable(path), qPrintable(outcome.message));
    QString error;
    o.table = o.db->useTable(key, QStringLiteral("/t.cbt"), &error).value_or(-1);
    return o;
}

} // namespace

class TestProgressDb : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_files = 0;
    QList<Target> m_targets = practiceTargets(testing::practiceTable());

    QString freshPath() { return m_dir.filePath(QStringLiteral("db%1.sqlite").arg(++m_files)); }

private slots:
    void openSetsWalAndTheCurrentVersion() {
        Opened o = openAt(freshPath());
        sql::Statement mode(o.db->connection(), "PRAGMA journal_mode");
        QVERIFY(mode.step());
        QCOMPARE(mode.text(0), QStringLiteral("wal"));
        QCOMPARE(o.db->connection().scalar("PRAGMA user_version"), qint64(kSchemaVersion));
        QVERIFY(o.db->connection().scalar("PRAGMA busy_timeout") > 0);
    }

    void answersComeBackAsCommitted() {
        const QString path = freshPath();
        Answer missed = testing::sampleAnswer(m_targets[0], kStart, true, std::nullopt, "s1");
        Answer right = testing::sampleAnswer(m_targets[0], kStart + 500, false, 320, "s1");
        right.after = targetKeyOf(m_targets[1]);
        right.session.attempts = 2;
        right.session.misses = 1;
        Answer reviewed = testing::sampleAnswer(m_targets[1], kStart + 900, false, 250, "s1");
        reviewed.rating = fsrs::Rating::Good;
        TargetRecord expected0, expected1;
        applyAnswer(expected0, missed);
        applyAnswer(expected0, right);
        applyAnswer(expected1, reviewed);
        {
            Opened o = openAt(path);
            QString error;
            TargetRecord stored;
            for (const Answer* a : {&missed, &right, &reviewed})
                QVERIFY2(o.db->commitAnswer(*a, o.table, &stored, &error), qPrintable(error));
            QVERIFY(testing::sameState(stored, expected1));
            // A retry of an answer already stored counts it once.
            QVERIFY(o.db->commitAnswer(right, o.table, &stored, &error));
            QVERIFY(testing::sameState(stored, expected0));
        }
        Opened again = openAt(path);
        Progress p;
        QString notes, error;
        QVERIFY2(again.db->load(m_targets, again.table, true, &p, &notes, &error),
                 qPrintable(error));
        QCOMPARE(notes, QString());
        const TargetRecord* r0 = p.find(m_targets[0]);
        QVERIFY(r0);
        QCOMPARE(r0->attempts, 2);
        QCOMPARE(r0->misses, 1);
        QCOMPARE(r0->timesMs, QList<int>{320});
        QCOMPARE(r0->typedInstead.value(QStringLiteral("x")), 1);
        QVERIFY(testing::sameState(*r0, expected0));
        QVERIFY(testing::sameState(*p.find(m_targets[1]), expected1));
        QVERIFY(p.find(m_targets[1])->card);
        QCOMPARE(p.pairs().size(), 1);
        QCOMPARE(p.pairs().first().fromKey, m_targets[1].key());
        QCOMPARE(p.pairs().first().timesMs, QList<int>{320});
        QCOMPARE(p.sessions().size(), 1);
        QCOMPARE(p.sessions().first().uid, QStringLiteral("s1"));
        QCOMPARE(p.sessions().first().attempts, 2);
        const auto reviews = again.db->reviews({}, &error);
        QVERIFY(reviews);
        QCOMPARE(reviews->size(), 1);
        QCOMPARE(reviews->first().rating, 3);
        QVERIFY(reviews->first().first);
        QCOMPARE(reviews->first().durationMs, std::optional<qint64>(250));
        QCOMPARE(reviews->first().answerUid, reviewed.uid);
    }

    void twoConnectionsKeepEveryAnswerAndTheStateIsTheLogReplayed() {
        const QString path = freshPath();
        Opened a = openAt(path);
        Opened b = openAt(path);
        QString error;
        for (int i = 0; i < 200; ++i) {
            Opened& which = i % 3 == 0 ? b : a;
            const Target& t = m_targets[i % 4];
            Answer answer =
                testing::sampleAnswer(t, kStart + i * 400, i % 5 == 0,
                                      i % 5 == 0 ? std::nullopt : std::optional<qint64>(200 + i));
            if (i % 7 == 0)
                answer.rating = fsrs::Rating(1 + i % 4);
            QVERIFY2(which.db->commitAnswer(answer, which.table, nullptr, &error),
                     qPrintable(error));
        }
        QCOMPARE(a.db->connection().scalar("SELECT count(*) FROM answers"), qint64(200));
        const auto replayed = testing::replayLog(a.db->connection());
        const auto stored = testing::storedStates(b.db->connection());
        QCOMPARE(stored.size(), replayed.size());
        for (auto it = replayed.cbegin(); it != replayed.cend(); ++it)
            QVERIFY2(testing::sameState(stored.value(it.key()), it.value()), qPrintable(it.key()));
    }

    void durations_data() {
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<bool>("timed");
        QTest::newRow("-1 ms") << qint64(-1) << false;
        QTest::newRow("0 ms") << qint64(0) << true;
        QTest::newRow("10 minutes") << kMaxAnswerDurationMs << true;
        QTest::newRow("10 minutes and 1 ms") << kMaxAnswerDurationMs + 1 << false;
        QTest::newRow("2^31 ms") << (qint64(1) << 31) << false;
        QTest::newRow("2^63 - 1 ms") << std::numeric_limits<qint64>::max() << false;
        QTest::newRow("-2^63 ms") << std::numeric_limits<qint64>::min() << false;
    }
    void durations() {
        QFETCH(qint64, duration);
        QFETCH(bool, timed);
        const QString path = freshPath();
        Opened o = openAt(path);
        QString error;
        QVERIFY(o.db->commitAnswer(testing::sampleAnswer(m_targets[0], kStart, false, duration),
                                   o.table, nullptr, &error));
        sql::Statement s(o.db->connection(), "SELECT duration_ms FROM answers");
        QVERIFY(s.step());
        QCOMPARE(!s.isNull(0), timed);
        if (timed)
            QCOMPARE(s.integer(0), duration);
        Progress p;
        QString notes;
        QVERIFY(o.db->load(m_targets, o.table, true, &p, &notes, &error));
        QCOMPARE(notes, QString());
        QCOMPARE(p.find(m_targets[0])->attempts, 1);
        QCOMPARE(p.find(m_targets[0])->timesMs.size(), timed ? 1 : 0);
    }

    void outOfRangeValuesAreClampedWithAMessage() {
        const QString path = freshPath();
        Opened o = openAt(path);
        QString error;
        QVERIFY(o.db->commitAnswer(testing::sampleAnswer(m_targets[0], kStart, false, 300, "s"),
                                   o.table, nullptr, &error));
        // What a damaged or hand-edited database may hold.
        o.db->connection().exec(
            "UPDATE targets SET attempts = 9223372036854775807, misses = -4, smoothed_ms = -1, "
            "recent = '1x0'; UPDATE answers SET duration_ms = 4611686018427387904; "
            "UPDATE sessions SET typing_ms = -5, attempts = -1");
        Progress p;
        QString notes;
        QVERIFY(o.db->load(m_targets, o.table, true, &p, &notes, &error));
        QVERIFY2(notes.contains(QLatin1String("out of range")), qPrintable(notes));
        QVERIFY(notes.contains(QDir::toNativeSeparators(o.db->path())));
        const TargetRecord* r = p.find(m_targets[0]);
        QCOMPARE(r->attempts, std::numeric_limits<int>::max());
        QCOMPARE(r->misses, 0);
        QCOMPARE(r->smoothedMs, std::nullopt);
        QCOMPARE(r->recentRight, (QList<bool>{true, false}));
        QVERIFY(r->timesMs.isEmpty());
        QCOMPARE(p.sessions().first().typingMs, 0);
        QCOMPARE(p.sessions().first().attempts, 0);
        // A further answer on top of the clamped state stays in range.
        QVERIFY(o.db->commitAnswer(testing::sampleAnswer(m_targets[0], kStart + 1, true, {}),
                                   o.table, nullptr, &error));
        QCOMPARE(o.db->connection().scalar("SELECT attempts FROM targets"),
                 qint64(std::numeric_limits<int>::max()));
    }

    void cardOutOfRangeIsClampedWithAMessage() {
        const QString path = freshPath();
        Opened o = openAt(path);
        QString error;
        Answer reviewed = testing::sampleAnswer(m_targets[0], kStart, false, 300, "s");
        reviewed.rating = fsrs::Rating::Good;
        QVERIFY(o.db->commitAnswer(reviewed, o.table, nullptr, &error));
        // A stability past any ceiling and a difficulty past 10, as a hand
        // edit or an older version could leave them.
        o.db->connection().exec("UPDATE targets SET stability = 1e7, difficulty = 12");
        Progress p;
        QString notes;
        QVERIFY(o.db->load(m_targets, o.table, true, &p, &notes, &error));
        QVERIFY2(notes.contains(QLatin1String("out of range")), qPrintable(notes));
        const fsrs::Card card = *p.find(m_targets[0])->card;
        QCOMPARE(card.stability, fsrs::kMaxStability);
        QCOMPARE(card.difficulty, fsrs::kMaxDifficulty);
        // The next review stays in range, and so does its due date.
        Answer later = testing::sampleAnswer(m_targets[0], kStart + 86400000LL * 400, false, 250);
        later.rating = fsrs::Rating::Easy;
        TargetRecord stored;
        QVERIFY(o.db->commitAnswer(later, o.table, &stored, &error));
        QVERIFY(stored.card->stability <= fsrs::kMaxStability);
        QVERIFY(stored.card->lastReview.daysTo(stored.card->due) <= qint64(fsrs::kMaxIntervalDays));
        Progress again;
        notes.clear();
        QVERIFY(o.db->load(m_targets, o.table, true, &again, &notes, &error));
        QCOMPARE(notes, QString());
    }

    void migrationFromEveryEarlierVersion_data() {
        QTest::addColumn<int>("version");
        for (int v = 0; v < kSchemaVersion; ++v)
            QTest::newRow(qPrintable(QStringLiteral("version %1").arg(v))) << v;
    }
    void migrationFromEveryEarlierVersion() {
        QFETCH(int, version);
        const QString path = freshPath();
        {
            sql::Connection c;
            c.open(path, 0x00000002 | 0x00000004); // read-write, create
            QCOMPARE(migrate(c, version),
                     version == 0 ? MigrationResult::Current : MigrationResult::Migrated);
            QCOMPARE(c.scalar("PRAGMA user_version"), qint64(version));
            if (version >= 1)
                c.exec("INSERT INTO targets (name, row, chord, attempts) VALUES ('e', 1, "
                       "'1000000000000000', 7)");
        }
        Opened o = openAt(path);
        QCOMPARE(o.db->connection().scalar("PRAGMA user_version"), qint64(kSchemaVersion));
        // Every table of the current version is there, and what was stored before stays.
        for (const char* table : {"tables", "targets", "confusions", "sessions", "answers",
                                  "transitions", "reviews", "imports"}) {
            sql::Statement s(
                o.db->connection(),
                "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?");
            s.bind(1, QString::fromLatin1(table));
            QVERIFY(s.step());
            QCOMPARE(s.integer(0), qint64(1));
        }
        if (version >= 1)
            QCOMPARE(o.db->connection().scalar("SELECT attempts FROM targets WHERE name = 'e'"),
                     qint64(7));
        QString error;
        QVERIFY(o.db->commitAnswer(testing::sampleAnswer(m_targets[0], kStart, false, 300), o.table,
                                   nullptr, &error));
    }

    void newerDatabaseIsLeftAlone() {
        const QString path = freshPath();
        {
            Opened o = openAt(path);
            o.db->connection().exec(
                QByteArray("PRAGMA user_version = " + QByteArray::number(kSchemaVersion + 1))
                    .constData());
            o.db->connection().exec("PRAGMA journal_mode = DELETE");
        }
        const QByteArray before = testing::readAll(path);
        ProgressDatabase db;
        const OpenOutcome outcome = db.open(path);
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.fault, DatabaseFault::Newer);
        QVERIFY(outcome.message.contains(QLatin1String("newer version")));
        QVERIFY(outcome.message.contains(QDir::toNativeSeparators(path)));
        QVERIFY(outcome.keptAs.isEmpty());
        QCOMPARE(testing::readAll(path), before);
    }

    void badFilesAreMovedAsideWithTheDate_data() {
        QTest::addColumn<QByteArray>("kind");
        QTest::newRow("text") << QByteArray("text");
        QTest::newRow("zeros") << QByteArray("zeros");
        QTest::newRow("cut short") << QByteArray("cut");
        QTest::newRow("damaged page") << QByteArray("page");
        QTest::newRow("folder") << QByteArray("folder");
    }
    void badFilesAreMovedAsideWithTheDate() {
        QFETCH(QByteArray, kind);
        const QString path = freshPath();
        QByteArray bytes;
        if (kind == "text") {
            bytes = "this is not a database at all, only some words\n";
        } else if (kind == "zeros") {
            bytes = QByteArray(8192, '\0');
        } else if (kind == "folder") {
            QVERIFY(QDir().mkdir(path));
        } else {
            {
                Opened o = openAt(path);
                QString error;
                for (int i = 0; i < 300; ++i)
                    o.db->commitAnswer(
                        testing::sampleAnswer(m_targets[i % 5], kStart + i, false, 300), o.table,
                        nullptr, &error);
                o.db->connection().exec(
                    "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode = DELETE");
            }
            bytes = testing::readAll(path);
            if (kind == "cut")
                bytes = bytes.left(bytes.size() / 2);
            else // the header of a page in the middle: no page type that exists
                for (int i = 0; i < 16; ++i)
                    bytes[(bytes.size() / 4096 / 2) * 4096 + i] = char(0xA5);
        }
        if (!bytes.isEmpty())
            testing::writeAll(path, bytes);
        ProgressDatabase db;
        const OpenOutcome outcome = db.open(path);
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        QCOMPARE(outcome.fault, DatabaseFault::NotADatabase);
        QVERIFY(!outcome.keptAs.isEmpty());
        const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd"));
        QVERIFY2(outcome.keptAs.startsWith(path + QStringLiteral(".bad-") + stamp),
                 qPrintable(outcome.keptAs));
        QVERIFY(outcome.message.contains(QDir::toNativeSeparators(outcome.keptAs)));
        if (!bytes.isEmpty())
            QCOMPARE(testing::readAll(outcome.keptAs), bytes);
        else
            QVERIFY(QFileInfo(outcome.keptAs).isDir());
        // A fresh one took its place.
        QString error;
        const auto table = db.useTable(QStringLiteral("sha256:t"), QString(), &error);
        QVERIFY(table);
        QVERIFY(db.commitAnswer(testing::sampleAnswer(m_targets[0], kStart, false, 300), *table,
                                nullptr, &error));
    }

    void readOnlyOpenWritesNothing() {
        const QString path = freshPath();
        {
            Opened o = openAt(path);
            QString error;
            QVERIFY(o.db->commitAnswer(testing::sampleAnswer(m_targets[0], kStart, false, 300),
                                       o.table, nullptr, &error));
        }
        ProgressDatabase db;
        QVERIFY(db.open(path, ProgressDatabase::Access::ReadOnly).ok);
        QString error;
        QVERIFY(!db.useTable(QStringLiteral("sha256:other"), QString(), &error));
        QCOMPARE(db.lastFault(), DatabaseFault::ReadOnly);
        QVERIFY(error.contains(QDir::toNativeSeparators(path)));
        // Nothing there is no database, and stays none.
        ProgressDatabase none;
        const QString missing = freshPath();
        QVERIFY(!none.open(missing, ProgressDatabase::Access::ReadOnly).ok);
        QVERIFY(nothingAt(missing));
    }

    void timeFiguresAgreeWithTheRecords() {
        const QString path = freshPath();
        Opened o = openAt(path);
        QString error;
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> ms(50, 900);
        for (int i = 0; i < 301; ++i) {
            const bool timed = i % 9 != 0;
            o.db->commitAnswer(
                testing::sampleAnswer(m_targets[i % 3], kStart + i, false,
                                      timed ? std::optional<qint64>(ms(rng)) : std::nullopt),
                o.table, nullptr, &error);
        }
        Progress p;
        QVERIFY(o.db->load(m_targets, o.table, true, &p, nullptr, &error));
        const auto figures = o.db->timeFigures(m_targets, &error);
        QVERIFY(figures);
        for (int t = 0; t < 3; ++t) {
            const TargetRecord* r = p.find(m_targets[t]);
            const TimeFigures f = figures->value(m_targets[t].key());
            QCOMPARE(f.timed, int(r->timesMs.size()));
            QCOMPARE(f.medianMs, r->medianMs());
            QCOMPARE(f.recentMs, r->recentMs());
        }
        QVERIFY(!figures->contains(m_targets[5].key()));
    }

    void measuredTimesPerChordAndPair() {
        const QString path = freshPath();
        Opened o = openAt(path);
        QString error;
        const QList<std::pair<int, int>> times = {{0, 300}, {1, 200}, {0, 500}, {1, 260}, {0, 400}};
        int previous = -1;
        for (int i = 0; i < times.size(); ++i) {
            Answer a = testing::sampleAnswer(m_targets[times[i].first], kStart + i, false,
                                             times[i].second);
            if (previous >= 0)
                a.after = targetKeyOf(m_targets[previous]);
            previous = times[i].first;
            QVERIFY(o.db->commitAnswer(a, o.table, nullptr, &error));
        }
        const auto measured = o.db->measuredTimes(m_targets, &error);
        QVERIFY2(measured, qPrintable(error));
        QCOMPARE(measured->chords.size(), 2);
        for (const ChordTime& c : measured->chords) {
            if (c.chord == m_targets[0].chord && c.row == m_targets[0].row) {
                QCOMPARE(c.count, 3);
                QCOMPARE(c.medianMs, 400.0);
            } else {
                QCOMPARE(c.chord, m_targets[1].chord);
                QCOMPARE(c.count, 2);
                QCOMPARE(c.medianMs, 230.0);
            }
        }
        QCOMPARE(measured->pairs.size(), 2);
        for (const ChordPairTime& pt : measured->pairs) {
            if (pt.fromChord == m_targets[0].chord && pt.fromRow == m_targets[0].row) {
                QCOMPARE(pt.toChord, m_targets[1].chord);
                QCOMPARE(pt.toRow, m_targets[1].row);
                QCOMPARE(pt.count, 2);
                QCOMPARE(pt.medianMs, 230.0);
            } else {
                QCOMPARE(pt.count, 2);
                QCOMPARE(pt.medianMs, 450.0);
            }
        }
        // Another table's targets see none of it.
        ChordTable other = testing::practiceTable();
        other.chords.set(0, keyChord(12));
        other.chords.set(2, keyChord(13));
        const auto none = o.db->measuredTimes(practiceTargets(other).mid(0, 1), &error);
        QVERIFY(none && none->chords.isEmpty());
    }

    void reviewLogAppendsAndReads() {
        const QString path = freshPath();
        Opened o = openAt(path);
        QString error;
        ReviewEntry r;
        r.target = targetKeyOf(m_targets[2]);
        r.atMs = kStart;
        r.rating = 2;
        r.first = true;
        r.durationMs = 410;
        QVERIFY(o.db->appendReview(r, &error));
        ReviewEntry later = r;
        later.atMs = kStart + 86400000;
        later.rating = 4;
        later.first = false;
        later.durationMs = std::nullopt;
        QVERIFY(o.db->appendReview(later, &error));
        QVERIFY(o.db->appendReview(
            ReviewEntry{targetKeyOf(m_targets[3]), kStart, 1, true, {}, {}, {}}, &error));
        const auto log = o.db->reviews({targetKeyOf(m_targets[2])}, &error);
        QVERIFY(log);
        QCOMPARE(log->size(), 2);
        QCOMPARE(log->at(0).rating, 2);
        QVERIFY(log->at(0).first);
        QCOMPARE(log->at(0).durationMs, std::optional<qint64>(410));
        QCOMPARE(log->at(1).rating, 4);
        QCOMPARE(log->at(1).durationMs, std::nullopt);
        QVERIFY(!log->at(0).uid.isEmpty());
        QCOMPARE(o.db->reviews({}, &error)->size(), 3);
    }

    void tableKeyIsTheContent() {
        const ChordTable table = testing::practiceTable();
        QCOMPARE(tableContentKey(table), tableContentKey(testing::practiceTable()));
        ChordTable renamed = table;
        renamed.setName(0, 1, QStringLiteral("o"));
        QVERIFY(tableContentKey(renamed) != tableContentKey(table));
        ChordTable rechorded = table;
        rechorded.chords.set(2, keyChord(14));
        QVERIFY(tableContentKey(rechorded) != tableContentKey(table));
        // Only what is shown on the pad (rows 3 and 2) changed: still another table.
        ChordTable shown = table;
        shown.setName(0, 3, QStringLiteral("E"));
        QVERIFY(tableContentKey(shown) != tableContentKey(table));
    }
};

CHORDMAP_CORE_TEST_MAIN(TestProgressDb)
#include "tst_progressdb.moc"
