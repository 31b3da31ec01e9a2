// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hands the chart command to the drawing helper program.
#pragma once

namespace chordmap {

// chordmap-table links Qt Core only: loading Qt Gui and Svg as well (some
// thirty more shared libraries) would double the start-up time of every
// command. `chart` therefore runs in a helper program, chordmap-table-chart,
// which the program replaces itself with. The helper is looked for beside
// the program's own file (the build tree) and where it is installed, so
// that neither PATH nor the current folder can choose what runs.

// Replaces this process with the helper, passing `argv` unchanged. Returns
// only when that fails, with exit status 2 after an error message.
int runDrawingHelper(char** argv);

} // namespace chordmap
