// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's line about a faster table: its speed against today's and its best moves.
#pragma once

#include "optimise/chordtimes.h"
#include "optimise/optimiser.h"

#include <QString>

namespace chordmap {

// The trainer suggests the best table that changes at most this many slots,
// so that the speed it names is what the moves it shows give.
constexpr int kSuggestedMoves = 3;

struct TableSuggestion {
    double nowCpm = 0;
    double suggestedCpm = 0;
    QList<SlotMove> moves; // largest saving first
    bool restsOnDefaults = true;
};

// The optimiser on `table` with the user's measurements, English letter
// and pair frequencies and at most kSuggestedMoves moves, as
// chordmap-table optimise --moves 3 works it out.
TableSuggestion suggestTable(const ChordTable& table, const Measurements& measured);

// "With the suggested table: 312 cpm (now 287)" and a line per move; a
// table the search cannot better says so.
QString suggestionText(const TableSuggestion& suggestion);

} // namespace chordmap
