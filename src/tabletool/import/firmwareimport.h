// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Import from firmware: a keymap file read with its format's reader and
// made into a table, and the messages for what was left out.
#pragma once

#include "tabletool/firmwareexport.h"
#include "tabletool/import/importtable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace chordmap {

// The firmware whose files end as `path` does (.keymap, .c, .def, .kbd,
// .vil), nothing for another extension.
std::optional<Firmware> firmwareOfImportFile(const QString& path);

// Reads `bytes` (the file `file`, at `path` on disk or "" for standard
// input) as a `firmware` keymap and maps it onto the pad.
KeymapImport importKeymap(Firmware firmware, const QString& file, const QString& path,
                          const QByteArray& bytes, const QStringList& positions, int baseLayer);

// The findings as "FILE:LINE: warning: MESSAGE" lines, at most `limit` of
// them and a line that counts the rest.
QByteArray importFindingsText(const QList<ImportFinding>& findings, const QString& input,
                              int limit = 200);

} // namespace chordmap
