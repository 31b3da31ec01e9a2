// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells of unlocking: how close each unlocked target is to
// known, and what the next unlock waits for, in words.
#pragma once

#include "practice/core/unlocking.h"

#include <QList>
#include <QString>

namespace chordmap {

// One unlocked target as the window shows it.
struct UnlockCell {
    QString name;
    double closeness = 0; // 0..1, 1 when known
    bool known = false;
    bool operator==(const UnlockCell&) const = default;
};
// The unlocked targets in unlock order.
QList<UnlockCell> unlockCells(const Unlocking& unlocking, const QList<Target>& targets);

// What stands between a target and known, in a few words: "3 more right
// needed", "20 % too slow", "2 more tries"; empty when it is known.
QString gapText(const KnownGap& gap);

// What the next unlock waits for, in one line: the targets that are not
// known yet with what each needs (at most `shown` of them, then how many
// more), or the right answers overall still needed; "" when every target
// is unlocked.
QString unlockWaitText(const Unlocking& unlocking, const QList<Target>& targets, int shown = 5);

} // namespace chordmap
