// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tables as JSON: written by hand in a fixed order, read strictly.
#include "tabletool/exchange.h"

#include "table/chords.h"
#include "tabletool/escaping.h"
#include "tabletool/exchangeshared.h"
#include "tabletool/jsonscan.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

namespace chordmap {

using namespace exchange;

namespace {

// How JSON output writes one UTF-16 code unit inside a string: into `to`,
// returning the length, 0 when it goes through as it is. Quote, backslash
// and the C0 controls are escaped as Qt's writer does; DEL, C1 and the
// bidirectional controls as \uXXXX, so that the file shows no raw terminal
// controls.
int jsonEscape(char16_t c, char* to) {
    char shortForm = 0;
    switch (c) {
    case u'"':
        shortForm = '"';
        break;
    case u'\\':
        shortForm = '\\';
        break;
    case u'\b':
        shortForm = 'b';
        break;
    case u'\f':
        shortForm = 'f';
        break;
    case u'\n':
        shortForm = 'n';
        break;
    case u'\r':
        shortForm = 'r';
        break;
    case u'\t':
        shortForm = 't';
        break;
    default:
        break;
    }
    if (shortForm) {
        to[0] = '\\';
        to[1] = shortForm;
        return 2;
    }
    if (c >= 0x20 && !isTerminalControl(c))
        return 0;
    static const char hex[] = "0123456789abcdef";
    to[0] = '\\';
    to[1] = 'u';
    for (int i = 0; i < 4; ++i)
        to[2 + i] = hex[(c >> (12 - 4 * i)) & 0xF];
    return 6;
}

// Writes `s` as a JSON string literal to `out`, or with `out` null only
// counts its bytes, so that a huge export is allocated once. A lone
// surrogate, which no UTF-8 can carry, is written as U+FFFD.
qsizetype writeJsonString(QStringView s, QByteArray* out) {
    qsizetype size = 2;
    const auto put = [&](const char* bytes, qsizetype n) {
        if (out)
            out->append(bytes, n);
        size += n;
    };
    if (out)
        out->append('"');
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        char utf8[4];
        char utf8Escape[6];
        if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, s[i + 1].unicode());
            ++i;
            utf8[0] = char(0xF0 | (code >> 18));
            utf8[1] = char(0x80 | ((code >> 12) & 0x3F));
            utf8[2] = char(0x80 | ((code >> 6) & 0x3F));
            utf8[3] = char(0x80 | (code & 0x3F));
            put(utf8, 4);
        } else if (QChar::isSurrogate(c)) {
            put("\xEF\xBF\xBD", 3);
        } else if (const int n = jsonEscape(c, utf8Escape); n > 0) {
            put(utf8Escape, n);
        } else if (c < 0x80) {
            utf8[0] = char(c);
            put(utf8, 1);
        } else if (c < 0x800) {
            utf8[0] = char(0xC0 | (c >> 6));
            utf8[1] = char(0x80 | (c & 0x3F));
            put(utf8, 2);
        } else {
            utf8[0] = char(0xE0 | (c >> 12));
            utf8[1] = char(0x80 | ((c >> 6) & 0x3F));
            utf8[2] = char(0x80 | (c & 0x3F));
            put(utf8, 3);
        }
    }
    if (out)
        out->append('"');
    return size;
}

QString jsonEntry(int index) {
    return QStringLiteral("slots[%1]").arg(index);
}

std::optional<int> jsonWholeNumber(const QJsonValue& value, int low, int high) {
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (d < low || d > high || d != static_cast<int>(d))
        return std::nullopt;
    return static_cast<int>(d);
}

