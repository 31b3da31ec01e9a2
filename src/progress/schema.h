// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress database's tables and the steps that bring an older
// database up to the current version.
#pragma once

#include "progress/sqlite.h"

#include <QList>

namespace chordmap {

// PRAGMA user_version of a database this program writes. Each version has
// one step in schemaSteps(): step v takes a database of version v - 1 to v.
// A step is only ever added, never changed, once a version has been
// released: a database of any earlier version must come up to this one.
constexpr int kSchemaVersion = 1;

// The SQL of each step, step 1 first (index 0 is version 0 to 1).
const QList<const char*>& schemaSteps();

// Invalid: a version below 0, which no program writes (a damaged header).
enum class MigrationResult { Current, Migrated, Newer, Invalid };

// Runs every step from the database's version up to `upTo` (default: the
// current version), each in its own transaction that also sets
// user_version. A database of a newer version is left alone. Throws
// sql::Error when a step fails (the database keeps its old version).
MigrationResult migrate(sql::Connection& db, int upTo = kSchemaVersion);

} // namespace chordmap
