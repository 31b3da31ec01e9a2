// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The optimiser's report: text for people, one JSON document for programs.
#pragma once

#include "optimise/optimiser.h"

#include <QByteArray>
#include <QString>

namespace chordmap {

// Where the figures came from, for the report's last lines.
struct ReportSources {
    QString table;       // the input, as the user named it
    QString output;      // the suggested table's file; "" when none was written
    QString times;       // "progress FILE", "times FILE" or "" for none
    QString frequencies; // "English letters and pairs" or the corpus's name
    int maxMoves = -1;
    quint64 seed = 1;
};

// A chord as key numbers joined by '+' ("0+5"), as a times file takes them.
QString chordKeysText(int chord);

QByteArray optimiseReportText(const OptimiseResult& result, const ReportSources& sources);
QByteArray optimiseReportJson(const OptimiseResult& result, const ReportSources& sources);

// One move in a line: "e (slot 4): 5 -> 15, saves 3.2 ms per character".
QString moveText(const SlotMove& move);

} // namespace chordmap
