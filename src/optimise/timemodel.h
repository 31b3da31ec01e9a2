// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The time model: a chord's time and a transition's extra time from their features, fitted to
// measurements.
#pragma once

#include <QList>
#include <array>

namespace chordmap {

// Chords are 16-bit key sets as encodePattern() gives them.

// What the chord time model looks at: a constant, the number of keys, the
// rows and columns used beyond the first, and the shape (a single key has
// none of the four shape flags). These are the features of the effort model
// in the table core, each with a weight of its own.
constexpr int kChordFeatureCount = 8;
using ChordFeatures = std::array<double, kChordFeatureCount>;
ChordFeatures chordFeatures(int chord);

// What the transition model looks at: a constant, the keys both chords
// hold (each must be let go and pressed again) and the keys that change.
constexpr int kPairFeatureCount = 3;
using PairFeatures = std::array<double, kPairFeatureCount>;
PairFeatures pairFeatures(int from, int to);

// One measurement for a fit: a chord (or a pair packed as from << 16 | to)
// and its time in milliseconds.
struct TimeSample {
    int chord = 0;
    int to = 0; // the second chord of a transition; 0 for a chord
    double ms = 0;
};

// A linear model: time = coefficients · features.
template <int N> struct LinearModel {
    std::array<double, N> coefficients{};
    int samples = 0; // how many measurements it was fitted to; 0: the defaults
    double predict(const std::array<double, N>& features) const {
        double sum = 0;
        for (int i = 0; i < N; ++i)
            sum += coefficients[i] * features[i];
        return sum;
    }
};
using ChordTimeModel = LinearModel<kChordFeatureCount>;
using PairTimeModel = LinearModel<kPairFeatureCount>;

// The defaults, for a user with no measurements: a chord takes 250 ms plus
// 60 ms for each effort point of the table core's effort model; a
// transition costs 40 ms more for each key that both chords hold.
ChordTimeModel defaultChordModel();
PairTimeModel defaultPairModel();

// Least squares on the samples, pulled towards `prior` as if each of its
// coefficients were one more measurement (ridge regression): a handful of
// measurements moves the model a little, many move it all the way, and a
// feature no measurement varies keeps its default. No samples: the prior.
ChordTimeModel fitChordModel(const QList<TimeSample>& samples, const ChordTimeModel& prior);
// For transitions the samples hold the transition's extra time.
PairTimeModel fitPairModel(const QList<TimeSample>& samples, const PairTimeModel& prior);

// Solves the n x n system a x = b in place by Gaussian elimination with
// partial pivoting; false when it is singular.
bool solveLinearSystem(QList<double>& a, QList<double>& b, int n);

} // namespace chordmap
