// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading --from, --positions and --layer for import and check --against.
#include "tabletool/commands/keymapoptions.h"

namespace chordmap {

namespace {

const QString kFrom = QStringLiteral("from");
const QString kPositions = QStringLiteral("positions");
const QString kLayer = QStringLiteral("layer");

} // namespace

FirmwareArguments keymapArguments(const Invocation& invocation) {
    return {invocation.value(kFrom), invocation.value(kPositions), invocation.value(kLayer)};
}

bool keymapOptionsGiven(const Invocation& invocation, bool orFrom) {
    return (orFrom && invocation.isSet(kFrom)) || invocation.isSet(kPositions) ||
           invocation.isSet(kLayer);
}

bool keymapFirmwareGiven(const Invocation& invocation) {
    return invocation.isSet(kFrom);
}

} // namespace chordmap
