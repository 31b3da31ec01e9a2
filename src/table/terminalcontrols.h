// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Terminal controls in text that the programs print, and their escaping.
#pragma once

#include <QString>

namespace chordmap {

// True for what a terminal may take as a command or that reorders the text
// around it: C0 controls (other than TAB), DEL, C1 controls, and the
// bidirectional embeddings, overrides and isolates.
bool isTerminalControl(char32_t c);

// `text` with its terminal controls written as \xHH (C0, DEL, C1) or
// \u{XXXX} (bidirectional controls): a table file from elsewhere must not
// send escape sequences to the user's terminal through a message.
QString escapedControls(const QString& text);

} // namespace chordmap
