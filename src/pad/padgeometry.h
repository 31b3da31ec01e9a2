// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window's pad keys, chord labels and grid squares sit, in pixels.
#pragma once

#include "table/chords.h"

#include <QPoint>
#include <QRect>

// Where the window's chord pad keys and labels and the pattern grids'
// squares sit, in whole pixels. Plain arithmetic on plain metrics, so that
// it is tested without a window. The printed chart shares only the label
// numbering (table/labelnumbers.h) with it: the chart's pads
// (pad/padstyle.h) are laid out in points, with gaps that grow with
// the key and keys that fit the paper, where the window keeps the fixed
// pixel sizes and rounding its users know.
namespace chordmap {

struct PadMetrics {
    int padLeft = 0; // left edge of key 0, the top left key
    int padTop = 0;  // top edge of key 0
    int keyWidth = 0;
    int keyHeight = 0;
    int keyGap = 20; // between neighbouring keys; a horizontal-pair label fills it
    int columns = 4; // keys per row
    int labelHeight = 20;
    int verticalPairLabelWidth = 40;
    int blockLabelWidth = 60;

    // From one key to the next, across and down. The pad's keys are square,
    // so the width alone sets it, and it also sets the middle line that a
    // horizontal-pair label is centred on.
    int keyPitch() const { return keyWidth + keyGap; }
};

// Key `key`, counted across each row and then down.
QRect padKeyRect(const PadMetrics& m, int key);

// Chord label `label`: a horizontal pair stands in the gap between two keys
// of a row, a vertical pair in the gap below a key, a block where the gaps
// of four keys cross. A null rectangle for an index outside 0..32.
QRect chordLabelRect(const PadMetrics& m, int label);

// How far below the bottom of a character list its strip of grids starts.
constexpr int kGridBelowList = 10;

struct GridMetrics {
    int gridLeft = 0; // left edge of square 0 of slot 0's grid
    int gridTop = 0;  // top edge of that square
    int squareSize = 6;
    int squareGap = 1;
    int slotPitch = 40;    // from one slot's grid to the next: one list column
    int stripPitch = 120;  // from one strip of grids to the next
    int slotsPerStrip = 8; // as many as a character list has columns
    int columns = 4;       // squares per grid row, as keys per pad row

    int squarePitch() const { return squareSize + squareGap; }
};

// Top left of square `key` of slot `slot`'s grid; both are 0 or more.
QPoint gridSquarePos(const GridMetrics& m, int slot, int key);

} // namespace chordmap
