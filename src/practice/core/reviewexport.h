// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The review log as the FSRS optimizer reads it (revlog.csv), and
// --export-reviews.
#pragma once

#include "practice/core/options.h"
#include "progress/progressdb.h"

#include <QByteArray>
#include <QList>

namespace chordmap {

// A number that names a target in the exported log, the same on every
// computer and in every export: the first 48 bits of the SHA-256 of its key
// (name, row, chord), so that it stays exact wherever a CSV reader keeps
// numbers as doubles.
qint64 reviewCardId(const TargetKey& target);

// The review states of the FSRS optimizer's log: a target's first review
// is of a new card; every later one of a card under review (the trainer
// has no learning steps).
constexpr int kReviewStateNew = 0;
constexpr int kReviewStateReview = 2;

// The log as the FSRS optimizer's revlog.csv, one row per review in the
// order given, under the header
// card_id,review_time,review_rating,review_state,review_duration:
// review_time in UTC milliseconds since 1970, review_rating 1 (Again) to
// 4 (Easy), review_state as above, review_duration the answer's time in
// milliseconds (0 when the answer had none).
QByteArray reviewLogCsv(const QList<ReviewEntry>& log);

// --export-reviews FILE [TABLE]: writes the review log of TABLE's targets
// (of every target without TABLE) to FILE through the checked save; with
// nothing reviewed, only the header, and a note on standard error. Returns
// the exit status.
int exportReviews(const PracticeOptions& options);

} // namespace chordmap
