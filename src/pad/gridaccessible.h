// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Installs the screen readers' view of the pattern grids.
#pragma once

namespace chordmap {

// Makes screen readers see a GridStrip as a group with one picture per
// slot ("Slot 5"), described by the keys of its chord. Safe to call any
// number of times.
void installGridAccessibility();

} // namespace chordmap
