#include "tabletool/chart.h"

namespace chordmap {

bool writeChart(const ChordTable&, const QString&, const ChartOptions&, QString* error) {
    // Placeholder until the renderer lands; it says so rather than pretending.
    *error = QStringLiteral("charts are not available in this build");
    return false;
}

} // namespace chordmap
