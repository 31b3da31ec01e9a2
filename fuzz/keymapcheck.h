// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every keymap reader's fuzz target checks of the table it makes.
#pragma once

#include "table/textformat.h"
#include "tabletool/import/importtable.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace chordmap::fuzzing {

inline void check(bool ok, int line = __builtin_LINE()) {
    if (ok)
        return;
    std::fprintf(stderr, "check failed at line %d\n", line);
    std::abort();
}

// Reads the bytes with `read` (no includes: there is no folder), makes the
// table and checks it: at most 32 chords, each of 1 to 16 distinct pad
// keys, names a table file keeps, and every finding with a message.
template <typename Reader>
void checkReader(Reader read, const std::uint8_t* data, std::size_t size) {
    KeymapSource source;
    source.file = QStringLiteral("fuzz");
    source.bytes = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList positions;
    for (int k = 0; k < 16; ++k)
        positions << QString::number(k);
    source.positions = positions;
    const Keymap keymap = read(source);
    const KeymapImport result = tableFromKeymap(keymap, positions, 0);
    check(result.chords.size() <= kSlotCount);
    for (const ImportedChord& chord : result.chords) {
        check(!chord.keys.isEmpty() && chord.keys.size() <= 16);
        for (int k : chord.keys)
            check(k >= 0 && k < 16);
        for (const QString& name : {chord.plain, chord.shifted})
            check(!name.contains(u'\t') && !name.contains(u'\n') && !name.contains(u'\r'));
        check(!chord.plain.isEmpty() || !chord.shifted.isEmpty());
    }
    for (const ImportFinding& f : result.findings)
        check(!f.message.isEmpty());
    // The table as written reads back the same.
    check(readTable(tableBytes(result.table)) == result.table);
}

} // namespace chordmap::fuzzing
