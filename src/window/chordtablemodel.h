// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ChordTableModel: the one table the window shows and edits.
#pragma once

#include "table/chordtable.h"

#include <QAbstractTableModel>

namespace chordmap {

// The table the window shows and edits, and the one place that holds it.
// Row s is character slot s (32 rows), column r its name row r (4
// columns); the display and edit roles hold the name, ChordRole the slot's
// chord. Every change is reported through dataChanged for exactly the
// cells whose value changed: a name change with the display and edit
// roles, a chord change over the slot's whole row with ChordRole.
class ChordTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Role { ChordRole = Qt::UserRole + 1 };

    explicit ChordTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Names only, through the edit or display role.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The whole table; its names are always known.
    const ChordTable& table() const { return m_table; }
    const PatternList& chords() const { return m_table.chords; }

    // Name row `row` of slot `slot`, "" outside the table.
    QString name(int slot, int row) const { return m_table.name(slot, row); }
    // False when the cell does not exist or already holds `name`.
    bool setName(int slot, int row, const QString& name);

    QString chord(int slot) const { return m_table.chord(slot); }
    // Stores the chord of one slot (0 or more; a short chord list grows
    // with the chord of no key). False when nothing changed.
    bool setChord(int slot, const QString& chord);

    // Takes over the chords of `table`, and its names when it has them.
    void setTable(const ChordTable& table);

    // The slot that `chord` types, -1 for none.
    int slotOf(const QString& chord) const { return m_table.slotOf(chord); }

private:
    void nameRowsChanged(int slot, int firstRow, int lastRow);
    ChordTable m_table;
};

} // namespace chordmap
