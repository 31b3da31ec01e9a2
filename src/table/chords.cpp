// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
    if (n >= 0 && n < 12) {
        const int first = 4 * (n / 3) + n % 3;
        return chordOf({first, first + 1});
    }
    if (n >= 12 && n < 24) {
        const int first = n - 12;
        return chordOf({first, first + 4});
    }
    if (n >= 24 && n < kChordLabels) {
        const int i = n - 24;
        const int first = 4 * (i / 3) + i % 3;
        return chordOf({first, first + 1, first + 4, first + 5});
    }
    return QString();
}

} // namespace chordmap
