// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of Learn mode as pure functions: target speed and time,
// confidence, knowing, the unlock order and the weighted draw.
#pragma once

#include "progress/smoothing.h"
#include "progress/target.h"
#include "table/letterfrequency.h"

#include <QList>
#include <functional>
#include <optional>

namespace chordmap {

struct TargetRecord;

// The speed to reach at the end, unless --target-cpm sets another.
constexpr int kDefaultTargetCpm = 175; // about 35 words per minute
// Where the target speed starts: a chord beginner's speed. It rises towards
// the speed to reach as targets unlock (targetSpeedCpm).
constexpr int kStartTargetCpm = 60;
constexpr int kFirstUnlocked = 6; // targets unlocked at the start
constexpr int kKnownAttempts = 5;
constexpr double kKnownAccuracy = 0.8;

// The target speed, in characters per minute, once `unlocked` of `total`
// targets are unlocked: kStartTargetCpm (or `goalCpm` if that is lower)
// while only the first targets are unlocked, rising with the square of the
// share unlocked since, and `goalCpm` once every target is. The square keeps
// the start gentle, where a beginner is still finding the chords, and saves
// the climb for when most of the table is known.
double targetSpeedCpm(int unlocked, int total, int goalCpm);

// Milliseconds per chord at `cpm` chords per minute.
double targetTimeMs(double cpm);
// How many chords it takes to type `target`: two for row 0 (the Shift
// chord, then the slot's chord), one otherwise.
int chordsToType(const Target& target);
// The time `target` may take at `cpm`: one chord's time per chord it takes.
double targetTimeMs(const Target& target, double cpm);

// Share of right prompts among the last kAccuracyWindow (or all, if fewer);
// 0 when there are none. `recent` holds true for a right prompt, oldest first.
double recentAccuracy(const QList<bool>& recent);

// How many right prompts in a row, from now on, bring recentAccuracy() to
// kKnownAccuracy or above; 0 when it is there already.
int rightNeeded(const QList<bool>& recent);

// At least kKnownAttempts attempts, confidence >= 1 and recent accuracy
// >= kKnownAccuracy.
bool isKnown(const TargetRecord& record, double targetMs);

// What stands between a target and known.
struct KnownGap {
    int attemptsNeeded = kKnownAttempts; // more prompts before it may be known
    int rightNeeded = 0;                 // right prompts in a row still needed
    double tooSlow = 0;   // how much slower than the target time, 0.2 = 20 %; 0 when fast enough
    bool untimed = true;  // no time yet
    double closeness = 0; // 0..1: 1 when known
    bool known() const { return closeness >= 1.0; }
};
// `record` may be null (never practised).
KnownGap knownGap(const TargetRecord* record, double targetMs);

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

// The weight of a target in the draw of the next prompt: a known target
// weighs 1, one that is not known more, the further from known the more,
// so that practice goes where the next unlock waits.
double drawWeight(const KnownGap& gap);

// A random number in [0, 1). Tests pass a fixed sequence.
using RandomSource = std::function<double()>;
RandomSource systemRandom();

// Draws the next target among `candidates` (target indices), weighted by
// `weightOf`, never the one that came up in both of the last two prompts
// (`last`, `beforeLast`; -1 for none) unless it is the only candidate.
int drawNext(const QList<int>& candidates, const std::function<double(int)>& weightOf, int last,
             int beforeLast, const RandomSource& random);

} // namespace chordmap
