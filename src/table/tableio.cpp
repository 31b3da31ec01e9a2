// Reading and writing a whole table in the text format.
#include "window/main.h"

#include "controls/cblistbox.h"
#include "table/textformat.h"

#include <QTextStream>

namespace chordmap {

QString main::splittab(QString& rest) {
    return chordmap::splittab(rest);
}

void main::kbdsave(QTextStream& out) {
    // A name still being typed is part of the table the user sees.
    for (int i = 0; i < m_lb1.count(); ++i)
        m_lb1.at(i)->commitEdit();
    for (int slot = 0; slot <= maxchar; ++slot)
        out << pattern.value(slot) << '\n';
    out << kCharMarker << '\n';
    for (int slot = 0; slot <= maxchar; ++slot) {
        out << joinNameLine(
                   {slotName(slot, 3), slotName(slot, 2), slotName(slot, 1), slotName(slot, 0)})
            << '\n';
    }
}

void main::kbdload(QTextStream& in) {
    LineReader reader(in);
    pattern.clear();
    bool marker = false;
    while (!reader.atEnd()) {
        QString line = reader.readLine();
        if (line == kCharMarker) {
            marker = true;
            break;
        }
        pattern.append(line);
    }
    while (pattern.size() < maxchar + 1)
        pattern.append(PatternList::zero());

    if (marker) {
        for (int slot = 0; slot <= maxchar; ++slot) {
            const QStringList rows = splitNameLine(reader.readLine());
            for (int i = 0; i < 4; ++i)
                setSlotName(slot, 3 - i, rows.value(i));
        }
    }

    for (int slot = 0; slot <= maxchar; ++slot)
        Writechar(slot);
    buildlabels();
}

} // namespace chordmap
