// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Progress: what is known of each target of a table, and of each session.
#pragma once

#include "progress/records.h"
#include "progress/target.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace chordmap {

// All practice of one table.
class Progress {
public:
    QString tablePath; // absolute

    // The record of `target`, created empty when there is none.
    TargetRecord& record(const Target& target);
    const TargetRecord* find(const Target& target) const;
    const TargetRecord* findKey(const QString& key) const;
    const QList<TargetRecord>& records() const { return m_records; }

    // One answered prompt of `target`: `timeMs` is empty for a prompt
    // without a time (missed, or after a pause); `instead` lists every
    // wrong keystroke, described. Returns the record.
    TargetRecord& recordAttempt(const Target& target, std::optional<int> timeMs, bool missed,
                                const QStringList& instead);
    void recordTransition(const Target& from, const Target& to, int timeMs);

    const QList<PairRecord>& pairs() const { return m_pairs; }
    QList<SessionRecord>& sessions() { return m_sessions; }
    const QList<SessionRecord>& sessions() const { return m_sessions; }

    // For the file reader: adds records as read (later duplicates win).
    void addRecord(const TargetRecord& record);
    void addPair(const PairRecord& pair);

    int totalAttempts() const;
    bool operator==(const Progress&) const = default;

private:
    QList<TargetRecord> m_records;
    QHash<QString, qsizetype> m_recordIndex;
    QList<PairRecord> m_pairs;
    QHash<QString, qsizetype> m_pairIndex;
    QList<SessionRecord> m_sessions;
};

} // namespace chordmap
