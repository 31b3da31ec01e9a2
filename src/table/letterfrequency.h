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

} // namespace chordmap
