// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/reference.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace chordmap::testing {

// Builds expected tables by plain means, from raw file bytes or from lists of patterns and name
// lines. referenceRead decodes, splits into lines and cuts the names, with the line index `i`
// running on from the patterns into the names; tableOf fills a ChordTable directly. Both pad short
// pattern lists but keep extra patterns.
ReferenceTable referenceRead(QByteArray bytes) {
    // A byte-order mark at the very start is dropped; any other stays.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // Without this flag the decoder would swallow a second mark that follows the removed one.
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString text = decode(bytes);
    QStringList lines = text.split(QRegularExpression("\r\n|\r|\n"));
    if (!lines.isEmpty() && lines.last().isEmpty() && !text.isEmpty())
        lines.removeLast();
    // Splitting empty text yields one empty line, which would otherwise count as a pattern.
    if (text.isEmpty())
        lines.clear();
    ReferenceTable e;
    int i = 0;
    for (; i < lines.size(); ++i) {
        if (lines[i] == "<Char>") {
            e.marker = true;
            ++i;
            break;
        }
        e.patterns << lines[i];
    }
    while (e.patterns.size() < 32)
        e.patterns << QStringLiteral("0000000000000000");
    if (e.marker) {
        for (int slot = 0; slot < 32; ++slot, ++i) {
            const QString line = i < lines.size() ? lines[i] : QString();
            const QStringList f = line.split('\t');
            QStringList rows;
            // Only fields with a tab after them are trimmed: "a ", tab, "b " gives "a", "b " and
            // two empty rows.
            for (int k = 0; k < 3; ++k)
                rows << (k < f.size() - 1 ? f[k].trimmed()
                                          : (k == f.size() - 1 ? f[k] : QString()));
            // Extra tabs stay in the last row: five fields a to e give row 0 the text d, tab, e.
            rows << (f.size() > 3 ? QStringList(f.mid(3)).join('\t') : QString());
            e.names << rows;
        }
    }
    return e;
}

ChordTable tableOf(const QStringList& patterns, const QStringList& nameLines) {
    ChordTable t;
    for (const QString& p : patterns)
        t.chords.append(p);
    while (t.chords.size() < kSlotCount)
        t.chords.append(PatternList::zero());
    t.hasNames = true;
    for (int slot = 0; slot < nameLines.size(); ++slot) {
        const QStringList rows = nameLines[slot].split(u'\t');
        for (int i = 0; i < rows.size() && i < kNameRows; ++i)
            t.setName(slot, 3 - i, rows[i]);
    }
    return t;
}

} // namespace chordmap::testing
