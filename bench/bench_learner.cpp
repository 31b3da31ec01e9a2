// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A simulated learner in Learn mode: how many answered prompts each unlock
// takes, at the default settings, for learners of given speed and accuracy.
//
// The model of the learner. It types at a fixed speed v (chords per minute)
// and accuracy p, with random spread, and never tires or learns:
// - each prompt is right at the first keystroke with probability p; a miss
//   is one wrong keystroke (a character no target types) and then the
//   right one;
// - the time from the answer before to the right keystroke is c * 60000 / v
//   milliseconds times a log-normal factor with sigma 0.25 and mean 1, where
//   c is the number of chords the target takes (two for row 0: Shift, then
//   the slot), so the mean speed is v and one answer in six is a third
//   slower than that or more;
// - a missed prompt takes that time twice (the wrong chord, then the right).
// The learner answers whatever the drill shows, one long session, on a table
// of the 26 letters in rows 1 and 0 with Shift, Space/Tab and Enter/Esc (56
// targets), with the drill's default settings (target speed rising from 60
// towards 175 characters per minute). Each case runs many learners, each with
// its own random seed; the same seeds are used at every speed, so that speeds
// are compared on the same luck.
//
// What it prints, with "met" or "NOT met" for each goal:
// - 85-90 % right at 80-120 cpm: the mean and the largest number of prompts
//   each of the first 10 unlocks takes (goal: mean <= 150, largest <= 300);
// - 100 % right at 200 cpm: the mean and largest gap between unlocks until
//   every target is unlocked (goal: largest <= 40);
// - 60 % right at any speed: unlocks in 3000 prompts (goal: none);
// - faster at the same accuracy: the mean prompts to the 10th unlock, to
//   the whole prompt, never rises with speed (goal: never).
#include "practice/core/drill.h"
#include "progress/progress.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace chordmap::bench {

