// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pools the trainer's records by chord.
#include "optimise/progresstimes.h"

#include "table/patternlist.h"

#include <algorithm>

namespace chordmap {

namespace {

std::optional<double> medianOf(QList<int> values) {
    if (values.isEmpty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? double(values[n / 2]) : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

struct Pooled {
    QList<int> times;
    int attempts = 0;
    int misses = 0;
};

// The chord and row of a target key ("name TAB row TAB chord").
bool chordOfKey(const QString& key, int* chord, int* row) {
    const QStringList parts = key.split(QLatin1Char('\t'));
    if (parts.size() != 3)
        return false;
    bool ok = false;
    *row = parts[1].toInt(&ok);
    *chord = encodePattern(parts[2]);
    return ok && *chord > 0;
}

} // namespace

Measurements measurementsFromProgress(const Progress& progress, const QString& shiftChord) {
    QHash<int, Pooled> plain;
    QHash<int, Pooled> shifted;
    for (const TargetRecord& r : progress.records()) {
        const int chord = encodePattern(r.chord);
        if (chord <= 0)
            continue;
        Pooled& p = (r.row == 0 ? shifted : plain)[chord];
        p.times += r.timesMs;
        p.attempts += r.attempts;
        p.misses += r.misses;
    }
    Measurements m;
    for (auto it = plain.cbegin(); it != plain.cend(); ++it) {
        if (const auto median = medianOf(it->times))
            m.chords.insert(it.key(), {*median, it->attempts, it->misses});
    }
    const int shift = encodePattern(shiftChord);
    const auto shiftTime = m.chords.constFind(shift);
    if (shift > 0 && shiftTime != m.chords.cend()) {
        const double shiftMs = shiftTime->ms;
        for (auto it = shifted.cbegin(); it != shifted.cend(); ++it) {
            const auto median = medianOf(it->times);
            if (!median || m.chords.contains(it.key()))
                continue;
            m.chords.insert(it.key(), {std::max(0.0, *median - shiftMs), it->attempts, it->misses});
        }
    }
    QHash<quint32, QList<int>> pairs;
    for (const PairRecord& p : progress.pairs()) {
        int from = 0, to = 0, fromRow = 1, toRow = 1;
        if (!chordOfKey(p.fromKey, &from, &fromRow) || !chordOfKey(p.toKey, &to, &toRow) ||
            toRow != 1)
            continue;
        pairs[pairKey(from, to)] += p.timesMs;
    }
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it) {
        if (const auto median = medianOf(*it))
            m.pairs.insert(it.key(), *median);
    }
    return m;
}

} // namespace chordmap
