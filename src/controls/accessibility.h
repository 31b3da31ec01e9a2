// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Installs the screen readers' view of the pad keys.
#pragma once

namespace chordmap {

// Makes screen readers see a cbkey as a push button named by its shown
// caption and checked while lit. Safe to call any number of times.
void installControlsAccessibility();

} // namespace chordmap
