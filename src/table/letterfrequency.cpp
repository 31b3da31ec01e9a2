// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// English letter shares, and counting the characters of a text.
#include "table/letterfrequency.h"

#include <QHash>

#include <algorithm>

namespace chordmap {

QList<CharWeight> englishLetterFrequencies() {
    // Letter shares counted over the Google Books English corpus (about
    // 3.6 * 10^12 letters): Peter Norvig, "English Letter Frequency Counts:
    // Mayzner Revisited or ETAOIN SRHLDCU", 2013,
    // https://norvig.com/mayzner.html. Percentages, most frequent first.
    static const struct {
        char letter;
        double percent;
    } kShares[] = {
        {'e', 12.49}, {'t', 9.28}, {'a', 8.04}, {'o', 7.64}, {'i', 7.57}, {'n', 7.23}, {'s', 6.51},
        {'r', 6.28},  {'h', 5.05}, {'l', 4.07}, {'d', 3.82}, {'c', 3.34}, {'u', 2.73}, {'m', 2.51},
        {'f', 2.40},  {'p', 2.14}, {'g', 1.87}, {'w', 1.68}, {'y', 1.66}, {'b', 1.48}, {'v', 1.05},
        {'k', 0.54},  {'x', 0.23}, {'j', 0.16}, {'q', 0.12}, {'z', 0.09},
    };
    QList<CharWeight> result;
    result.reserve(std::size(kShares));
    for (const auto& share : kShares)
        result.append({QString(QLatin1Char(share.letter)), share.percent / 100.0});
    return result;
}

QList<PairWeight> englishPairFrequencies() {
    // Pair shares over the same corpus and from the same page as the
    // letters above (its table of the 50 most frequent bigrams), percent.
    static const struct {
        char pair[3];
        double percent;
    } kShares[] = {
        {"th", 3.56}, {"he", 3.07}, {"in", 2.43}, {"er", 2.05}, {"an", 1.99}, {"re", 1.85},
        {"on", 1.76}, {"at", 1.49}, {"en", 1.45}, {"nd", 1.35}, {"ti", 1.34}, {"es", 1.34},
        {"or", 1.28}, {"te", 1.20}, {"of", 1.17}, {"ed", 1.17}, {"is", 1.13}, {"it", 1.12},
        {"al", 1.09}, {"ar", 1.07}, {"st", 1.05}, {"to", 1.04}, {"nt", 1.04}, {"ng", 0.95},
        {"se", 0.93}, {"ha", 0.93}, {"as", 0.87}, {"ou", 0.87}, {"io", 0.83}, {"le", 0.83},
        {"ve", 0.83}, {"co", 0.79}, {"me", 0.79}, {"de", 0.76}, {"hi", 0.76}, {"ri", 0.73},
        {"ro", 0.73}, {"ic", 0.70}, {"ne", 0.69}, {"ea", 0.69}, {"ra", 0.69}, {"ce", 0.65},
        {"li", 0.62}, {"ch", 0.60}, {"ll", 0.58}, {"be", 0.58}, {"ma", 0.57}, {"si", 0.55},
        {"om", 0.55}, {"ur", 0.54},
    };
    QList<PairWeight> result;
    result.reserve(std::size(kShares));
    for (const auto& share : kShares)
        result.append({QString(QLatin1Char(share.pair[0])), QString(QLatin1Char(share.pair[1])),
                       share.percent / 100.0});
    return result;
}

QList<PairWeight> textPairFrequencies(QStringView text) {
    QList<PairWeight> result;
    QHash<QString, qsizetype> indexOf;
    QString previous;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            length = 2;
        const QString current = text.mid(i, length).toString();
        i += length - 1;
        if (current == QLatin1String("\n") || current == QLatin1String("\r")) {
            previous.clear();
            continue;
        }
        if (!previous.isEmpty()) {
            const QString key = previous + QChar(0) + current;
            auto found = indexOf.find(key);
            if (found == indexOf.end()) {
                found = indexOf.insert(key, result.size());
                result.append({previous, current, 0});
            }
            result[*found].weight += 1;
        }
        previous = current;
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const PairWeight& a, const PairWeight& b) { return a.weight > b.weight; });
    return result;
}

QList<CharWeight> textFrequencies(QStringView text) {
    QList<CharWeight> result;
    QHash<char32_t, qsizetype> indexOf;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t cp = text[i].unicode();
        // A valid surrogate pair is one code point; a lone half counts as itself.
        if (QChar::isHighSurrogate(cp) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (cp == U'\n' || cp == U'\r')
            continue;
        auto found = indexOf.find(cp);
        if (found == indexOf.end()) {
            found = indexOf.insert(cp, result.size());
            result.append({QString::fromUcs4(&cp, 1), 0});
        }
        result[*found].weight += 1;
    }
    // A stable sort keeps first occurrences in order among equal counts.
    std::stable_sort(result.begin(), result.end(),
                     [](const CharWeight& a, const CharWeight& b) { return a.weight > b.weight; });
    return result;
}

} // namespace chordmap
