// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drill: picks prompts, scores keystrokes and records the progress.
#include "practice/core/drill.h"

#include <QHash>

#include <algorithm>

namespace chordmap {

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
      m_targetMs(targetTimeMs(m_settings.targetCpm)) {
    if (!m_settings.random)
        m_settings.random = systemRandom();
    if (m_settings.frequencies.isEmpty())
        m_settings.frequencies = englishLetterFrequencies();
    m_order = chordmap::unlockOrder(m_targets, m_settings.frequencies);

    // Where the last practice left off: every target practised before stays
    // unlocked, and known ones unlock the next as they would have.
    int practised = 0;
    for (int i = 0; i < m_order.size(); ++i) {
        const TargetRecord* r = m_progress->find(m_targets[m_order[i]]);
        if (r && r->attempts > 0)
            practised = i + 1;
    }
    m_unlocked = std::max(practised, 0);
    const auto known = [this](int index) {
        const TargetRecord* r = m_progress->find(m_targets[index]);
        return r && isKnown(*r, m_targetMs);
    };
    for (;;) {
        const int next = chordmap::unlockedCount(m_order, m_unlocked, known);
        if (next == m_unlocked)
            break;
        m_unlocked = next;
    }

    if (m_settings.mode == PracticeMode::Words) {
        m_settings.words = typableWords(m_settings.words, m_targets);
        for (int i = 0; i < m_targets.size(); ++i) {
            const Target& t = m_targets[i];
            // Row 1 comes first for a text that two targets type.
            if (!t.isSpecial() && !m_textTarget.contains(t.text))
                m_textTarget.insert(t.text, i);
        }
    }
    chooseNext();
}

const Target* PracticeDrill::currentTarget() const {
    return m_current >= 0 ? &m_targets[m_current] : nullptr;
}

QString PracticeDrill::currentWord() const {
    return m_word;
}

bool PracticeDrill::isUnlocked(int targetIndex) const {
    const qsizetype at = m_order.indexOf(targetIndex);
    return at >= 0 && at < m_unlocked;
}

QDateTime PracticeDrill::now() const {
    return m_settings.clock ? m_settings.clock().toUTC() : QDateTime::currentDateTimeUtc();
}

std::optional<QDateTime> PracticeDrill::nextDue() const {
    std::optional<QDateTime> earliest;
    const QDateTime at = now();
    for (const Target& t : m_targets) {
        const TargetRecord* r = m_progress->find(t);
        if (!r || !r->card || r->card->due <= at)
            continue;
        if (!earliest || r->card->due < *earliest)
            earliest = r->card->due;
    }
    return earliest;
}

void PracticeDrill::chooseNext() {
    m_currentMissed = false;
    m_instead.clear();
    switch (m_settings.mode) {
    case PracticeMode::Learn:
        chooseLearn();
        break;
    case PracticeMode::Review:
        chooseReview();
        break;
    case PracticeMode::Words:
        chooseWord();
        break;
    }
}

void PracticeDrill::chooseLearn() {
    const QList<int> candidates = m_order.mid(0, m_unlocked);
    const auto weightOf = [this](int index) {
        const TargetRecord* r = m_progress->find(m_targets[index]);
        return drawWeight(r ? r->confidence(m_targetMs) : 0.0);
    };
    const int next = drawNext(candidates, weightOf, m_last, m_beforeLast, m_settings.random);
    m_beforeLast = m_last;
    m_last = next;
    m_current = next;
}

void PracticeDrill::chooseReview() {
    // Due targets, the longest overdue first; targets practised in Learn
    // mode but never reviewed are due at once, after those.
    const QDateTime at = now();
    int best = -1;
    std::optional<QDateTime> bestDue;
    for (int i = 0; i < m_targets.size(); ++i) {
        const TargetRecord* r = m_progress->find(m_targets[i]);
        if (!r)
            continue;
        if (r->card) {
            if (r->card->due <= at && (!bestDue || r->card->due < *bestDue)) {
                best = i;
                bestDue = r->card->due;
            }
        } else if (r->attempts > 0 && best < 0) {
            best = i;
        }
    }
    m_current = best;
}

void PracticeDrill::chooseWord() {
    if (m_current >= 0 && m_wordPos < m_wordTargets.size()) {
        m_current = m_wordTargets[m_wordPos];
        return;
    }
    m_current = -1;
    m_word.clear();
    m_wordTargets.clear();
    m_wordPos = 0;
    const QStringList& words = m_settings.words;
    if (words.isEmpty())
        return;
    qsizetype pick = qsizetype(std::clamp(m_settings.random(), 0.0, 1.0) * double(words.size()));
    pick = std::min(pick, words.size() - 1);
    // Not the same word twice in a row, when there is another.
    if (words.size() > 1 && words[pick] == m_lastWord)
        pick = (pick + 1) % words.size();
    m_word = words[pick];
    m_lastWord = m_word;
    for (const QString& c : wordCharacters(m_word))
        m_wordTargets.append(m_textTarget.value(c, -1));
    if (m_wordTargets.isEmpty() || m_wordTargets.contains(-1)) {
        m_word.clear();
        m_wordTargets.clear();
        return;
    }
    m_current = m_wordTargets.first();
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

    std::optional<int> timeMs;
    if (m_lastKeyMs) {
        const qint64 elapsed = saturatingSub(timestampMs, *m_lastKeyMs);
        if (elapsed >= 0 && elapsed <= kPauseMs)
            timeMs = int(elapsed);
    }
    // A missed prompt's time says little of its speed; the miss is scored by
    // the penalty instead.
    const std::optional<int> scoredTime = missed ? std::nullopt : timeMs;
    Answer& scored = result->answer;
    scored.uid = newUid();
    scored.target = targetKeyOf(target);
    scored.slot = target.slot;
    scored.atMs = now().toMSecsSinceEpoch();
    scored.missed = missed;
    if (scoredTime)
        scored.durationMs = *scoredTime;
    scored.targetMs = m_targetMs;
    scored.typedInstead = m_instead;
    if (m_settings.mode == PracticeMode::Review)
        scored.rating = fsrs::rate(missed, scoredTime, m_targetMs);
    const bool withinWord = m_settings.mode != PracticeMode::Words || m_wordPos > 0;
    if (scoredTime && m_previousTarget >= 0 && withinWord) {
        scored.after = targetKeyOf(m_targets[m_previousTarget]);
        m_progress->recordTransition(m_targets[m_previousTarget], target, *scoredTime);
    }
    applyAnswer(m_progress->record(target), scored);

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
    m_previousTarget = m_current;

    if (m_settings.mode == PracticeMode::Learn) {
        const auto known = [this](int index) {
            const TargetRecord* r = m_progress->find(m_targets[index]);
            return r && isKnown(*r, m_targetMs);
        };
        const int next = chordmap::unlockedCount(m_order, m_unlocked, known);
        result->unlocked = next > m_unlocked;
        m_unlocked = next;
    } else if (m_settings.mode == PracticeMode::Words) {
        ++m_wordPos;
        result->wordDone = m_wordPos >= m_wordTargets.size();
    }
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
    m_previousTarget = -1;
}

} // namespace chordmap
