// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a target's record folds one more answer into its average time.
#pragma once

#include <optional>

namespace chordmap {

constexpr double kSmoothing = 0.1;   // weight of the newest time in the average
constexpr double kMissPenalty = 3.0; // a miss counts as this many target times
constexpr int kAccuracyWindow = 10;

// The time a prompt adds to the average: its time, or kMissPenalty target
// times when its first keystroke was wrong.
double promptSampleMs(bool missed, double timeMs, double targetMs);

// The exponential moving average after one more sample; it starts at the
// first sample.
double smoothedTimeMs(std::optional<double> previous, double sampleMs);

// Target time / smoothed time; 0 when there is no time yet.
double confidenceOf(std::optional<double> smoothedMs, double targetMs);

} // namespace chordmap
