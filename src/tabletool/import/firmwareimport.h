// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Import from firmware: a keymap file read with its format's reader and
// made into a table, and the messages for what was left out.
#pragma once

#include "tabletool/firmwaretable.h"
#include "tabletool/import/importtable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace chordmap {

// The firmware of the keymap at `path`, by its extension through the
// firmware table (.keymap, .c, .kbd as export writes them; .dtsi, .def,
// .vil); nullptr for another extension.
const FirmwareDescriptor* firmwareOfImportFile(const QString& path);

// Reads `bytes` (the file `file`, at `path` on disk or "" for standard
// input) with the firmware's reader and maps it onto the pad.
KeymapImport importKeymap(const FirmwareDescriptor& firmware, const QString& file,
                          const QString& path, const QByteArray& bytes,
                          const QStringList& positions, int baseLayer);

// The findings as "FILE:LINE: warning: MESSAGE" lines, at most `limit` of
// them and a line that counts the rest.
QByteArray importFindingsText(const QList<ImportFinding>& findings, const QString& input,
                              int limit = 200);

} // namespace chordmap
