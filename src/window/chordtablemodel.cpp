// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table model's cells, edits and change reports.
#include "window/chordtablemodel.h"

#include "table/namebound.h"

namespace chordmap {

namespace {
bool isCell(const QModelIndex& index) {
    return index.isValid() && index.row() < kSlotCount && index.column() < kNameRows;
}
} // namespace

ChordTableModel::ChordTableModel(QObject* parent) : QAbstractTableModel(parent) {
    // What the window shows always has names, empty ones at first.
    m_table.hasNames = true;
}

int ChordTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kSlotCount;
}

int ChordTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kNameRows;
}

QVariant ChordTableModel::data(const QModelIndex& index, int role) const {
    if (!isCell(index))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        // What is shown of a long name; the edit role holds it whole.
        return shownName(name(index.row(), index.column()));
    case Qt::EditRole:
        return name(index.row(), index.column());
    case ChordRole:
        return chord(index.row());
    default:
        return QVariant();
    }
}

bool ChordTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole && role != Qt::DisplayRole)
        return false;
    if (!isCell(index))
        return false;
    return setName(index.row(), index.column(), value.toString());
}

Qt::ItemFlags ChordTableModel::flags(const QModelIndex& index) const {
    if (!isCell(index))
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool ChordTableModel::setName(int slot, int row, const QString& name) {
    if (slot < 0 || slot >= kSlotCount || row < 0 || row >= kNameRows)
        return false;
    if (m_table.name(slot, row) == name)
        return false;
    m_table.setName(slot, row, name);
    nameRowsChanged(slot, row, row);
    return true;
}

bool ChordTableModel::setChord(int slot, const QString& chord) {
    if (slot < 0)
        return false;
    // A slot past the end of a short list already counts as the chord of
    // no key; storing that chord there still lengthens the list, as it
    // always did, but shows nothing new.
    const bool same = slot < m_table.chords.size() && m_table.chords.at(slot) == chord;
    if (same)
        return false;
    const QString before = m_table.chord(slot);
    m_table.chords.set(slot, chord);
    if (slot < kSlotCount && before != chord)
        emit dataChanged(index(slot, 0), index(slot, kNameRows - 1), {ChordRole});
    return true;
}

void ChordTableModel::setTable(const ChordTable& table) {
    QList<int> changedChords;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (m_table.chord(slot) != table.chord(slot))
            changedChords << slot;
    }
    // Names of each slot compared before anything is stored, so that every
    // report sees the table whole.
    std::array<std::array<bool, kNameRows>, kSlotCount> changedNames{};
    if (table.hasNames) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            for (int row = 0; row < kNameRows; ++row)
                changedNames[slot][row] = m_table.name(slot, row) != table.name(slot, row);
        }
    }
    m_table.chords = table.chords;
    if (table.hasNames) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            for (int row = 0; row < kNameRows; ++row)
                m_table.setName(slot, row, table.name(slot, row));
        }
    }
    for (int slot : changedChords)
        emit dataChanged(index(slot, 0), index(slot, kNameRows - 1), {ChordRole});
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // One report for each run of neighbouring changed rows.
        int row = 0;
        while (row < kNameRows) {
            if (!changedNames[slot][row]) {
                ++row;
                continue;
            }
            const int first = row;
            while (row < kNameRows && changedNames[slot][row])
                ++row;
            nameRowsChanged(slot, first, row - 1);
        }
    }
}

void ChordTableModel::nameRowsChanged(int slot, int firstRow, int lastRow) {
    emit dataChanged(index(slot, firstRow), index(slot, lastRow), {Qt::DisplayRole, Qt::EditRole});
}

} // namespace chordmap
