// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fills the caption layers of the pad keys and chord labels from the name
// rows, and picks the layer the Shift and Num keys ask for.
#include "window/main.h"

#include "controls/cbkey.h"
#include "controls/cblabel.h"
#include "table/chords.h"
#include "window/chordtablemodel.h"

namespace chordmap {

void main::buildlabels() {
    findCaptionSlots();
    for (int layer = 0; layer < 4; ++layer)
        buildlabels1(layer);
    updcap();
}

namespace {
// Layers count up while name rows count down: the plain names sit in the
// bottom row. Layer 3 is filled like the others although neither Shift nor
// Num selects it.
int layerRow(int layer) {
    return 3 - layer;
}
} // namespace

void main::buildlabels1(int L) {
    for (int k = 0; k < kPadKeys; ++k) {
        if (cbkey* key = pix(k))
            key->setcaption(L, pattern_char(keyChord(k), layerRow(L)));
    }
    for (int n = 0; n < kChordLabels; ++n) {
        if (cblabel* label = l1(n))
            label->setcaption(L, pattern_char(labelChord(n), layerRow(L)));
    }
}

void main::findCaptionSlots() {
    for (int k = 0; k < kPadKeys; ++k)
        m_keySlot[k] = m_model->slotOf(keyChord(k));
    for (int n = 0; n < kChordLabels; ++n)
        m_labelSlot[n] = m_model->slotOf(labelChord(n));
}

void main::tableChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                        const QList<int>& roles) {
    if (m_showingWholeTable)
        return;
    const int firstSlot = topLeft.row();
    const int lastSlot = bottomRight.row();
    if (roles.contains(ChordTableModel::ChordRole)) {
        for (int slot = firstSlot; slot <= lastSlot; ++slot)
            Writechar(slot);
        // A new chord can change which slot any key or label shows; only
        // the captions whose text changes repaint.
        buildlabels();
    }
    if (!roles.contains(Qt::DisplayRole))
        return;
    const int firstRow = topLeft.column();
    const int lastRow = bottomRight.column();
    for (int slot = firstSlot; slot <= lastSlot; ++slot) {
        // Only the keys and labels that show this slot.
        for (int row = firstRow; row <= lastRow; ++row) {
            const int layer = layerRow(row);
            const QString name = m_model->name(slot, row);
            for (int k = 0; k < kPadKeys; ++k) {
                if (m_keySlot[k] != slot)
                    continue;
                if (cbkey* key = pix(k))
                    key->setcaption(layer, name);
            }
            for (int n = 0; n < kChordLabels; ++n) {
                if (m_labelSlot[n] != slot)
                    continue;
                if (cblabel* label = l1(n))
                    label->setcaption(layer, name);
            }
        }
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
