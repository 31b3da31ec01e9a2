// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of one table's targets, for --stats and the Statistics page.
#pragma once

#include "practice/core/learn.h"
#include "progress/progress.h"
#include "progress/target.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace chordmap {

// The statistics of one table, for --stats and the Statistics view: one
// row per current target, in slot order, row 1 before row 0.
struct TargetStats {
    Target target;
    int attempts = 0;
    int misses = 0;
    std::optional<double> medianMs;
    std::optional<int> recentMs;
    double targetMs = 0;              // its time at the target speed
    std::optional<double> confidence; // empty when never timed
    QMap<QString, int> typedInstead;
    std::optional<fsrs::Card> card;
    // With a card: the chance of recall now (0-1), and the days from its
    // last review to its due date.
    std::optional<double> retrievability;
    std::optional<double> intervalDays;
    double missRate() const { return attempts > 0 ? double(misses) / attempts : 0; }
};
// `targetCpm` is the target speed (Unlocking::targetCpm()); `now` the
// moment that retrievability is worked out for.
QList<TargetStats> targetStats(const QList<Target>& targets, const Progress& progress,
                               double targetCpm,
                               const QDateTime& now = QDateTime::currentDateTimeUtc());

// The most frequent confusions: (target, typed instead, count), most first.
struct Confusion {
    Target target;
    QString typed;
    int count = 0;
};
QList<Confusion> topConfusions(const QList<TargetStats>& stats, int limit);

// The --stats document: {"table", "targets": [...], "sessions": [...]};
// times in ISO 8601 UTC, null for figures a target lacks.
QJsonObject statsJson(const QString& tablePath, const QList<TargetStats>& stats,
                      const QList<SessionRecord>& sessions);
// The same as text, for people.
QString statsText(const QString& tablePath, const QList<TargetStats>& stats,
                  const QList<SessionRecord>& sessions);

// ISO 8601 UTC with seconds, "2026-12-18T20:30:00Z".
QString isoUtc(const QDateTime& time);

} // namespace chordmap
