// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of Learn mode as pure functions: the target speed and time,
// confidence, knowing and what it still needs, unlocking and the weighted
// draw.
#include "practice/core/learn.h"
#include "practice/core/unlockreport.h"
#include "practicefixture.h"
#include "progress/progress.h"
#include "support/coremain.h"

using namespace chordmap;

namespace {

QStringList namesInOrder(const QList<Target>& targets, const QList<int>& order) {
    QStringList names;
    for (const int i : order)
        names.append(targets[i].name);
    return names;
}

// A fixed sequence of random numbers, repeated.
RandomSource sequence(QList<double> values) {
    auto at = std::make_shared<qsizetype>(0);
    return [values, at] { return values[(*at)++ % values.size()]; };
}

} // namespace

class TestPracticeLearn : public QObject {
    Q_OBJECT
private slots:
    void targetTime() {
        // 175 characters per minute: 60000 / 175 ms each.
        QCOMPARE(targetTimeMs(175), 60000.0 / 175.0);
        QCOMPARE(targetTimeMs(600), 100.0);
    }

    void smoothing_data() {
        QTest::addColumn<QList<double>>("samples");
        QTest::addColumn<double>("expected");
        QTest::newRow("starts at the first") << QList<double>{500} << 500.0;
        constexpr double a = kSmoothing;
        QTest::newRow("one more") << QList<double>{500, 300} << a * 300 + (1 - a) * 500;
        QTest::newRow("three") << QList<double>{100, 200, 400}
                               << a * 400 + (1 - a) * (a * 200 + (1 - a) * 100);
    }
    void smoothing() {
        QFETCH(QList<double>, samples);
        QFETCH(double, expected);
        std::optional<double> average;
        for (const double s : samples)
            average = smoothedTimeMs(average, s);
        QVERIFY(qFuzzyCompare(*average, expected));
    }

    void targetSpeedRises_data() {
        QTest::addColumn<int>("unlocked");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("goal");
        QTest::addColumn<double>("expected");
        QTest::newRow("start") << 6 << 56 << 175 << 60.0;
        QTest::newRow("fewer than the first") << 3 << 56 << 175 << 60.0;
        // A fifth of the way: a 25th of the climb.
        QTest::newRow("a fifth") << 16 << 56 << 175 << 60.0 + 115.0 / 25.0;
        QTest::newRow("half") << 31 << 56 << 175 << 60.0 + 115.0 / 4.0;
        QTest::newRow("all") << 56 << 56 << 175 << 175.0;
        QTest::newRow("goal below the start") << 20 << 56 << 40 << 40.0;
        QTest::newRow("small table, all unlocked") << 4 << 4 << 120 << 120.0;
        QTest::newRow("six of six") << 6 << 6 << 120 << 120.0;
    }
    void targetSpeedRises() {
        QFETCH(int, unlocked);
        QFETCH(int, total);
        QFETCH(int, goal);
        QFETCH(double, expected);
        QVERIFY2(qAbs(targetSpeedCpm(unlocked, total, goal) - expected) < 1e-9,
                 qPrintable(QString::number(targetSpeedCpm(unlocked, total, goal))));
    }

    void row0TakesTwoChordTimes() {
        const QList<Target> targets = practiceTargets(testing::practiceTable());
        const auto byName = [&](const QString& name) {
            return *std::find_if(targets.begin(), targets.end(),
                                 [&](const Target& t) { return t.name == name; });
        };
        QCOMPARE(targetTimeMs(byName(QStringLiteral("e")), 60), 1000.0);
        QCOMPARE(targetTimeMs(byName(QStringLiteral("E")), 60), 2000.0);
        QCOMPARE(chordsToType(byName(QStringLiteral("Tab"))), 2);
        QCOMPARE(chordsToType(byName(QStringLiteral("Enter"))), 1);
    }

