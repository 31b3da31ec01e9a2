// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu's commands: undo and redo, copy, cut and paste of a slot,
// swapping two slots, and the suggested free chord.
#include "window/main.h"

#include "app/menubar1.h"
#include "controls/cbkey.h"
#include "controls/cblistbox.h"
#include "table/freechords.h"
#include "table/slottext.h"
#include "window/chordtablemodel.h"
#include "window/tableedits.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QPointer>
#include <QUndoStack>

namespace chordmap {

void main::addEditMenuHandlers() {
    MenuBar1* bar = MenuBar1::instance();
    connect(bar->EditUndo, &QAction::triggered, this, [this] { _EditUndo_Action(); });
    connect(bar->EditRedo, &QAction::triggered, this, [this] { _EditRedo_Action(); });
    connect(bar->EditCopy, &QAction::triggered, this, [this] { _EditCopy_Action(); });
    connect(bar->EditCut, &QAction::triggered, this, [this] { _EditCut_Action(); });
    connect(bar->EditPaste, &QAction::triggered, this, [this] { _EditPaste_Action(); });
    connect(bar->EditSwap, &QAction::triggered, this, [this] { _EditSwap_Action(); });
    connect(bar->EditSuggest, &QAction::triggered, this, [this] { _EditSuggest_Action(); });

    // Undo and Redo say what they would undo or redo, and can be chosen
    // only when there is something.
    QUndoStack* stack = m_edits->stack();
    auto follow = [](QAction* action, bool enabled, const QString& plain, const QString& what) {
        action->setEnabled(enabled);
        action->setText(what.isEmpty() ? plain : plain + QStringLiteral(" ") + what);
    };
    auto undoState = [this, bar = QPointer<MenuBar1>(bar), stack, follow] {
        if (!bar)
            return;
        follow(bar->EditUndo, stack->canUndo(), tr("&Undo"), stack->undoText());
        follow(bar->EditRedo, stack->canRedo(), tr("&Redo"), stack->redoText());
    };
    connect(stack, &QUndoStack::indexChanged, this, undoState);
    connect(stack, &QUndoStack::cleanChanged, this, undoState);
    undoState();
}

bool main::slotSelected() {
    if (m_selected >= 0 && m_selected <= maxchar)
        return true;
    showMessage(tr(" Select key to modify first"));
    return false;
}

void main::_EditUndo_Action() {
    currentTable(); // a name still being typed is an edit of its own first
    m_edits->stack()->undo();
}

void main::_EditRedo_Action() {
    currentTable();
    m_edits->stack()->redo();
}

void main::_EditCopy_Action() {
    if (!slotSelected())
        return;
    QApplication::clipboard()->setText(slotText(slotContent(currentTable(), m_selected)));
}

void main::_EditCut_Action() {
    if (!slotSelected())
        return;
    _EditCopy_Action();
    m_edits->clearSlot(m_selected);
}

void main::_EditPaste_Action() {
    if (!slotSelected())
        return;
    const auto content = readSlotText(QApplication::clipboard()->text());
    if (!content) {
        showMessage(tr("The clipboard holds no slot, so nothing was pasted. A slot is two "
                       "lines: its chord, 16 characters 0 and 1, then its names separated "
                       "by tabs, as Copy slot puts them there."));
        return;
    }
    currentTable();
    m_edits->pasteSlot(m_selected, *content);
}

void main::_EditSwap_Action() {
    if (!slotSelected())
        return;
    bool ok = false;
    const int other = QInputDialog::getInt(
        this, tr("Swap with…"), tr("Swap slot %1 with slot (0–%2):").arg(m_selected).arg(maxchar),
        m_selected == maxchar ? 0 : m_selected + 1, 0, maxchar, 1, &ok);
    if (ok)
        swapSelectedWith(other);
}

bool main::swapSelectedWith(int other) {
    if (m_selected < 0 || other < 0 || other > maxchar)
        return false;
    currentTable();
    return m_edits->swapSlots(m_selected, other);
}

void main::_EditSuggest_Action() {
    if (!slotSelected())
        return;
    // Pressed again while the pad still shows the last suggestion, it
    // moves on to the next one.
    const int shown = encodePattern(getpattern());
    const int after = (m_lastSuggestion != 0 && shown == m_lastSuggestion) ? shown : 0;
    const int chord = suggestChord(currentTable(), m_selected, after);
    if (chord == 0) {
        showMessage(tr("Every free chord would contain, or lie inside, a chord already in "
                       "use."));
        return;
    }
    m_lastSuggestion = chord;
    const QString pattern = decodePattern(chord);
    for (int k = 0; k < kPadKeys; ++k) {
        if (cbkey* key = pix(k))
            key->setlit(patternBit(pattern, k));
    }
    setWindowTitle(getpattern());
}

void main::lb1_movedpast(cblistbox* list, int key, int row, int column) {
    const int index = m_lb1.indexOf(list);
    if (index < 0)
        return;
    int slot = slotAt(index, column);
    int toRow = row;
    switch (key) {
    case Qt::Key_Left:
        --slot;
        break;
    case Qt::Key_Right:
        ++slot;
        break;
    case Qt::Key_Up:
        slot -= kSlotsPerList;
        toRow = kNameRows - 1;
        break;
    case Qt::Key_Down:
        slot += kSlotsPerList;
        toRow = 0;
        break;
    default:
        return;
    }
    if (slot < 0 || slot > maxchar)
        return;
    const SlotPlace place = slotPlace(slot);
    if (cblistbox* to = lb1(place.list))
        to->selectCell(toRow, place.column);
}

void main::lb1_columndropped(cblistbox* list, int column, cblistbox* source, int sourceColumn) {
    const int to = m_lb1.indexOf(list);
    const int from = m_lb1.indexOf(source);
    if (to < 0 || from < 0)
        return;
    const int a = slotAt(from, sourceColumn);
    const int b = slotAt(to, column);
    if (a > maxchar || b > maxchar)
        return;
    currentTable();
    m_edits->swapSlots(a, b);
}

} // namespace chordmap
