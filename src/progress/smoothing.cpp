// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The average time of a target and the confidence drawn from it.
#include "progress/smoothing.h"

namespace chordmap {

double smoothedTimeMs(std::optional<double> previous, double sampleMs) {
    if (!previous)
        return sampleMs;
    return kSmoothing * sampleMs + (1.0 - kSmoothing) * *previous;
}

double confidenceOf(std::optional<double> smoothedMs, double targetMs) {
    if (!smoothedMs || *smoothedMs <= 0)
        return 0;
    return targetMs / *smoothedMs;
}

} // namespace chordmap
