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

// Draws a word from a list and prompts its characters in turn.
class WordPrompts : public PromptSource {
public:
    // Only the words of `words` that `targets` can type are drawn.
    WordPrompts(const QList<Target>& targets, const QStringList& words, RandomSource random);
    int next() override;
    SourceNote answered(int targetIndex) override;
    bool followsPrevious() const override { return m_position > 0; }

    QString word() const { return m_word; }
    int position() const { return m_position; }

private:
    void drawWord();

    QStringList m_words;
    RandomSource m_random;
    QHash<QString, int> m_textTarget; // the target of each text
    QString m_word;
    QString m_lastWord;
    QList<int> m_wordTargets;
    int m_position = 0;
};

} // namespace chordmap
