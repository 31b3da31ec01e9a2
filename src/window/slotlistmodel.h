// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SlotListModel: one character list's view of the table.
#pragma once

#include <QAbstractTableModel>
#include <QPointer>

namespace chordmap {

class ChordTableModel;
class TableEdits;

// One character list's view of the table: row r, column c of list `list`
// is name row r of slot 8 * list + c. Rows and columns are added as the
// list asks for them; a cell past the table's slots or name rows is empty
// and cannot be edited. Edits go to the table, and the table's reports of
// changed names come back as reports of the cells that show them.
class SlotListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Names typed into the list go through `edits` as undoable commands
    // when it is given, straight into the table otherwise.
    SlotListModel(ChordTableModel* table, int list, QObject* parent = nullptr,
                  TableEdits* edits = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;

private:
    // The table's cell behind a list cell; invalid when there is none.
    QModelIndex tableIndex(const QModelIndex& index) const;
    void tableChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                      const QList<int>& roles);

    QPointer<ChordTableModel> m_table;
    QPointer<TableEdits> m_edits;
    int m_list;
    int m_rows = 0;
    int m_columns = 0;
};

} // namespace chordmap
