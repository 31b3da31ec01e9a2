// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of Learn mode as pure functions: confidence, knowing, unlocking
// and the weighted draw.
#include "practice/core/learn.h"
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
        QTest::newRow("one more") << QList<double>{500, 300} << 0.1 * 300 + 0.9 * 500;
        QTest::newRow("three") << QList<double>{100, 200, 400}
                               << 0.1 * 400 + 0.9 * (0.1 * 200 + 0.9 * 100);
    }
    void smoothing() {
        QFETCH(QList<double>, samples);
        QFETCH(double, expected);
        std::optional<double> average;
        for (const double s : samples)
            average = smoothedTimeMs(average, s);
        QVERIFY(qFuzzyCompare(*average, expected));
    }

    void missCountsThreeTargetTimes() {
        QCOMPARE(promptSampleMs(true, 50, 400), 1200.0);
        QCOMPARE(promptSampleMs(false, 50, 400), 50.0);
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
        QTest::newRow("80 percent") << 20 << 200.0 << 8 << false;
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

    void weakerWeighsMore() {
        QVERIFY(drawWeight(0) > drawWeight(0.5));
        QVERIFY(drawWeight(0.5) > drawWeight(1));
        QVERIFY(drawWeight(1) > drawWeight(2));
        QVERIFY(drawWeight(2) > 0);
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
