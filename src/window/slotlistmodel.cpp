// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One character list's cells as a view of the table model.
#include "window/slotlistmodel.h"

#include "table/chordtable.h"
#include "window/chordtablemodel.h"
#include "window/tableedits.h"

#include <algorithm>

namespace chordmap {

SlotListModel::SlotListModel(ChordTableModel* table, int list, QObject* parent, TableEdits* edits)
    : QAbstractTableModel(parent), m_table(table), m_edits(edits), m_list(list) {
    connect(table, &QAbstractItemModel::dataChanged, this, &SlotListModel::tableChanged);
}

int SlotListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int SlotListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns;
}

QModelIndex SlotListModel::tableIndex(const QModelIndex& index) const {
    if (!m_table || !index.isValid() || index.model() != this)
        return QModelIndex();
    const int slot = slotAt(m_list, index.column());
    if (index.column() >= kSlotsPerList || slot >= kSlotCount || index.row() >= kNameRows)
        return QModelIndex();
    return m_table->index(slot, index.row());
}

QVariant SlotListModel::data(const QModelIndex& index, int role) const {
    const QModelIndex cell = tableIndex(index);
    if (!cell.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return cell.data(role);
}

bool SlotListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const QModelIndex cell = tableIndex(index);
    if (!cell.isValid())
        return false;
    if (m_edits && (role == Qt::EditRole || role == Qt::DisplayRole))
        return m_edits->setName(cell.row(), cell.column(), value.toString());
    return m_table->setData(cell, value, role);
}

Qt::ItemFlags SlotListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (tableIndex(index).isValid())
        f |= Qt::ItemIsEditable;
    return f;
}

bool SlotListModel::insertRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || row > m_rows || count < 1)
        return false;
    beginInsertRows(parent, row, row + count - 1);
    m_rows += count;
    endInsertRows();
    return true;
}

bool SlotListModel::insertColumns(int column, int count, const QModelIndex& parent) {
    if (parent.isValid() || column < 0 || column > m_columns || count < 1)
        return false;
    beginInsertColumns(parent, column, column + count - 1);
    m_columns += count;
    endInsertColumns();
    return true;
}

void SlotListModel::tableChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                 const QList<int>& roles) {
    // A new chord changes no name.
    if (roles == QList<int>{ChordTableModel::ChordRole})
        return;
    const int firstSlot = slotAt(m_list, 0);
    const int firstColumn = std::max(topLeft.row(), firstSlot) - firstSlot;
    const int lastColumn =
        std::min({bottomRight.row() - firstSlot, kSlotsPerList - 1, m_columns - 1});
    const int lastRow = std::min(bottomRight.column(), m_rows - 1);
    if (firstColumn > lastColumn || topLeft.column() > lastRow)
        return;
    emit dataChanged(index(topLeft.column(), firstColumn), index(lastRow, lastColumn),
                     {Qt::DisplayRole, Qt::EditRole});
}

} // namespace chordmap
