// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the JSON and CSV exchange formats share: checking a slot's chord and
// names, and naming the slots that are missing.
#include "tabletool/exchangeshared.h"

#include "tabletool/exchange.h"

#include "table/chords.h"
#include "table/patternlist.h"
#include "tabletool/chordkeys.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace chordmap {

namespace exchange {

namespace {

// Builds the chord of `keys`; fails on a key outside 0-15 or a key given twice.
std::optional<QString> chordOfKeys(const QList<int>& keys, Problem* problem) {
    const QString field = QStringLiteral("keys");
    QString chord = PatternList::zero();
    for (int k : keys) {
        if (k < 0 || k >= kPadKeys) {
            *problem = {field, QCoreApplication::translate(
                                   "chordmap::Import", "key %1 does not exist; keys are 0 to 15")
                                   .arg(k)};
            return std::nullopt;
        }
        if (chord[k] == u'1') {
            *problem = {
                field,
                QCoreApplication::translate("chordmap::Import", "key %1 is given twice").arg(k)};
            return std::nullopt;
        }
        chord[k] = u'1';
    }
    return chord;
}

// The chord of a slot from its chord field and its keys (nullopt when the
// keys field is empty). Both empty means the chord of no key, which is also
// what export writes for an unused slot.
std::optional<QString> resolveChord(const QString& chord, const std::optional<QList<int>>& keys,
                                    Problem* problem) {
    std::optional<QString> fromKeys;
    if (keys) {
        fromKeys = chordOfKeys(*keys, problem);
        if (!fromKeys)
            return std::nullopt;
    }
    if (chord.isEmpty())
        return fromKeys ? *fromKeys : PatternList::zero();

    if (encodePattern(chord) < 0) {
        const bool onlyBits = std::all_of(chord.cbegin(), chord.cend(),
                                          [](QChar c) { return c == u'0' || c == u'1'; });
        if (onlyBits && chord.size() < kPadKeys) {
            // The usual way a chord gets short: a spreadsheet read it as a
            // number and dropped its leading zeros.
            *problem = {
                QStringLiteral("chord"),
                QCoreApplication::translate("chordmap::Import",
                                            "%1 has %2 characters instead of 16; spreadsheets drop "
                                            "leading zeros, so give the chord as keys instead "
                                            "and leave chord empty")
                    .arg(shown(chord))
                    .arg(chord.size())};
        } else {
            *problem = {QStringLiteral("chord"),
                        QCoreApplication::translate("chordmap::Import",
                                                    "%1 is not a chord: a chord is 16 characters, "
                                                    "each 0 or 1 (or give keys instead)")
                            .arg(shown(chord))};
        }
        return std::nullopt;
    }
    if (fromKeys && *fromKeys != chord) {
        const QList<int> actual = keysOfChord(chord);
        const QString has = actual.isEmpty()
                                ? QCoreApplication::translate("chordmap::Import", "no keys")
                                : QStringLiteral("keys ") + keysText(actual);
        *problem = {QStringLiteral("keys"),
                    QCoreApplication::translate("chordmap::Import",
                                                "keys %1 do not match chord %2, which has %3")
                        .arg(keysText(*keys), chord, has)};
        return std::nullopt;
    }
    return chord;
}

// Checks name row `row` and returns it as the table keeps it. A TAB would
// split rows 3 to 1 when the file is read back, and a line end would split
// any row. Rows 3 to 1 lose outer white space, as they do when read.
std::optional<QString> checkName(int row, const QString& name, const QString& field,
                                 Problem* problem) {
    if (!QStringView(name).isValidUtf16()) {
        *problem = {field, QCoreApplication::translate("chordmap::Import",
                                                       "the name is not valid Unicode")};
        return std::nullopt;
    }
    if (name.contains(u'\n') || name.contains(u'\r')) {
        *problem = {field, QCoreApplication::translate("chordmap::Import",
                                                       "a name cannot hold a line end")};
        return std::nullopt;
    }
    if (row > 0 && name.contains(u'\t')) {
        *problem = {
            field, QCoreApplication::translate("chordmap::Import",
                                               "a name in row %1 cannot hold a TAB; only row 0 can")
                       .arg(row)};
        return std::nullopt;
    }
    return row > 0 ? name.trimmed() : name;
}

} // namespace

QList<int> keysOfChord(const QString& chord) {
    return chordKeys(chord).value_or(QList<int>());
}

QString shown(const QString& value) {
    constexpr qsizetype kMax = 40;
    return u'"' + (value.size() > kMax ? value.left(kMax) + u'\u2026' : value) + u'"';
}

bool putSlot(ChordTable& table, int slot, const SlotInput& in, QString (*nameField)(int row),
             Problem* problem) {
    const std::optional<QString> chord = resolveChord(in.chord, in.keys, problem);
    if (!chord)
        return false;
    table.chords.set(slot, *chord);
    for (int row = kNameRows - 1; row >= 0; --row) {
        const std::optional<QString> name =
            checkName(row, in.names[size_t(row)], nameField(row), problem);
        if (!name)
            return false;
        table.setName(slot, row, *name);
    }
    return true;
}

ChordTable emptyImportedTable() {
    ChordTable table;
    table.hasNames = true; // an imported table always brings its names
    return table;
}

QString slotsNeeded() {
    return QCoreApplication::translate("chordmap::Import",
                                       "a table has 32 slots, 0 to 31, each given once");
}

QString missingSlots(const std::array<bool, kSlotCount>& given) {
    QStringList missing;
    int count = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (given[size_t(slot)])
            continue;
        if (++count <= 5)
            missing << QString::number(slot);
    }
    const auto text = [](const char* words) {
        return QCoreApplication::translate("chordmap::Import", words);
    };
    if (count == 1)
        return text(QT_TRANSLATE_NOOP("chordmap::Import", "slot %1 is missing"))
            .arg(missing.first());
    const QString list = missing.join(QStringLiteral(", "));
    if (count > 5)
        return text(QT_TRANSLATE_NOOP("chordmap::Import", "slots %1 and %2 more are missing"))
            .arg(list)
            .arg(count - 5);
    return text(QT_TRANSLATE_NOOP("chordmap::Import", "slots %1 are missing")).arg(list);
}

} // namespace exchange

std::optional<Exchange> exchangeFormat(const QString& name) {
    const QString lower = name.toLower();
    if (lower == QLatin1String("json"))
        return Exchange::Json;
    if (lower == QLatin1String("csv"))
        return Exchange::Csv;
    return std::nullopt;
}

} // namespace chordmap
