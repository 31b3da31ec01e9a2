// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PracticeDrill: one practice run, mode by mode, keystroke by keystroke.
#pragma once

#include "practice/core/learn.h"
#include "practice/core/promptsource.h"
#include "practice/core/unlocking.h"
#include "progress/answer.h"
#include "progress/progress.h"
#include "progress/target.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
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

class WordPrompts;

// A drill: the prompts of one mode over a table's targets, scored into a
// Progress. The mode's prompt source (Learn, Review or Words) chooses each
// prompt; the drill times and scores every answer the same way. It knows
// nothing of windows; the window passes each key press with the time of a
// monotonic clock of its own (milliseconds; not the event's timestamp, which
// wraps) and shows currentTarget().
class PracticeDrill {
public:
    struct Settings {
        PracticeMode mode = PracticeMode::Learn;
        int targetCpm = kDefaultTargetCpm; // the speed to reach
        QList<CharWeight> frequencies;     // empty: englishLetterFrequencies()
        QStringList words;                 // Words: the words to draw from
        RandomSource random;               // empty: systemRandom()
        std::function<QDateTime()> clock;  // UTC wall time; empty: current time
    };
    // A pause longer than this between two keystrokes gives the prompt no
    // time in Learn mode (it still counts as an attempt); a review after it
    // is at best Hard.
    static constexpr qint64 kPauseMs = 10000;

    // `targets` must not be empty; `progress` must outlive the drill.
    PracticeDrill(QList<Target> targets, Progress* progress, Settings settings);
    ~PracticeDrill();
    PracticeDrill(const PracticeDrill&) = delete;
    PracticeDrill& operator=(const PracticeDrill&) = delete;

    PracticeMode mode() const { return m_settings.mode; }
    const QList<Target>& targets() const { return m_targets; }
    // The unlock state and the target speed it gives, in every mode.
    const Unlocking& unlocking() const { return m_unlocking; }
    // The target speed now (chords per minute), and the time it gives one
    // chord and `targets()[index]`.
    double targetCpm() const { return m_unlocking.targetCpm(); }
    double targetMs() const { return targetTimeMs(targetCpm()); }
    double targetMs(int targetIndex) const { return m_unlocking.targetMs(targetIndex); }

    // The target to type now; nullptr when nothing is due (Review) or no
    // word can be typed.
    const Target* currentTarget() const;
    int currentIndex() const { return m_current; }
    // Words: the word on screen and the index of its next character.
    QString currentWord() const;
    int positionInWord() const;
    // Words: true while the Space after the word is the prompt, and the
    // words drawn ahead, the next first.
    bool atSpaceAfterWord() const;
    QStringList wordsAhead() const;
    // True once the current prompt had a wrong keystroke (the window shows
    // the hint).
    bool currentMissed() const { return m_currentMissed; }

    // How many of unlockOrder() are unlocked, and the order itself.
    int unlockedCount() const { return m_unlocking.count(); }
    const QList<int>& unlockOrder() const { return m_unlocking.order(); }
    bool isUnlocked(int targetIndex) const { return m_unlocking.isUnlocked(targetIndex); }

    // Review: the earliest due date of the targets that are not due now.
    std::optional<QDateTime> nextDue() const;

    // The prompt on screen was painted at `timestampMs` (on the clock of
    // the keystrokes). The first prompt of a session is timed from then;
    // later ones from the keystroke that answered the one before.
    void promptShown(qint64 timestampMs);
    // True while the prompt on screen has nothing to be timed from yet.
    bool waitsForPromptTime() const { return !m_lastKeyMs && !m_shownMs; }
    // The hint of the prompt on screen is shown (by the delay, the button,
    // or after a miss): a review of it is Again.
    void hintShown() { m_currentHinted = true; }
    bool currentHinted() const { return m_currentHinted; }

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
    void answer(qint64 timestampMs, KeystrokeResult* result);
    QDateTime now() const;

    QList<Target> m_targets;
    Progress* m_progress;
    Settings m_settings;
    Unlocking m_unlocking;
    std::unique_ptr<PromptSource> m_source;
    WordPrompts* m_words = nullptr; // m_source in Words mode
    int m_current = -1;
    bool m_currentMissed = false;
    bool m_currentHinted = false;
    QStringList m_instead;
    std::optional<qint64> m_lastKeyMs; // timestamp of the previous right keystroke
    std::optional<qint64> m_shownMs;   // when the first prompt was painted
    int m_previousTarget = -1;         // for transitions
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
