// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one median of the programs' figures.
#pragma once

#include <QList>
#include <algorithm>
#include <optional>

namespace chordmap {

// The median of `values`: the middle one, or for an even count the mean of
// the two in the middle; nothing when there are none. Linear time: the
// values are only partly ordered.
template <typename T> std::optional<double> median(QList<T> values) {
    if (values.isEmpty())
        return std::nullopt;
    const qsizetype mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + mid, values.end());
    const double upper = values[mid];
    if (values.size() % 2 == 1)
        return upper;
    const double lower = *std::max_element(values.begin(), values.begin() + mid);
    return (lower + upper) / 2.0;
}

} // namespace chordmap
