// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The FSRS-6 formulas against the values that the reference implementation
// fsrs-rs publishes in the tests of its FSRS-6 model (src/model_v6.rs:
// test_power_forgetting_curve, test_next_difficulty, test_next_stability,
// test_forward), all with the default parameters. Those are single-precision
// results, so they are compared to about 1e-5 relative.
#include "progress/fsrs.h"
#include "support/coremain.h"

#include <cmath>
#include <limits>

using namespace chordmap;
using namespace chordmap::fsrs;

namespace {

bool near(double actual, double expected, double tolerance = 2e-5) {
    return std::abs(actual - expected) <= tolerance * std::max(1.0, std::abs(expected));
}

#define QCOMPARE_NEAR(actual, expected)                                                            \
    QVERIFY2(near((actual), (expected)),                                                           \
             qPrintable(QStringLiteral("%1, expected %2").arg((actual), 0, 'g', 9).arg(expected)))

const QDateTime kStart(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);

} // namespace

class TestFsrs : public QObject {
    Q_OBJECT
private slots:
    void defaultsAreTheFsrs6Set() {
        const Parameters& w = defaultParameters();
        QCOMPARE(w.size(), size_t(21));
        // The first and last of fsrs-rs's FSRS6_DEFAULT_PARAMETERS.
        QCOMPARE(w[0], 0.212);
        QCOMPARE(w[20], 0.1542);
    }

    void forgettingCurve_data() {
        QTest::addColumn<double>("days");
        QTest::addColumn<double>("stability");
        QTest::addColumn<double>("expected");
        QTest::newRow("0 days") << 0.0 << 1.0 << 1.0;
        QTest::newRow("1 day, S 2") << 1.0 << 2.0 << 0.9403443;
        QTest::newRow("2 days, S 3") << 2.0 << 3.0 << 0.9253786;
        QTest::newRow("3 days, S 4") << 3.0 << 4.0 << 0.9185229;
        QTest::newRow("S days: 0.9") << 4.0 << 4.0 << 0.9;
        QTest::newRow("5 days, S 2") << 5.0 << 2.0 << 0.8261359;
    }
    void forgettingCurve() {
        QFETCH(double, days);
        QFETCH(double, stability);
        QFETCH(double, expected);
        QCOMPARE_NEAR(retrievability(days, stability, defaultParameters()), expected);
    }

    void intervalAtNinetyPercentIsTheStability() {
        // test_next_interval_scalar_is_fractional: 121.01552 -> 121.01551.
        QCOMPARE_NEAR(interval(121.01552, 0.9, defaultParameters()), 121.01551);
        // Lower retention, longer interval: the curve falls below 0.8 later.
        const double longer = interval(10, 0.8, defaultParameters());
        QVERIFY(longer > 10);
        QCOMPARE_NEAR(retrievability(longer, 10, defaultParameters()), 0.8);
    }

    void initialState_data() {
        QTest::addColumn<int>("rating");
        QTest::addColumn<double>("stability");
        QTest::addColumn<double>("difficulty");
        // S0(G) = w[G-1]; D0(G) = w4 - exp(w5 (G-1)) + 1, at least 1.
        const Parameters& w = defaultParameters();
        QTest::newRow("Again") << 1 << w[0] << w[4];
        QTest::newRow("Hard") << 2 << w[1] << w[4] - std::exp(w[5]) + 1;
        QTest::newRow("Good") << 3 << w[2] << w[4] - std::exp(2 * w[5]) + 1;
        QTest::newRow("Easy") << 4 << w[3] << 1.0; // w4 - exp(3 w5) + 1 < 1
    }
    void initialState() {
        QFETCH(int, rating);
        QFETCH(double, stability);
        QFETCH(double, difficulty);
        QCOMPARE_NEAR(initialStability(Rating(rating), defaultParameters()), stability);
        QCOMPARE_NEAR(initialDifficulty(Rating(rating), defaultParameters()), difficulty);
    }

