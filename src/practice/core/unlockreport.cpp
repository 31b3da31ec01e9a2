// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells of unlocking, in words.
#include "practice/core/unlockreport.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace chordmap {

namespace {

QString tr(const char* text, int n = -1) {
    return QCoreApplication::translate("chordmap::UnlockReport", text, nullptr, n);
}

// How a target is named in the line: a special after Shift says so.
QString shownName(const Target& target) {
    if (target.row == 0 && target.isSpecial())
        return tr("Shift+%1").arg(target.name);
    return target.name;
}

} // namespace

QList<UnlockCell> unlockCells(const Unlocking& unlocking, const QList<Target>& targets) {
    QList<UnlockCell> cells;
    for (int i = 0; i < unlocking.count(); ++i) {
        const int index = unlocking.order()[i];
        const KnownGap gap = unlocking.gap(index);
        cells.append({shownName(targets[index]), gap.closeness, gap.known()});
    }
    return cells;
}

QString gapText(const KnownGap& gap) {
    QStringList parts;
    if (gap.attemptsNeeded > 0)
        parts << tr("%n more tries", gap.attemptsNeeded);
    if (gap.rightNeeded > 0)
        parts << tr("%n more right needed", gap.rightNeeded);
    if (gap.tooSlow > 0)
        parts << tr("%1 % too slow").arg(std::max(1, int(std::lround(gap.tooSlow * 100))));
    return parts.join(QStringLiteral(", "));
}

QString unlockWaitText(const Unlocking& unlocking, const QList<Target>& targets, int shown) {
    const QList<int>& order = unlocking.order();
    if (unlocking.count() >= order.size())
        return tr("Every target is unlocked.");
    const QString next = shownName(targets[order[unlocking.count()]]);
    const QList<int> waiting = unlocking.blockers();
    if (waiting.isEmpty()) {
        const int right = unlocking.sessionRightNeeded();
        if (right <= 0)
            return tr("Next: %1.").arg(next);
        return tr("Next: %1, after %n more right answers (%2 % of the last %3 must be right).",
                  right)
            .arg(next)
            .arg(qRound(kKnownAccuracy * 100))
            .arg(kUnlockWindow);
    }
    QStringList needs;
    for (qsizetype i = 0; i < waiting.size() && i < shown; ++i)
        needs << QStringLiteral("%1: %2").arg(shownName(targets[waiting[i]]),
                                              gapText(unlocking.gap(waiting[i])));
    QString text =
        tr("Next: %1, once these are known: %2").arg(next, needs.join(QStringLiteral(" \u00b7 ")));
    if (waiting.size() > shown)
        text += QStringLiteral(" ") + tr("and %n more", int(waiting.size() - shown));
    return text;
}

} // namespace chordmap
