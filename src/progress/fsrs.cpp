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

double initialDifficultyUnclamped(Rating rating, const Parameters& w) {
    return w[4] - std::exp(w[5] * (grade(rating) - 1.0)) + 1.0;
}

} // namespace

double clampStability(double stability) {
    if (std::isnan(stability))
        return kMinStability;
    return std::clamp(stability, kMinStability, kMaxStability);
}

double clampDifficulty(double difficulty) {
    if (std::isnan(difficulty))
        return kMaxDifficulty;
    return std::clamp(difficulty, kMinDifficulty, kMaxDifficulty);
}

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
    const double s = clampStability(stability);
    return std::pow(1.0 + factor(w) * t / s, decay(w));
}

double interval(double stability, double retention, const Parameters& w) {
    const double days =
        clampStability(stability) / factor(w) * (std::pow(retention, 1.0 / decay(w)) - 1.0);
    return std::clamp(days, 0.0, kMaxIntervalDays);
}

double initialStability(Rating rating, const Parameters& w) {
    return clampStability(w[int(rating) - 1]);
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
    return clampStability(stability * (1.0 + growth));
}

double forgetStability(double difficulty, double stability, double r, const Parameters& w) {
    const double longTerm = w[11] * std::pow(difficulty, -w[12]) *
                            (std::pow(stability + 1.0, w[13]) - 1.0) * std::exp(w[14] * (1.0 - r));
    // A lapse never leaves the memory more stable than a same-day Again would.
    const double shortTermBound = stability / std::exp(w[17] * w[18]);
    return clampStability(std::min(longTerm, shortTermBound));
}

double shortTermStability(double stability, Rating rating, const Parameters& w) {
    double increase = std::exp(w[17] * (grade(rating) - 3.0 + w[18])) * std::pow(stability, -w[19]);
    // Hard, Good and Easy never lower stability, as in fsrs-rs's FSRS-6
    // model (src/model_v6.rs, stability_short_term: the floor of 1 applies
    // from rating 2 up), followed as read at commit 48b7d2f of fsrs-rs,
    // whose Cargo.toml names crate version 6.0.0; its test_next_stability
    // publishes 1.596818, 5.0, 5.0 and 8.12961 for S = 5 and Again to Easy.
    // The algorithm's wiki and earlier versions floored Good and Easy only.
    if (rating != Rating::Again)
        increase = std::max(increase, 1.0);
    return clampStability(stability * increase);
}

Card review(const std::optional<Card>& card, Rating rating, const QDateTime& now,
            const Parameters& w) {
    const QDateTime at = now.toUTC();
    Card next;
    if (!card) {
        next.stability = initialStability(rating, w);
        next.difficulty = initialDifficulty(rating, w);
    } else {
        // A card from a file or a database is brought into range first.
        const double stability = clampStability(card->stability);
        const double difficulty = clampDifficulty(card->difficulty);
        // Elapsed time counts in whole days, rounded; a review on the day of
        // the previous one follows the short-term rule.
        const double seconds = std::max<double>(0, card->lastReview.secsTo(at));
        const double elapsedDays = std::floor(seconds / kSecondsPerDay + 0.5);
        if (elapsedDays < 1.0) {
            next.stability = shortTermStability(stability, rating, w);
        } else {
            const double r = retrievability(elapsedDays, stability, w);
            next.stability = rating == Rating::Again
                                 ? forgetStability(difficulty, stability, r, w)
                                 : recallStability(difficulty, stability, r, rating, w);
        }
        next.difficulty = nextDifficulty(difficulty, rating, w);
    }
    const double days = std::clamp(std::round(interval(next.stability, kDesiredRetention, w)), 1.0,
                                   kMaxIntervalDays);
    next.lastReview = at;
    next.due = at.addSecs(qint64(days * kSecondsPerDay));
    return next;
}

} // namespace chordmap::fsrs
