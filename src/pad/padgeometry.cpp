// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic that places pad keys, chord labels and grid squares.
#include "pad/padgeometry.h"

namespace chordmap {

QRect padKeyRect(const PadMetrics& m, int key) {
    const int pitch = m.keyPitch();
    return QRect(m.padLeft + pitch * (key % m.columns), m.padTop + pitch * (key / m.columns),
                 m.keyWidth, m.keyHeight);
}

QRect chordLabelRect(const PadMetrics& m, int label) {
    const int pitch = m.keyPitch();
    const int gapsPerRow = m.columns - 1;
    // Where the gap right of key 0 starts, and the gap below it.
    const int gapRight = m.padLeft + m.keyWidth;
    const int gapBelow = m.padTop + m.keyHeight;
    // Centred positions are worked out in halves and truncated.
    if (label >= 0 && label < kFirstVerticalPairLabel) {
        const int middle = static_cast<int>(m.padTop + m.keyWidth / 2.0 - m.labelHeight / 2.0);
        return QRect(gapRight + pitch * (label % gapsPerRow), middle + pitch * (label / gapsPerRow),
                     m.keyGap, m.labelHeight);
    }
    if (label >= kFirstVerticalPairLabel && label < kFirstBlockLabel) {
        const int i = label - kFirstVerticalPairLabel;
        const int centred =
            static_cast<int>(m.padLeft + m.keyWidth / 2.0 - m.verticalPairLabelWidth / 2.0);
        return QRect(centred + pitch * (i % m.columns), gapBelow + pitch * (i / m.columns),
                     m.verticalPairLabelWidth, m.labelHeight);
    }
    if (label >= kFirstBlockLabel && label < kChordLabels) {
        const int i = label - kFirstBlockLabel;
        const int centred = gapRight + m.keyGap / 2 - m.blockLabelWidth / 2;
        return QRect(centred + pitch * (i % gapsPerRow), gapBelow + pitch * (i / gapsPerRow),
                     m.blockLabelWidth, m.labelHeight);
    }
    return QRect();
}

QPoint gridSquarePos(const GridMetrics& m, int slot, int key) {
    const int pitch = m.squarePitch();
    return QPoint(m.gridLeft + m.slotPitch * (slot % m.slotsPerStrip) + pitch * (key % m.columns),
                  m.gridTop + pitch * (key / m.columns) + m.stripPitch * (slot / m.slotsPerStrip));
}

} // namespace chordmap
