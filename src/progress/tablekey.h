// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The key by which the progress database knows a table: its content.
#pragma once

#include "table/chordtable.h"

#include <QString>

namespace chordmap {

// A hash of the table's chords and names, slot by slot, so that a copy, a
// move or a symbolic link of the same table is the same table, wherever it
// lies. A table whose content changed gets a new key; its targets still
// find their records, which are kept by target (name, row, chord).
QString tableContentKey(const ChordTable& table);

// The key of a table known only by where it was (an old progress file
// whose table is gone): the hash of its absolute path, marked as such.
QString tablePathKey(const QString& absolutePath);

} // namespace chordmap
