// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pools the trainer's records by chord.
#include "optimise/progresstimes.h"

#include "progress/progressdb.h"
#include "progress/tablekey.h"
#include "progress/target.h"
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

std::optional<Measurements> measurementsFromDatabase(const QString& path, const ChordTable& table,
                                                     QString* error) {
    ProgressDatabase db;
    const OpenOutcome opened = db.open(path, ProgressDatabase::Access::ReadOnly);
    if (!opened.ok) {
        *error = opened.message;
        return std::nullopt;
    }
    const QList<Target> targets = practiceTargets(table);
    const auto times = db.measuredTimes(targets, error);
    if (!times)
        return std::nullopt;
    // Misses come with the records of the table.
    QHash<int, std::pair<int, int>> misses; // chord -> (attempts, misses), row 1
    const auto tableId = db.findTable(tableContentKey(table), error);
    Progress progress;
    QString notes;
    if (tableId && db.load(targets, tableId, false, &progress, &notes, error)) {
        for (const TargetRecord& r : progress.records()) {
            const int chord = encodePattern(r.chord);
            if (chord > 0 && r.row == 1) {
                misses[chord].first += r.attempts;
                misses[chord].second += r.misses;
            }
        }
    }
    Measurements m;
    const int shift = encodePattern(shiftChordOf(table));
    for (const ChordTime& t : times->chords) {
        const int chord = encodePattern(t.chord);
        if (chord > 0 && t.row == 1 && t.count > 0) {
            const auto [attempts, missed] = misses.value(chord);
            m.chords.insert(chord, {t.medianMs, attempts, missed});
        }
    }
    const auto shiftTime = m.chords.constFind(shift);
    if (shift > 0 && shiftTime != m.chords.cend()) {
        const double shiftMs = shiftTime->ms;
        for (const ChordTime& t : times->chords) {
            const int chord = encodePattern(t.chord);
            if (chord > 0 && t.row == 0 && t.count > 0 && !m.chords.contains(chord))
                m.chords.insert(chord, {std::max(0.0, t.medianMs - shiftMs), 0, 0});
        }
    }
    for (const ChordPairTime& p : times->pairs) {
        const int from = encodePattern(p.fromChord);
        const int to = encodePattern(p.toChord);
        if (from > 0 && to > 0 && p.toRow == 1 && p.count > 0)
            m.pairs.insert(pairKey(from, to), p.medianMs);
    }
    m.source = path;
    return m;
}

} // namespace chordmap
