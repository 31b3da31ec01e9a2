// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TargetStatsModel: the targets with their figures, one per line.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSortFilterProxyModel>
#include <QString>
#include <optional>

namespace chordmap {

// One line of the table of targets.
struct TargetRow {
    QString name;
    QString chord; // pattern
    int row = 1;   // name row: 1, or 0 for a target typed after Shift
    int attempts = 0;
    int misses = 0;
    std::optional<double> medianMs;
    std::optional<double> confidence;
    std::optional<double> recall; // FSRS's retrievability now, 0-1; empty before any review
    bool operator==(const TargetRow&) const = default;
};

// The targets with their figures, one per line. Sorting goes by the values
// (SortRole), so that numbers sort as numbers; a target without the figure
// has no SortRole value.
class TargetStatsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Target, Keys, Attempts, Misses, MedianMs, Confidence, Recall, ColumnCount };
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit TargetStatsModel(QObject* parent = nullptr);

    void setRows(const QList<TargetRow>& rows);
    const QList<TargetRow>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<TargetRow> m_rows;
};

// The targets sorted by a column's values, those without a value last in
// either order: the weakest of the practised targets come first when sorted
// by confidence, not the ones never tried.
class TargetSortModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TargetSortModel(QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

} // namespace chordmap
