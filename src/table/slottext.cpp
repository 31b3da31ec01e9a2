// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Copies one slot in and out of a table, and to and from its text form.
#include "table/slottext.h"

#include "table/patternlist.h"
#include "table/textformat.h"

#include <QRegularExpression>

namespace chordmap {

SlotContent slotContent(const ChordTable& table, int slot) {
    SlotContent c;
    c.chord = table.chord(slot);
    for (int row = 0; row < kNameRows; ++row)
        c.names[static_cast<size_t>(row)] = table.name(slot, row);
    return c;
}

void setSlotContent(ChordTable& table, int slot, const SlotContent& content) {
    table.chords.set(slot, content.chord);
    for (int row = 0; row < kNameRows; ++row)
        table.setName(slot, row, content.names[static_cast<size_t>(row)]);
}

QString slotText(const SlotContent& content) {
    ChordTable one;
    one.hasNames = true;
    setSlotContent(one, 0, content);
    const QString written = QString::fromUtf8(tableBytes(one));
    // The table's first line, then the first name line after the marker.
    const QStringList lines = written.split(u'\n');
    return lines.at(0) + u'\n' + lines.at(kSlotCount + 1) + u'\n';
}

std::optional<SlotContent> readSlotText(const QString& text) {
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (lines.size() == 3 && lines.last().isEmpty())
        lines.removeLast();
    if (lines.size() != 2 || encodePattern(lines.at(0)) < 0)
        return std::nullopt;
    // The table reader itself reads the two lines, as slot 0 of a table.
    const QString file = lines.at(0) + u'\n' + kCharMarker + u'\n' + lines.at(1) + u'\n';
    return slotContent(readTable(file.toUtf8()), 0);
}

} // namespace chordmap
