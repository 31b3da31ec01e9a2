// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FSRS-6's formulas: retrievability, stability and difficulty after a review.
#include "progress/fsrs.h"

#include <algorithm>
#include <cmath>

namespace chordmap::fsrs {

namespace {

constexpr double kSecondsPerDay = 86400.0;

double grade(Rating rating) {
    return double(int(rating));
}

// The forgetting curve's decay is -w20; the factor makes R(S, S) = 0.9.
double decay(const Parameters& w) {
    return -w[20];
}
double factor(const Parameters& w) {
    return std::pow(0.9, 1.0 / decay(w)) - 1.0;
}

double clampDifficulty(double d) {
    return std::clamp(d, kMinDifficulty, kMaxDifficulty);
}

double initialDifficultyUnclamped(Rating rating, const Parameters& w) {
    return w[4] - std::exp(w[5] * (grade(rating) - 1.0)) + 1.0;
}

} // namespace

const Parameters& defaultParameters() {
    // The defaults of FSRS-6, fitted by its authors to the review logs of
    // many Anki users, as the reference implementation fsrs-rs publishes
    // them (FSRS6_DEFAULT_PARAMETERS); w20, the decay, is 0.1542.
    static const Parameters w = {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                 0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
    return w;
}

double retrievability(double elapsedDays, double stability, const Parameters& w) {
    const double t = std::max(0.0, elapsedDays);
    const double s = std::max(kMinStability, stability);
    return std::pow(1.0 + factor(w) * t / s, decay(w));
}

double interval(double stability, double retention, const Parameters& w) {
    return stability / factor(w) * (std::pow(retention, 1.0 / decay(w)) - 1.0);
}

double initialStability(Rating rating, const Parameters& w) {
    return std::max(kMinStability, w[int(rating) - 1]);
}

double initialDifficulty(Rating rating, const Parameters& w) {
    return clampDifficulty(initialDifficultyUnclamped(rating, w));
}

double nextDifficulty(double difficulty, Rating rating, const Parameters& w) {
    const double delta = -w[6] * (grade(rating) - 3.0);
    // Linear damping: the step shrinks as difficulty nears its maximum.
    const double damped = difficulty + delta * (10.0 - difficulty) / 9.0;
    const double reverted =
        w[7] * initialDifficultyUnclamped(Rating::Easy, w) + (1.0 - w[7]) * damped;
    return clampDifficulty(reverted);
}

double recallStability(double difficulty, double stability, double r, Rating rating,
                       const Parameters& w) {
    const double hardPenalty = rating == Rating::Hard ? w[15] : 1.0;
    const double easyBonus = rating == Rating::Easy ? w[16] : 1.0;
    const double growth = std::exp(w[8]) * (11.0 - difficulty) * std::pow(stability, -w[9]) *
                          (std::exp(w[10] * (1.0 - r)) - 1.0) * hardPenalty * easyBonus;
    return std::max(kMinStability, stability * (1.0 + growth));
}

double forgetStability(double difficulty, double stability, double r, const Parameters& w) {
    const double longTerm = w[11] * std::pow(difficulty, -w[12]) *
                            (std::pow(stability + 1.0, w[13]) - 1.0) * std::exp(w[14] * (1.0 - r));
    // A lapse never leaves the memory more stable than a same-day Again would.
    const double shortTermBound = stability / std::exp(w[17] * w[18]);
    return std::max(kMinStability, std::min(longTerm, shortTermBound));
}

double shortTermStability(double stability, Rating rating, const Parameters& w) {
    double increase = std::exp(w[17] * (grade(rating) - 3.0 + w[18])) * std::pow(stability, -w[19]);
    // Good and Easy never lower stability.
    if (rating == Rating::Good || rating == Rating::Easy)
        increase = std::max(increase, 1.0);
    return std::max(kMinStability, stability * increase);
}

Card review(const std::optional<Card>& card, Rating rating, const QDateTime& now,
            const Parameters& w) {
    const QDateTime at = now.toUTC();
    Card next;
    if (!card) {
        next.stability = initialStability(rating, w);
        next.difficulty = initialDifficulty(rating, w);
    } else {
        // Elapsed time counts in whole days, rounded; a review on the day of
        // the previous one follows the short-term rule.
        const double seconds = std::max<double>(0, card->lastReview.secsTo(at));
        const double elapsedDays = std::floor(seconds / kSecondsPerDay + 0.5);
        if (elapsedDays < 1.0) {
            next.stability = shortTermStability(card->stability, rating, w);
        } else {
            const double r = retrievability(elapsedDays, card->stability, w);
            next.stability = rating == Rating::Again
                                 ? forgetStability(card->difficulty, card->stability, r, w)
                                 : recallStability(card->difficulty, card->stability, r, rating, w);
        }
        next.difficulty = nextDifficulty(card->difficulty, rating, w);
    }
    const double days = std::max(1.0, std::round(interval(next.stability, kDesiredRetention, w)));
    next.lastReview = at;
    next.due = at.addSecs(qint64(days * kSecondsPerDay));
    return next;
}

Rating rate(bool missed, std::optional<double> timeMs, double targetMs) {
    if (missed)
        return Rating::Again;
    if (!timeMs)
        return Rating::Good;
    if (*timeMs > 2.0 * targetMs)
        return Rating::Hard;
    if (*timeMs < 0.5 * targetMs)
        return Rating::Easy;
    return Rating::Good;
}

} // namespace chordmap::fsrs
