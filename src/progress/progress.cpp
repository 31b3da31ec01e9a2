// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// All practice of one table: its records by key, answered prompts and look-ups.
#include "progress/progress.h"

#include "progress/answer.h"

#include <algorithm>

namespace chordmap {

TargetRecord& Progress::record(const Target& target) {
    const QString key = target.key();
    if (const auto found = m_recordIndex.constFind(key); found != m_recordIndex.cend()) {
        TargetRecord& r = m_records[*found];
        r.slot = target.slot;
        return r;
    }
    TargetRecord r;
    r.name = target.name;
    r.chord = target.chord;
    r.row = target.row;
    r.slot = target.slot;
    m_recordIndex.insert(key, m_records.size());
    m_records.append(r);
    return m_records.last();
}

const TargetRecord* Progress::find(const Target& target) const {
    return findKey(target.key());
}

const TargetRecord* Progress::findKey(const QString& key) const {
    const auto found = m_recordIndex.constFind(key);
    return found == m_recordIndex.cend() ? nullptr : &m_records[*found];
}

TargetRecord& Progress::recordAttempt(const Target& target, std::optional<int> timeMs, bool missed,
                                      const QStringList& instead) {
    TargetRecord& r = record(target);
    applyAnswer(r, missed, timeMs ? std::optional<qint64>(*timeMs) : std::nullopt, instead,
                std::nullopt, QDateTime());
    return r;
}

void Progress::recordTransition(const Target& from, const Target& to, int timeMs) {
    const QString key = from.key() + QLatin1Char('\n') + to.key();
    auto found = m_pairIndex.constFind(key);
    if (found == m_pairIndex.cend()) {
        found = m_pairIndex.insert(key, m_pairs.size());
        m_pairs.append(PairRecord{from.key(), to.key(), {}});
    }
    m_pairs[*found].timesMs.append(timeMs);
}

void Progress::addRecord(const TargetRecord& record) {
    const QString key = record.key();
    if (const auto found = m_recordIndex.constFind(key); found != m_recordIndex.cend()) {
        m_records[*found] = record;
        return;
    }
    m_recordIndex.insert(key, m_records.size());
    m_records.append(record);
}

void Progress::addPair(const PairRecord& pair) {
    const QString key = pair.fromKey + QLatin1Char('\n') + pair.toKey;
    if (const auto found = m_pairIndex.constFind(key); found != m_pairIndex.cend()) {
        m_pairs[*found] = pair;
        return;
    }
    m_pairIndex.insert(key, m_pairs.size());
    m_pairs.append(pair);
}

int Progress::totalAttempts() const {
    int total = 0;
    for (const TargetRecord& r : m_records)
        total += r.attempts;
    return total;
}

} // namespace chordmap
