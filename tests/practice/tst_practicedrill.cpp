// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drills fed with key presses as the window passes them: scoring, misses,
// unlocking, reviews across days and words.
#include "practice/core/drill.h"
#include "practicefixture.h"
#include "support/coremain.h"

using namespace chordmap;

namespace {

// Random numbers from a fixed cycle, so that draws repeat exactly.
RandomSource cycle(QList<double> values) {
    auto at = std::make_shared<qsizetype>(0);
    return [values, at] { return values[(*at)++ % values.size()]; };
}

// A clock the test moves.
struct FakeClock {
    std::shared_ptr<QDateTime> now =
        std::make_shared<QDateTime>(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC);
    std::function<QDateTime()> function() const {
        return [now = now] { return *now; };
    }
};

PracticeDrill::Settings settings(PracticeMode mode, const FakeClock& clock) {
    PracticeDrill::Settings s;
    s.mode = mode;
    s.random = cycle({0.1, 0.7, 0.35, 0.9, 0.55, 0.2, 0.8});
    s.clock = clock.function();
    return s;
}

// The key event that types `target`.
KeystrokeResult typeRight(PracticeDrill& drill, qint64 at) {
    const Target* t = drill.currentTarget();
    return drill.keystroke(t->isSpecial() ? t->qtKey : Qt::Key_A, t->text, at,
                           t->row == 0 ? Qt::ShiftModifier : Qt::NoModifier);
}

// A wrong key event for `target`: a visible character it does not type.
KeystrokeResult typeWrong(PracticeDrill& drill, const QString& text, qint64 at) {
    return drill.keystroke(Qt::Key_R, text, at);
}

} // namespace

class TestPracticeDrill : public QObject {
    Q_OBJECT
private:
    QList<Target> m_targets = practiceTargets(testing::practiceTable());

private slots:
    void startsWithSixUnlocked() {
        Progress progress;
        FakeClock clock;
        PracticeDrill drill(m_targets, &progress, settings(PracticeMode::Learn, clock));
        QCOMPARE(drill.unlockedCount(), 6);
        for (int i = 0; i < 30; ++i) {
            QVERIFY(drill.isUnlocked(drill.currentIndex()));
            QCOMPARE(typeRight(drill, 1000 + 100 * i).kind, KeystrokeResult::Right);
        }
    }

    void timesComeFromTheTimestamps() {
        Progress progress;
        FakeClock clock;
        PracticeDrill drill(m_targets, &progress, settings(PracticeMode::Learn, clock));
        const Target first = *drill.currentTarget();
        typeRight(drill, 5000);
        // The first prompt has nothing to be timed from.
        QCOMPARE(progress.find(first)->timesMs, QList<int>{});
        QCOMPARE(progress.find(first)->attempts, 1);
        const Target second = *drill.currentTarget();
        typeRight(drill, 5250);
        QCOMPARE(progress.find(second)->timesMs.last(), 250);
        // A long pause gives no time, but the attempt counts.
        const Target third = *drill.currentTarget();
        const int before = progress.find(third) ? progress.find(third)->attempts : 0;
        const qsizetype timed = progress.find(third) ? progress.find(third)->timesMs.size() : 0;
        typeRight(drill, 5250 + PracticeDrill::kPauseMs + 1);
        QCOMPARE(progress.find(third)->attempts, before + 1);
        QCOMPARE(progress.find(third)->timesMs.size(), timed);
    }

    void missKeepsTheTargetAndCountsOnce() {
        Progress progress;
        FakeClock clock;
        PracticeDrill drill(m_targets, &progress, settings(PracticeMode::Learn, clock));
        typeRight(drill, 1000);
        const Target target = *drill.currentTarget();
        const KeystrokeResult wrong = typeWrong(drill, QStringLiteral("r"), 1200);
        QCOMPARE(wrong.kind, KeystrokeResult::Wrong);
        QCOMPARE(wrong.typed, QStringLiteral("r"));
        QVERIFY(drill.currentMissed());
        QCOMPARE(*drill.currentTarget(), target);
        // The live figure counts the prompt as missed at once; the session
        // holds only answered prompts.
        QCOMPARE(drill.accuracy(), 0.5);
        QCOMPARE(drill.session().attempts, 1);
        QCOMPARE(drill.session().misses, 0);
        typeWrong(drill, QStringLiteral("r"), 1300);
        QCOMPARE(drill.accuracy(), 0.5);
        QCOMPARE(drill.keystroke(Qt::Key_F9, QString(), 1350).typed, QStringLiteral("F9"));
        // A modifier press is no keystroke of its own.
        QCOMPARE(drill.keystroke(Qt::Key_Shift, QString(), 1360).kind, KeystrokeResult::Ignored);
        QCOMPARE(*drill.currentTarget(), target);
        const KeystrokeResult right = typeRight(drill, 1400);
        QCOMPARE(right.kind, KeystrokeResult::Right);
        QVERIFY(right.missed);
        const TargetRecord* r = progress.find(target);
        QCOMPARE(r->attempts, 1);
        QCOMPARE(r->misses, 1);
        const QMap<QString, int> typed{{QStringLiteral("r"), 2}, {QStringLiteral("F9"), 1}};
        QCOMPARE(r->typedInstead, typed);
        // A miss counts on accuracy alone: the average time has nothing of it.
        QVERIFY(!r->smoothedMs);
        QCOMPARE(drill.session().attempts, 2);
        QCOMPARE(drill.session().misses, 1);
        QCOMPARE(drill.accuracy(), 0.5);
    }

