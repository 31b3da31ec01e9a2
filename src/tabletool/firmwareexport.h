// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exporting a table as a ZMK, QMK or kanata file: the options, writers and notes.
#pragma once

#include "table/chordtable.h"
#include "tabletool/firmwareplan.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace chordmap {

enum class Firmware { Zmk, Qmk, Kanata, Vial };

// The firmwares' names, files, positions and limits are in their
// descriptors (firmwaretable.h).

// How the 16 pad keys, in pattern order, reach the board.
struct FirmwareOptions {
    // ZMK key positions, QMK places in the layout macro (0-15), or kanata
    // key names: entry k is where pad key k is.
    QStringList positions;
    int timeoutMs = 50;
};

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
