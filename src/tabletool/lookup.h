// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lookup command's searches and their text and JSON forms.
#pragma once

#include "table/chordtable.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace chordmap {

// One slot and row that holds a name looked up.
struct NameMatch {
    QString name;
    int slot = 0;
    int row = 0;
    QString chord;
    bool typed = false; // Test types it (row 0 with Shift lit)
};

// Every slot 0-31 and row that holds each of `names` exactly, in the order
// of `names`, then by slot, then from row 3 down to row 0.
QList<NameMatch> lookUpNames(const ChordTable& table, const QStringList& names);

// What a chord does in a table: the slot it types and that slot's names,
// and the higher slots with the same chord, which it shadows.
struct ChordLookup {
    QString chord;
    int slot = -1;                        // -1 when no slot 0-31 wins it
    std::array<QString, kNameRows> names; // by row; empty without a slot
    std::array<bool, kNameRows> typed{};  // Test types that row
    QList<int> shadowed;
};

ChordLookup lookUpChord(const ChordTable& table, const QString& chord);

// The text and JSON forms of the two lookups.
QByteArray nameMatchesText(const ChordTable& table, const QStringList& names,
                           const QList<NameMatch>& matches);
QByteArray nameMatchesJson(const QList<NameMatch>& matches);
QByteArray chordLookupText(const ChordLookup& lookup);
QByteArray chordLookupJson(const ChordLookup& lookup);

} // namespace chordmap