    void neverTheSameTargetThreeTimes() {
        Progress progress;
        FakeClock clock;
        PracticeDrill drill(m_targets, &progress, settings(PracticeMode::Learn, clock));
        int last = -1;
        int run = 0;
        for (int i = 0; i < 300; ++i) {
            const int now = drill.currentIndex();
            run = now == last ? run + 1 : 1;
            last = now;
            QVERIFY2(run <= 2, "a target came up three times in a row");
            // Slow answers keep confidence low and the draw busy.
            typeRight(drill, 1000 + 900 * i);
        }
    }

    void unlocksOneWhenAllAreKnown() {
        Progress progress;
        FakeClock clock;
        PracticeDrill drill(m_targets, &progress, settings(PracticeMode::Learn, clock));
        const QList<int> firstSix = drill.unlockOrder().mid(0, 6);
        int unlocks = 0;
        qint64 at = 1000;
        for (int i = 0; i < 400 && drill.unlockedCount() < 7; ++i) {
            // 100 ms a prompt: well under the target time of 343 ms.
            if (typeRight(drill, at += 100).unlocked)
                ++unlocks;
        }
        QCOMPARE(drill.unlockedCount(), 7);
        QCOMPARE(unlocks, 1);
        for (const int index : firstSix)
            QVERIFY(isKnown(*progress.find(m_targets[index]), drill.targetMs()));

        // A new drill on the same progress starts where this one stopped.
        PracticeDrill again(m_targets, &progress, settings(PracticeMode::Learn, clock));
        QCOMPARE(again.unlockedCount(), 7);
    }

    void slowAnswersUnlockNothing() {
        Progress progress;
        FakeClock clock;
        PracticeDrill drill(m_targets, &progress, settings(PracticeMode::Learn, clock));
        qint64 at = 1000;
        for (int i = 0; i < 200; ++i)
            typeRight(drill, at += 1500); // 1.5 s: slower than the first target time, 1 s
        QCOMPARE(drill.unlockedCount(), 6);
    }

    void transitionsBetweenConsecutiveTargets() {
        Progress progress;
        FakeClock clock;
        PracticeDrill drill(m_targets, &progress, settings(PracticeMode::Learn, clock));
        const Target a = *drill.currentTarget();
        typeRight(drill, 1000);
        const Target b = *drill.currentTarget();
        typeRight(drill, 1180);
        QCOMPARE(progress.pairs().size(), 1);
        QCOMPARE(progress.pairs().first().fromKey, a.key());
        QCOMPARE(progress.pairs().first().toKey, b.key());
        QCOMPARE(progress.pairs().first().timesMs, QList<int>{180});
    }

    void sessionEnds() {
        Progress progress;
        FakeClock clock;
        PracticeDrill drill(m_targets, &progress, settings(PracticeMode::Learn, clock));
        drill.endSession(); // nothing typed: no session
        QCOMPARE(progress.sessions().size(), 0);
        // 11 characters over 10 seconds: 10 after the first, 60 a minute.
        for (int i = 0; i <= 10; ++i)
            typeRight(drill, 1000 + 1000 * i);
        *clock.now = clock.now->addSecs(10);
        drill.endSession();
        QCOMPARE(progress.sessions().size(), 1);
        const SessionRecord& s = progress.sessions().first();
        QCOMPARE(s.attempts, 11);
        QCOMPARE(s.misses, 0);
        QCOMPARE(s.cpm(), 60.0);
        QCOMPARE(s.start, QDateTime(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC));
    }

