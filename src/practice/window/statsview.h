// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// StatsView: the trainer's statistics page.
#pragma once

#include "practice/window/heatmap.h"
#include "practice/window/sessionchart.h"
#include "practice/window/targetmodel.h"

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QListWidget;
class QTableView;

namespace chordmap {

// One kind of slip: `typed` came instead of `expected`, `count` times.
struct ConfusionLine {
    QString expected;
    QString typed;
    int count = 0;
    bool operator==(const ConfusionLine&) const = default;
};

// Everything the statistics view shows, worked out from the records.
struct StatsPicture {
    QList<TargetRow> targets;
    KeyFigures missRate;
    KeyFigures medianTime;
    QList<SessionPoint> sessions;
    QList<ConfusionLine> confusions; // most frequent first
    // What the optimiser suggests: the speed with a better table, its moves.
    QString suggestion;
};

// The statistics of a table: two heat maps of the pad, the sortable table
// of targets, the chart of sessions and the top confusions.
class StatsView : public QWidget {
    Q_OBJECT

public:
    explicit StatsView(QWidget* parent = nullptr);

    void showPicture(const StatsPicture& picture);

    KeyHeatMap* missMap() const { return m_missMap; }
    TargetSortModel* sortedTargets() const { return m_sorted; }
    SessionChart* sessionChart() const { return m_chart; }
    QListWidget* confusionList() const { return m_confusions; }
    QLabel* suggestionLabel() const { return m_suggestion; }

private:
    KeyHeatMap* m_missMap;
    KeyHeatMap* m_timeMap;
    TargetStatsModel* m_model;
    TargetSortModel* m_sorted;
    QTableView* m_table;
    SessionChart* m_chart;
    QListWidget* m_confusions;
    QLabel* m_suggestion;
};

// How a confusion reads in the list: "e typed as r (3 times)".
QString confusionText(const ConfusionLine& confusion);

} // namespace chordmap
