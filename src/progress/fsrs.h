// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The FSRS-6 memory model as pure functions, and a card's memory state.
#pragma once

#include <QDateTime>
#include <array>
#include <optional>

namespace chordmap {

// The FSRS-6 memory model (Free Spaced Repetition Scheduler, version 6, by
// Jarrett Ye and the open-spaced-repetition project), written from its
// formulas as the project's wiki describes them ("The Algorithm",
// github.com/open-spaced-repetition/fsrs4anki/wiki/The-Algorithm) and as the
// reference implementation fsrs-rs computes them (src/model_v6.rs), whose
// published test values the tests compare against. Times are in days.
namespace fsrs {

enum class Rating { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// The 21 default parameters w0..w20 of FSRS-6.
using Parameters = std::array<double, 21>;
const Parameters& defaultParameters();

constexpr double kDesiredRetention = 0.9;
constexpr double kMinDifficulty = 1.0;
constexpr double kMaxDifficulty = 10.0;
constexpr double kMinStability = 0.001;
// The ceiling of stability and of intervals, in days (about a hundred
// years), as fsrs-rs keeps them: beyond it a due date would soon leave the
// range of dates a progress file can hold.
constexpr double kMaxStability = 36500.0;
constexpr double kMaxIntervalDays = 36500.0;

// Stability held to [kMinStability, kMaxStability] and difficulty to
// [kMinDifficulty, kMaxDifficulty]; a value that is not a number becomes
// the nearest bound that is safe (the minimum stability, the maximum
// difficulty). Every function here keeps its results in range, and a card
// read from elsewhere is brought into range before it is reviewed.
double clampStability(double stability);
double clampDifficulty(double difficulty);

// The probability of recall after `elapsedDays` with stability `stability`.
double retrievability(double elapsedDays, double stability, const Parameters& w);
// The interval in days after which recall falls to `retention`.
double interval(double stability, double retention, const Parameters& w);

double initialStability(Rating rating, const Parameters& w);
double initialDifficulty(Rating rating, const Parameters& w);
// Difficulty after a review rated `rating`, with linear damping and mean
// reversion toward the initial difficulty of Easy.
double nextDifficulty(double difficulty, Rating rating, const Parameters& w);
// Stability after a successful review (Hard, Good or Easy) at retrievability r.
double recallStability(double difficulty, double stability, double r, Rating rating,
                       const Parameters& w);
// Stability after a lapse (Again) at retrievability r.
double forgetStability(double difficulty, double stability, double r, const Parameters& w);
// Stability after a review on the same day as the previous one. Hard, Good
// and Easy never lower it; only Again does.
double shortTermStability(double stability, Rating rating, const Parameters& w);

// The memory state of one target.
struct Card {
    double stability = 0;
    double difficulty = 0;
    QDateTime lastReview; // UTC
    QDateTime due;        // UTC
    bool operator==(const Card&) const = default;
};

// The card after a review rated `rating` at `now` (a first review when
// `card` is empty). Elapsed time is rounded to whole days; a review on the
// same day uses the short-term rule. The next due date is the interval for
// kDesiredRetention, rounded to whole days, at least one day.
Card review(const std::optional<Card>& card, Rating rating, const QDateTime& now,
            const Parameters& w = defaultParameters());

} // namespace fsrs
} // namespace chordmap