    void reviewPromptsOnlyDueTargets() {
        Progress progress;
        FakeClock clock;
        {
            // Learn three targets first.
            PracticeDrill learn(m_targets, &progress, settings(PracticeMode::Learn, clock));
            for (int i = 0; i < 3; ++i)
                typeRight(learn, 1000 + 300 * i);
        }
        int practised = 0;
        for (const TargetRecord& r : progress.records())
            practised += r.attempts > 0 ? 1 : 0;
        PracticeDrill review(m_targets, &progress, settings(PracticeMode::Review, clock));
        int reviewed = 0;
        qint64 at = 50000;
        while (review.currentTarget() && reviewed < 50) {
            typeRight(review, at += 300);
            ++reviewed;
        }
        // Each practised target once; then nothing is due until tomorrow at
        // the earliest.
        QCOMPARE(reviewed, practised);
        QVERIFY(!review.currentTarget());
        QCOMPARE(review.keystroke(Qt::Key_E, QStringLiteral("e"), at + 10).kind,
                 KeystrokeResult::Ignored);
        const std::optional<QDateTime> next = review.nextDue();
        QVERIFY(next);
        QVERIFY(*next >= clock.now->addDays(1));
        for (const TargetRecord& r : progress.records()) {
            if (r.attempts > 0)
                QVERIFY(r.card);
        }
        // After the due date, a new drill prompts again.
        *clock.now = *next;
        PracticeDrill later(m_targets, &progress, settings(PracticeMode::Review, clock));
        QVERIFY(later.currentTarget());
    }

    void reviewRatesTheAnswer() {
        Progress progress;
        FakeClock clock;
        {
            PracticeDrill learn(m_targets, &progress, settings(PracticeMode::Learn, clock));
            typeRight(learn, 1000);
        }
        PracticeDrill review(m_targets, &progress, settings(PracticeMode::Review, clock));
        const Target t = *review.currentTarget();
        typeWrong(review, QStringLiteral("r"), 2000);
        typeRight(review, 2100);
        // A miss is Again: the first review's card is that of Again.
        const fsrs::Card expected = fsrs::review(std::nullopt, fsrs::Rating::Again, *clock.now);
        QCOMPARE(*progress.find(t)->card, expected);
    }

    void wordsMode() {
        Progress progress;
        FakeClock clock;
        PracticeDrill::Settings s = settings(PracticeMode::Words, clock);
        // "tea" is typable: the A slot types a. "fox" is not.
        s.words = {QStringLiteral("fox"), QStringLiteral("tea")};
        PracticeDrill drill(m_targets, &progress, s);
        QCOMPARE(drill.currentWord(), QStringLiteral("tea"));
        QCOMPARE(drill.positionInWord(), 0);
        QCOMPARE(drill.currentTarget()->text, QStringLiteral("t"));
        QVERIFY(!typeRight(drill, 1000).wordDone);
        QCOMPARE(drill.positionInWord(), 1);
        QCOMPARE(typeWrong(drill, QStringLiteral("r"), 1100).kind, KeystrokeResult::Wrong);
        typeRight(drill, 1200);
        QVERIFY(typeRight(drill, 1400).wordDone);
        QCOMPARE(drill.currentWord(), QStringLiteral("tea"));
        QCOMPARE(drill.positionInWord(), 0);
        // Transitions inside the word only: e -> a (t -> e was missed).
        QCOMPARE(progress.pairs().size(), 1);
        QCOMPARE(progress.pairs().first().timesMs, QList<int>{200});
        typeRight(drill, 1600);
        QCOMPARE(progress.pairs().size(), 1);
    }

    void typableWordsNeedEveryCharacter() {
        const QStringList words =
            typableWords({QStringLiteral("tee"), QStringLiteral("Tea"), QStringLiteral("te!"),
                          QStringLiteral("tree"), QStringLiteral("tee"), QString()},
                         m_targets);
        QCOMPARE(words, (QStringList{QStringLiteral("tee"), QStringLiteral("Tea"),
                                     QStringLiteral("te!")}));
        QCOMPARE(wordsOfText(QStringLiteral("Don't stop-here, 42 times!\n")),
                 (QStringList{QStringLiteral("Don't"), QStringLiteral("stop-here"),
                              QStringLiteral("42"), QStringLiteral("times")}));
        QVERIFY(commonEnglishWords().contains(QStringLiteral("the")));
    }
};

CHORDMAP_CORE_TEST_MAIN(TestPracticeDrill)
#include "tst_practicedrill.moc"
