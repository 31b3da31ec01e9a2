// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The review log exported as the FSRS optimizer's revlog.csv by
// chordmap-practice --export-reviews, as a whole process: replayed through
// the project's own FSRS functions it gives back every target's stored
// stability, difficulty and due date; an empty log is the header alone.
#include "practice/core/drill.h"
#include "practice/core/reviewexport.h"
#include "practicefixture.h"
#include "progress/progressdb.h"
#include "progress/tablekey.h"
#include "support/coremain.h"
#include "support/programrun.h"
#include "table/files.h"

#include <QTemporaryDir>

using namespace chordmap;

namespace {

const QByteArray kHeader = "card_id,review_time,review_rating,review_state,review_duration\n";

testing::ProgramRun runPractice(const QStringList& arguments) {
    return testing::runProgram(QStringLiteral(CHORDMAP_PRACTICE_EXE), arguments);
}

// The database the program, run with this process's environment, uses.
QString childDatabase() {
    return qEnvironmentVariable("XDG_DATA_HOME") +
           QStringLiteral("/chordmap-practice/progress.sqlite");
}

struct Row {
    qint64 card = 0;
    qint64 atMs = 0;
    int rating = 0;
    int state = 0;
    qint64 durationMs = 0;
};

QList<Row> parseCsv(const QByteArray& csv) {
    QList<Row> rows;
    const QList<QByteArray> lines = csv.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const QList<QByteArray> f = lines[i].split(',');
        if (f.size() != 5)
            qFatal("bad row: %s", lines[i].constData());
        rows.append(
            {f[0].toLongLong(), f[1].toLongLong(), f[2].toInt(), f[3].toInt(), f[4].toLongLong()});
    }
    return rows;
}

} // namespace

class TestPracticeReviewLog : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_table;
    QList<Target> m_targets = practiceTargets(testing::practiceTable());

private slots:
    void initTestCase() {
        m_table = m_dir.filePath(QStringLiteral("reviewed.cbt"));
        QString error;
        QVERIFY2(saveTableFile(m_table, testing::practiceTable(), &error), qPrintable(error));
        QVERIFY(QDir().mkpath(QFileInfo(childDatabase()).path()));
    }

    void emptyLogIsTheHeaderAlone() {
        const QString out = m_dir.filePath(QStringLiteral("empty.csv"));
        const auto run = runPractice({"--export-reviews", out, m_table});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains("nothing has been reviewed"), run.err.constData());
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kHeader);
    }

    void replayedLogGivesBackTheStoredCards() {
        ProgressDatabase db;
        QVERIFY(db.open(childDatabase()).ok);
        QString error;
        const auto tableId =
            db.useTable(tableContentKey(testing::practiceTable()), m_table, &error);
        QVERIFY2(tableId, qPrintable(error));

        // Practice through the drill, as the window does: a Learn session,
        // then reviews over several days, answered quickly, slowly, after a
        // miss, with the hint, and twice on one day.
        auto now = std::make_shared<QDateTime>(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC);
        Progress progress;
        const auto drillOf = [&](PracticeMode mode) {
            PracticeDrill::Settings s;
            s.mode = mode;
            // A fixed cycle, so that the draws spread over the targets.
            auto next = std::make_shared<int>(0);
            s.random = [next] { return double((*next)++ % 7) / 7.0; };
            s.clock = [now] { return *now; };
            return std::make_unique<PracticeDrill>(m_targets, &progress, s);
        };
        qint64 at = 1000;
        const auto answer = [&](PracticeDrill& drill, int step, bool miss, bool hint) {
            drill.promptShown(at);
            if (hint)
                drill.hintShown();
            const Target t = *drill.currentTarget();
            if (miss)
                drill.keystroke(Qt::Key_R, QStringLiteral("r"), at += step / 2);
            const KeystrokeResult r =
                drill.keystroke(t.isSpecial() ? t.qtKey : Qt::Key_A, t.text, at += step);
            QCOMPARE(r.kind, KeystrokeResult::Right);
            QString why;
            QVERIFY2(db.commitAnswer(r.answer, *tableId, nullptr, &why), qPrintable(why));
            *now = now->addSecs(7);
        };
        {
            auto learn = drillOf(PracticeMode::Learn);
            for (int i = 0; i < 16; ++i)
                answer(*learn, 400, i == 3, false);
            learn->endSession();
        }
        const QList<int> days = {0, 0, 2, 9, 30};
        int k = 0;
        for (const int day : days) {
            *now = QDateTime(QDate(2026, 5, 4).addDays(day), QTime(20, 0), Qt::UTC);
            auto review = drillOf(PracticeMode::Review);
            while (review->currentTarget()) {
                // Quick, slow, missed, hinted, a pause: each rating in turn.
                const int kind = k++ % 5;
                answer(*review,
                       kind == 0   ? 120
                       : kind == 1 ? 1600
                       : kind == 4 ? 12000
                                   : 300,
                       kind == 2, kind == 3);
            }
            review->endSession();
        }

        const QString out = m_dir.filePath(QStringLiteral("revlog.csv"));
        const auto run = runPractice({"--export-reviews", out, m_table});
        QCOMPARE(run.exitCode, 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray csv = file.readAll();
        QVERIFY(csv.startsWith(kHeader));
        const QList<Row> rows = parseCsv(csv);
        QVERIFY2(rows.size() >= 8, csv.constData());
        QSet<int> ratings;
        for (const Row& r : rows)
            ratings.insert(r.rating);
        QCOMPARE(ratings, (QSet<int>{1, 2, 3, 4}));

        // Replay, card by card in time order.
        QHash<qint64, std::optional<fsrs::Card>> replayed;
        QHash<qint64, int> seen;
        for (const Row& r : rows) {
            QCOMPARE(r.state, seen.value(r.card) == 0 ? kReviewStateNew : kReviewStateReview);
            ++seen[r.card];
            replayed[r.card] = fsrs::review(replayed.value(r.card), fsrs::Rating(r.rating),
                                            QDateTime::fromMSecsSinceEpoch(r.atMs, Qt::UTC));
        }
        Progress stored;
        QString notes;
        QVERIFY(db.load(m_targets, *tableId, false, &stored, &notes, &error));
        int compared = 0;
        for (const Target& t : m_targets) {
            const TargetRecord* r = stored.find(t);
            const qint64 card = reviewCardId(targetKeyOf(t));
            QCOMPARE(bool(r && r->card), replayed.contains(card));
            if (!r || !r->card)
                continue;
            const fsrs::Card& mine = *replayed.value(card);
            QCOMPARE(mine.stability, r->card->stability);
            QCOMPARE(mine.difficulty, r->card->difficulty);
            QCOMPARE(mine.due, r->card->due);
            ++compared;
        }
        QVERIFY(compared >= 2);
    }

    void cardIdsAreStableAndDistinct() {
        QSet<qint64> ids;
        for (const Target& t : m_targets) {
            const qint64 id = reviewCardId(targetKeyOf(t));
            QCOMPARE(reviewCardId(targetKeyOf(t)), id);
            QVERIFY(id >= 0 && id < (qint64(1) << 48));
            ids.insert(id);
        }
        QCOMPARE(ids.size(), m_targets.size());
    }
};

CHORDMAP_CORE_TEST_MAIN(TestPracticeReviewLog)
#include "tst_practicereviewlog.moc"
