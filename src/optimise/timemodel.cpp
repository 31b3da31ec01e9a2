// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chord and transition time models and their fit.
#include "optimise/timemodel.h"

#include "table/chordeffort.h"

#include <bit>
#include <cmath>
#include <utility>

namespace chordmap {

namespace {

// One pseudo-measurement per coefficient at the prior's value.
constexpr double kPriorWeight = 1.0;

template <int N, typename Features>
LinearModel<N> fit(const QList<TimeSample>& samples, const LinearModel<N>& prior,
                   Features features) {
    if (samples.isEmpty())
        return prior;
    // Normal equations of Σ (y - x·β)² + λ Σ (β - β0)².
    QList<double> a(N * N, 0.0);
    QList<double> b(N, 0.0);
    for (const TimeSample& s : samples) {
        const std::array<double, N> x = features(s);
        for (int i = 0; i < N; ++i) {
            b[i] += x[i] * s.ms;
            for (int j = 0; j < N; ++j)
                a[i * N + j] += x[i] * x[j];
        }
    }
    for (int i = 0; i < N; ++i) {
        a[i * N + i] += kPriorWeight;
        b[i] += kPriorWeight * prior.coefficients[i];
    }
    LinearModel<N> model = prior;
    if (!solveLinearSystem(a, b, N))
        return prior;
    for (int i = 0; i < N; ++i)
        model.coefficients[i] = b[i];
    model.samples = static_cast<int>(samples.size());
    return model;
}

} // namespace

ChordFeatures chordFeatures(int chord) {
    const ChordShape shape = chordShape(chord);
    return {1.0,
            double(chordKeyCount(chord)),
            double(std::max(0, chordRowsUsed(chord) - 1)),
            double(std::max(0, chordColumnsUsed(chord) - 1)),
            shape == ChordShape::Row ? 1.0 : 0.0,
            shape == ChordShape::Column ? 1.0 : 0.0,
            shape == ChordShape::Block ? 1.0 : 0.0,
            shape == ChordShape::Other ? 1.0 : 0.0};
}

PairFeatures pairFeatures(int from, int to) {
    const int shared = std::popcount(static_cast<unsigned>(from & to & 0xFFFF));
    const int changed = std::popcount(static_cast<unsigned>((from ^ to) & 0xFFFF));
    return {1.0, double(shared), double(changed)};
}

ChordTimeModel defaultChordModel() {
    // 250 ms + 60 ms per effort point, written out per feature.
    constexpr double kBase = 250;
    constexpr double kPerPoint = 60;
    const EffortWeights& w = kEffortWeights;
    ChordTimeModel model;
    model.coefficients = {kBase,
                          kPerPoint * w.perKey,
                          0,
                          0,
                          kPerPoint * w.row,
                          kPerPoint * w.column,
                          kPerPoint * w.block,
                          kPerPoint * w.other};
    return model;
}

PairTimeModel defaultPairModel() {
    PairTimeModel model;
    model.coefficients = {0, 40, 0};
    return model;
}

ChordTimeModel fitChordModel(const QList<TimeSample>& samples, const ChordTimeModel& prior) {
    return fit<kChordFeatureCount>(samples, prior,
                                   [](const TimeSample& s) { return chordFeatures(s.chord); });
}

PairTimeModel fitPairModel(const QList<TimeSample>& samples, const PairTimeModel& prior) {
    return fit<kPairFeatureCount>(samples, prior,
                                  [](const TimeSample& s) { return pairFeatures(s.chord, s.to); });
}

bool solveLinearSystem(QList<double>& a, QList<double>& b, int n) {
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int r = col + 1; r < n; ++r) {
            if (std::abs(a[r * n + col]) > std::abs(a[pivot * n + col]))
                pivot = r;
        }
        if (std::abs(a[pivot * n + col]) < 1e-12)
            return false;
        if (pivot != col) {
            for (int j = 0; j < n; ++j)
                std::swap(a[col * n + j], a[pivot * n + j]);
            std::swap(b[col], b[pivot]);
        }
        for (int r = col + 1; r < n; ++r) {
            const double f = a[r * n + col] / a[col * n + col];
            if (f == 0)
                continue;
            for (int j = col; j < n; ++j)
                a[r * n + j] -= f * a[col * n + j];
            b[r] -= f * b[col];
        }
    }
    for (int r = n - 1; r >= 0; --r) {
        double sum = b[r];
        for (int j = r + 1; j < n; ++j)
            sum -= a[r * n + j] * b[j];
        b[r] = sum / a[r * n + r];
    }
    return true;
}

} // namespace chordmap
