// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The session's tally and the words of its summary.
#include "practice/core/sessionsummary.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace chordmap {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::SessionSummary", text);
}

} // namespace

SessionTally::PerTarget& SessionTally::entry(const Target& target) {
    auto it = m_targets.find(target.key());
    if (it == m_targets.end()) {
        PerTarget fresh;
        fresh.name = target.name;
        fresh.order = int(m_targets.size());
        it = m_targets.insert(target.key(), fresh);
    }
    return *it;
}

void SessionTally::wrongKey(const Target& target) {
    ++m_wrongKeys;
    if (!m_pendingMiss) {
        m_pendingMiss = true;
        ++entry(target).missedPrompts;
    }
}

void SessionTally::answered(const Target& target, qint64 timestampMs, bool missed) {
    PerTarget& e = entry(target);
    ++m_prompts;
    if (missed)
        ++m_missedPrompts;
    // A missed prompt's time tells of the miss, not of the chord's speed.
    if (m_lastRightMs && !missed) {
        const qint64 elapsed = timestampMs - *m_lastRightMs;
        if (elapsed >= 0 && elapsed <= m_pauseMs) {
            e.totalMs += elapsed;
            ++e.timed;
        }
    }
    m_lastRightMs = timestampMs;
    m_pendingMiss = false;
}

void SessionTally::unlocked(const QString& name) {
    m_unlocked << name;
}

void SessionTally::clear() {
    *this = SessionTally(m_pauseMs);
}

QList<SessionTally::Figure> SessionTally::slowest(int count) const {
    QList<PerTarget> timed;
    for (const PerTarget& e : m_targets) {
        if (e.timed > 0)
            timed << e;
    }
    const auto mean = [](const PerTarget& e) { return double(e.totalMs) / e.timed; };
    std::sort(timed.begin(), timed.end(), [&](const PerTarget& a, const PerTarget& b) {
        return mean(a) != mean(b) ? mean(a) > mean(b) : a.order < b.order;
    });
    QList<Figure> figures;
    for (const PerTarget& e : timed.mid(0, count))
        figures.append({e.name, qRound(mean(e))});
    return figures;
}

QList<SessionTally::Figure> SessionTally::mostMissed(int count) const {
    QList<PerTarget> missed;
    for (const PerTarget& e : m_targets) {
        if (e.missedPrompts > 0)
            missed << e;
    }
    std::sort(missed.begin(), missed.end(), [](const PerTarget& a, const PerTarget& b) {
        return a.missedPrompts != b.missedPrompts ? a.missedPrompts > b.missedPrompts
                                                  : a.order < b.order;
    });
    QList<Figure> figures;
    for (const PerTarget& e : missed.mid(0, count))
        figures.append({e.name, e.missedPrompts});
    return figures;
}

ReviewOutlook reviewOutlook(const QList<Target>& targets, const Progress& progress,
                            const QDateTime& now) {
    // The same rule as the review's prompts: a due card, or practice
    // without any review yet.
    ReviewOutlook outlook;
    for (const Target& t : targets) {
        const TargetRecord* r = progress.find(t);
        if (!r)
            continue;
        if (r->card) {
            if (r->card->due <= now)
                ++outlook.due;
            else if (!outlook.nextDue || r->card->due < *outlook.nextDue)
                outlook.nextDue = r->card->due;
        } else if (r->attempts > 0) {
            ++outlook.due;
        }
    }
    return outlook;
}

QString sessionSummaryText(const SessionTally& tally, double cpm,
                           const std::optional<ReviewOutlook>& review) {
    QStringList lines;
    const int prompts = tally.prompts();
    if (prompts == 0) {
        const int wrong = tally.wrongKeys();
        lines << (wrong == 0   ? tr("Session ended before any prompt was answered.")
                  : wrong == 1 ? tr("Session ended before any prompt was answered, after 1 "
                                    "wrong key.")
                               : tr("Session ended before any prompt was answered, after %1 "
                                    "wrong keys.")
                                     .arg(wrong));
    } else {
        const int right = tally.rightFirstTime();
        const QString promptCount = prompts == 1 ? tr("1 prompt") : tr("%1 prompts").arg(prompts);
        lines << tr("Session: %1, %2 right at the first keystroke (%3 %), %4 characters per "
                    "minute.")
                     .arg(promptCount, QString::number(right),
                          QString::number(qRound(100.0 * right / prompts)),
                          QString::number(qRound(cpm)));
        QStringList slow;
        for (const SessionTally::Figure& f : tally.slowest())
            slow << tr("%1 (%2 ms)").arg(f.name).arg(f.value);
        if (!slow.isEmpty())
            lines << tr("Slowest: %1.").arg(slow.join(QStringLiteral(", ")));
        QStringList missed;
        for (const SessionTally::Figure& f : tally.mostMissed())
            missed << (f.value == 1 ? tr("%1 (once)").arg(f.name)
                                    : tr("%1 (%2 times)").arg(f.name).arg(f.value));
        lines << (missed.isEmpty() ? tr("No prompt missed.")
                                   : tr("Most missed: %1.").arg(missed.join(QStringLiteral(", "))));
    }
    if (review) {
        lines << (review->due == 1 ? tr("1 target was due for review.")
                                   : tr("%1 targets were due for review.").arg(review->due));
        lines << (review->nextDue ? tr("The next review is due %1.")
                                        .arg(QLocale().toString(review->nextDue->toLocalTime(),
                                                                QLocale::ShortFormat))
                                  : tr("No review is planned yet."));
    } else if (!tally.unlockedNames().isEmpty()) {
        lines << tr("Unlocked: %1.").arg(tally.unlockedNames().join(QStringLiteral(", ")));
    } else if (prompts > 0) {
        lines << tr("Nothing new unlocked.");
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace chordmap
