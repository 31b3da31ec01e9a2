// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fills the caption layers of the pad keys and chord labels from the name
// rows, and picks the layer the Shift and Num keys ask for.
#include "window/main.h"

#include "controls/cbkey.h"
#include "controls/cblabel.h"
#include "table/chords.h"

namespace chordmap {

void main::buildlabels() {
    // Layers count up while name rows count down: the plain names sit in
    // the bottom row. Layer 3 is filled like the others although neither
    // Shift nor Num selects it.
    for (int layer = 0; layer < 4; ++layer) {
        shiftrow = 3 - layer;
        buildlabels1(layer);
    }
    updcap();
}

void main::buildlabels1(int L) {
    for (int k = 0; k < kPadKeys; ++k) {
        if (cbkey* key = pix(k))
            key->setcaption(L, pattern_char(keyChord(k)));
    }
    for (int n = 0; n < kChordLabels; ++n) {
        if (cblabel* label = l1(n))
            label->setcaption(L, pattern_char(labelChord(n)));
    }
}

void main::updcap() {
    const int layer = shownLayer(m_kshift && m_kshift->lit, m_knum && m_knum->lit);
    for (int k = 0; k < kPadKeys; ++k) {
        if (cbkey* key = pix(k))
            key->selcaption(layer);
    }
    for (int n = 0; n < kChordLabels; ++n) {
        if (cblabel* label = l1(n))
            label->selcaption(layer);
    }
}

} // namespace chordmap
