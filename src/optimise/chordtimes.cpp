// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Measured times first, the fitted models for the rest.
#include "optimise/chordtimes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chordmap {

ChordTimes::ChordTimes(const Measurements& measured) : m_measured(measured) {
    QList<TimeSample> chordSamples;
    int attempts = 0;
    int misses = 0;
    for (auto it = measured.chords.cbegin(); it != measured.chords.cend(); ++it) {
        chordSamples.append({it.key(), 0, it->ms});
        attempts += it->attempts;
        misses += it->misses;
    }
    // Hash order differs from run to run; the fit must not.
    std::sort(chordSamples.begin(), chordSamples.end(),
              [](const TimeSample& a, const TimeSample& b) { return a.chord < b.chord; });
    m_chordModel = fitChordModel(chordSamples, defaultChordModel());
    m_pooledMissRate = attempts > 0 ? double(misses) / attempts : 0;

    QList<TimeSample> pairSamples;
    for (auto it = measured.pairs.cbegin(); it != measured.pairs.cend(); ++it) {
        const int from = int(it.key() >> 16);
        const int to = int(it.key() & 0xFFFF);
        pairSamples.append({from, to, *it - chordMs(to)});
    }
    std::sort(pairSamples.begin(), pairSamples.end(), [](const TimeSample& a, const TimeSample& b) {
        return a.chord != b.chord ? a.chord < b.chord : a.to < b.to;
    });
    m_pairModel = fitPairModel(pairSamples, defaultPairModel());
}

double ChordTimes::chordMs(int chord) const {
    const auto found = m_measured.chords.constFind(chord);
    if (found != m_measured.chords.cend())
        return found->ms;
    chord &= 0xFFFF;
    if (m_modelled.isEmpty())
        m_modelled.fill(std::numeric_limits<float>::quiet_NaN(), 1 << 16);
    float& cached = m_modelled[chord];
    if (std::isnan(cached))
        cached = float(modelledMs(chord));
    return cached;
}

double ChordTimes::modelledMs(int chord) const {
    // A model fitted to few, odd measurements could go below any real time.
    constexpr double kFastestModelledMs = 50;
    double ms = std::max(kFastestModelledMs, m_chordModel.predict(chordFeatures(chord)));
    // Every proper part of the chord (there are at most 2^16 of them; for
    // the chords of 1 to 4 keys that moves bring in, at most 14).
    for (int part = (chord - 1) & chord; part > 0; part = (part - 1) & chord) {
        const auto found = m_measured.chords.constFind(part);
        if (found != m_measured.chords.cend())
            ms = std::max(ms, found->ms);
    }
    return ms;
}

double ChordTimes::missRate(int chord) const {
    const auto found = m_measured.chords.constFind(chord);
    if (found != m_measured.chords.cend() && found->attempts > 0)
        return double(found->misses) / found->attempts;
    return m_pooledMissRate;
}

double ChordTimes::transitionExtraMs(int from, int to) const {
    const auto found = m_measured.pairs.constFind(pairKey(from, to));
    if (found != m_measured.pairs.cend())
        return *found - chordMs(to);
    return m_pairModel.predict(pairFeatures(from, to));
}

} // namespace chordmap
