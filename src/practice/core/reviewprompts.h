// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Review mode's prompts: the targets whose FSRS review is due.
#pragma once

#include "practice/core/promptsource.h"
#include "progress/progress.h"

#include <QDateTime>
#include <functional>
#include <optional>

namespace chordmap {

// The earliest due date among `targets` that are not due at `now`.
std::optional<QDateTime> earliestDue(const QList<Target>& targets, const Progress& progress,
                                     const QDateTime& now);

// Prompts the due targets, the longest overdue first; targets practised in
// Learn mode but never reviewed are due at once, after those.
class ReviewPrompts : public PromptSource {
public:
    // `targets` and `progress` must outlive this; `now` gives UTC.
    ReviewPrompts(const QList<Target>* targets, const Progress* progress,
                  std::function<QDateTime()> now);
    int next() override;
    SourceNote answered(int) override { return {}; }
    bool schedulesReviews() const override { return true; }

private:
    const QList<Target>* m_targets;
    const Progress* m_progress;
    std::function<QDateTime()> m_now;
};

} // namespace chordmap
