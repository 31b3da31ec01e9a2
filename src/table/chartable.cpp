// The character lists: their set-up, slot selection and the chord lookup.
#include "window/main.h"

#include "controls/cbkey.h"
#include "controls/cblistbox.h"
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
    const int slot = column + 8 * index;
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
    cblistbox* list = lb1(slot / 8);
    return list ? list->cell(row, slot % 8) : QString();
}

void main::setSlotName(int slot, int row, const QString& name) {
    if (slot < 0 || slot > maxchar)
        return;
    if (cblistbox* list = lb1(slot / 8))
        list->setCell(row, slot % 8, name);
}

QString main::pattern_char(const QString& p) {
    int slot = pattern.indexOf(p);
    // A slot that has no entry yet holds the chord of no key.
    if (slot < 0 && p == PatternList::zero() && pattern.size() <= maxchar)
        slot = pattern.size();
    if (slot < 0 || slot > maxchar)
        return QString();
    return slotName(slot, shiftrow);
}

void main::initkeytable() {
    keytable = defaultKeyTable();
}

} // namespace chordmap
