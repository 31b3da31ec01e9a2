// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of Learn mode as pure functions, and their constants.
#pragma once

#include "progress/smoothing.h"
#include "progress/target.h"
#include "table/letterfrequency.h"

#include <QList>
#include <functional>
#include <optional>

namespace chordmap {

struct TargetRecord;

// The rules of Learn mode, as pure functions.
constexpr int kDefaultTargetCpm = 175; // about 35 words per minute
constexpr int kFirstUnlocked = 6;      // targets unlocked at the start
constexpr int kKnownAttempts = 5;
constexpr double kKnownAccuracy = 0.9;

// Milliseconds per character at `cpm` characters per minute.
double targetTimeMs(int cpm);

// Share of right prompts among the last kAccuracyWindow (or all, if fewer);
// 0 when there are none. `recent` holds true for a right prompt, oldest first.
double recentAccuracy(const QList<bool>& recent);

// At least kKnownAttempts attempts, confidence >= 1 and recent accuracy
// >= kKnownAccuracy.
bool isKnown(const TargetRecord& record, double targetMs);

// The order in which targets unlock, as indices into `targets`: those whose
// text (for a special name, Space as " ", Enter as "\n", Tab as "\t") is
// ranked by `frequencies` come first, most frequent first; the rest follow
// in slot order, row 1 before row 0.
QList<int> unlockOrder(const QList<Target>& targets, const QList<CharWeight>& frequencies);

// How many of the order are unlocked: kFirstUnlocked (or all if fewer) at
// the start, one more each time every unlocked target is known. `known`
// tells for a target index whether it is known now. Unlocked targets stay
// unlocked: the result is never below `current`.
int unlockedCount(const QList<int>& order, int current, const std::function<bool(int)>& known);

// The weight of a target in the draw of the next prompt: the weaker (lower
// confidence) the heavier. A target without any time yet weighs most.
double drawWeight(double confidence);

// A random number in [0, 1). Tests pass a fixed sequence.
using RandomSource = std::function<double()>;
RandomSource systemRandom();

// Draws the next target among `candidates` (target indices), weighted by
// `weightOf`, never the one that came up in both of the last two prompts
// (`last`, `beforeLast`; -1 for none) unless it is the only candidate.
int drawNext(const QList<int>& candidates, const std::function<double(int)>& weightOf, int last,
             int beforeLast, const RandomSource& random);

} // namespace chordmap
