// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How much effort a chord takes to press, from its keys and their shape.
#pragma once

namespace chordmap {

// Chords here are 16-bit key sets as encodePattern() gives them (key k is
// bit 15 - k); 0 is the chord of no key.

// The shape of a chord's keys on the 4 x 4 pad.
enum class ChordShape {
    None,   // no key
    Single, // one key
    Row,    // two to four neighbouring keys in one row
    Column, // two to four neighbouring keys in one column
    Block,  // the four keys of a 2 x 2 block
    Other,  // anything else: keys apart, diagonals, bigger groups
};

// The plain features of a chord. A fitted time model (the optimiser's) may
// weigh them differently, so each stands alone.
int chordKeyCount(int chord);
int chordRowsUsed(int chord);    // how many of the four rows hold a key of the chord
int chordColumnsUsed(int chord); // how many of the four columns do
ChordShape chordShape(int chord);

// The weights of the effort model, in effort points. A single key costs 1;
// one finger covers neighbours and a block, so those shapes cost a little
// more than their keys; keys that need more than one finger cost most. A
// chord that would contain, or lie inside, a chord already used costs the
// conflict weight on top: pressing one risks typing the other.
struct EffortWeights {
    int perKey = 1;
    int single = 0;
    int row = 1;
    int column = 2;
    int block = 2;
    int other = 5;
    int conflict = 8;
};
inline constexpr EffortWeights kEffortWeights{};

// The effort of pressing `chord`, without any conflict: perKey for each key
// plus the weight of its shape. 0 for the chord of no key.
int chordEffort(int chord, const EffortWeights& weights = kEffortWeights);

// True when one chord holds every key of the other and more besides.
bool chordContains(int outer, int inner);

} // namespace chordmap
