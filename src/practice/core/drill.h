// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PracticeDrill: one practice run, mode by mode, keystroke by keystroke.
#pragma once

#include "practice/core/learn.h"
#include "progress/answer.h"
#include "progress/progress.h"
#include "progress/target.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace chordmap {

enum class PracticeMode { Learn, Review, Words };

// The mode as sessions record it: "learn", "review" or "words".
QString modeKey(PracticeMode mode);

// What one key event did.
struct KeystrokeResult {
    enum Kind {
        Ignored, // a modifier press, or no prompt: nothing scored
        Right,   // the prompt is answered; a new one is up (or none is due)
        Wrong,   // the prompt stays; `typed` says what came instead
    };
    Kind kind = Ignored;
    QString typed;         // describeKeystroke() of a wrong keystroke
    bool unlocked = false; // Learn: a new target unlocked with this answer
    bool missed = false;   // Right: the prompt had a wrong keystroke first
    bool wordDone = false; // Words: the answer finished a word
    Answer answer;         // Right: the answer as scored, for the progress database
};

// A drill: the prompts of one mode over a table's targets, scored into a
// Progress. It knows nothing of windows; the window passes each key press
// with the time of a monotonic clock of its own (milliseconds; not the
// event's timestamp, which wraps) and shows currentTarget().
class PracticeDrill {
public:
    struct Settings {
        PracticeMode mode = PracticeMode::Learn;
        int targetCpm = kDefaultTargetCpm;
        QList<CharWeight> frequencies;    // empty: englishLetterFrequencies()
        QStringList words;                // Words: the words to draw from
        RandomSource random;              // empty: systemRandom()
        std::function<QDateTime()> clock; // UTC wall time; empty: current time
    };
    // A pause longer than this between two keystrokes gives the prompt no
    // time (it still counts as an attempt).
    static constexpr qint64 kPauseMs = 10000;

    // `targets` must not be empty; `progress` must outlive the drill.
    PracticeDrill(QList<Target> targets, Progress* progress, Settings settings);

    PracticeMode mode() const { return m_settings.mode; }
    const QList<Target>& targets() const { return m_targets; }
    double targetMs() const { return m_targetMs; }

    // The target to type now; nullptr when nothing is due (Review) or no
    // word can be typed.
    const Target* currentTarget() const;
    int currentIndex() const { return m_current; }
    // Words: the word on screen and the index of its next character.
    QString currentWord() const;
    int positionInWord() const { return m_wordPos; }
    // True once the current prompt had a wrong keystroke (the window shows
    // the hint).
    bool currentMissed() const { return m_currentMissed; }

    // Learn: how many of unlockOrder() are unlocked, and the order itself.
    int unlockedCount() const { return m_unlocked; }
    const QList<int>& unlockOrder() const { return m_order; }
    bool isUnlocked(int targetIndex) const;

    // Review: the earliest due date of the targets that are not due now.
    std::optional<QDateTime> nextDue() const;

    // Scores one key press; `modifiers` are those held with it.
    KeystrokeResult keystroke(int qtKey, const QString& text, qint64 timestampMs,
                              Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // This drill's session so far (attempts, misses, characters, cpm).
    const SessionRecord& session() const { return m_session; }
    // The share of this session's prompts that were right at the first
    // keystroke, 1 before any. The prompt on screen counts as missed from
    // its first wrong keystroke on, so that the figure agrees with the
    // result line; session() keeps only answered prompts.
    double accuracy() const;
    // Ends the session: appends it to the progress (once; only when it has
    // attempts). Further keystrokes start a new session.
    void endSession();

private:
    void chooseNext();
    void chooseLearn();
    void chooseReview();
    void chooseWord();
    void answer(qint64 timestampMs, KeystrokeResult* result);
    QDateTime now() const;

    QList<Target> m_targets;
    Progress* m_progress;
    Settings m_settings;
    double m_targetMs;
    QList<int> m_order;
    int m_unlocked = 0;
    int m_current = -1;
    int m_last = -1;
    int m_beforeLast = -1;
    bool m_currentMissed = false;
    QStringList m_instead;
    std::optional<qint64> m_lastKeyMs; // timestamp of the previous right keystroke
    int m_previousTarget = -1;         // for transitions
    QString m_word;
    QString m_lastWord;
    QHash<QString, int> m_textTarget; // Words: the target of each text
    int m_wordPos = 0;
    QList<int> m_wordTargets;
    SessionRecord m_session;
    std::optional<qint64> m_firstKeyMs;
};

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
