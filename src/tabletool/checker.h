// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and Severity, and checkTable, what `check` finds in a table file.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace chordmap {

enum class Severity { Error, Warning, Info };

// "error", "warning" or "info".
QString severityName(Severity severity);

// The most line numbers one finding lists, so that a report stays small
// beside the file it is about.
constexpr int kListedLines = 20;

// One thing `check` reports about a table file.
struct Finding {
    QString kind; // "duplicate-chord", "no-chord", ...
    Severity severity = Severity::Error;
    QList<int> slotNumbers;
    // 1-based file lines, at most kListedLines of them; empty for lines that
    // are missing. `moreLines` counts those left out.
    QList<int> lines;
    // The line the text form names: the line the finding is about, or for
    // something missing the place where it is missed.
    int line = 1;
    QString message;
    qint64 moreLines = 0;
};

// Every finding about the table file `bytes`, ordered by line. Line
// findings (changes on save, a short table, a missing marker) come from
// the bytes; slot findings from the table that Load makes of them, by the
// window's own rules.
QList<Finding> checkTable(const QByteArray& bytes);

// True when a finding is an error or a warning, which makes `check` fail.
bool failsCheck(const QList<Finding>& findings);

} // namespace chordmap
