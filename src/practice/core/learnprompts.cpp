// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Learn mode's prompts: a weighted draw among the unlocked targets.
#include "practice/core/learnprompts.h"

namespace chordmap {

LearnPrompts::LearnPrompts(Unlocking* unlocking, RandomSource random)
    : m_unlocking(unlocking), m_random(std::move(random)) {}

int LearnPrompts::next() {
    const QList<int> candidates = m_unlocking->order().mid(0, m_unlocking->count());
    const auto weightOf = [this](int index) { return drawWeight(m_unlocking->gap(index)); };
    const int next = drawNext(candidates, weightOf, m_last, m_beforeLast, m_random);
    m_beforeLast = m_last;
    m_last = next;
    return next;
}

SourceNote LearnPrompts::answered(int) {
    SourceNote note;
    note.unlocked = m_unlocking->advance();
    return note;
}

} // namespace chordmap
