// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace chordmap::bench {

// A table of 26 lowercase letters on single keys and pairs, without row-0
// names or special names, so that xdotool can type every target by its
// keysym (the letter itself). Written into the data folder of this process;
// returns its path.
QString writeLettersTable();

} // namespace chordmap::bench
