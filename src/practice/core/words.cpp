// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Words mode: the words of a text that the table can type, as prompts.
#include "practice/core/words.h"

#include <QSet>

namespace chordmap {

namespace {

// The code points of `word`, each as a string (a surrogate pair stays whole).
QStringList characters(const QString& word) {
    QStringList result;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (word[i].isHighSurrogate() && i + 1 < word.size() && word[i + 1].isLowSurrogate()) {
            result.append(word.mid(i, 2));
            ++i;
        } else {
            result.append(QString(word[i]));
        }
    }
    return result;
}

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('\'') || c == QLatin1Char('-');
}

} // namespace

QStringList wordCharacters(const QString& word) {
    return characters(word);
}

QStringList commonEnglishWords() {
    // Our own list: the function words and everyday words that make up most
    // of any English text, all in lower case.
    static const char* const kWords[] = {
        "the",    "of",      "and",     "to",     "in",     "is",     "you",   "that",  "it",
        "he",     "was",     "for",     "on",     "are",    "as",     "with",  "his",   "they",
        "at",     "be",      "this",    "have",   "from",   "or",     "one",   "had",   "by",
        "word",   "but",     "not",     "what",   "all",    "were",   "we",    "when",  "your",
        "can",    "said",    "there",   "use",    "an",     "each",   "which", "she",   "do",
        "how",    "their",   "if",      "will",   "up",     "other",  "about", "out",   "many",
        "then",   "them",    "these",   "so",     "some",   "her",    "would", "make",  "like",
        "him",    "into",    "time",    "has",    "look",   "two",    "more",  "write", "go",
        "see",    "number",  "no",      "way",    "could",  "people", "my",    "than",  "first",
        "water",  "been",    "call",    "who",    "oil",    "its",    "now",   "find",  "long",
        "down",   "day",     "did",     "get",    "come",   "made",   "may",   "part",  "over",
        "new",    "sound",   "take",    "only",   "little", "work",   "know",  "place", "year",
        "live",   "me",      "back",    "give",   "most",   "very",   "after", "thing", "our",
        "just",   "name",    "good",    "man",    "think",  "say",    "great", "where", "help",
        "line",   "right",   "too",     "mean",   "old",    "any",    "same",  "tell",  "boy",
        "want",   "show",    "also",    "around", "form",   "three",  "small", "set",   "put",
        "end",    "does",    "another", "well",   "large",  "must",   "big",   "even",  "such",
        "turn",   "here",    "why",     "ask",    "went",   "men",    "read",  "need",  "land",
        "home",   "us",      "move",    "try",    "kind",   "hand",   "house", "again", "point",
        "world",  "near",    "build",   "self",   "earth",  "head",   "stand", "own",   "page",
        "should", "country", "found",   "answer", "school", "grow",   "study", "still", "learn",
    };
    QStringList words;
    words.reserve(int(std::size(kWords)));
    for (const char* w : kWords)
        words.append(QString::fromLatin1(w));
    return words;
}

QStringList wordsOfText(const QString& text) {
    QStringList words;
    QString current;
    for (const QChar c : text) {
        if (isWordCharacter(c) || c.isSurrogate()) {
            current.append(c);
        } else if (!current.isEmpty()) {
            words.append(current);
            current.clear();
        }
    }
    if (!current.isEmpty())
        words.append(current);
    return words;
}

QStringList typableWords(const QStringList& candidates, const QList<Target>& targets) {
    QSet<QString> typable;
    for (const Target& t : targets) {
        if (!t.isSpecial())
            typable.insert(t.text);
    }
    QStringList result;
    QSet<QString> seen;
    for (const QString& word : candidates) {
        if (word.isEmpty() || seen.contains(word))
            continue;
        seen.insert(word);
        bool all = true;
        for (const QString& c : characters(word)) {
            if (!typable.contains(c)) {
                all = false;
                break;
            }
        }
        if (all)
            result.append(word);
    }
    return result;
}

} // namespace chordmap
