// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options of the commands that read a firmware keymap: import and check --against.
#pragma once

#include "tabletool/commands/command.h"
#include "tabletool/import/importcommand.h"

namespace chordmap {

// The keymap's firmware (--from), where its keys are (--positions) and
// which layer holds the chords (--layer), as the keymap readers take them.
FirmwareArguments keymapArguments(const Invocation& invocation);
// True when --positions or --layer is given; with `orFrom`, --from too.
bool keymapOptionsGiven(const Invocation& invocation, bool orFrom);
// True when --from is given.
bool keymapFirmwareGiven(const Invocation& invocation);

} // namespace chordmap
