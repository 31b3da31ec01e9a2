// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the statistics page shows, worked out without a widget.
#pragma once

#include "practice/core/statsreport.h"
#include "practice/window/statsview.h"
#include "progress/progress.h"

#include <QList>

namespace chordmap {

// How many confusions the statistics view lists.
constexpr int kShownConfusions = 10;

// What the statistics view shows of the records: the figures of each
// target; per pad key the miss rate and the median time of the targets
// whose chord uses the key; each session's speed and accuracy, the one
// running now last; the top confusions. `targetMs` is the time per
// character the drill aims at; a key as slow as twice that is shaded fully.
StatsPicture statsPicture(const QList<TargetStats>& stats, const QList<SessionRecord>& sessions,
                          double targetMs);

} // namespace chordmap
