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

// One file of an export that writes a folder, by its name there.
struct FirmwareFile {
    QString name;
    QByteArray bytes;
};

// The QMK export as a keymap folder: keymap.c, with rules.mk and config.h
// as files instead of lines in its first comment.
QList<FirmwareFile> qmkKeymapFolder(const FirmwarePlan& plan, const FirmwareOptions& options);

// The combo nodes that the ZMK export writes, in order: for each chord of
// two or more keys one on the base layer and, when there is a Shift layer,
// one on it, or a single node for both layers where the chord's binding is
// the same on both (the Shift chord). ZMK's limit of combos per key
// position counts these.
struct ZmkComboNode {
    int chord = 0;     // index into the plan's chords
    QList<int> layers; // {0}, {1} or {0, 1}
};
QList<ZmkComboNode> zmkComboNodes(const FirmwarePlan& plan);

// For the comments of the files, already comment-safe: a chord's slot and
// name (slot 4 "o"), and what an output types, in words ("O", "Enter",
// "Ctrl for the next key", "nothing"); `name` is the table's name for it.
QString chordInWords(const FirmwareChord& chord);
QString typedInWords(const FirmwareOutput& output, const QString& name);

// Text for a comment in any of the files: printable ASCII stays, other
// characters become U+XXXX, and nothing can end the comment.
QString commentSafe(const QString& text);

// The lines every file starts with: what wrote it, the timeouts, what Num
// and the names left out mean for it. Without comment markers.
QStringList exportNotes(const FirmwarePlan& plan);

} // namespace chordmap
