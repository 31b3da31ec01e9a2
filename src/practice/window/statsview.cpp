// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics page's heat maps, table of targets, chart and confusions.
#include "practice/window/statsview.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QSortFilterProxyModel>
#include <QTableView>

namespace chordmap {

namespace {

// Misses shade red, slow keys blue; both stay readable in black and white
// through the figure on each key.
const QColor kMissShade(0xc6, 0x28, 0x28);
const QColor kTimeShade(0x1f, 0x5f, 0xa8);

QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

QString confusionText(const ConfusionLine& confusion) {
    // Without a translation loaded, Qt's %n plurals would read "time(s)".
    if (confusion.count == 1)
        return StatsView::tr("%1 typed as %2 (once)").arg(confusion.expected, confusion.typed);
    return StatsView::tr("%1 typed as %2 (%3 times)")
        .arg(confusion.expected, confusion.typed)
        .arg(confusion.count);
}

StatsView::StatsView(QWidget* parent)
    : QWidget(parent), m_missMap(new KeyHeatMap(tr("Misses per key"), kMissShade, this)),
      m_timeMap(new KeyHeatMap(tr("Median time per key"), kTimeShade, this)),
      m_model(new TargetStatsModel(this)), m_sorted(new TargetSortModel(this)),
      m_table(new QTableView(this)), m_chart(new SessionChart(this)),
      m_confusions(new QListWidget(this)), m_suggestion(new QLabel(this)) {
    m_sorted->setSourceModel(m_model);
    m_table->setModel(m_sorted);
    m_table->setAccessibleName(tr("Targets"));
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(TargetStatsModel::Confidence, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_confusions->setAccessibleName(tr("Top confusions"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(heading(tr("Keys"), this), 0, 0, 1, 2);
    grid->addWidget(m_missMap, 1, 0);
    grid->addWidget(m_timeMap, 1, 1);
    grid->addWidget(heading(tr("Sessions in this mode"), this), 2, 0, 1, 2);
    grid->addWidget(m_chart, 3, 0, 1, 2);
    grid->addWidget(heading(tr("Targets"), this), 0, 2);
    grid->addWidget(m_table, 1, 2, 3, 1);
    grid->addWidget(heading(tr("Top confusions"), this), 4, 0, 1, 3);
    grid->addWidget(m_confusions, 5, 0, 1, 3);
    grid->addWidget(heading(tr("A faster table"), this), 6, 0, 1, 3);
    grid->addWidget(m_suggestion, 7, 0, 1, 3);
    m_suggestion->setAccessibleName(tr("A faster table"));
    m_suggestion->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The table of targets takes the room the pads leave.
    m_table->setMinimumWidth(m_table->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 60);
    grid->setColumnStretch(2, 2);
    grid->setRowStretch(3, 1);
    // The confusions flow in columns, so that a dozen of them fit in a few
    // lines without a scroll bar.
    m_confusions->setFlow(QListView::LeftToRight);
    m_confusions->setWrapping(true);
    m_confusions->setResizeMode(QListView::Adjust);
    // Each as wide as its words: with sizes made uniform the list keeps the
    // size of an earlier first line and cuts off a wider one.
    m_confusions->setSpacing(4);
    m_confusions->setMinimumHeight(m_confusions->fontMetrics().height() * 4);
    m_confusions->setMaximumHeight(m_confusions->fontMetrics().height() * 8);
}

void StatsView::showPicture(const StatsPicture& picture) {
    m_suggestion->setText(picture.suggestion);
    m_missMap->setFigures(picture.missRate);
    m_timeMap->setFigures(picture.medianTime);
    m_model->setRows(picture.targets);
    m_chart->setSessions(picture.sessions);
    m_confusions->clear();
    for (const ConfusionLine& c : picture.confusions)
        m_confusions->addItem(confusionText(c));
    if (picture.confusions.isEmpty())
        m_confusions->addItem(tr("No misses yet"));
}

} // namespace chordmap