// Reads one slot object apart from its number, already checked by the caller.
bool jsonSlotInput(const QJsonObject& object, SlotInput* in, Problem* problem) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        static const QStringList known{"slot", "chord", "keys", "names"};
        if (!known.contains(it.key())) {
            *problem = {it.key(), QCoreApplication::translate(
                                      "chordmap::Import", "unknown field; a slot has slot, chord, "
                                                          "keys and names")};
            return false;
        }
    }
    const QJsonValue chord = object.value(u"chord");
    if (!chord.isUndefined() && !chord.isString()) {
        *problem = {QStringLiteral("chord"),
                    QCoreApplication::translate("chordmap::Import", "a chord is a string")};
        return false;
    }
    in->chord = chord.toString();

    const QJsonValue keys = object.value(u"keys");
    if (!keys.isUndefined()) {
        if (!keys.isArray()) {
            *problem = {QStringLiteral("keys"),
                        QCoreApplication::translate("chordmap::Import",
                                                    "keys are an array of key numbers")};
            return false;
        }
        QList<int> list;
        for (const QJsonValue& key : keys.toArray()) {
            const std::optional<int> k = jsonWholeNumber(key, 0, kPadKeys - 1);
            if (!k) {
                *problem = {QStringLiteral("keys"),
                            QCoreApplication::translate("chordmap::Import",
                                                        "keys are whole numbers from 0 to 15")};
                return false;
            }
            list << *k;
        }
        if (!list.isEmpty()) // an empty array gives no keys, as export writes it
            in->keys = list;
    }

    const QJsonValue names = object.value(u"names");
    if (names.isUndefined())
        return true;
    if (!names.isObject()) {
        *problem = {QStringLiteral("names"),
                    QCoreApplication::translate(
                        "chordmap::Import", "names are an object with the rows \"3\", \"2\", \"1\" "
                                            "and \"0\"")};
        return false;
    }
    const QJsonObject rows = names.toObject();
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        const QString key = it.key();
        static const QStringList rowKeys{"0", "1", "2", "3"};
        const int row = int(rowKeys.indexOf(key));
        if (row < 0) {
            *problem = {QStringLiteral("names.") + key,
                        QCoreApplication::translate(
                            "chordmap::Import",
                            "unknown name row; rows are \"3\", \"2\", \"1\" and \"0\"")};
            return false;
        }
        if (!it.value().isString()) {
            *problem = {QStringLiteral("names.") + key,
                        QCoreApplication::translate("chordmap::Import", "a name is a string")};
            return false;
        }
        in->names[size_t(row)] = it.value().toString();
    }
    return true;
}

// The top level's slots: an object of format, version and slots, and at
// most 32 of them; nothing, with `error` set, for anything else.
std::optional<QJsonArray> jsonSlots(const QJsonDocument& doc, QString* error) {
    auto fail = [error](const QString& place, const QString& message) {
        *error = place + QStringLiteral(": ") + message;
        return std::nullopt;
    };
    if (!doc.isObject())
        return fail(QCoreApplication::translate("chordmap::Import", "top level"),
                    QCoreApplication::translate(
                        "chordmap::Import", "expected an object with format, version and slots"));
    const QJsonObject root = doc.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() != u"format" && it.key() != u"version" && it.key() != u"slots")
            return fail(QStringLiteral("field ") + it.key(),
                        QCoreApplication::translate(
                            "chordmap::Import", "unknown field; the top level has format, version "
                                                "and slots"));
    }
    if (root.value(u"format") != QJsonValue(kFormatName))
        return fail(QCoreApplication::translate("chordmap::Import", "field format"),
                    QCoreApplication::translate("chordmap::Import",
                                                "expected \"%1\"; this is not a chordmap table")
                        .arg(kFormatName));
    const QJsonValue version = root.value(u"version");
    if (version != QJsonValue(kFormatVersion)) {
        return fail(QCoreApplication::translate("chordmap::Import", "field version"),
                    QCoreApplication::translate("chordmap::Import",
                                                "expected %1, the version this program reads")
                        .arg(kFormatVersion));
    }
    const QJsonValue slotsValue = root.value(u"slots");
    if (!slotsValue.isArray())
        return fail(QCoreApplication::translate("chordmap::Import", "field slots"),
                    QCoreApplication::translate("chordmap::Import", "expected an array of slots"));
    const QJsonArray entries = slotsValue.toArray();
    if (entries.size() > kSlotCount)
        return fail(QCoreApplication::translate("chordmap::Import", "field slots"),
                    QCoreApplication::translate("chordmap::Import", "%1 slots given; %2")
                        .arg(entries.size())
                        .arg(slotsNeeded()));
    return entries;
}

