// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands behind undo and redo: slots changed, and a whole table shown.
#include "window/tableedits.h"

#include "window/chordtablemodel.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace chordmap {

namespace {

void storeSlot(ChordTableModel* model, int slot, const SlotContent& content) {
    model->setChord(slot, content.chord);
    for (int row = 0; row < kNameRows; ++row)
        model->setName(slot, row, content.names[static_cast<size_t>(row)]);
}

// Some slots, each from what it held to what it holds after.
class SlotsCommand : public QUndoCommand {
public:
    SlotsCommand(ChordTableModel* model, const QString& text, QList<int> which,
                 QList<SlotContent> before, QList<SlotContent> after)
        : QUndoCommand(text), m_model(model), m_slots(std::move(which)),
          m_before(std::move(before)), m_after(std::move(after)) {}

    void undo() override { apply(m_before); }
    void redo() override { apply(m_after); }

private:
    void apply(const QList<SlotContent>& contents) {
        for (qsizetype i = 0; i < m_slots.size(); ++i)
            storeSlot(m_model, m_slots.at(i), contents.at(i));
    }

    ChordTableModel* m_model;
    QList<int> m_slots;
    QList<SlotContent> m_before;
    QList<SlotContent> m_after;
};

// A table read from a file in place of the one shown.
class TableCommand : public QUndoCommand {
public:
    TableCommand(ChordTableModel* model, const QString& text, ChordTable after)
        : QUndoCommand(text), m_model(model), m_before(model->table()), m_after(std::move(after)) {}

    void undo() override { m_model->setTable(m_before); }
    void redo() override { m_model->setTable(m_after); }

private:
    ChordTableModel* m_model;
    ChordTable m_before; // always with its names
    ChordTable m_after;
};

} // namespace

TableEdits::TableEdits(ChordTableModel* model, QObject* parent)
    : QObject(parent), m_model(model), m_stack(new QUndoStack(this)) {}

SlotContent TableEdits::slot(int slot) const {
    return slotContent(m_model->table(), slot);
}

bool TableEdits::changeSlots(const QString& text, const QList<int>& which,
                             const QList<SlotContent>& after) {
    QList<SlotContent> before;
    bool changes = false;
    for (qsizetype i = 0; i < which.size(); ++i) {
        before.append(slot(which.at(i)));
        changes = changes || before.last() != after.at(i);
    }
    if (!changes)
        return false;
    m_stack->push(new SlotsCommand(m_model, text, which, before, after));
    return true;
}

bool TableEdits::setChord(int slot, const QString& chord) {
    if (slot < 0 || slot >= kSlotCount)
        return false;
    SlotContent after = this->slot(slot);
    after.chord = chord;
    //: Undo/redo text: a chord stored with Set.
    return changeSlots(tr("Set"), {slot}, {after});
}

bool TableEdits::setName(int slot, int row, const QString& name) {
    if (slot < 0 || slot >= kSlotCount || row < 0 || row >= kNameRows)
        return false;
    SlotContent after = this->slot(slot);
    after.names[static_cast<size_t>(row)] = name;
    //: Undo/redo text: a name typed into a cell.
    return changeSlots(tr("Typing"), {slot}, {after});
}

bool TableEdits::setTable(const ChordTable& table, const QString& text) {
    ChordTable after = table;
    // What the model would hold after it, compared whole.
    ChordTable result = m_model->table();
    result.chords = table.chords;
    if (table.hasNames) {
        for (int s = 0; s < kSlotCount; ++s)
            for (int row = 0; row < kNameRows; ++row)
                result.setName(s, row, table.name(s, row));
    }
    if (result == m_model->table())
        return false;
    m_stack->push(new TableCommand(m_model, text, after));
    return true;
}

bool TableEdits::pasteSlot(int slot, const SlotContent& content) {
    if (slot < 0 || slot >= kSlotCount)
        return false;
    //: Undo/redo text: a slot pasted from the clipboard.
    return changeSlots(tr("Paste slot"), {slot}, {content});
}

bool TableEdits::clearSlot(int slot) {
    if (slot < 0 || slot >= kSlotCount)
        return false;
    //: Undo/redo text: a slot cut to the clipboard.
    return changeSlots(tr("Cut"), {slot}, {SlotContent()});
}

bool TableEdits::swapSlots(int a, int b) {
    if (a < 0 || a >= kSlotCount || b < 0 || b >= kSlotCount || a == b)
        return false;
    //: Undo/redo text: two slots swapped.
    return changeSlots(tr("Swap"), {a, b}, {slot(b), slot(a)});
}

void TableEdits::markSaved() {
    m_stack->setClean();
}

} // namespace chordmap
