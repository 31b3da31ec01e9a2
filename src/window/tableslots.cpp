// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The character lists: their set-up, slot selection and the chord lookup.
#include "window/main.h"

#include "controls/cbkey.h"
#include "controls/cblistbox.h"
#include "table/chordtable.h"
#include "table/keytable.h"
#include "window/chordtablemodel.h"
#include "window/placement.h"

namespace chordmap {

void main::lb1_Open(cblistbox* list) {
    const int first = slotAt(m_lb1.indexOf(list), 0);
    //: A character list for a screen reader, by the slots it holds.
    list->setAccessibleName(tr("Slots %1–%2").arg(first).arg(first + kSlotsPerList - 1));
    list->setColumnCount(8);
    for (int c = 0; c < 8; ++c)
        list->setColumnCentred(c);
    list->addRow();
    list->addRow();
}

void main::initlb1() {
    m_knum->setVisible(true);
    for (int k = 0; k < m_lb1.count(); ++k) {
        cblistbox* list = m_lb1.at(k);
        const int top = k * rowspace + 15;
        if (top > 530 - rowspace) {
            list->setVisible(false);
            continue;
        }
        list->addRow();
        list->addRow();
        const QRect r = contentGeometry(list);
        placeInContent(list, m_content, QRect(r.left(), top, r.width(), 70));
        list->fitRows(4);
    }
}

void main::lb1_setselected(cblistbox* list, int column) {
    const int index = m_lb1.indexOf(list);
    if (index < 0)
        return;
    const int slot = slotAt(index, column);
    Writebig(slot);
    m_selected = slot;
    for (int i = 0; i < m_lb1.count(); ++i) {
        if (i != index)
            m_lb1.at(i)->Clrselected();
    }
}

const PatternList& main::pattern() const {
    return m_model->chords();
}

QString main::slotName(int slot, int row) const {
    return m_model->name(slot, row);
}

void main::setSlotName(int slot, int row, const QString& name) {
    m_model->setName(slot, row, name);
}

QString main::pattern_char(const QString& p, int row) const {
    return slotName(m_model->slotOf(p), row);
}

void main::initkeytable() {
    m_keytable = defaultKeyTable();
}

} // namespace chordmap
