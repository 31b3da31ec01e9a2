// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exporting a table as a ZMK, QMK or kanata file.
#pragma once

#include "table/chordtable.h"
#include "tabletool/firmwareplan.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace chordmap {

enum class Firmware { Zmk, Qmk, Kanata, Vial };

// "zmk", "qmk", "kanata" or "vial" (in any letter case) to the firmware.
std::optional<Firmware> firmwareNamed(const QString& name);
QString firmwareName(Firmware firmware);

// How the 16 pad keys, in pattern order, reach the board.
struct FirmwareOptions {
    // ZMK key positions, QMK places in the layout macro (0-15), or kanata
    // key names: entry k is where pad key k is.
    QStringList positions;
    int timeoutMs = 50;
};

// 0-15, and for kanata the 4 x 4 block at the left of a US keyboard.
QStringList defaultPositions(Firmware firmware);

// Reads --positions: 16 comma-separated entries, no repeats, numbers for
// ZMK and QMK (0-15 for QMK), known key names for kanata. On failure
// returns nothing and sets `error`.
std::optional<QStringList> parsePositions(Firmware firmware, const QString& text, QString* error);

// The complete files.
QByteArray zmkKeymap(const FirmwarePlan& plan, const FirmwareOptions& options);
QByteArray qmkKeymap(const FirmwarePlan& plan, const FirmwareOptions& options);
QByteArray kanataConfig(const FirmwarePlan& plan, const FirmwareOptions& options);

// Text for a comment in any of the files: printable ASCII stays, other
// characters become U+XXXX, and nothing can end the comment.
QString commentSafe(const QString& text);

// The lines every file starts with: what wrote it, the timeouts, what Num
// and the names left out mean for it. Without comment markers.
QStringList exportNotes(const FirmwarePlan& plan);

} // namespace chordmap
