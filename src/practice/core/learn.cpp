// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Learn mode's rules: target times, confidence, unlocking and the next prompt.
#include "practice/core/learn.h"

#include "progress/progress.h"

#include <QHash>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace chordmap {

double targetSpeedCpm(int unlocked, int total, int goalCpm) {
    const double goal = std::max(1, goalCpm);
    const double start = std::min<double>(kStartTargetCpm, goal);
    const int steps = total - std::min(kFirstUnlocked, total);
    if (steps <= 0)
        return unlocked >= total ? goal : start;
    const double share = std::clamp(double(unlocked - kFirstUnlocked) / double(steps), 0.0, 1.0);
    return start + (goal - start) * share * share;
}

double targetTimeMs(double cpm) {
    return 60000.0 / std::max(1.0, cpm);
}

int chordsToType(const Target& target) {
    return target.row == 0 ? 2 : 1;
}

double targetTimeMs(const Target& target, double cpm) {
    return chordsToType(target) * targetTimeMs(cpm);
}

double recentAccuracy(const QList<bool>& recent) {
    const qsizetype n = std::min<qsizetype>(recent.size(), kAccuracyWindow);
    if (n == 0)
        return 0;
    const auto right = std::count(recent.end() - n, recent.end(), true);
    return double(right) / double(n);
}

int rightNeeded(const QList<bool>& recent) {
    QList<bool> ahead = recent.mid(std::max<qsizetype>(0, recent.size() - kAccuracyWindow));
    int needed = 0;
    // At most a whole window of right answers: then every one is right.
    while (recentAccuracy(ahead) < kKnownAccuracy && needed < kAccuracyWindow) {
        ahead.append(true);
        ++needed;
    }
    return needed;
}

bool isKnown(const TargetRecord& record, double targetMs) {
    return record.attempts >= kKnownAttempts && record.confidence(targetMs) >= 1.0 &&
           recentAccuracy(record.recentRight) >= kKnownAccuracy;
}

KnownGap knownGap(const TargetRecord* record, double targetMs) {
    KnownGap gap;
    if (!record)
        return gap;
    gap.attemptsNeeded = std::max(0, kKnownAttempts - record->attempts);
    gap.rightNeeded = record->recentRight.isEmpty() ? 0 : rightNeeded(record->recentRight);
    gap.untimed = !record->smoothedMs;
    const double confidence = record->confidence(targetMs);
    if (record->smoothedMs && confidence < 1.0)
        gap.tooSlow = confidence > 0 ? 1.0 / confidence - 1.0 : 1.0;
    const double tried = double(record->attempts) / kKnownAttempts;
    const double accurate =
        record->recentRight.isEmpty() ? 0 : recentAccuracy(record->recentRight) / kKnownAccuracy;
    gap.closeness = std::clamp(std::min({tried, confidence, accurate}), 0.0, 1.0);
    // Rounding must not call a target known that is not.
    if (gap.closeness >= 1.0 && !isKnown(*record, targetMs))
        gap.closeness = 0.99;
    return gap;
}

namespace {

// The text by which a target is looked up in a frequency table.
QString rankedText(const Target& t) {
    if (!t.isSpecial())
        return t.text;
    switch (t.qtKey) {
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_Return:
        return QStringLiteral("\n");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    default:
        return QString();
    }
}

} // namespace

QList<int> unlockOrder(const QList<Target>& targets, const QList<CharWeight>& frequencies) {
    // Rank by position in the frequency list. Letter counts ignore case, but
    // capitals are much rarer than their letters, so they are not ranked by
    // them: they come with the rest.
    QHash<QString, int> rankOf;
    for (qsizetype i = 0; i < frequencies.size(); ++i) {
        if (!rankOf.contains(frequencies[i].text))
            rankOf.insert(frequencies[i].text, int(i));
    }
    auto rank = [&](const Target& t) -> std::optional<int> {
        const auto found = rankOf.constFind(rankedText(t));
        if (found == rankOf.cend())
            return std::nullopt;
        return *found;
    };
    QList<int> ranked;
    QList<int> rest;
    QHash<int, int> rankOfTarget;
    for (int i = 0; i < targets.size(); ++i) {
        if (const auto r = rank(targets[i])) {
            ranked.append(i);
            rankOfTarget.insert(i, *r);
        } else {
            rest.append(i);
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](int a, int b) { return rankOfTarget.value(a) < rankOfTarget.value(b); });
    // practiceTargets lists slot order, row 1 before row 0, already.
    std::stable_sort(rest.begin(), rest.end(), [&](int a, int b) {
        const Target& x = targets[a];
        const Target& y = targets[b];
        if (x.slot != y.slot)
            return x.slot < y.slot;
        return x.row > y.row;
    });
    return ranked + rest;
}

int unlockedCount(const QList<int>& order, int current, const std::function<bool(int)>& known) {
    const int total = int(order.size());
    int count = std::clamp(std::max(current, kFirstUnlocked), 0, total);
    // One at a time: a newly unlocked target is not known yet.
    if (count < total) {
        bool allKnown = true;
        for (int i = 0; i < count && allKnown; ++i)
            allKnown = known(order[i]);
        if (allKnown)
            ++count;
    }
    return count;
}

double drawWeight(const KnownGap& gap) {
    // A target that is not known comes up forty times as often as one that
    // is, and one never tried a little more still: practice goes where the
    // next unlock waits (new targets get their first attempts quickly, and a
    // target that slipped is repaired at once), while known targets keep a
    // share to stay fresh and to show when they slip. The simulated learners
    // of bench_learner set the factor: lower, unlocks lag behind the
    // learner; higher changes nothing.
    constexpr double kFocus = 40.0;
    if (gap.known())
        return 1.0;
    return kFocus + (1.0 - std::clamp(gap.closeness, 0.0, 1.0));
}

RandomSource systemRandom() {
    return [] { return QRandomGenerator::global()->generateDouble(); };
}

int drawNext(const QList<int>& candidates, const std::function<double(int)>& weightOf, int last,
             int beforeLast, const RandomSource& random) {
    if (candidates.isEmpty())
        return -1;
    QList<int> allowed;
    for (const int c : candidates) {
        if (!(c == last && c == beforeLast))
            allowed.append(c);
    }
    if (allowed.isEmpty())
        return candidates.first();
    double total = 0;
    QList<double> weights;
    weights.reserve(allowed.size());
    for (const int c : allowed) {
        const double w = std::max(0.0, weightOf(c));
        weights.append(w);
        total += w;
    }
    if (total <= 0)
        return allowed[qsizetype(std::min<double>(random() * allowed.size(), allowed.size() - 1))];
    double pick = std::clamp(random(), 0.0, 1.0) * total;
    for (qsizetype i = 0; i < allowed.size(); ++i) {
        pick -= weights[i];
        if (pick < 0)
            return allowed[i];
    }
    return allowed.last();
}

} // namespace chordmap
