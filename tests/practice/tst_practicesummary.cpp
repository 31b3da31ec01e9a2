// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The session summary's figures: prompts, right at the first keystroke,
// the slowest and most missed targets, what unlocked, and what a review
// had due; and the recent tables' list and the examples' folder.
#include "support/coremain.h"
#include "support/testfiles.h"

#include "practice/core/recenttables.h"
#include "practice/core/sessionsummary.h"

#include <QDir>
#include <QTemporaryDir>

using namespace chordmap;

namespace {

Target target(const QString& name, int key) {
    Target t;
    t.name = name;
    t.text = name;
    t.chord = QString(16, QLatin1Char('0'));
    t.chord[key] = QLatin1Char('1');
    t.slot = key;
    return t;
}

} // namespace

class tst_PracticeSummary : public QObject {
    Q_OBJECT

private slots:
    // Times run from one right answer to the next; a missed prompt and a
    // pause give no time, the first answer has none to be timed from.
    void tallyCountsAndTimes() {
        const Target e = target(QStringLiteral("e"), 0);
        const Target t = target(QStringLiteral("t"), 1);
        const Target a = target(QStringLiteral("a"), 2);
        SessionTally tally(10000);
        tally.answered(e, 1000, false);  // first: no time
        tally.answered(t, 1300, false);  // t 300
        tally.answered(e, 1500, false);  // e 200
        tally.wrongKey(a);               // a missed ...
        tally.wrongKey(a);               // ... once, with two wrong keys
        tally.answered(a, 2500, true);   // missed: no time
        tally.answered(t, 2900, false);  // t 400
        tally.answered(e, 20000, false); // after a pause: no time
        tally.wrongKey(t);
        tally.answered(t, 20500, true);
        tally.wrongKey(a);
        tally.answered(a, 21000, true);
        tally.unlocked(QStringLiteral("a"));
        QCOMPARE(tally.prompts(), 8);
        QCOMPARE(tally.rightFirstTime(), 5);
        QCOMPARE(tally.wrongKeys(), 4);
        const QList<SessionTally::Figure> slow = tally.slowest();
        QCOMPARE(slow.size(), 2);
        QCOMPARE(slow[0].name, QStringLiteral("t"));
        QCOMPARE(slow[0].value, 350);
        QCOMPARE(slow[1].name, QStringLiteral("e"));
        QCOMPARE(slow[1].value, 200);
        const QList<SessionTally::Figure> missed = tally.mostMissed();
        QCOMPARE(missed.size(), 2);
        QCOMPARE(missed[0].name, QStringLiteral("a"));
        QCOMPARE(missed[0].value, 2);
        QCOMPARE(missed[1].name, QStringLiteral("t"));
        QCOMPARE(missed[1].value, 1);
        QCOMPARE(sessionSummaryText(tally, 61.4),
                 QStringLiteral("Session: 8 prompts, 5 right at the first keystroke (63 %), 61 "
                                "characters per minute.\n"
                                "Slowest: t (350 ms), e (200 ms).\n"
                                "Most missed: a (2 times), t (once).\n"
                                "Unlocked: a."));
        tally.clear();
        QCOMPARE(tally.prompts(), 0);
        QCOMPARE(sessionSummaryText(tally, 0),
                 QStringLiteral("Session ended before any prompt was answered."));
        tally.wrongKey(target(QStringLiteral("e"), 0));
        tally.wrongKey(target(QStringLiteral("e"), 0));
        QCOMPARE(sessionSummaryText(tally, 0),
                 QStringLiteral("Session ended before any prompt was answered, after 2 wrong "
                                "keys."));
    }

    void summaryOfAReview() {
        SessionTally tally;
        tally.answered(target(QStringLiteral("e"), 0), 1000, false);
        ReviewOutlook outlook;
        outlook.due = 3;
        QCOMPARE(sessionSummaryText(tally, 12, outlook),
                 QStringLiteral("Session: 1 prompt, 1 right at the first keystroke (100 %), 12 "
                                "characters per minute.\n"
                                "No prompt missed.\n"
                                "3 targets were due for review.\n"
                                "No review is planned yet."));
        outlook.nextDue = QDateTime(QDate(2030, 5, 6), QTime(7, 8), Qt::UTC);
        QVERIFY(sessionSummaryText(tally, 12, outlook)
                    .endsWith(QStringLiteral("The next review is due %1.")
                                  .arg(QLocale().toString(outlook.nextDue->toLocalTime(),
                                                          QLocale::ShortFormat))));
    }

    // Due: a card due now, and practice never reviewed; a card due later
    // is the next date; a target never practised is neither.
    void reviewOutlookCountsWhatIsDue() {
        const QDateTime now(QDate(2030, 1, 1), QTime(12, 0), Qt::UTC);
        const QList<Target> targets = {target("e", 0), target("t", 1), target("a", 2),
                                       target("o", 3), target("i", 4)};
        Progress progress;
        progress.record(targets[0]).card = fsrs::Card{};
        progress.record(targets[0]).card->due = now.addSecs(-60);
        progress.record(targets[1]).attempts = 2;
        progress.record(targets[2]).card = fsrs::Card{};
        progress.record(targets[2]).card->due = now.addDays(3);
        progress.record(targets[3]).card = fsrs::Card{};
        progress.record(targets[3]).card->due = now.addDays(1);
        const ReviewOutlook outlook = reviewOutlook(targets, progress, now);
        QCOMPARE(outlook.due, 2);
        QCOMPARE(outlook.nextDue, std::optional<QDateTime>(now.addDays(1)));
    }

    // Newest first, each once, at most kRecentTables, and only tables that
    // are still there.
    void recentTablesKeepTheNewestFirst() {
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("state/recent-tables"));
        QCOMPARE(readRecentTables(list), QStringList());
        QStringList tables;
        for (int i = 0; i < kRecentTables + 2; ++i) {
            tables << dir.filePath(QStringLiteral("t%1.cbt").arg(i));
            testing::writeAll(tables.last(), "x");
        }
        QString error;
        for (const QString& t : tables)
            QVERIFY2(rememberRecentTable(t, &error, list), qPrintable(error));
        QVERIFY2(rememberRecentTable(tables[5], &error, list), qPrintable(error));
        QStringList expected = {tables[5], tables[9], tables[8], tables[7],
                                tables[6], tables[4], tables[3], tables[2]};
        QCOMPARE(readRecentTables(list), expected);
        QFile::remove(tables[8]);
        expected.removeAll(tables[8]);
        QCOMPARE(readRecentTables(list), expected);
    }

    void examplesFolderIsTheFirstWithTables() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("empty"));
        QDir(dir.path()).mkpath(QStringLiteral("tables"));
        testing::writeAll(dir.filePath(QStringLiteral("tables/b.cbt")), "x");
        testing::writeAll(dir.filePath(QStringLiteral("tables/a.cbt")), "x");
        QCOMPARE(firstExamplesFolder(
                     {dir.filePath("missing"), dir.filePath("empty"), dir.filePath("tables")}),
                 dir.filePath("tables"));
        QCOMPARE(firstExamplesFolder({dir.filePath("empty")}), QString());
        QCOMPARE(exampleTables(dir.filePath("tables")),
                 (QStringList{dir.filePath("tables/a.cbt"), dir.filePath("tables/b.cbt")}));
        QVERIFY(!exampleDescription(QStringLiteral("full.cbt")).isEmpty());
        QCOMPARE(exampleDescription(QStringLiteral("mine.cbt")), QString());
    }
};

CHORDMAP_CORE_TEST_MAIN(tst_PracticeSummary)
#include "tst_practicesummary.moc"
