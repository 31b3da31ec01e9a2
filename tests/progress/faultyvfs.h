// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A SQLite file layer for tests that makes every write fail on demand, as a
// full disk does, over the real one.
#pragma once

namespace chordmap::testing {

// Puts the faulty layer in as SQLite's default (once; before any database
// of the test is opened).
void installFaultyFiles();
// While set, every write of a database file fails with this SQLite result
// code (SQLITE_FULL for a full disk); 0 lets writes through again.
void setWriteFault(int sqliteCode);

} // namespace chordmap::testing