    void missLeavesTheAverageTime() {
        // Confidence comes from speed: a miss counts on accuracy only.
        const QList<Target> targets = practiceTargets(testing::practiceTable());
        Progress progress;
        progress.recordAttempt(targets[0], 500, false, {});
        progress.recordAttempt(targets[0], 50, true, {QStringLiteral("r")});
        progress.recordAttempt(targets[0], std::nullopt, true, {});
        const TargetRecord* r = progress.find(targets[0]);
        QCOMPARE(*r->smoothedMs, 500.0);
        QCOMPARE(r->confidence(1000), 2.0);
        QCOMPARE(recentAccuracy(r->recentRight), 1.0 / 3.0);
    }

    void confidence() {
        QCOMPARE(confidenceOf(200.0, 400), 2.0);
        QCOMPARE(confidenceOf(800.0, 400), 0.5);
        QCOMPARE(confidenceOf(std::nullopt, 400), 0.0);
    }

    void accuracyOverTheLastTen_data() {
        QTest::addColumn<QList<bool>>("recent");
        QTest::addColumn<double>("expected");
        QTest::newRow("none") << QList<bool>{} << 0.0;
        QTest::newRow("fewer than ten") << QList<bool>{true, false, true, true} << 0.75;
        QList<bool> eleven(10, true);
        eleven.prepend(false); // the oldest falls out
        QTest::newRow("eleven, oldest missed") << eleven << 1.0;
    }
    void accuracyOverTheLastTen() {
        QFETCH(QList<bool>, recent);
        QFETCH(double, expected);
        QCOMPARE(recentAccuracy(recent), expected);
    }

    void known_data() {
        QTest::addColumn<int>("attempts");
        QTest::addColumn<double>("smoothedMs");
        QTest::addColumn<int>("rightOfTen");
        QTest::addColumn<bool>("known");
        // Target time 400 ms.
        QTest::newRow("all met") << 5 << 400.0 << 9 << true;
        QTest::newRow("four attempts") << 4 << 300.0 << 10 << false;
        QTest::newRow("too slow") << 20 << 401.0 << 10 << false;
        QTest::newRow("80 percent") << 20 << 200.0 << 8 << true;
        QTest::newRow("70 percent") << 20 << 200.0 << 7 << false;
    }
    void known() {
        QFETCH(int, attempts);
        QFETCH(double, smoothedMs);
        QFETCH(int, rightOfTen);
        QFETCH(bool, known);
        TargetRecord r;
        r.attempts = attempts;
        r.smoothedMs = smoothedMs;
        for (int i = 0; i < 10; ++i)
            r.recentRight.append(i < rightOfTen);
        QCOMPARE(isKnown(r, 400), known);
    }

    void unlockOrderByEnglish() {
        const QList<Target> targets = practiceTargets(testing::practiceTable());
        // e, t and a (which the A slot types) are ranked; the rest follow
        // in slot order, row 1 before row 0.
        const QStringList expected = {"e",   "t",   "A",   "E",  "T",     "Enter",
                                      "Tab", "Del", "Esc", "F3", "Space", "1"};
        QCOMPARE(namesInOrder(targets, unlockOrder(targets, englishLetterFrequencies())), expected);
    }

    void unlockOrderByText() {
        const QList<Target> targets = practiceTargets(testing::practiceTable());
        // Two spaces, two t, one E, in the order of first occurrence.
        const auto counts = textFrequencies(u"t t E\n");
        const QStringList expected = {"t",   "Space", "E",   "e",  "T", "Enter",
                                      "Tab", "Del",   "Esc", "F3", "A", "1"};
        QCOMPARE(namesInOrder(targets, unlockOrder(targets, counts)), expected);
    }

