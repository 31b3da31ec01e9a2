// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drill: asks the mode's prompt source for each prompt, and times and
// scores every answer.
#include "practice/core/drill.h"

#include "practice/core/learnprompts.h"
#include "practice/core/reviewprompts.h"
#include "practice/core/reviewrating.h"
#include "practice/core/wordprompts.h"

#include <algorithm>

namespace chordmap {

namespace {

QList<CharWeight> orDefault(const QList<CharWeight>& frequencies) {
    return frequencies.isEmpty() ? englishLetterFrequencies() : frequencies;
}

} // namespace

QString modeKey(PracticeMode mode) {
    switch (mode) {
    case PracticeMode::Learn:
        return QStringLiteral("learn");
    case PracticeMode::Review:
        return QStringLiteral("review");
    case PracticeMode::Words:
        return QStringLiteral("words");
    }
    return QString();
}

PracticeDrill::PracticeDrill(QList<Target> targets, Progress* progress, Settings settings)
    : m_targets(std::move(targets)), m_progress(progress), m_settings(std::move(settings)),
      m_unlocking(&m_targets, m_progress, orDefault(m_settings.frequencies), m_settings.targetCpm) {
    if (!m_settings.random)
        m_settings.random = systemRandom();
    switch (m_settings.mode) {
    case PracticeMode::Learn:
        m_source = std::make_unique<LearnPrompts>(&m_unlocking, m_settings.random);
        break;
    case PracticeMode::Review:
        m_source =
            std::make_unique<ReviewPrompts>(&m_targets, m_progress, [this] { return now(); });
        break;
    case PracticeMode::Words: {
        auto words = std::make_unique<WordPrompts>(m_targets, m_settings.words, m_settings.random);
        m_words = words.get();
        m_source = std::move(words);
        break;
    }
    }
    chooseNext();
}

PracticeDrill::~PracticeDrill() = default;

const Target* PracticeDrill::currentTarget() const {
    return m_current >= 0 ? &m_targets[m_current] : nullptr;
}

QString PracticeDrill::currentWord() const {
    return m_words ? m_words->word() : QString();
}

int PracticeDrill::positionInWord() const {
    return m_words ? m_words->position() : 0;
}

bool PracticeDrill::atSpaceAfterWord() const {
    return m_words && m_words->atSpace();
}

QStringList PracticeDrill::wordsAhead() const {
    return m_words ? m_words->ahead() : QStringList();
}

QDateTime PracticeDrill::now() const {
    return m_settings.clock ? m_settings.clock().toUTC() : QDateTime::currentDateTimeUtc();
}

std::optional<QDateTime> PracticeDrill::nextDue() const {
    return earliestDue(m_targets, *m_progress, now());
}

void PracticeDrill::chooseNext() {
    m_currentMissed = false;
    m_currentHinted = false;
    m_instead.clear();
    m_current = m_source->next();
}

void PracticeDrill::promptShown(qint64 timestampMs) {
    if (!m_lastKeyMs)
        m_shownMs = timestampMs;
}

KeystrokeResult PracticeDrill::keystroke(int qtKey, const QString& text, qint64 timestampMs,
                                         Qt::KeyboardModifiers modifiers) {
    KeystrokeResult result;
    if (m_current < 0 || isModifierKey(qtKey))
        return result;
    if (!m_session.start.isValid()) {
        m_session.start = now();
        m_session.uid = newUid();
        m_session.mode = modeKey(m_settings.mode);
    }
    if (!m_firstKeyMs)
        m_firstKeyMs = timestampMs;
    const Target& target = m_targets[m_current];
    if (!keystrokeMatches(target, qtKey, text, modifiers)) {
        result.kind = KeystrokeResult::Wrong;
        result.typed = describeKeystroke(qtKey, text);
        m_currentMissed = true;
        m_instead.append(result.typed);
        return result;
    }
    result.kind = KeystrokeResult::Right;
    answer(timestampMs, &result);
    return result;
}

void PracticeDrill::answer(qint64 timestampMs, KeystrokeResult* result) {
    const Target& target = m_targets[m_current];
    const bool missed = m_currentMissed;
    result->missed = missed;

    // From the answer before, or for the first prompt of a session from
    // when it was painted.
    const std::optional<qint64> from = m_lastKeyMs ? m_lastKeyMs : m_shownMs;
    std::optional<qint64> elapsed;
    if (from && timestampMs >= *from)
        elapsed = timestampMs - *from;
    const bool paused = elapsed && *elapsed > kPauseMs;
    std::optional<int> timeMs;
    if (elapsed && !paused)
        timeMs = int(*elapsed);
    const double targetMs = m_unlocking.targetMs(m_current);

    // A missed prompt's time says little of its speed: it counts on
    // accuracy alone.
    const std::optional<int> scoredTime = missed ? std::nullopt : timeMs;
    Answer& scored = result->answer;
    scored.uid = newUid();
    scored.target = targetKeyOf(target);
    scored.slot = target.slot;
    scored.atMs = now().toMSecsSinceEpoch();
    scored.missed = missed;
    if (scoredTime)
        scored.durationMs = *scoredTime;
    scored.targetMs = targetMs;
    scored.typedInstead = m_instead;
    if (m_source->schedulesReviews()) {
        ReviewAnswer review;
        review.missed = missed;
        review.hintShown = m_currentHinted;
        if (elapsed)
            review.timeMs = double(*elapsed);
        review.targetMs = targetMs;
        scored.rating = reviewRating(review);
        // The review log keeps how long the answer took, a pause included.
        if (elapsed)
            scored.reviewDurationMs = *elapsed;
    }
    if (scoredTime && m_previousTarget >= 0 && m_source->followsPrevious()) {
        scored.after = targetKeyOf(m_targets[m_previousTarget]);
        m_progress->recordTransition(m_targets[m_previousTarget], target, *scoredTime);
    }
    applyAnswer(m_progress->record(target), scored);
    m_unlocking.recordAnswer(!missed);

    ++m_session.attempts;
    if (missed)
        ++m_session.misses;
    ++m_session.characters;
    // The clock only goes forward, but a session's sum is held at its limit
    // rather than wrapping, whatever the caller passes.
    m_session.typingMs =
        std::max<qint64>(0, saturatingSub(timestampMs, m_firstKeyMs.value_or(timestampMs)));
    m_session.end = now();
    scored.session = m_session;
    m_lastKeyMs = timestampMs;
    m_shownMs.reset();
    m_previousTarget = m_current;

    const SourceNote note = m_source->answered(m_current);
    result->unlocked = note.unlocked;
    result->wordDone = note.wordDone;
    chooseNext();
}

double PracticeDrill::accuracy() const {
    // A missed prompt still on screen is counted now, and only once: once it
    // is answered it is in the session instead.
    const int pending = m_currentMissed ? 1 : 0;
    const int attempts = m_session.attempts + pending;
    if (attempts == 0)
        return 1.0;
    return double(attempts - m_session.misses - pending) / double(attempts);
}

void PracticeDrill::endSession() {
    if (m_session.attempts > 0)
        m_progress->sessions().append(m_session);
    m_session = SessionRecord();
    m_firstKeyMs.reset();
    m_lastKeyMs.reset();
    m_shownMs.reset();
    m_previousTarget = -1;
}

} // namespace chordmap