    void nextDifficultyFromFive_data() {
        QTest::addColumn<int>("rating");
        QTest::addColumn<double>("expected");
        // test_next_difficulty, after mean reversion.
        QTest::newRow("Again") << 1 << 8.341763;
        QTest::newRow("Hard") << 2 << 6.6659956;
        QTest::newRow("Good") << 3 << 4.990228;
        QTest::newRow("Easy") << 4 << 3.3144615;
    }
    void nextDifficultyFromFive() {
        QFETCH(int, rating);
        QFETCH(double, expected);
        QCOMPARE_NEAR(nextDifficulty(5.0, Rating(rating), defaultParameters()), expected);
    }

    void stabilities_data() {
        QTest::addColumn<double>("difficulty");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("rating");
        QTest::addColumn<double>("recall");
        QTest::addColumn<double>("forget");
        // test_next_stability: S = 5 throughout.
        QTest::newRow("D1 R0.9") << 1.0 << 0.9 << 1 << 25.602541 << 1.0525396;
        QTest::newRow("D2 R0.8 Hard") << 2.0 << 0.8 << 2 << 28.226582 << 1.1894329;
        QTest::newRow("D3 R0.7 Good") << 3.0 << 0.7 << 3 << 58.656002 << 1.3680838;
        QTest::newRow("D4 R0.6 Easy") << 4.0 << 0.6 << 4 << 127.226685 << 1.584989;
    }
    void stabilities() {
        QFETCH(double, difficulty);
        QFETCH(double, r);
        QFETCH(int, rating);
        QFETCH(double, recall);
        QFETCH(double, forget);
        const Parameters& w = defaultParameters();
        QCOMPARE_NEAR(recallStability(difficulty, 5.0, r, Rating(rating), w), recall);
        QCOMPARE_NEAR(forgetStability(difficulty, 5.0, r, w), forget);
    }

    void shortTerm_data() {
        QTest::addColumn<int>("rating");
        QTest::addColumn<double>("expected");
        // test_next_stability, short-term part, S = 5, as fsrs-rs publishes
        // it for FSRS-6: Hard, Good and Easy never lower stability.
        QTest::newRow("Again") << 1 << 1.596818;
        QTest::newRow("Hard") << 2 << 5.0;
        QTest::newRow("Good") << 3 << 5.0;
        QTest::newRow("Easy") << 4 << 8.12961;
    }
    void shortTerm() {
        QFETCH(int, rating);
        QFETCH(double, expected);
        QCOMPARE_NEAR(shortTermStability(5.0, Rating(rating), defaultParameters()), expected);
    }

    void secondReview_data() {
        QTest::addColumn<int>("rating");
        QTest::addColumn<int>("days");
        QTest::addColumn<double>("stability");
        QTest::addColumn<double>("difficulty");
        // test_forward: a first review, then the same rating after 1 or 2 days.
        QTest::newRow("Again, 1 day") << 1 << 1 << 0.10088589 << 8.806304;
        QTest::newRow("Hard, 1 day") << 2 << 1 << 3.2494123 << 6.7404594;
        QTest::newRow("Good, 1 day") << 3 << 1 << 7.3153 << 2.1112142;
        QTest::newRow("Easy, 1 day") << 4 << 1 << 18.014914 << 1.0;
        QTest::newRow("Again, 2 days") << 1 << 2 << 0.112798266 << 8.806304;
        QTest::newRow("Hard, 2 days") << 2 << 2 << 4.4694576 << 6.7404594;
    }
    void secondReview() {
        QFETCH(int, rating);
        QFETCH(int, days);
        QFETCH(double, stability);
        QFETCH(double, difficulty);
        const Card first = review(std::nullopt, Rating(rating), kStart);
        const Card second = review(first, Rating(rating), kStart.addDays(days));
        QCOMPARE_NEAR(second.stability, stability);
        QCOMPARE_NEAR(second.difficulty, difficulty);
        QCOMPARE(second.lastReview, kStart.addDays(days));
    }

