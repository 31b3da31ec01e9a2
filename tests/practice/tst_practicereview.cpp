// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reviews rated as FSRS means them: the rating rules one by one, and the
// drill that feeds them (the hint, the first prompt timed from its painting,
// a pause, the Hard threshold of a row-0 target).
#include "practice/core/drill.h"
#include "practice/core/reviewrating.h"
#include "practicefixture.h"
#include "support/coremain.h"

using namespace chordmap;
using fsrs::Rating;

Q_DECLARE_METATYPE(std::optional<double>)

namespace {

std::shared_ptr<QDateTime> fixedNow() {
    return std::make_shared<QDateTime>(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC);
}

PracticeDrill::Settings settingsAt(PracticeMode mode, const std::shared_ptr<QDateTime>& now) {
    PracticeDrill::Settings s;
    s.mode = mode;
    s.random = [] { return 0.5; };
    s.clock = [now] { return *now; };
    return s;
}

KeystrokeResult typeRight(PracticeDrill& drill, qint64 at) {
    const Target* t = drill.currentTarget();
    return drill.keystroke(t->isSpecial() ? t->qtKey : Qt::Key_A, t->text, at);
}

// A progress in which every target of the practice table has been tried
// once in Learn mode, so that each is due for its first review.
Progress triedOnce(const QList<Target>& targets) {
    Progress progress;
    for (const Target& t : targets)
        progress.recordAttempt(t, 300, false, {});
    return progress;
}

} // namespace

class TestPracticeReview : public QObject {
    Q_OBJECT
private slots:
    void ratingRules_data() {
        QTest::addColumn<bool>("missed");
        QTest::addColumn<bool>("hint");
        QTest::addColumn<std::optional<double>>("timeMs");
        QTest::addColumn<double>("targetMs");
        QTest::addColumn<int>("expected");
        const std::optional<double> none;
        QTest::newRow("miss") << true << false << std::optional<double>(300) << 1000.0 << 1;
        QTest::newRow("hint seen, quick")
            << false << true << std::optional<double>(300) << 1000.0 << 1;
        QTest::newRow("hint seen, slow")
            << false << true << std::optional<double>(2500) << 1000.0 << 1;
        QTest::newRow("quick: Easy") << false << false << std::optional<double>(499) << 1000.0 << 4;
        QTest::newRow("on time: Good")
            << false << false << std::optional<double>(1000) << 1000.0 << 3;
        QTest::newRow("twice the time: Good")
            << false << false << std::optional<double>(2000) << 1000.0 << 3;
        QTest::newRow("slow: Hard") << false << false << std::optional<double>(2001) << 1000.0 << 2;
        // A row-0 target has two chords' time: 2.5 s is Good for it.
        QTest::newRow("row 0, 2.5 s: Good")
            << false << false << std::optional<double>(2500) << 2000.0 << 3;
        QTest::newRow("pause of 12 s: Hard")
            << false << false << std::optional<double>(12000) << 8000.0 << 2;
        QTest::newRow("10 s is no pause yet")
            << false << false << std::optional<double>(10000) << 8000.0 << 3;
        QTest::newRow("no time: Hard") << false << false << none << 1000.0 << 2;
        QTest::newRow("no time, missed: Again") << true << false << none << 1000.0 << 1;
    }
    void ratingRules() {
        QFETCH(bool, missed);
        QFETCH(bool, hint);
        QFETCH(std::optional<double>, timeMs);
        QFETCH(double, targetMs);
        QFETCH(int, expected);
        ReviewAnswer a;
        a.missed = missed;
        a.hintShown = hint;
        a.timeMs = timeMs;
        a.targetMs = targetMs;
        QCOMPARE(int(reviewRating(a)), expected);
    }

    void hintShownIsAgain() {
        const QList<Target> targets = practiceTargets(testing::practiceTable());
        Progress progress = triedOnce(targets);
        const auto now = fixedNow();
        PracticeDrill review(targets, &progress, settingsAt(PracticeMode::Review, now));
        review.promptShown(1000);
        const Target t = *review.currentTarget();
        review.hintShown();
        typeRight(review, 1300); // quick, but read off the hint
        QCOMPARE(*progress.find(t)->card, fsrs::review(std::nullopt, Rating::Again, *now));
        // The next prompt starts without the hint.
        QVERIFY(!review.currentHinted());
    }

    void firstPromptTimedFromItsPainting() {
        const QList<Target> targets = practiceTargets(testing::practiceTable());
        Progress progress = triedOnce(targets);
        const auto now = fixedNow();
        PracticeDrill review(targets, &progress, settingsAt(PracticeMode::Review, now));
        QVERIFY(review.waitsForPromptTime());
        review.promptShown(5000);
        QVERIFY(!review.waitsForPromptTime());
        const Target first = *review.currentTarget();
        // Every target is unlocked, so the target speed is the goal, 175 cpm:
        // 150 ms after painting is under half a chord's time, Easy.
        QCOMPARE(review.targetCpm(), double(kDefaultTargetCpm));
        typeRight(review, 5150);
        QCOMPARE(*progress.find(first)->card, fsrs::review(std::nullopt, Rating::Easy, *now));
        // The second is timed from the first answer: 12 s later is a pause.
        const Target second = *review.currentTarget();
        typeRight(review, 5150 + 12000);
        QCOMPARE(*progress.find(second)->card, fsrs::review(std::nullopt, Rating::Hard, *now));
    }

    void firstPromptTimedFromItsPaintingInLearn() {
        const QList<Target> targets = practiceTargets(testing::practiceTable());
        Progress progress;
        const auto now = fixedNow();
        PracticeDrill learn(targets, &progress, settingsAt(PracticeMode::Learn, now));
        learn.promptShown(2000);
        const Target first = *learn.currentTarget();
        typeRight(learn, 2700);
        QCOMPARE(progress.find(first)->timesMs, QList<int>{700});
    }
};

CHORDMAP_CORE_TEST_MAIN(TestPracticeReview)
#include "tst_practicereview.moc"
