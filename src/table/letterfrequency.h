// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How often characters occur: in English, or in a given text.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace chordmap {

// How often one character occurs: `text` is a single code point (a
// surrogate pair stays whole), `weight` its count or share.
struct CharWeight {
    QString text;
    double weight = 0;
    bool operator==(const CharWeight&) const = default;
};

// The 26 lower-case letters with their share of the letters of English
// text, most frequent first. The shares add up to about 1.
QList<CharWeight> englishLetterFrequencies();

// Every code point of `text` with the number of times it occurs, most
// frequent first; equal counts keep the order of their first occurrence.
// Line ends (CR, LF) are not counted.
QList<CharWeight> textFrequencies(QStringView text);

// How often one character follows another: `first` then `second`, each a
// single code point, `weight` the count or share of all such pairs.
struct PairWeight {
    QString first;
    QString second;
    double weight = 0;
    bool operator==(const PairWeight&) const = default;
};

// The 50 most frequent pairs of letters in English text, lower case, most
// frequent first, with their share of all letter pairs (about half in all).
QList<PairWeight> englishPairFrequencies();

// Every pair of consecutive code points of `text` with its count, most
// frequent first (ties in order of first occurrence). A line end (CR, LF)
// stands between pairs: no pair spans it.
QList<PairWeight> textPairFrequencies(QStringView text);

} // namespace chordmap
