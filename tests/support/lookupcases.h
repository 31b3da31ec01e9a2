// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace chordmap::testing {

// The chord lookup's cases, as Qt Test data rows for the current test
// function: columns patterns (QStringList), nameLines (QStringList, each
// "row3\trow2\trow1\trow0"), row (int), chord (QString), slot (int, -1 for
// none) and expected (QString, the name). The table core's test and the
// window's test read the same rows.
void addLookupRows();

} // namespace chordmap::testing