    void dueIsTheRoundedIntervalAtLeastADay() {
        // Good first: S = w2 = 2.3065 days, due after 2 days at retention 0.9.
        const Card good = review(std::nullopt, Rating::Good, kStart);
        QCOMPARE(good.due, kStart.addDays(2));
        // Again first: S = 0.212, still at least one day.
        const Card again = review(std::nullopt, Rating::Again, kStart);
        QCOMPARE(again.due, kStart.addDays(1));
        // Easy first: S = 8.2956 -> 8 days.
        QCOMPARE(review(std::nullopt, Rating::Easy, kStart).due, kStart.addDays(8));
    }

    void sameDayHardKeepsStability() {
        // Hard, then Hard again an hour later: the short-term rule, which
        // leaves the stability of the first review as it was.
        const Card first = review(std::nullopt, Rating::Hard, kStart);
        const Card again = review(first, Rating::Hard, kStart.addSecs(3600));
        QCOMPARE_NEAR(again.stability, defaultParameters()[1]);
        // Again the same day still lowers it.
        QVERIFY(review(first, Rating::Again, kStart.addSecs(3600)).stability < first.stability);
    }

    void stabilityAndIntervalsAreCapped_data() {
        QTest::addColumn<double>("stability");
        QTest::addColumn<double>("difficulty");
        QTest::addColumn<int>("rating");
        QTest::addColumn<int>("days");
        QTest::newRow("huge stability, Easy after a year") << 1e7 << 1.0 << 4 << 365;
        QTest::newRow("huge stability, same day") << 1e7 << 5.0 << 3 << 0;
        QTest::newRow("at the cap, Good after ten years") << 36500.0 << 1.0 << 3 << 3650;
        QTest::newRow("difficulty 15, Good") << 20.0 << 15.0 << 3 << 20;
        QTest::newRow("difficulty -3, Hard") << 20.0 << -3.0 << 2 << 20;
        QTest::newRow("not a number") << std::nan("") << std::nan("") << 3 << 5;
    }
    void stabilityAndIntervalsAreCapped() {
        QFETCH(double, stability);
        QFETCH(double, difficulty);
        QFETCH(int, rating);
        QFETCH(int, days);
        const Card old{stability, difficulty, kStart, kStart.addDays(days)};
        const Card next = review(old, Rating(rating), kStart.addDays(days));
        QVERIFY2(next.stability >= kMinStability && next.stability <= kMaxStability,
                 qPrintable(QString::number(next.stability)));
        QVERIFY(next.difficulty >= kMinDifficulty && next.difficulty <= kMaxDifficulty);
        const qint64 scheduled = next.lastReview.daysTo(next.due);
        QVERIFY2(scheduled >= 1 && scheduled <= qint64(kMaxIntervalDays),
                 qPrintable(QString::number(scheduled)));
        // The due date stays a date that ISO 8601 and a database can hold.
        QVERIFY(next.due.isValid());
        QVERIFY(next.due.date().year() <= 9999);
        QVERIFY(interval(kMaxStability * 10, kDesiredRetention, defaultParameters()) <=
                kMaxIntervalDays);
    }

    void clampsKeepValuesInRange_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("stability");
        QTest::addColumn<double>("difficulty");
        QTest::newRow("in range") << 5.0 << 5.0 << 5.0;
        QTest::newRow("too large") << 1e7 << kMaxStability << kMaxDifficulty;
        QTest::newRow("too small") << -2.0 << kMinStability << kMinDifficulty;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << kMaxStability
                                  << kMaxDifficulty;
    }
    void clampsKeepValuesInRange() {
        QFETCH(double, value);
        QFETCH(double, stability);
        QFETCH(double, difficulty);
        QCOMPARE(clampStability(value), stability);
        QCOMPARE(clampDifficulty(value), difficulty);
    }
};

CHORDMAP_CORE_TEST_MAIN(TestFsrs)
#include "tst_fsrs.moc"
