// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chart command's writer: the format by extension, and writeChart.
#pragma once

#include "table/chordtable.h"
#include "tabletool/chartoptions.h"

#include <QString>
#include <optional>

namespace chordmap {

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

// writeChart, as chordmap-table's commands are handed it. The renderer lives
// in a library of its own (Qt Gui and Svg), so that the other commands are
// built and tested on Qt Core alone, and get none.
using ChartWriter = bool (*)(const ChordTable& table, const QString& path,
                             const ChartOptions& options, QString* error);

} // namespace chordmap
