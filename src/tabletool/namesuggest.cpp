// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Aliases and near misses of the special names.
#include "tabletool/namesuggest.h"

#include "table/testaction.h"

#include <QHash>
#include <QList>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace chordmap {

namespace {

// Key names that other keyboards and systems print, lower case, and the
// special name that presses the same key here.
QString aliasOf(const QString& lower) {
    static const QHash<QString, QString> aliases = {
        {QStringLiteral("return"), QStringLiteral("Enter")},
        {QStringLiteral("escape"), QStringLiteral("Esc")},
        {QStringLiteral("backspace"), QStringLiteral("Del")},
        {QStringLiteral("delete"), QStringLiteral("Del")},
        {QStringLiteral("control"), QStringLiteral("Ctrl")},
        {QStringLiteral("command"), QStringLiteral("Cmd")},
        {QStringLiteral("option"), QStringLiteral("Alt")},
        {QStringLiteral("spacebar"), QStringLiteral("Space")},
    };
    return aliases.value(lower);
}

// Edits that turn `a` into `b`: inserting, removing or replacing one
// character, or swapping two neighbours (optimal string alignment).
int editDistance(const QString& a, const QString& b) {
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    QList<QList<int>> d(n + 1, QList<int>(m + 1, 0));
    for (qsizetype i = 0; i <= n; ++i)
        d[i][0] = int(i);
    for (qsizetype j = 0; j <= m; ++j)
        d[0][j] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int best = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                best = std::min(best, d[i - 2][j - 2] + 1);
            d[i][j] = best;
        }
    }
    return d[n][m];
}

// Longer names are no key name misspelt; they also keep the table of
// distances small.
constexpr qsizetype kLongestGuess = 16;
constexpr int kMostSlips = 2;

} // namespace

int visibleLength(const QString& name) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString nearestSpecialName(const QString& name) {
    const QString lower = name.trimmed().toLower();
    if (lower.isEmpty() || lower.size() > kLongestGuess)
        return QString();
    const QStringList specials = specialNames();
    for (const QString& special : specials) {
        if (special.toLower() == lower)
            return special;
    }
    if (const QString alias = aliasOf(lower); !alias.isEmpty())
        return alias;
    QString best;
    int bestDistance = kMostSlips + 1;
    for (const QString& special : specials) {
        const int distance = editDistance(lower, special.toLower());
        // Slips must leave most of the name standing: "ab" is no "Up".
        const qsizetype longer = std::max(lower.size(), special.size());
        const bool close = distance <= std::min<qsizetype>(kMostSlips, (longer - 1) / 2);
        if (close && distance < bestDistance) {
            best = special;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace chordmap
