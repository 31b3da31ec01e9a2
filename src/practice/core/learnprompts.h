// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Learn mode's prompts: a weighted draw among the unlocked targets.
#pragma once

#include "practice/core/learn.h"
#include "practice/core/promptsource.h"
#include "practice/core/unlocking.h"

namespace chordmap {

// Draws among the unlocked targets, the furthest from known most often,
// and unlocks the next target when every unlocked one is known.
class LearnPrompts : public PromptSource {
public:
    // `unlocking` must outlive this.
    LearnPrompts(Unlocking* unlocking, RandomSource random);
    int next() override;
    SourceNote answered(int targetIndex) override;

private:
    Unlocking* m_unlocking;
    RandomSource m_random;
    int m_last = -1;
    int m_beforeLast = -1;
};

} // namespace chordmap
