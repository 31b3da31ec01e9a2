#pragma once

#include "table/chordtable.h"

#include <QString>

namespace chordmap {

// How a chart is laid out on paper.
struct ChartOptions {
    enum class Paper { A4, Letter };
    QString title;
    Paper paper = Paper::A4; // always landscape
};

// Writes a one-page chart of `table` to `path`; the extension (.svg, .pdf or
// .png) picks the format. Needs a QGuiApplication. On failure returns false
// and sets `error` in words for the user.
bool writeChart(const ChordTable& table, const QString& path, const ChartOptions& options,
                QString* error);

} // namespace chordmap