std::optional<ChordTable> jsonTable(const QJsonDocument& doc, QString* error) {
    auto fail = [error](const QString& place, const QString& message) {
        *error = place + QStringLiteral(": ") + message;
        return std::nullopt;
    };
    const std::optional<QJsonArray> listed = jsonSlots(doc, error);
    if (!listed)
        return std::nullopt;
    const QJsonArray& entries = *listed;

    ChordTable table = emptyImportedTable();
    std::array<int, kSlotCount> entryOf;
    entryOf.fill(-1);
    for (int i = 0; i < entries.size(); ++i) {
        if (!entries.at(i).isObject())
            return fail(jsonEntry(i),
                        QCoreApplication::translate("chordmap::Import", "expected a slot object"));
        const QJsonObject object = entries.at(i).toObject();
        const std::optional<int> slot = jsonWholeNumber(object.value(u"slot"), 0, kLastSlot);
        if (!slot)
            return fail(jsonEntry(i) +
                            QCoreApplication::translate("chordmap::Import", ", field slot"),
                        QCoreApplication::translate("chordmap::Import",
                                                    "expected a slot number from 0 to 31"));
        const QString place = QStringLiteral("slot %1").arg(*slot);
        if (entryOf[size_t(*slot)] >= 0)
            return fail(place + QCoreApplication::translate("chordmap::Import", ", field slot"),
                        QCoreApplication::translate("chordmap::Import", "given twice, in %1 and %2")
                            .arg(jsonEntry(entryOf[size_t(*slot)]), jsonEntry(i)));
        entryOf[size_t(*slot)] = i;

        SlotInput in;
        Problem problem;
        const auto nameField = [](int row) { return QStringLiteral("names.%1").arg(row); };
        if (!jsonSlotInput(object, &in, &problem) ||
            !putSlot(table, *slot, in, nameField, &problem))
            return fail(place + QStringLiteral(", field ") + problem.field, problem.message);
    }
    // Fewer than 32 entries, none given twice: name the slots left out.
    if (entries.size() < kSlotCount) {
        std::array<bool, kSlotCount> given;
        for (int slot = 0; slot < kSlotCount; ++slot)
            given[size_t(slot)] = entryOf[size_t(slot)] >= 0;
        return fail(QCoreApplication::translate("chordmap::Import", "field slots"),
                    QCoreApplication::translate("chordmap::Import", "%1 (%2 slots given); %3")
                        .arg(missingSlots(given))
                        .arg(entries.size())
                        .arg(slotsNeeded()));
    }
    return table;
}

} // namespace

QByteArray tableToJson(const ChordTable& table) {
    // Written by hand so that the members keep the documented order and each
    // slot stays on one line, which reads well and diffs well. Two passes:
    // the first only counts, so that a table of huge names is not copied
    // again each time the output grows.
    QByteArray out;
    const auto write = [&table](QByteArray* to) {
        qsizetype size = 0;
        const auto put = [&](const QByteArray& bytes) {
            if (to)
                to->append(bytes);
            size += bytes.size();
        };
        const auto putString = [&](const QString& s) { size += writeJsonString(s, to); };
        put("{\n  \"format\": ");
        putString(kFormatName);
        put(",\n  \"version\": " + QByteArray::number(kFormatVersion) + ",\n  \"slots\": [\n");
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const QString chord = table.chord(slot);
            QByteArray keys;
            for (int k : keysOfChord(chord))
                keys += (keys.isEmpty() ? "" : ", ") + QByteArray::number(k);
            put("    {\"slot\": " + QByteArray::number(slot) + ", \"chord\": ");
            putString(chord);
            put(", \"keys\": [" + keys + "], \"names\": {");
            for (int row = kNameRows - 1; row >= 0; --row) {
                put('"' + QByteArray::number(row) + "\": ");
                putString(table.name(slot, row));
                if (row > 0)
                    put(", ");
            }
            put(slot < kLastSlot ? "}},\n" : "}}\n");
        }
        put("  ]\n}\n");
        return size;
    };
    out.reserve(write(nullptr));
    write(&out);
    return out;
}

std::optional<ChordTable> tableFromJson(const QByteArray& json, QString* error) {
    // RFC 8259 lets a reader skip a byte-order mark; Qt's parser does not.
    const qsizetype bom = json.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // Qt's parser takes the last of two equal keys and raw control
    // characters alike, and builds whatever the input holds: a strict
    // scan first refuses those and bounds the number of values.
    if (const auto problem = strictJsonProblem(QByteArrayView(json).sliced(bom))) {
        *error = *problem;
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json.mid(bom), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QCoreApplication::translate("chordmap::Import", "not valid JSON at offset %1: %2")
                     .arg(parseError.offset + bom)
                     .arg(parseError.errorString());
        return std::nullopt;
    }
    return jsonTable(doc, error);
}

} // namespace chordmap
