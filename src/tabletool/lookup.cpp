// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Looks names and chords up in a table and prints the answers.
#include "tabletool/lookup.h"

#include "table/keytable.h"
#include "table/slotuse.h"
#include "tabletool/chordkeys.h"
#include "tabletool/escaping.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace chordmap {

namespace {

QString quoted(const QString& text) {
    return quotedText(text);
}

QJsonArray keysJson(const QString& chord) {
    QJsonArray keys;
    for (int k : chordKeys(chord).value_or(QList<int>()))
        keys.append(k);
    return keys;
}

// "keys 0+5", "key 3", or the raw text of a chord that is not a pattern.
QString chordWords(const QString& chord) {
    const auto keys = chordKeys(chord);
    if (!keys)
        return QCoreApplication::translate("chordmap::Lookup",
                                           "chord %1 (not 16 characters of 0 and 1)")
            .arg(quoted(chord));
    if (keys->isEmpty())
        return QCoreApplication::translate("chordmap::Lookup", "the chord of no key");
    return (keys->size() == 1 ? QStringLiteral("key ") : QStringLiteral("keys ")) + keysText(*keys);
}

QString picture(const QString& chord) {
    QString text;
    for (const QString& row : chordPicture(chord))
        text += QStringLiteral("    ") + row + u'\n';
    return text;
}

// A name row with the layer it belongs to: rows 3 and 2 are what the pad
// shows plainly and with Shift; Test types row 1, or row 0 with Shift lit.
QString rowWords(int row) {
    const auto text = [](const char* words) {
        return QCoreApplication::translate("chordmap::Lookup", words);
    };
    switch (row) {
    case 3:
        return text(QT_TRANSLATE_NOOP("chordmap::Lookup", "row 3 (pad)"));
    case 2:
        return text(QT_TRANSLATE_NOOP("chordmap::Lookup", "row 2 (pad, Shift)"));
    case 1:
        return text(QT_TRANSLATE_NOOP("chordmap::Lookup", "row 1 (plain)"));
    case 0:
        return text(QT_TRANSLATE_NOOP("chordmap::Lookup", "row 0 (Shift)"));
    }
    return QStringLiteral("row %1").arg(row);
}

QString typedWords(int row) {
    return row == 0 ? QCoreApplication::translate("chordmap::Lookup", "Test types it with Shift")
                    : QCoreApplication::translate("chordmap::Lookup", "Test types it");
}

// Why the window never reaches a slot, "" when it does.
QString unreachedWords(const ChordTable& table, int slot) {
    switch (slotUse(table, slot)) {
    case SlotUse::Shadowed:
        return QCoreApplication::translate("chordmap::Lookup",
                                           "never typed or shown: slot %1 has the same chord")
            .arg(table.slotOf(table.chord(slot)));
    case SlotUse::NoChord:
        return QCoreApplication::translate("chordmap::Lookup",
                                           "never typed: the slot has the chord of no key");
    case SlotUse::BadPattern:
        return QCoreApplication::translate("chordmap::Lookup",
                                           "never typed or shown: the chord is not a pattern");
    case SlotUse::Unused:
    case SlotUse::Typed:
        break;
    }
    return QString();
}

QByteArray toJson(const QJsonObject& root) {
    return jsonWithEscapedControls(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

} // namespace

QList<NameMatch> lookUpNames(const ChordTable& table, const QStringList& names) {
    const QList<int> keytable = defaultKeyTable();
    QList<NameMatch> matches;
    for (const QString& name : names) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            for (int row = kNameRows - 1; row >= 0; --row) {
                if (table.name(slot, row) != name)
                    continue;
                matches.append(
                    {name, slot, row, table.chord(slot), testTypes(table, slot, row, keytable)});
            }
        }
    }
    return matches;
}

