// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the pad's chord labels are numbered.
#pragma once

namespace chordmap {

// How the pad's chord labels are numbered: first the pairs of neighbours in
// a row (three per row), then the pairs of neighbours in a column (four per
// row of gaps), then the 2 x 2 blocks where four keys meet. The window's pad
// and the printed chart both count them this way.
constexpr int kHorizontalPairLabels = 12;
constexpr int kVerticalPairLabels = 12;
constexpr int kBlockLabels = 9;
constexpr int kFirstVerticalPairLabel = kHorizontalPairLabels;
constexpr int kFirstBlockLabel = kFirstVerticalPairLabel + kVerticalPairLabels;
constexpr int kChordLabels = kFirstBlockLabel + kBlockLabels;

} // namespace chordmap
