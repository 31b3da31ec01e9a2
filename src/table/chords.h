// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Chords as 16-character patterns: bits, single keys, labels, shown layer.
#pragma once

#include "table/labelnumbers.h"

#include <QString>
#include <QStringView>

namespace chordmap {

constexpr int kPadKeys = 16;

// True when key k is in the chord: byte k exists and is not '0'. Positions
// past the end of a short pattern count as not set.
inline bool patternBit(QStringView pattern, int k) {
    return k >= 0 && k < pattern.size() && pattern[k] != QLatin1Char('0');
}

// The chord of pad key k alone.
QString keyChord(int k);

// The chord of chord label n, numbered as labelnumbers.h says.
QString labelChord(int n);

// The caption layer the pad shows: Shift before Num before none.
inline int shownLayer(bool shiftLit, bool numLit) {
    return shiftLit ? 1 : (numLit ? 2 : 0);
}

} // namespace chordmap