ChordLookup lookUpChord(const ChordTable& table, const QString& chord) {
    ChordLookup result;
    result.chord = chord;
    result.slot = table.slotOf(chord);
    if (result.slot < 0)
        return result;
    const QList<int> keytable = defaultKeyTable();
    for (int row = 0; row < kNameRows; ++row) {
        result.names[row] = table.name(result.slot, row);
        result.typed[row] = testTypes(table, result.slot, row, keytable);
    }
    for (int slot = result.slot + 1; slot < kSlotCount; ++slot) {
        if (table.chord(slot) == chord)
            result.shadowed << slot;
    }
    return result;
}

QByteArray nameMatchesText(const ChordTable& table, const QStringList& names,
                           const QList<NameMatch>& matches) {
    QString text;
    for (const QString& name : names) {
        bool found = false;
        for (const NameMatch& m : matches) {
            if (m.name != name)
                continue;
            found = true;
            QStringList parts{QStringLiteral("slot %1").arg(m.slot), rowWords(m.row),
                              chordWords(m.chord)};
            if (m.typed)
                parts << typedWords(m.row);
            else if (const QString why = unreachedWords(table, m.slot); !why.isEmpty())
                parts << why;
            text += quoted(name) + QStringLiteral(": ") + parts.join(QStringLiteral(", ")) + u'\n';
            text += picture(m.chord);
        }
        if (!found)
            text += quoted(name) +
                    QCoreApplication::translate("chordmap::Lookup", ": no slot holds this name\n");
    }
    return text.toUtf8();
}

QByteArray nameMatchesJson(const QList<NameMatch>& matches) {
    QJsonArray list;
    for (const NameMatch& m : matches) {
        list.append(QJsonObject{{QStringLiteral("name"), cutText(m.name)},
                                {QStringLiteral("slot"), m.slot},
                                {QStringLiteral("row"), m.row},
                                {QStringLiteral("chord"), cutText(m.chord)},
                                {QStringLiteral("keys"), keysJson(m.chord)},
                                {QStringLiteral("typed"), m.typed}});
    }
    return toJson(QJsonObject{{QStringLiteral("matches"), list}});
}

QByteArray chordLookupText(const ChordLookup& lookup) {
    QString text = QStringLiteral("chord: %1\n").arg(chordWords(lookup.chord));
    text += picture(lookup.chord);
    if (lookup.slot < 0) {
        text += QCoreApplication::translate("chordmap::Lookup",
                                            "no slot from 0 to 31 has this chord\n");
        return text.toUtf8();
    }
    text += QStringLiteral("slot %1\n").arg(lookup.slot);
    for (int row = kNameRows - 1; row >= 0; --row) {
        text += QStringLiteral("%1: %2").arg(rowWords(row), quoted(lookup.names[row]));
        if (lookup.typed[row])
            text += QStringLiteral(" (%1)").arg(typedWords(row));
        text += u'\n';
    }
    QStringList shadowed;
    for (int slot : lookup.shadowed)
        shadowed << QString::number(slot);
    text += QStringLiteral("shadows: %1\n")
                .arg(shadowed.isEmpty() ? QCoreApplication::translate("chordmap::Lookup", "no slot")
                                        : (shadowed.size() == 1 ? QStringLiteral("slot ")
                                                                : QStringLiteral("slots ")) +
                                              shadowed.join(QStringLiteral(", ")));
    return text.toUtf8();
}

QByteArray chordLookupJson(const ChordLookup& lookup) {
    QJsonValue slot = QJsonValue::Null;
    QJsonValue names = QJsonValue::Null;
    if (lookup.slot >= 0) {
        slot = lookup.slot;
        QJsonObject rows;
        for (int row = 0; row < kNameRows; ++row)
            rows.insert(QString::number(row), cutText(lookup.names[row]));
        names = rows;
    }
    QJsonArray shadowed;
    for (int s : lookup.shadowed)
        shadowed.append(s);
    return toJson(QJsonObject{{QStringLiteral("chord"), cutText(lookup.chord)},
                              {QStringLiteral("keys"), keysJson(lookup.chord)},
                              {QStringLiteral("slot"), slot},
                              {QStringLiteral("names"), names},
                              {QStringLiteral("shadowed"), shadowed}});
}

} // namespace chordmap
