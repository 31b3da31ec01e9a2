// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's edits of the window's table as undoable commands.
#pragma once

#include "table/chordtable.h"
#include "table/slottext.h"

#include <QObject>
#include <QString>

class QUndoStack;

namespace chordmap {

class ChordTableModel;

// Every edit the user makes to the table goes through here as one command
// on an undo stack that lives next to the model. A command changes the
// model only through its setters, so the model reports exactly the cells
// that change, on undo and redo alike. An edit that would change nothing
// pushes no command and returns false.
class TableEdits : public QObject {
    Q_OBJECT

public:
    explicit TableEdits(ChordTableModel* model, QObject* parent = nullptr);

    QUndoStack* stack() const { return m_stack; }
    ChordTableModel* model() const { return m_model; }

    // Set: stores `chord` as the chord of `slot`.
    bool setChord(int slot, const QString& chord);
    // A name typed into a cell and committed when the cell was left.
    bool setName(int slot, int row, const QString& name);
    // Load and the start-up file: the table read, names kept when it has none.
    bool setTable(const ChordTable& table, const QString& text);
    // Paste: the chord and names of `content` into `slot`.
    bool pasteSlot(int slot, const SlotContent& content);
    // Cut (after the copy): `slot` left with no chord and no names.
    bool clearSlot(int slot);
    // Swap with… and a drag of one list column onto another.
    bool swapSlots(int a, int b);

    SlotContent slot(int slot) const;

    // The table as it stands now is the one in its file.
    void markSaved();

private:
    bool changeSlots(const QString& text, const QList<int>& which, const QList<SlotContent>& after);

    ChordTableModel* m_model;
    QUndoStack* m_stack;
};

} // namespace chordmap
