// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A chord's keys as numbers, as text and as a picture; chord arguments.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace chordmap {

// The keys of a valid pattern, numbered 0-15 like the characters of the
// pattern, in order; nothing for a string that is not 16 characters of 0 and 1.
std::optional<QList<int>> chordKeys(const QString& chord);

// "0+5" for the keys of a valid pattern, "" for the chord of no key.
QString keysText(const QList<int>& keys);

// The chord as a 4 x 4 picture, one string per pad row: '#' for a key in
// the chord, '.' for one that is not. A position the pattern does not have
// counts as not set, as in the slot's grid.
QStringList chordPicture(const QString& chord);

// A chord typed on the command line: key numbers separated by ',' or '+'
// ("0,5", "0+5"), or a 16-character pattern of 0 and 1. Nothing when the
// text is neither.
std::optional<QString> parseChordArgument(const QString& text);
// The first key that a chord of key numbers names twice ("0+0"), which
// parseChordArgument refuses; nothing when there is none.
std::optional<int> repeatedChordKey(const QString& text);

} // namespace chordmap
