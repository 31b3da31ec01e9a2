// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How an answer in Review mode is rated for FSRS.
#pragma once

#include "progress/fsrs.h"

#include <optional>

namespace chordmap {

// One answered review as the drill saw it.
struct ReviewAnswer {
    bool missed = false;    // the first keystroke was wrong
    bool hintShown = false; // the chord was shown before the answer
    // From the prompt's start (the answer before, or its painting) to the
    // answer; empty when nothing tells when the prompt started.
    std::optional<double> timeMs;
    double targetMs = 1000; // the target's time, grown with its chords
};

// A pause longer than this before an answer makes it at best Hard.
constexpr double kReviewPauseMs = 10000;

// The rating FSRS means: Again when the answer was not recalled unaided (a
// miss, or the hint was seen first); Hard when it was slow (over twice the
// target time), after a pause of more than kReviewPauseMs, or without any
// time; Easy under half the target time; Good between.
fsrs::Rating reviewRating(const ReviewAnswer& answer);

} // namespace chordmap
