// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The firmware side of chordmap-table's import and check --against: read a
// keymap, write a table or compare it with one.
#pragma once

#include "tabletool/firmwaretable.h"
#include "tabletool/import/importtable.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace chordmap {

struct FirmwareImportRequest {
    QString in;
    QString out; // "-" for standard output
    const FirmwareDescriptor* firmware = nullptr;
    QStringList positions;
    int layer = 0;
};

// What import and check --against read from the command line: the firmware
// from --from (else from IN's extension, through the same mapping export
// uses), --positions and --layer. Nothing with `error` set for a usage
// error.
struct FirmwareArguments {
    QString from;      // "" when --from is not given
    QString positions; // "" when --positions is not given
    QString layer;     // "" when --layer is not given
};
std::optional<FirmwareImportRequest> firmwareRequest(const FirmwareArguments& arguments,
                                                     const QString& in, const QString& out,
                                                     QString* error);

// Imports the keymap and writes the table: 0 when chords were imported
// (findings on standard error), 1 when none could be, 2 when IN cannot be
// read or OUT cannot be written.
int runFirmwareImport(const FirmwareImportRequest& request);

// One chord on which a table and a keymap disagree.
struct ChordDifference {
    enum Kind { Missing, Extra, Different };
    Kind kind = Missing;
    QList<int> keys;
    int slot = -1; // the table's slot, -1 for an extra chord
    int row = 1;   // for Different: the name row that differs
    QString inTable;
    QString inKeymap;
    SourceSite keymapSite;
};

// Compares what `table` makes the keyboard type, as export writes it, with
// what the keymap's chords type.
QList<ChordDifference> compareWithKeymap(const ChordTable& table, const KeymapImport& keymap);

// check --against: prints each difference as a finding; 0 when there are
// none, 1 when there are, 2 when a file cannot be read.
int runCheckAgainst(const FirmwareImportRequest& keymap, const QString& tableFile);

} // namespace chordmap
