// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A chord's keys: numbers, text, picture, and chords typed as arguments.
#include "tabletool/chordkeys.h"

#include "table/chords.h"
#include "table/patternlist.h"

#include <QRegularExpression>

namespace chordmap {

std::optional<QList<int>> chordKeys(const QString& chord) {
    if (encodePattern(chord) < 0)
        return std::nullopt;
    QList<int> keys;
    for (int k = 0; k < kPadKeys; ++k) {
        if (patternBit(chord, k))
            keys << k;
    }
    return keys;
}

QString keysText(const QList<int>& keys) {
    QStringList parts;
    for (int k : keys)
        parts << QString::number(k);
    return parts.join(u'+');
}

QStringList chordPicture(const QString& chord) {
    QStringList rows;
    for (int row = 0; row < 4; ++row) {
        QString line;
        for (int column = 0; column < 4; ++column)
            line += patternBit(chord, 4 * row + column) ? u'#' : u'.';
        rows << line;
    }
    return rows;
}

namespace {

// The key numbers of a chord typed as "0,5" or "0+5"; nothing when a part
// is not a key number.
std::optional<QList<int>> keyNumbers(const QString& text) {
    static const QRegularExpression separator(QStringLiteral("[,+]"));
    QList<int> keys;
    for (const QString& part : text.split(separator)) {
        bool ok = false;
        const int key = part.trimmed().toInt(&ok);
        if (!ok || key < 0 || key >= kPadKeys)
            return std::nullopt;
        keys << key;
    }
    return keys;
}

} // namespace

std::optional<QString> parseChordArgument(const QString& text) {
    if (encodePattern(text) >= 0)
        return text;
    const auto keys = keyNumbers(text);
    if (!keys || repeatedChordKey(text))
        return std::nullopt;
    QString chord = PatternList::zero();
    for (int key : *keys)
        chord[key] = u'1';
    return chord;
}

std::optional<int> repeatedChordKey(const QString& text) {
    if (encodePattern(text) >= 0)
        return std::nullopt;
    const QList<int> keys = keyNumbers(text).value_or(QList<int>());
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys.indexOf(keys[i]) < i)
            return keys[i];
    }
    return std::nullopt;
}

} // namespace chordmap
