// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chord features and the effort that the model adds up from them.
#include "table/chordeffort.h"

#include "table/chords.h"

#include <bit>

namespace chordmap {

namespace {

constexpr int kPadSide = 4;

// The bit of pad key k in an encoded chord.
constexpr int keyBit(int k) {
    return 1 << (kPadKeys - 1 - k);
}

// The keys of row r, or of column c, as a mask.
constexpr int rowMask(int r) {
    int m = 0;
    for (int c = 0; c < kPadSide; ++c)
        m |= keyBit(kPadSide * r + c);
    return m;
}
constexpr int columnMask(int c) {
    int m = 0;
    for (int r = 0; r < kPadSide; ++r)
        m |= keyBit(kPadSide * r + c);
    return m;
}

int firstKey(int chord) {
    for (int k = 0; k < kPadKeys; ++k) {
        if (chord & keyBit(k))
            return k;
    }
    return -1;
}

// True when the chord's keys run without a gap from key `start` in steps of
// `step` (1 along a row, 4 down a column).
bool isRun(int chord, int start, int step) {
    const int n = chordKeyCount(chord);
    int run = 0;
    for (int i = 0; i < n; ++i)
        run |= keyBit(start + i * step);
    return run == chord;
}

} // namespace

int chordKeyCount(int chord) {
    return std::popcount(static_cast<unsigned>(chord & 0xFFFF));
}

int chordRowsUsed(int chord) {
    int n = 0;
    for (int r = 0; r < kPadSide; ++r)
        n += (chord & rowMask(r)) ? 1 : 0;
    return n;
}

int chordColumnsUsed(int chord) {
    int n = 0;
    for (int c = 0; c < kPadSide; ++c)
        n += (chord & columnMask(c)) ? 1 : 0;
    return n;
}

ChordShape chordShape(int chord) {
    chord &= 0xFFFF;
    const int keys = chordKeyCount(chord);
    if (keys == 0)
        return ChordShape::None;
    if (keys == 1)
        return ChordShape::Single;
    const int first = firstKey(chord);
    const int rows = chordRowsUsed(chord);
    const int columns = chordColumnsUsed(chord);
    // A run in one row never wraps into the next: the row count keeps it in one.
    if (rows == 1 && isRun(chord, first, 1))
        return ChordShape::Row;
    if (columns == 1 && isRun(chord, first, kPadSide))
        return ChordShape::Column;
    if (keys == 4 && rows == 2 && columns == 2 && first % kPadSide < kPadSide - 1) {
        const int block = keyBit(first) | keyBit(first + 1) | keyBit(first + kPadSide) |
                          keyBit(first + kPadSide + 1);
        if (block == chord)
            return ChordShape::Block;
    }
    return ChordShape::Other;
}

int chordEffort(int chord, const EffortWeights& weights) {
    int shape = 0;
    switch (chordShape(chord)) {
    case ChordShape::None:
        return 0;
    case ChordShape::Single:
        shape = weights.single;
        break;
    case ChordShape::Row:
        shape = weights.row;
        break;
    case ChordShape::Column:
        shape = weights.column;
        break;
    case ChordShape::Block:
        shape = weights.block;
        break;
    case ChordShape::Other:
        shape = weights.other;
        break;
    }
    return weights.perKey * chordKeyCount(chord) + shape;
}

bool chordContains(int outer, int inner) {
    return outer != inner && (outer & inner) == inner;
}

} // namespace chordmap
