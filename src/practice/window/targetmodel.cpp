// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of targets on the statistics page: cells and sort values.
#include "practice/window/targetmodel.h"

#include "practice/window/hintpad.h"

namespace chordmap {

TargetStatsModel::TargetStatsModel(QObject* parent) : QAbstractTableModel(parent) {}

void TargetStatsModel::setRows(const QList<TargetRow>& rows) {
    if (rows == m_rows)
        return;
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int TargetStatsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TargetStatsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TargetStatsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const TargetRow& r = m_rows[index.row()];
    if (role == SortRole) {
        switch (index.column()) {
        case Target:
            return r.name;
        case Keys:
            return r.chord;
        case Attempts:
            return r.attempts;
        case Misses:
            return r.misses;
        case MedianMs:
            return r.medianMs ? QVariant(*r.medianMs) : QVariant();
        case Confidence:
            return r.confidence ? QVariant(*r.confidence) : QVariant();
        case Recall:
            return r.recall ? QVariant(*r.recall) : QVariant();
        }
        return {};
    }
    if (role == Qt::TextAlignmentRole)
        return index.column() >= Attempts ? int(Qt::AlignRight | Qt::AlignVCenter)
                                          : int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case Target:
        return r.row == 0 ? tr("%1 (after Shift)").arg(r.name) : r.name;
    case Keys:
        return spokenChord(r.chord);
    case Attempts:
        return r.attempts;
    case Misses:
        return r.misses;
    case MedianMs:
        return r.medianMs ? QVariant(qRound(*r.medianMs)) : QVariant(QStringLiteral("\u2013"));
    case Confidence:
        return r.confidence ? QVariant(QString::number(*r.confidence, 'f', 2))
                            : QVariant(QStringLiteral("\u2013"));
    case Recall:
        return r.recall ? QVariant(tr("%1 %").arg(qRound(*r.recall * 100)))
                        : QVariant(QStringLiteral("\u2013"));
    }
    return {};
}

QVariant TargetStatsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Target:
        return tr("Target");
    case Keys:
        return tr("Chord");
    case Attempts:
        return tr("Attempts");
    case Misses:
        return tr("Misses");
    case MedianMs:
        return tr("Median ms");
    case Confidence:
        return tr("Confidence");
    case Recall:
        return tr("Recall now");
    }
    return {};
}

} // namespace chordmap

namespace chordmap {

TargetSortModel::TargetSortModel(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(TargetStatsModel::SortRole);
}

bool TargetSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    if (!a.isValid() || !b.isValid()) {
        // The view reverses the comparison for a descending sort; a missing
        // value is "greater" going up and "smaller" going down, so it is last.
        const bool ascending = sortOrder() == Qt::AscendingOrder;
        if (a.isValid() == b.isValid())
            return left.row() < right.row();
        return ascending ? b.isValid() == false : a.isValid() == false;
    }
    return QSortFilterProxyModel::lessThan(left, right);
}

} // namespace chordmap
