// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a target's record folds one more answer into its average time.
#pragma once

#include <optional>

namespace chordmap {

// The weight of the newest time in the average: high enough that a target
// follows the learner's speed within a few answers (a beginner gets faster
// quickly, and a target that slipped is back soon), low enough that one
// slow answer does not undo it. The simulated learners of bench_learner set
// it: at 0.1, a fast learner waited up to 50 prompts for the last unlocks.
constexpr double kSmoothing = 0.25;
constexpr int kAccuracyWindow = 10;

// The exponential moving average after one more sample; it starts at the
// first sample. Only right, timed answers are samples: confidence comes
// from speed, and accuracy is kept beside it.
double smoothedTimeMs(std::optional<double> previous, double sampleMs);

// Target time / smoothed time; 0 when there is no time yet.
double confidenceOf(std::optional<double> smoothedMs, double targetMs);

} // namespace chordmap
