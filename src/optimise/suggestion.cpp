// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Works out and words the trainer's suggestion of a faster table.
#include "optimise/suggestion.h"

#include "optimise/demand.h"
#include "optimise/report.h"

#include <QCoreApplication>
#include <cmath>

namespace chordmap {

TableSuggestion suggestTable(const ChordTable& table, const Measurements& measured) {
    const Demand demand = demandOf(table, englishLetterFrequencies(), englishPairFrequencies());
    OptimiseOptions options;
    options.maxMoves = kSuggestedMoves;
    const OptimiseResult result = optimiseTable(table, demand, ChordTimes(measured), options);
    TableSuggestion suggestion;
    suggestion.nowCpm = charactersPerMinute(result.before);
    suggestion.suggestedCpm = charactersPerMinute(result.after);
    suggestion.moves = result.moves;
    suggestion.restsOnDefaults = result.restsOnDefaults;
    return suggestion;
}

QString suggestionText(const TableSuggestion& s) {
    auto tr = [](const char* text) {
        return QCoreApplication::translate("chordmap::StatsView", text);
    };
    // Moves that gain less than a character per minute are not worth
    // relearning chords for.
    if (s.moves.isEmpty() || std::lround(s.suggestedCpm) <= std::lround(s.nowCpm))
        return tr("The table is the fastest the optimiser finds for you: %1 cpm")
            .arg(std::lround(s.nowCpm));
    QString text = tr("With the suggested table: %1 cpm (now %2)")
                       .arg(std::lround(s.suggestedCpm))
                       .arg(std::lround(s.nowCpm));
    for (const SlotMove& move : s.moves)
        text += QLatin1Char('\n') + moveText(move);
    if (s.restsOnDefaults)
        text += QLatin1Char('\n') + tr("(nothing measured yet: from the time model's defaults)");
    return text;
}

} // namespace chordmap
