// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a chart shows besides the table: its title, paper, source and date.
#pragma once

#include <QDate>
#include <QString>

namespace chordmap {

// How a chart is laid out on paper.
struct ChartOptions {
    enum class Paper { A4, Letter };
    QString title;           // empty: "Chord table"
    Paper paper = Paper::A4; // always landscape
    QString source;          // the table file's name for the footer; empty: none
    QDate date;              // the footer's date; null: none, for output that can be reproduced
};

// The title a chart with `options` shows.
QString chartTitle(const ChartOptions& options);

} // namespace chordmap