    void unlocking_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("knownFirst"); // how many of the order are known
        QTest::addColumn<int>("expected");
        QTest::newRow("start: six") << 12 << 0 << 0 << 6;
        QTest::newRow("fewer than six") << 4 << 0 << 4 << 4;
        QTest::newRow("five of six known") << 12 << 6 << 5 << 6;
        QTest::newRow("all six known") << 12 << 6 << 6 << 7;
        QTest::newRow("one at a time") << 12 << 6 << 12 << 7;
        QTest::newRow("never fewer") << 12 << 9 << 2 << 9;
        QTest::newRow("all unlocked") << 12 << 12 << 12 << 12;
    }
    void unlocking() {
        QFETCH(int, total);
        QFETCH(int, current);
        QFETCH(int, knownFirst);
        QFETCH(int, expected);
        QList<int> order;
        for (int i = 0; i < total; ++i)
            order.append(total - 1 - i); // any order of indices
        const auto known = [&](int index) { return order.indexOf(index) < knownFirst; };
        QCOMPARE(unlockedCount(order, current, known), expected);
    }

    void rightNeeded_data() {
        QTest::addColumn<QString>("recent"); // oldest first, 1 for right
        QTest::addColumn<int>("expected");
        QTest::newRow("none") << "" << 1;
        QTest::newRow("eight of ten") << "1101111101" << 0;
        QTest::newRow("seven of ten, oldest a miss") << "0101111101" << 1;
        // The misses are the oldest: each right answer pushes one out.
        QTest::newRow("five of ten, misses first") << "0000011111" << 3;
        // The misses are the newest: right answers push out right ones
        // until the misses go.
        QTest::newRow("five of ten, misses last") << "1111100000" << 8;
        QTest::newRow("one of two") << "10" << 3;
        QTest::newRow("all missed") << "0000000000" << 8;
    }
    void rightNeeded() {
        QFETCH(QString, recent);
        QFETCH(int, expected);
        QList<bool> answers;
        for (const QChar c : recent)
            answers.append(c == QLatin1Char('1'));
        QCOMPARE(chordmap::rightNeeded(answers), expected);
    }

    void knownGap_data() {
        QTest::addColumn<int>("attempts");
        QTest::addColumn<double>("smoothedMs");
        QTest::addColumn<QString>("recent");
        QTest::addColumn<int>("attemptsNeeded");
        QTest::addColumn<int>("rightNeeded");
        QTest::addColumn<double>("tooSlow");
        QTest::addColumn<double>("closeness");
        // Target time 400 ms.
        QTest::newRow("known") << 12 << 380.0 << "1111111101" << 0 << 0 << 0.0 << 1.0;
        QTest::newRow("20 percent too slow")
            << 12 << 480.0 << "1111111111" << 0 << 0 << 0.2 << 400.0 / 480.0;
        QTest::newRow("three right needed")
            << 12 << 300.0 << "0000011111" << 0 << 3 << 0.0 << 0.5 / 0.8;
        QTest::newRow("two tries so far") << 2 << 300.0 << "11" << 3 << 0 << 0.0 << 0.4;
    }
    void knownGap() {
        QFETCH(int, attempts);
        QFETCH(double, smoothedMs);
        QFETCH(QString, recent);
        QFETCH(int, attemptsNeeded);
        QFETCH(int, rightNeeded);
        QFETCH(double, tooSlow);
        QFETCH(double, closeness);
        TargetRecord r;
        r.attempts = attempts;
        r.smoothedMs = smoothedMs;
        for (const QChar c : recent)
            r.recentRight.append(c == QLatin1Char('1'));
        const KnownGap gap = chordmap::knownGap(&r, 400);
        QCOMPARE(gap.attemptsNeeded, attemptsNeeded);
        QCOMPARE(gap.rightNeeded, rightNeeded);
        QVERIFY(qAbs(gap.tooSlow - tooSlow) < 1e-9);
        QVERIFY(qAbs(gap.closeness - closeness) < 1e-9);
        QCOMPARE(gap.known(), isKnown(r, 400));
        // Never practised: everything is still to do.
        QCOMPARE(chordmap::knownGap(nullptr, 400).attemptsNeeded, kKnownAttempts);
        QCOMPARE(chordmap::knownGap(nullptr, 400).closeness, 0.0);
    }

    void waitLineSaysWhatIsMissing() {
        const QList<Target> targets = practiceTargets(testing::practiceTable());
        Progress progress;
        const Unlocking unlocking(&targets, &progress, englishLetterFrequencies(), 175);
        const QList<int> first = unlocking.order().mid(0, 6);
        const auto answer = [&](int n, std::optional<int> ms, bool missed) {
            for (int i = 0; i < 10; ++i)
                progress.recordAttempt(targets[first[n]], missed ? std::nullopt : ms, missed, {});
        };
        answer(0, 300, false); // e: known
        answer(1, 300, false); // t: right, then wrong five times
        for (int i = 0; i < 5; ++i)
            progress.recordAttempt(targets[first[1]], std::nullopt, true, {});
        answer(2, 1200, false); // A: 1.2 s against 1 s
        for (int n = 3; n < 6; ++n) {
            progress.recordAttempt(targets[first[n]], 300, false, {});
            progress.recordAttempt(targets[first[n]], 300, false, {});
        }
        QCOMPARE(unlocking.blockers(), first.mid(1));
        QCOMPARE(unlockWaitText(unlocking, targets, 2),
                 QStringLiteral("Next: Shift+Tab, once these are known: t: 8 more right needed "
                                "\u00b7 A: 20 % too slow and 3 more"));
        QCOMPARE(unlockWaitText(unlocking, targets, 3).section(QStringLiteral(" \u00b7 "), 2),
                 QStringLiteral("E: 3 more tries and 2 more"));
        const QList<UnlockCell> cells = unlockCells(unlocking, targets);
        QCOMPARE(cells.size(), 6);
        QCOMPARE(cells[0], (UnlockCell{QStringLiteral("e"), 1.0, true}));
        QCOMPARE(cells[3].closeness, 0.4);
    }

    void furtherFromKnownWeighsMore() {
        KnownGap known;
        known.closeness = 1;
        KnownGap near;
        near.closeness = 0.9;
        KnownGap far;
        far.closeness = 0.3;
        const KnownGap untried; // closeness 0
        QCOMPARE(drawWeight(known), 1.0);
        QVERIFY(drawWeight(near) > drawWeight(known));
        QVERIFY(drawWeight(far) > drawWeight(near));
        QVERIFY(drawWeight(untried) > drawWeight(far));
    }

    void drawFollowsTheWeights() {
        // Evenly spread random numbers: each target comes up in proportion
        // to its weight, the weakest most.
        QList<double> spread;
        for (int i = 0; i < 1000; ++i)
            spread.append((i + 0.5) / 1000.0);
        const auto random = sequence(spread);
        const QList<double> weights = {1, 4, 2};
        QList<int> counts(3, 0);
        for (int i = 0; i < 1000; ++i)
            ++counts[drawNext(
                {0, 1, 2}, [&](int t) { return weights[t]; }, -1, -1, random)];
        QCOMPARE(counts, (QList<int>{143, 571, 286}));
    }

    void neverThreeInARow() {
        // The heaviest target came up twice: it is left out of the third draw.
        const auto weightOf = [](int t) { return t == 0 ? 100.0 : 1.0; };
        QCOMPARE(drawNext({0, 1, 2}, weightOf, 0, 0, sequence({0.0})), 1);
        QCOMPARE(drawNext({0, 1, 2}, weightOf, 0, 0, sequence({0.99})), 2);
        // Once only: it may come again.
        QCOMPARE(drawNext({0, 1, 2}, weightOf, 0, 1, sequence({0.0})), 0);
        // The only candidate comes however often.
        QCOMPARE(drawNext({0}, weightOf, 0, 0, sequence({0.5})), 0);
        QCOMPARE(drawNext({}, weightOf, -1, -1, sequence({0.5})), -1);
    }
};

CHORDMAP_CORE_TEST_MAIN(TestPracticeLearn)
#include "tst_practicelearn.moc"
