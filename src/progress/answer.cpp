// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Applying an answer to a record, the same way wherever it happens.
#include "progress/answer.h"

#include "progress/smoothing.h"

#include <QRandomGenerator>

#include <limits>

namespace chordmap {

std::optional<qint64> usableDuration(std::optional<qint64> durationMs) {
    if (!durationMs || *durationMs < 0 || *durationMs > kMaxAnswerDurationMs)
        return std::nullopt;
    return durationMs;
}

qint64 saturatingAdd(qint64 a, qint64 b) {
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

qint64 saturatingSub(qint64 a, qint64 b) {
    qint64 difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return difference;
}

QString TargetKey::key() const {
    return name + QLatin1Char('\t') + QString::number(row) + QLatin1Char('\t') + chord;
}

TargetKey targetKeyOf(const Target& target) {
    return TargetKey{target.name, target.row, target.chord};
}

QString newUid() {
    quint64 words[2];
    QRandomGenerator::system()->fillRange(words);
    return QString::number(words[0], 16).rightJustified(16, QLatin1Char('0')) +
           QString::number(words[1], 16).rightJustified(16, QLatin1Char('0'));
}

void applyAnswer(TargetRecord& r, bool missed, std::optional<qint64> durationMs,
                 const QStringList& typedInstead, std::optional<fsrs::Rating> rating,
                 const QDateTime& at) {
    const std::optional<qint64> time = usableDuration(durationMs);
    if (r.attempts < std::numeric_limits<int>::max())
        ++r.attempts;
    if (missed && r.misses < r.attempts)
        ++r.misses;
    if (time)
        r.timesMs.append(int(*time));
    r.recentRight.append(!missed);
    while (r.recentRight.size() > kAccuracyWindow)
        r.recentRight.removeFirst();
    // Speed only: a miss weighs on accuracy, never on the average time.
    if (time && !missed)
        r.smoothedMs = smoothedTimeMs(r.smoothedMs, double(*time));
    for (const QString& typed : typedInstead) {
        int& count = r.typedInstead[typed];
        if (count < std::numeric_limits<int>::max())
            ++count;
    }
    if (rating)
        r.card = fsrs::review(r.card, *rating, at);
}

void applyAnswer(TargetRecord& record, const Answer& answer) {
    applyAnswer(record, answer.missed, answer.durationMs, answer.typedInstead, answer.rating,
                QDateTime::fromMSecsSinceEpoch(answer.atMs, Qt::UTC));
}

} // namespace chordmap
