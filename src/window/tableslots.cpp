// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The character lists: their set-up, slot selection and the chord lookup.
#include "window/main.h"

#include "controls/cbkey.h"
#include "controls/cblistbox.h"
#include "table/chordtable.h"
#include "table/keytable.h"
#include "window/placement.h"

namespace chordmap {

void main::lb1_Open(cblistbox* list) {
    list->setColumnCount(8);
    for (int c = 0; c < 8; ++c)
        list->setColumnCentred(c);
    list->addRow();
    list->addRow();
}

void main::initlb1() {
    rowspace = 120;
    maxchar = 31;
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
    selected = slot;
    for (int i = 0; i < m_lb1.count(); ++i) {
        if (i != index)
            m_lb1.at(i)->Clrselected();
    }
}

void main::lb1_celledited(cblistbox*, int, int) {
    // The pad must never show a name that the table no longer holds.
    buildlabels();
}

QString main::slotName(int slot, int row) const {
    if (slot < 0 || slot > maxchar)
        return QString();
    const SlotPlace place = slotPlace(slot);
    cblistbox* list = lb1(place.list);
    return list ? list->cell(row, place.column) : QString();
}

void main::setSlotName(int slot, int row, const QString& name) {
    if (slot < 0 || slot > maxchar)
        return;
    const SlotPlace place = slotPlace(slot);
    if (cblistbox* list = lb1(place.list))
        list->setCell(row, place.column, name);
}

QString main::pattern_char(const QString& p) {
    const int slot = chordSlot(pattern, p, maxchar);
    return slot < 0 ? QString() : slotName(slot, shiftrow);
}

void main::initkeytable() {
    keytable = defaultKeyTable();
}

} // namespace chordmap
