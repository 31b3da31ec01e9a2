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
