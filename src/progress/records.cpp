// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the stored records: keys, medians, confidence, speed.
#include "progress/records.h"

#include "progress/median.h"
#include "progress/smoothing.h"

namespace chordmap {

namespace {

QString recordKey(const QString& name, int row, const QString& chord) {
    // In one allocation: the drill looks records up by it many times per
    // answer.
    QString key;
    key.reserve(name.size() + chord.size() + 4);
    key += name;
    key += QLatin1Char('\t');
    if (row >= 0 && row <= 9)
        key += QChar(char16_t(u'0' + row));
    else
        key += QString::number(row);
    key += QLatin1Char('\t');
    key += chord;
    return key;
}

} // namespace

QString targetKey(const QString& name, int row, const QString& chord) {
    return recordKey(name, row, chord);
}

QString TargetRecord::key() const {
    return recordKey(name, row, chord);
}

std::optional<double> TargetRecord::medianMs() const {
    return median(timesMs);
}

std::optional<int> TargetRecord::recentMs() const {
    if (timesMs.isEmpty())
        return std::nullopt;
    return timesMs.last();
}

double TargetRecord::confidence(double targetMs) const {
    return confidenceOf(smoothedMs, targetMs);
}

std::optional<double> PairRecord::medianMs() const {
    return median(timesMs);
}

double SessionRecord::cpm() const {
    if (typingMs <= 0 || characters <= 1)
        return 0;
    // The first character starts the clock, so it is not counted.
    return double(characters - 1) * 60000.0 / double(typingMs);
}

} // namespace chordmap