namespace {

ChordTable lettersTable() {
    ChordTable table;
    table.hasNames = true;
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    for (int slot = 0; slot < kSlotCount; ++slot) {
        QString chord(16, QLatin1Char('0'));
        for (int bit = 0; bit < 6; ++bit)
            chord[bit] = (slot + 1) & (1 << bit) ? QLatin1Char('1') : QLatin1Char('0');
        table.chords.append(chord);
    }
    for (int i = 0; i < letters.size(); ++i) {
        table.setName(i, 1, letters.mid(i, 1));
        table.setName(i, 0, letters.mid(i, 1).toUpper());
    }
    table.setName(26, 1, QStringLiteral("Shift"));
    table.setName(27, 1, QStringLiteral("Space"));
    table.setName(27, 0, QStringLiteral("Tab"));
    table.setName(28, 1, QStringLiteral("Enter"));
    table.setName(28, 0, QStringLiteral("Esc"));
    return table;
}

struct Learner {
    double accuracy = 0.88;
    double cpm = 100;
};

// One learner's run: the number of answered prompts at which each unlock
// came, in order.
QList<int> unlocksOf(const QList<Target>& targets, const Learner& learner, unsigned seed,
                     int prompts, int stopAfterUnlocks = 1000) {
    std::mt19937 rng(seed);
    std::mt19937 drawRng(seed ^ 0x9e3779b9u);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::normal_distribution<double> normal(0.0, 1.0);
    constexpr double kSigma = 0.25;

    Progress progress;
    PracticeDrill::Settings settings;
    settings.random = [&drawRng] { return std::uniform_real_distribution<double>(0, 1)(drawRng); };
    const QDateTime start(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    qint64 at = 1000;
    settings.clock = [&] { return start.addMSecs(at); };
    PracticeDrill drill(targets, &progress, settings);
    drill.promptShown(at);

    QList<int> unlocks;
    for (int answered = 1; answered <= prompts; ++answered) {
        const Target* t = drill.currentTarget();
        if (!t)
            break;
        const double chordMs = 60000.0 / learner.cpm;
        const auto promptMs = [&] {
            const double factor = std::exp(kSigma * normal(rng) - kSigma * kSigma / 2);
            return chordsToType(*t) * chordMs * factor;
        };
        if (uniform(rng) >= learner.accuracy) {
            at += qint64(promptMs());
            drill.keystroke(Qt::Key_section, QStringLiteral("\u00a7"), at);
        }
        at += qint64(promptMs());
        // Row 0 comes with Shift held, as the Shift chord leaves it.
        const Qt::KeyboardModifiers shift = t->row == 0 ? Qt::ShiftModifier : Qt::NoModifier;
        const KeystrokeResult r =
            drill.keystroke(t->isSpecial() ? t->qtKey : Qt::Key_A, t->text, at, shift);
        if (r.unlocked) {
            unlocks.append(answered);
            if (unlocks.size() >= stopAfterUnlocks)
                break;
        }
    }
    return unlocks;
}

const char* verdict(bool met) {
    return met ? "met" : "NOT met";
}

constexpr int kRuns = 200;

// 85-90 % right at 80-120 cpm: the first ten unlocks.
bool firstTenUnlocks(const QList<Target>& targets) {
    std::printf("First 10 unlocks, default settings, %d learners each (prompts per unlock)\n",
                kRuns);
    std::printf("  right  cpm   mean per unlock 1..10                              "
                "largest   mean min to 7th target\n");
    bool allMet = true;
    for (const double accuracy : {0.85, 0.88, 0.90}) {
        for (const double cpm : {80.0, 100.0, 120.0}) {
            QList<double> sum(10, 0);
            QList<int> largest(10, 0);
            int incomplete = 0;
            double minutesTo7th = 0;
            for (int run = 0; run < kRuns; ++run) {
                const QList<int> unlocks =
                    unlocksOf(targets, {accuracy, cpm}, 1000u + unsigned(run), 4000, 10);
                if (unlocks.size() < 10)
                    ++incomplete;
                for (int k = 0; k < 10; ++k) {
                    const int from = k == 0 ? 0 : (k - 1 < unlocks.size() ? unlocks[k - 1] : 4000);
                    const int to = k < unlocks.size() ? unlocks[k] : 4000;
                    sum[k] += to - from;
                    largest[k] = std::max(largest[k], to - from);
                }
                // A prompt takes about (1 + misses) chord times; row 1 only so far.
                const int to7th = unlocks.isEmpty() ? 4000 : unlocks[0];
                minutesTo7th += to7th * (2.0 - accuracy) / cpm;
            }
            double worstMean = 0;
            int worst = 0;
            QString means;
            for (int k = 0; k < 10; ++k) {
                const double mean = sum[k] / kRuns;
                worstMean = std::max(worstMean, mean);
                worst = std::max(worst, largest[k]);
                means += QString::asprintf("%5.0f", mean);
            }
            const bool met = worstMean <= 150 && worst <= 300 && incomplete == 0;
            allMet = allMet && met;
            std::printf("  %3.0f %%  %3.0f %s   %5d     %5.1f   %s\n", accuracy * 100, cpm,
                        qPrintable(means), worst, minutesTo7th / kRuns, verdict(met));
        }
    }
    std::printf("  goal: every mean <= 150 and no unlock > 300 prompts: %s\n\n", verdict(allMet));
    return allMet;
}

// 100 % right at 200 cpm: every unlock.
bool perfectAndFast(const QList<Target>& targets) {
    const int total = int(targets.size()) - kFirstUnlocked;
    int worst = 0;
    double sum = 0;
    int gaps = 0;
    int incomplete = 0;
    for (int run = 0; run < kRuns; ++run) {
        const QList<int> unlocks = unlocksOf(targets, {1.0, 200}, 5000u + unsigned(run), 4000);
        if (unlocks.size() < total)
            ++incomplete;
        for (int k = 0; k < unlocks.size(); ++k) {
            const int gap = unlocks[k] - (k == 0 ? 0 : unlocks[k - 1]);
            worst = std::max(worst, gap);
            sum += gap;
            ++gaps;
        }
    }
    const bool met = worst <= 40 && incomplete == 0;
    std::printf("100 %% right at 200 cpm, %d learners: all %d unlocks in %d of them; "
                "gap mean %.1f, largest %d prompts\n",
                kRuns, total, kRuns - incomplete, gaps ? sum / gaps : 0.0, worst);
    std::printf("  goal: an unlock at least every 40 prompts: %s\n\n", verdict(met));
    return met;
}

// 60 % right: nothing unlocks, however fast.
bool inaccurate(const QList<Target>& targets) {
    bool met = true;
    std::printf("60 %% right, 3000 prompts, %d learners each:", kRuns / 4);
    for (const double cpm : {80.0, 120.0, 200.0, 400.0}) {
        int unlocks = 0;
        for (int run = 0; run < kRuns / 4; ++run)
            unlocks += int(unlocksOf(targets, {0.6, cpm}, 9000u + unsigned(run), 3000).size());
        std::printf("  %3.0f cpm: %d unlocks;", cpm, unlocks);
        met = met && unlocks == 0;
    }
    std::printf("\n  goal: nothing unlocks: %s\n\n", verdict(met));
    return met;
}

// Faster never unlocks more slowly, at the same accuracy.
bool fasterIsNeverSlower(const QList<Target>& targets) {
    bool met = true;
    std::printf("Mean prompts to the 10th unlock, %d learners each (same seeds per row)\n", kRuns);
    const QList<double> speeds = {70, 80, 100, 120, 160, 200, 300};
    std::printf("  right ");
    for (const double cpm : speeds)
        std::printf(" %6.0f", cpm);
    std::printf("  cpm\n");
    for (const double accuracy : {0.85, 0.88, 0.90, 0.95, 1.0}) {
        std::printf("  %3.0f %% ", accuracy * 100);
        double previous = 1e9;
        bool rowMet = true;
        for (const double cpm : speeds) {
            double sum = 0;
            for (int run = 0; run < kRuns; ++run) {
                const QList<int> unlocks =
                    unlocksOf(targets, {accuracy, cpm}, 1000u + unsigned(run), 4000, 10);
                sum += unlocks.size() >= 10 ? unlocks[9] : 4000;
            }
            // To the whole prompt: the same seeds give the same luck, but
            // not to the fraction of a prompt once the draws part ways.
            const double mean = std::round(sum / kRuns);
            std::printf(" %6.0f", mean);
            rowMet = rowMet && mean <= previous;
            previous = mean;
        }
        std::printf("  %s\n", verdict(rowMet));
        met = met && rowMet;
    }
    std::printf("  goal: never more prompts at a higher speed: %s\n", verdict(met));
    return met;
}

} // namespace

} // namespace chordmap::bench

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    using namespace chordmap;
    const QList<Target> targets = practiceTargets(bench::lettersTable());
    std::printf("Simulated learners on a table of %lld targets (letters in rows 1 and 0)\n\n",
                static_cast<long long>(targets.size()));
    bench::firstTenUnlocks(targets);
    bench::perfectAndFast(targets);
    bench::inaccurate(targets);
    bench::fasterIsNeverSlower(targets);
    return 0;
}
