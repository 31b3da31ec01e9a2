// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The times the cost uses: measured where the user has measurements, modelled elsewhere.
#pragma once

#include "optimise/timemodel.h"

#include <QHash>
#include <QString>
#include <optional>

namespace chordmap {

// A pair of chords as one hash key.
inline quint32 pairKey(int from, int to) {
    return (quint32(from & 0xFFFF) << 16) | quint32(to & 0xFFFF);
}

// What is known of one chord: its typical time and how often it was missed.
struct ChordMeasure {
    double ms = 0;
    int attempts = 0; // 0: no miss figures (a times file has none)
    int misses = 0;
};

// Everything measured, wherever it came from (a times file, the trainer's
// progress). A transition's time runs from the first chord's keystroke to
// the second's, so it holds the second chord's own time.
struct Measurements {
    QHash<int, ChordMeasure> chords;
    QHash<quint32, double> pairs;
    QString source; // in words: the file they came from
    bool isEmpty() const { return chords.isEmpty() && pairs.isEmpty(); }
};

// Times for every chord and every transition.
class ChordTimes {
public:
    ChordTimes() : ChordTimes(Measurements()) {}
    explicit ChordTimes(const Measurements& measured);

    // The chord's time in ms: measured, else modelled, but never less than
    // the measured time of any chord made of some of its keys (more keys
    // are not pressed faster than fewer), nor less than 50 ms. The floor
    // keeps a model fitted to small chords from promising big ones that no
    // hand could press so fast.
    double chordMs(int chord) const;
    bool isMeasured(int chord) const { return m_measured.chords.contains(chord); }
    // The share of the chord's keystrokes that miss: measured where there
    // are attempts, else the share over all measured attempts, else 0.
    double missRate(int chord) const;
    // The time a transition adds beyond the second chord's own time; a
    // transition the user makes faster than the chord alone gives less
    // than 0.
    double transitionExtraMs(int from, int to) const;
    bool isMeasured(int from, int to) const { return m_measured.pairs.contains(pairKey(from, to)); }

    const ChordTimeModel& chordModel() const { return m_chordModel; }
    const PairTimeModel& pairModel() const { return m_pairModel; }
    const Measurements& measured() const { return m_measured; }
    // True when nothing was measured: every figure is the model's default.
    bool restsOnDefaults() const { return m_measured.isEmpty(); }
    double pooledMissRate() const { return m_pooledMissRate; }

private:
    double modelledMs(int chord) const;

    Measurements m_measured;
    // Modelled times, worked out when first asked for; NaN until then.
    mutable QList<float> m_modelled;
    ChordTimeModel m_chordModel;
    PairTimeModel m_pairModel;
    double m_pooledMissRate = 0;
};

} // namespace chordmap
