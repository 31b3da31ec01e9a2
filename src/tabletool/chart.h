// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table/chordtable.h"

#include <QDate>
#include <QString>
#include <optional>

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

enum class ChartFormat { Svg, Pdf, Png };

// The format that `path`'s extension names (in any letter case), none for
// another extension.
std::optional<ChartFormat> chartFormatFor(const QString& path);

// Writes a one-page chart of `table` to `path`; the extension (.svg, .pdf or
// .png) picks the format. Needs a QGuiApplication. On failure returns false
// and sets `error` in words for the user; an existing file at `path` is then
// left as it was.
bool writeChart(const ChordTable& table, const QString& path, const ChartOptions& options,
                QString* error);

} // namespace chordmap
