// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chords that no slot of a table uses yet, easiest first.
#pragma once

#include "table/chordeffort.h"
#include "table/chordtable.h"

#include <QList>

namespace chordmap {

// How a free chord stands to the chords already used.
enum class ChordConflict {
    None,
    Contains,    // it holds every key of a used chord, and more
    ContainedIn, // a used chord holds every key of it, and more
};

struct FreeChord {
    int chord = 0;  // encoded as encodePattern() gives it
    int effort = 0; // chordEffort(), plus the conflict weight when it has one
    ChordConflict conflict = ChordConflict::None;
    int conflictSlot = -1; // the lowest slot whose chord it conflicts with, -1 for none
};

// The chords used in slots 0-31, except `exceptSlot` (-1 for none): every
// slot's chord of at least one key, written as a pad can form it.
QList<int> usedChords(const ChordTable& table, int exceptSlot = -1);

// Every chord of at least one key that no slot other than `exceptSlot`
// uses, in order of effort; chords of equal effort come in reading order of
// their keys (the one whose first differing key comes earlier on the pad
// first). `limit` > 0 stops after that many.
QList<FreeChord> freeChords(const ChordTable& table, int exceptSlot = -1, int limit = 0,
                            const EffortWeights& weights = kEffortWeights);

// The first of freeChords() with no conflict after `after` (a chord, 0 to
// start from the beginning), wrapping round to the first; 0 when no free
// chord is without conflict.
int suggestChord(const ChordTable& table, int exceptSlot, int after = 0);

} // namespace chordmap
