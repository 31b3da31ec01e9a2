// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Words mode's prompts: whole words, one character after the other.
#include "practice/core/wordprompts.h"

#include "practice/core/drill.h"

#include <algorithm>

namespace chordmap {

WordPrompts::WordPrompts(const QList<Target>& targets, const QStringList& words,
                         RandomSource random)
    : m_words(typableWords(words, targets)), m_random(std::move(random)) {
    for (int i = 0; i < targets.size(); ++i) {
        const Target& t = targets[i];
        // Row 1 comes first for a text that two targets type.
        if (!t.isSpecial() && !m_textTarget.contains(t.text))
            m_textTarget.insert(t.text, i);
        // Words are parted by the plain Space, not by Shift+Space.
        if (t.isSpecial() && t.qtKey == Qt::Key_Space && t.row == 1 && m_space < 0)
            m_space = i;
    }
}

int WordPrompts::next() {
    if (!m_word.isEmpty() && m_position < m_wordTargets.size())
        return m_wordTargets[m_position];
    drawWord();
    return m_wordTargets.isEmpty() ? -1 : m_wordTargets.first();
}

SourceNote WordPrompts::answered(int) {
    SourceNote note;
    ++m_position;
    // The word is done with its last character; the Space after it only
    // parts it from the next.
    note.wordDone = m_position == m_letters;
    return note;
}

QString WordPrompts::pickWord() {
    qsizetype pick = qsizetype(std::clamp(m_random(), 0.0, 1.0) * double(m_words.size()));
    pick = std::min(pick, m_words.size() - 1);
    // Not the same word twice in a row, when there is another.
    if (m_words.size() > 1 && m_words[pick] == m_lastWord)
        pick = (pick + 1) % m_words.size();
    m_lastWord = m_words[pick];
    return m_lastWord;
}

void WordPrompts::drawWord() {
    m_word.clear();
    m_wordTargets.clear();
    m_position = 0;
    m_letters = 0;
    if (m_words.isEmpty())
        return;
    while (m_ahead.size() <= kWordsAhead)
        m_ahead << pickWord();
    m_word = m_ahead.takeFirst();
    for (const QString& c : wordCharacters(m_word))
        m_wordTargets.append(m_textTarget.value(c, -1));
    if (m_wordTargets.isEmpty() || m_wordTargets.contains(-1)) {
        m_word.clear();
        m_wordTargets.clear();
        return;
    }
    m_letters = int(m_wordTargets.size());
    if (m_space >= 0)
        m_wordTargets.append(m_space);
}

} // namespace chordmap
