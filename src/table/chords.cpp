// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chords of single keys and of the chord labels.
#include "table/chords.h"

#include <initializer_list>

namespace chordmap {

namespace {
QString chordOf(std::initializer_list<int> keys) {
    QString p(kPadKeys, QLatin1Char('0'));
    for (int k : keys)
        p[k] = QLatin1Char('1');
    return p;
}
} // namespace

QString keyChord(int k) {
    if (k < 0 || k >= kPadKeys)
        return QString();
    return chordOf({k});
}

QString labelChord(int n) {
    if (n >= 0 && n < kFirstVerticalPairLabel) {
        const int first = 4 * (n / 3) + n % 3;
        return chordOf({first, first + 1});
    }
    if (n >= kFirstVerticalPairLabel && n < kFirstBlockLabel) {
        const int first = n - kFirstVerticalPairLabel;
        return chordOf({first, first + 4});
    }
    if (n >= kFirstBlockLabel && n < kChordLabels) {
        const int i = n - kFirstBlockLabel;
        const int first = 4 * (i / 3) + i % 3;
        return chordOf({first, first + 1, first + 4, first + 5});
    }
    return QString();
}

} // namespace chordmap
