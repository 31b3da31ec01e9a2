// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The firmwares chordmap-table knows: one descriptor each, looked up once.
#pragma once

#include "tabletool/firmwareexport.h"
#include "tabletool/firmwareplan.h"
#include "tabletool/import/keymap.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace chordmap {

// What check --firmware holds a table to for one firmware.
struct FirmwareLimits {
    int keysPerCombo = 0;        // the most keys of one combo; 0: no limit
    int combosPerKey = 0;        // the most combos one key may be in; 0: no limit
    bool singleKeyCombos = true; // false: a combo needs two keys or more
    // What the warning about a combo of `keys` keys, beyond `limit`, adds:
    // how the firmware can be made to take it. Starts with "; ".
    QString (*longComboNote)(int keys, int limit) = nullptr;
    // With combosPerKey: the combos at pad key `padKey` as the firmware
    // counts them, and the warning when they are `count`, beyond `limit`.
    int (*combosAtKey)(const FirmwarePlan& plan, int padKey) = nullptr;
    QString (*tooManyCombosNote)(int padKey, int count, int limit) = nullptr;
    // What the export does with a chord that types nothing (after Shift
    // when `afterShift`), for the warning about it.
    QString (*unboundNote)(bool singleKey, bool afterShift) = nullptr;
};

// Everything that differs from one firmware to the next. A new firmware is
// one entry in firmwareTable() (firmwaretable.cpp) and its writer.
struct FirmwareDescriptor {
    Firmware id;
    const char* name;        // as --format and --firmware take it: "zmk"
    const char* displayName; // as messages and files name it: "ZMK"
    const char* extension;   // of an exported file ("keymap"); nullptr: none
    // Where pad keys 0-15 are when --positions does not say.
    QStringList (*defaultPositions)();
    // One entry of --positions as the file writes it; nothing, with the
    // reason in `error`, for an entry the firmware has no place for.
    std::optional<QString> (*parsePosition)(const QString& entry, QString* error);
    // The complete file; nullptr for a firmware that check knows but
    // export does not write (Vial, whose combos are edited on the board).
    QByteArray (*write)(const FirmwarePlan& plan, const FirmwareOptions& options);
    FirmwareLimits limits;
    // The export as the files of a folder (-o DIR/); nullptr for a firmware
    // whose export is one file.
    QList<FirmwareFile> (*writeFolder)(const FirmwarePlan& plan,
                                       const FirmwareOptions& options) = nullptr;
    // How import reads a keymap of this firmware (import/keymap.h).
    Keymap (*read)(const KeymapSource& source) = nullptr;
    // The extensions of the keymaps import reads besides `extension`,
    // space-separated ("def" for QMK's combos.def); nullptr for none.
    const char* importExtensions = nullptr;
};

// Every firmware, in the order the help texts name them.
const QList<FirmwareDescriptor>& firmwareTable();
const FirmwareDescriptor& firmwareOf(Firmware id);
// The firmware that `name` names, in any letter case; nullptr for none.
const FirmwareDescriptor* firmwareNamed(const QString& name);
// The firmware whose exported files end in `extension` (in any letter
// case); nullptr for none.
const FirmwareDescriptor* firmwareWithExtension(const QString& extension);

// The firmware whose keymaps end in `extension` (in any letter case): the
// exported files' extension or one of importExtensions; nullptr for none.
const FirmwareDescriptor* firmwareOfKeymapExtension(const QString& extension);

// Reads --positions: 16 comma-separated entries, each one the firmware has
// a place for, none twice. On failure returns nothing and sets `error`.
std::optional<QStringList> parsePositions(const FirmwareDescriptor& firmware, const QString& text,
                                          QString* error);

} // namespace chordmap
