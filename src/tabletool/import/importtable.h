// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A keymap as read, mapped onto the 16 pad keys and made into a table.
#pragma once

#include "table/chordtable.h"
#include "tabletool/import/keymap.h"

namespace chordmap {

// One chord of the imported table: its pad keys, what it types in name
// rows 1 and 0, and where each was read.
struct ImportedChord {
    QList<int> keys;
    QString plain;
    QString shifted;
    SourceSite plainSite;
    SourceSite shiftedSite;
};

struct KeymapImport {
    ChordTable table;
    QList<ImportedChord> chords; // in slot order
    QList<ImportFinding> findings;
    int shiftLayer = -1; // the layer read as the Shift layer, -1 for none
};

// Maps `keymap` onto the pad: pad key k is at `positions[k]`; the base
// layer (row 1) is `baseLayer`. Rows 3 and 2 get the names of rows 1 and 0.
KeymapImport tableFromKeymap(const Keymap& keymap, const QStringList& positions, int baseLayer);

} // namespace chordmap
