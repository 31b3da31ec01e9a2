// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How an answer in Review mode is rated for FSRS.
#include "practice/core/reviewrating.h"

namespace chordmap {

fsrs::Rating reviewRating(const ReviewAnswer& answer) {
    using fsrs::Rating;
    if (answer.missed || answer.hintShown)
        return Rating::Again;
    // Recalled, but nothing shows it was quick: no better than Hard.
    if (!answer.timeMs || *answer.timeMs > kReviewPauseMs)
        return Rating::Hard;
    if (*answer.timeMs > 2.0 * answer.targetMs)
        return Rating::Hard;
    if (*answer.timeMs < 0.5 * answer.targetMs)
        return Rating::Easy;
    return Rating::Good;
}

} // namespace chordmap
