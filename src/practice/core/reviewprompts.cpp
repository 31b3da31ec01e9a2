// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Review mode's prompts: the targets whose FSRS review is due.
#include "practice/core/reviewprompts.h"

namespace chordmap {

std::optional<QDateTime> earliestDue(const QList<Target>& targets, const Progress& progress,
                                     const QDateTime& now) {
    std::optional<QDateTime> earliest;
    for (const Target& t : targets) {
        const TargetRecord* r = progress.find(t);
        if (!r || !r->card || r->card->due <= now)
            continue;
        if (!earliest || r->card->due < *earliest)
            earliest = r->card->due;
    }
    return earliest;
}

ReviewPrompts::ReviewPrompts(const QList<Target>* targets, const Progress* progress,
                             std::function<QDateTime()> now)
    : m_targets(targets), m_progress(progress), m_now(std::move(now)) {}

int ReviewPrompts::next() {
    const QDateTime at = m_now();
    int best = -1;
    std::optional<QDateTime> bestDue;
    for (int i = 0; i < m_targets->size(); ++i) {
        const TargetRecord* r = m_progress->find((*m_targets)[i]);
        if (!r)
            continue;
        if (r->card) {
            if (r->card->due <= at && (!bestDue || r->card->due < *bestDue)) {
                best = i;
                bestDue = r->card->due;
            }
        } else if (r->attempts > 0 && best < 0) {
            best = i;
        }
    }
    return best;
}

} // namespace chordmap
