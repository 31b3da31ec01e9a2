// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Works out the statistics page's figures from the records.
#include "practice/window/statspicture.h"

#include "progress/median.h"
#include "table/chords.h"

#include <QCoreApplication>
#include <algorithm>

namespace chordmap {

namespace {

// A key that misses one prompt in four is shaded fully: real miss rates
// are low, and a scale up to 100 % would leave every key pale.
constexpr double kFullMissRate = 0.25;
constexpr double kFullTimeInTargets = 2.0;

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::StatsView", text);
}

} // namespace

StatsPicture statsPicture(const QList<TargetStats>& stats, const QList<SessionRecord>& sessions,
                          double targetMs) {
    StatsPicture picture;
    for (const TargetStats& s : stats) {
        TargetRow row;
        row.name = s.target.name;
        row.chord = s.target.chord;
        row.row = s.target.row;
        row.attempts = s.attempts;
        row.misses = s.misses;
        row.medianMs = s.medianMs;
        row.confidence = s.confidence;
        row.recall = s.retrievability;
        picture.targets.append(row);
    }

    for (int k = 0; k < kPadKeys; ++k) {
        // Summed over every target on the key: each may hold up to INT_MAX.
        qint64 attempts = 0;
        qint64 misses = 0;
        QList<double> medians;
        for (const TargetStats& s : stats) {
            if (!patternBit(s.target.chord, k))
                continue;
            attempts += s.attempts;
            misses += s.misses;
            if (s.medianMs)
                medians.append(*s.medianMs);
        }
        if (attempts > 0) {
            const double rate = double(misses) / double(attempts);
            picture.missRate[k] = {std::min(1.0, rate / kFullMissRate),
                                   tr("%1 %").arg(qRound(rate * 100))};
        }
        if (!medians.isEmpty()) {
            const double ms = *median(medians);
            const double share = targetMs > 0 ? ms / (kFullTimeInTargets * targetMs) : 1.0;
            picture.medianTime[k] = {std::min(1.0, share), tr("%1 ms").arg(qRound(ms))};
        }
    }

    for (const SessionRecord& s : sessions) {
        if (s.attempts > 0)
            picture.sessions.append({s.cpm(), double(s.attempts - s.misses) / s.attempts});
    }

    for (const Confusion& c : topConfusions(stats, kShownConfusions))
        picture.confusions.append({c.target.name, c.typed, c.count});
    return picture;
}

} // namespace chordmap
