// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of --stats, as text and as JSON.
#include "practice/core/statsreport.h"

#include "table/terminalcontrols.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace chordmap {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::StatsReport", text);
}

QJsonValue optionalNumber(const std::optional<double>& value) {
    return value ? QJsonValue(*value) : QJsonValue();
}

// Figures rounded for reading: times to whole ms, ratios to three places.
double rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

QString shown(const std::optional<double>& value, int decimals) {
    return value ? QString::number(*value, 'f', decimals) : QStringLiteral("-");
}

} // namespace

QString isoUtc(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODate);
}

QList<TargetStats> targetStats(const QList<Target>& targets, const Progress& progress,
                               double targetCpm, const QDateTime& now) {
    QList<TargetStats> result;
    result.reserve(targets.size());
    for (const Target& t : targets) {
        TargetStats s;
        s.target = t;
        s.targetMs = targetTimeMs(t, targetCpm);
        const double targetMs = s.targetMs;
        if (const TargetRecord* r = progress.find(t)) {
            s.attempts = r->attempts;
            s.misses = r->misses;
            s.medianMs = r->medianMs();
            s.recentMs = r->recentMs();
            if (r->smoothedMs)
                s.confidence = r->confidence(targetMs);
            s.typedInstead = r->typedInstead;
            s.card = r->card;
            if (r->card) {
                // Recall now, on the forgetting curve at the time passed
                // since the last review, in days and fractions of one.
                const double elapsed =
                    std::max<qint64>(0, r->card->lastReview.msecsTo(now.toUTC())) / 86400000.0;
                s.retrievability =
                    fsrs::retrievability(elapsed, r->card->stability, fsrs::defaultParameters());
                s.intervalDays = r->card->lastReview.msecsTo(r->card->due) / 86400000.0;
            }
        }
        result.append(s);
    }
    return result;
}

QList<Confusion> topConfusions(const QList<TargetStats>& stats, int limit) {
    QList<Confusion> all;
    for (const TargetStats& s : stats) {
        for (auto it = s.typedInstead.cbegin(); it != s.typedInstead.cend(); ++it)
            all.append(Confusion{s.target, it.key(), it.value()});
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const Confusion& a, const Confusion& b) { return a.count > b.count; });
    if (limit >= 0 && all.size() > limit)
        all.resize(limit);
    return all;
}

QJsonObject statsJson(const QString& tablePath, const QList<TargetStats>& stats,
                      const QList<SessionRecord>& sessions) {
    QJsonArray targets;
    for (const TargetStats& s : stats) {
        QJsonObject typed;
        for (auto it = s.typedInstead.cbegin(); it != s.typedInstead.cend(); ++it)
            typed.insert(it.key(), it.value());
        QJsonObject o{
            {QStringLiteral("name"), s.target.name},
            {QStringLiteral("slot"), s.target.slot},
            {QStringLiteral("row"), s.target.row},
            {QStringLiteral("chord"), s.target.chord},
            {QStringLiteral("attempts"), s.attempts},
            {QStringLiteral("misses"), s.misses},
            {QStringLiteral("median_ms"), optionalNumber(s.medianMs)},
            {QStringLiteral("confidence"),
             s.confidence ? QJsonValue(rounded(*s.confidence, 3)) : QJsonValue()},
            {QStringLiteral("typed_instead"), typed},
            {QStringLiteral("stability"),
             s.card ? QJsonValue(rounded(s.card->stability, 4)) : QJsonValue()},
            {QStringLiteral("difficulty"),
             s.card ? QJsonValue(rounded(s.card->difficulty, 4)) : QJsonValue()},
            {QStringLiteral("due"), s.card ? QJsonValue(isoUtc(s.card->due)) : QJsonValue()},
            {QStringLiteral("retrievability"),
             s.retrievability ? QJsonValue(rounded(*s.retrievability, 4)) : QJsonValue()},
            {QStringLiteral("interval_days"),
             s.intervalDays ? QJsonValue(rounded(*s.intervalDays, 4)) : QJsonValue()},
        };
        targets.append(o);
    }
    QJsonArray sessionList;
    for (const SessionRecord& s : sessions) {
        sessionList.append(QJsonObject{{QStringLiteral("start"), isoUtc(s.start)},
                                       {QStringLiteral("end"), isoUtc(s.end)},
                                       {QStringLiteral("attempts"), s.attempts},
                                       {QStringLiteral("misses"), s.misses},
                                       {QStringLiteral("cpm"), rounded(s.cpm(), 1)}});
    }
    return {{QStringLiteral("table"), tablePath},
            {QStringLiteral("targets"), targets},
            {QStringLiteral("sessions"), sessionList}};
}

QString statsText(const QString& tablePath, const QList<TargetStats>& stats,
                  const QList<SessionRecord>& sessions) {
    QString text;
    QTextStream out(&text);
    // Names come from table files from anywhere: their terminal controls
    // are written out, as in every text the programs print.
    out << tr("Table: %1").arg(escapedControls(tablePath)) << '\n';
    int practised = 0;
    for (const TargetStats& s : stats)
        practised += s.attempts > 0 ? 1 : 0;
    out << tr("Targets: %1, practised: %2").arg(stats.size()).arg(practised) << "\n\n";
    out << tr("name\tslot\trow\tattempts\tmisses\tmedian ms\tconfidence\tdue\ttyped instead")
        << '\n';
    for (const TargetStats& s : stats) {
        QStringList typed;
        for (auto it = s.typedInstead.cbegin(); it != s.typedInstead.cend(); ++it)
            typed.append(QStringLiteral("%1 (%2)").arg(escapedControls(it.key())).arg(it.value()));
        out << escapedControls(s.target.name) << '\t' << s.target.slot << '\t' << s.target.row
            << '\t' << s.attempts << '\t' << s.misses << '\t' << shown(s.medianMs, 0) << '\t'
            << shown(s.confidence, 2) << '\t'
            << (s.card ? isoUtc(s.card->due) : QStringLiteral("-")) << '\t'
            << typed.join(QStringLiteral(", ")) << '\n';
    }
    out << '\n' << tr("Sessions: %1").arg(sessions.size()) << '\n';
    for (const SessionRecord& s : sessions) {
        out << tr("%1 to %2: %3 answered, %4 missed, %5 characters per minute")
                   .arg(isoUtc(s.start), isoUtc(s.end))
                   .arg(s.attempts)
                   .arg(s.misses)
                   .arg(s.cpm(), 0, 'f', 1)
            << '\n';
    }
    out.flush();
    return text;
}

} // namespace chordmap
