// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Words mode's prompts: whole words, one character after the other.
#pragma once

#include "practice/core/learn.h"
#include "practice/core/promptsource.h"
#include "progress/target.h"

#include <QHash>
#include <QStringList>

namespace chordmap {

// Draws words from a list and prompts their characters in turn, as a line
// of text: after each word the table's Space (its row-1 Space, when it has
// one), and always a few words drawn ahead, so that the next word can be
// read while typing.
class WordPrompts : public PromptSource {
public:
    // How many words stand ahead of the one being typed.
    static constexpr int kWordsAhead = 3;

    // Only the words of `words` that `targets` can type are drawn.
    WordPrompts(const QList<Target>& targets, const QStringList& words, RandomSource random);
    int next() override;
    SourceNote answered(int targetIndex) override;
    bool followsPrevious() const override { return m_position > 0; }

    QString word() const { return m_word; }
    // The index of the character to type in word(); its length while the
    // Space after it is asked.
    int position() const { return m_position; }
    // True while the Space after the word is the prompt.
    bool atSpace() const { return m_space >= 0 && m_position == m_letters && !m_word.isEmpty(); }
    // The words drawn ahead of word(), the next first.
    const QStringList& ahead() const { return m_ahead; }

private:
    void drawWord();
    QString pickWord();

    QStringList m_words;
    RandomSource m_random;
    QHash<QString, int> m_textTarget; // the target of each text
    QString m_word;
    QString m_lastWord;
    QList<int> m_wordTargets; // the word's characters, then Space
    QStringList m_ahead;
    int m_space = -1;  // the target of Space, -1 when the table has none
    int m_letters = 0; // characters of m_word
    int m_position = 0;
};

} // namespace chordmap
