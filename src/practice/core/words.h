// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Words mode's word lists: the shipped common words, the words of a text,
// and those of them that a table can type.
#pragma once

#include "progress/target.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace chordmap {

// The words of `candidates` whose every character some target types, each
// once, in their first order. Used by Words mode.
QStringList typableWords(const QStringList& candidates, const QList<Target>& targets);
// Splits a text into words (runs of letters, digits, apostrophes and hyphens).
QStringList wordsOfText(const QString& text);
// A short list of very common English words, shipped with the program.
QStringList commonEnglishWords();
// The code points of a word, each as a string.
QStringList wordCharacters(const QString& word);

} // namespace chordmap
