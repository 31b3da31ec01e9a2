// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tables as JSON and CSV, both ways.
#pragma once

#include "table/chordtable.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace chordmap {

enum class Exchange { Json, Csv };

// "json" or "csv" (in any letter case) to the format, nothing for another name.
std::optional<Exchange> exchangeFormat(const QString& name);

// Tables as JSON and CSV, for scripts and spreadsheets. Export writes slots
// 0-31; import needs exactly those 32 slots and fails with the place of the
// first problem (line and field for CSV, slot and field for JSON).
QByteArray tableToJson(const ChordTable& table);
QByteArray tableToCsv(const ChordTable& table);
std::optional<ChordTable> tableFromJson(const QByteArray& json, QString* error);
std::optional<ChordTable> tableFromCsv(const QByteArray& csv, QString* error);

} // namespace chordmap
