// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FirmwarePlan: what an export binds, worked out once for every firmware.
#pragma once

#include "table/chordtable.h"
#include "tabletool/firmwarekeys.h"

#include <QList>
#include <QString>

namespace chordmap {

// What one binding of an exported keyboard does.
struct FirmwareOutput {
    enum Kind {
        Nothing,         // no binding
        Key,             // taps `key`, with Shift when `shift` is set
        OneShotModifier, // holds the modifier `key` (and Shift) for the next key
        ShiftLayer,      // the next chord reads the Shift layer
    };
    Kind kind = Nothing;
    const UsKey* key = nullptr;
    bool shift = false;
    bool operator==(const FirmwareOutput&) const = default;
};

// A name that the exports leave out, and why.
struct UnexportedName {
    enum Reason { NoUsKey, NeedsOption };
    int slot = 0;
    int row = 0;
    QString name;
    Reason reason = NoUsKey;
};

// One chord of the table as the firmware gets it: the pad keys (0-15, in
// pattern order), and what it types on the base layer (from name row 1)
// and on the Shift layer (row 0, with Shift held as Test holds it).
struct FirmwareChord {
    int slot = 0;
    QString name;        // the row-1 name, else the row-0 name, for node names and comments
    QString plainName;   // row 1, as the table has it
    QString shiftedName; // row 0
    QList<int> keys;
    FirmwareOutput plain;
    FirmwareOutput shifted; // nothing when the plan has no Shift layer
    // True when the chord types nothing on the base layer, or after Shift.
    bool typesNothing(bool afterShift) const;
};

// What every export writes: the chords that Test reaches, in slot order,
// those that type nothing included (the exports bind them to nothing).
struct FirmwarePlan {
    QList<FirmwareChord> chords;
    bool hasShiftLayer = false; // some chord's plain output is ShiftLayer
    bool usesNum = false;       // some name is Num, which no firmware can do
    QList<UnexportedName> unexported;
    int longestChord = 0;
    // The chord that a single pad key types on its own, -1 for none.
    int singleKeyChord(int padKey) const;
};

// Works out the exports of `table`, by the same rules as Test with the
// key table `keytable`.
FirmwarePlan planFirmware(const ChordTable& table, const QList<int>& keytable);
FirmwarePlan planFirmware(const ChordTable& table); // with the default key table

// The plan without the chords that type nothing on either layer: what a
// person types with the table.
FirmwarePlan typingChords(FirmwarePlan plan);

// Pairs of chords (shorter, longer) where every key of the shorter one is
// in the longer one. Indexes into `plan.chords`.
QList<std::pair<int, int>> containedChords(const FirmwarePlan& plan);

// The one-shot timeout of the exports, long enough for a person to reach
// the next chord.
constexpr int kOneShotTimeoutMs = 2000;

} // namespace chordmap
