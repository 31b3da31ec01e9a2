// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exit statuses of chordmap-table, which every command returns.
#pragma once

namespace chordmap {

constexpr int kExitSuccess = 0;
constexpr int kExitFindings = 1; // check found an error or a warning; a name matched nothing
constexpr int kExitFailure = 2;  // a usage error, or a table that cannot be read or written

} // namespace chordmap
