// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Measured times first, the fitted models for the rest.
#include "optimise/chordtimes.h"

#include <algorithm>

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
    // A model fitted to few, odd measurements could go below any real time.
    constexpr double kFastestModelledMs = 50;
    return std::max(kFastestModelledMs, m_chordModel.predict(chordFeatures(chord)));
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
