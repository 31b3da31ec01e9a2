// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tables to and from JSON and CSV, with the place of the first problem.
#include "tabletool/exchange.h"

#include "table/chords.h"
#include "tabletool/chordkeys.h"
#include "tabletool/escaping.h"
#include "tabletool/jsonscan.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QList>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <array>

namespace chordmap {

namespace {

const QString kFormatName = QStringLiteral("chordmap-table");
constexpr int kFormatVersion = 1;
const QStringList kCsvHeader{"slot", "chord", "keys", "row3", "row2", "row1", "row0"};
constexpr int kCsvFields = 7;

// ---- Shared by both formats -------------------------------------------------

// What went wrong inside one slot: the field and the reason. Each format adds
// the place of the slot (its line or its entry) in front.
struct Problem {
    QString field;
    QString message;
};

// The keys of a chord for export; none for a bad pattern, whose keys cannot
// be known.
QList<int> keysOfChord(const QString& chord) {
    return chordKeys(chord).value_or(QList<int>());
}

// A long value is cut in messages, so that one bad cell cannot flood them.
QString shown(const QString& value) {
    constexpr qsizetype kMax = 40;
    return u'"' + (value.size() > kMax ? value.left(kMax) + u'\u2026' : value) + u'"';
}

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

// One slot as both formats give it, before checking.
struct SlotInput {
    QString chord;
    std::optional<QList<int>> keys;
    std::array<QString, kNameRows> names; // indexed by row
};

// Fills slot `slot` of `table`; the name fields are called `nameField(row)`.
template <typename NameField>
bool putSlot(ChordTable& table, int slot, const SlotInput& in, NameField nameField,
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

// "slot 7 is missing", or the first few of several; `given[slot]` tells
// whether the input gave that slot.
template <typename Given> QString missingSlots(const Given& given) {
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

// ---- JSON -------------------------------------------------------------------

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

std::optional<ChordTable> jsonTable(const QJsonDocument& doc, QString* error) {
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

// ---- CSV --------------------------------------------------------------------

// A field quoted when RFC 4180 needs it, and also when it has outer white
// space or a TAB, which some spreadsheets would otherwise lose.
QByteArray csvField(const QString& value) {
    QByteArray bytes = value.toUtf8();
    const bool quote = bytes.contains(',') || bytes.contains('"') || bytes.contains('\r') ||
                       bytes.contains('\n') || bytes.contains('\t') ||
                       (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()));
    if (!quote)
        return bytes;
    bytes.replace('"', "\"\"");
    return '"' + bytes + '"';
}

QByteArray csvLine(const QStringList& fields) {
    QByteArray line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        line += csvField(fields[i]);
    }
    return line + "\r\n"; // RFC 4180 ends every record with CR LF
}

QString csvFieldName(qsizetype index) {
    return index < kCsvFields ? kCsvHeader[index] : QString::number(index + 1);
}

struct CsvField {
    QByteArray bytes;
    int line = 0; // where the field starts
    bool quoted = false;
};

// A record keeps its first fields only, enough to tell that there are too
// many; a line of a million commas must not become a million fields.
constexpr qsizetype kKeptCsvFields = kCsvFields + 1;

struct CsvRecord {
    QList<CsvField> fields; // the first kKeptCsvFields
    qsizetype fieldCount = 0;
    int line = 0;
};

// Splits CSV text into records by RFC 4180. Line ends may be CR LF, LF or CR,
// and quoted fields may hold them. Reading stops after `maxRecords`, which
// is enough to tell that there are too many. `endLine` is the line after
// the last one read.
bool splitCsv(const QByteArray& csv, qsizetype maxRecords, QList<CsvRecord>* records, int* endLine,
              QString* error) {
    const qsizetype n = csv.size();
    qsizetype i = csv.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    int line = 1;
    // Steps over a line end at i, if there is one.
    const auto takeLineEnd = [&]() {
        if (i < n && csv[i] == '\r') {
            ++i;
            if (i < n && csv[i] == '\n')
                ++i;
        } else if (i < n && csv[i] == '\n') {
            ++i;
        } else {
            return false;
        }
        ++line;
        return true;
    };
    const auto fail = [&](int atLine, qsizetype field, const QString& message) {
        *error =
            QStringLiteral("line %1, field %2: %3").arg(atLine).arg(csvFieldName(field), message);
        return false;
    };

    while (i < n && records->size() < maxRecords) {
        CsvRecord record;
        record.line = line;
        for (;;) {
            CsvField field;
            field.line = line;
            const qsizetype index = record.fieldCount;
            if (i < n && csv[i] == '"') {
                field.quoted = true;
                ++i;
                for (;;) {
                    if (i >= n)
                        return fail(field.line, index,
                                    QCoreApplication::translate(
                                        "chordmap::Import", "the quoted field is never closed"));
                    if (csv[i] == '"') {
                        if (i + 1 < n && csv[i + 1] == '"') {
                            field.bytes += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    const qsizetype before = i;
                    if (takeLineEnd()) {
                        field.bytes += csv.mid(before, i - before);
                        continue;
                    }
                    field.bytes += csv[i++];
                }
                if (i < n && csv[i] != ',' && csv[i] != '\r' && csv[i] != '\n')
                    return fail(line, index,
                                QCoreApplication::translate(
                                    "chordmap::Import",
                                    "text after the closing quote; a quote inside a "
                                    "quoted field is written twice"));
            } else {
                while (i < n && csv[i] != ',' && csv[i] != '\r' && csv[i] != '\n') {
                    if (csv[i] == '"')
                        return fail(line, index,
                                    QCoreApplication::translate(
                                        "chordmap::Import",
                                        "a quote in a field that does not start with "
                                        "one; quote the whole field and write the "
                                        "quote twice"));
                    field.bytes += csv[i++];
                }
            }
            if (record.fields.size() < kKeptCsvFields)
                record.fields << field;
            ++record.fieldCount;
            if (i < n && csv[i] == ',') {
                ++i;
                continue;
            }
            takeLineEnd();
            break;
        }
        // An empty line is never a slot; spreadsheets and editors leave them.
        const bool blank =
            record.fieldCount == 1 && !record.fields[0].quoted && record.fields[0].bytes.isEmpty();
        if (!blank)
            *records << record;
    }
    *endLine = line;
    return true;
}

std::optional<QString> csvText(const CsvField& field) {
    QStringDecoder decode(QStringConverter::Utf8);
    QString text = decode(field.bytes);
    if (decode.hasError())
        return std::nullopt;
    return text;
}

std::optional<QList<int>> csvKeys(const QString& text, Problem* problem) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QList<int>(); // caller tells "none" from this by emptiness
    QList<int> keys;
    for (const QString& part : trimmed.split(u'+')) {
        bool ok = false;
        const int k = part.trimmed().toInt(&ok);
        if (!ok) {
            *problem = {
                QStringLiteral("keys"),
                QCoreApplication::translate("chordmap::Import", "%1 is not a list of keys like 0+5")
                    .arg(shown(text))};
            return std::nullopt;
        }
        keys << k;
    }
    return keys;
}

std::optional<ChordTable> csvTable(const QList<CsvRecord>& records, int endLine, QString* error) {
    auto fail = [error](int line, const QString& field, const QString& message) {
        *error = field.isEmpty()
                     ? QStringLiteral("line %1: %2").arg(line).arg(message)
                     : QStringLiteral("line %1, field %2: %3").arg(line).arg(field, message);
        return std::nullopt;
    };
    const QString header = kCsvHeader.join(u',');
    if (records.isEmpty())
        return fail(endLine, {},
                    QCoreApplication::translate("chordmap::Import", "the header %1 is missing")
                        .arg(header));
    QStringList headerFields;
    for (const CsvField& f : records[0].fields)
        headerFields << QString::fromUtf8(f.bytes);
    if (headerFields != kCsvHeader)
        return fail(
            records[0].line, {},
            QCoreApplication::translate("chordmap::Import", "the header must be %1").arg(header));
    const qsizetype slotRecords = records.size() - 1;
    if (slotRecords > kSlotCount)
        return fail(
            records[kSlotCount + 1].line, {},
            QCoreApplication::translate("chordmap::Import", "a 33rd slot; %1").arg(slotsNeeded()));

    ChordTable table = emptyImportedTable();
    std::array<int, kSlotCount> lineOf;
    lineOf.fill(0);
    for (qsizetype r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        if (record.fieldCount != kCsvFields)
            return fail(
                record.line, {},
                QCoreApplication::translate("chordmap::Import", "%1 fields; each slot has 7: %2")
                    .arg(record.fieldCount)
                    .arg(header));
        QStringList text;
        for (qsizetype f = 0; f < kCsvFields; ++f) {
            const std::optional<QString> t = csvText(record.fields[f]);
            if (!t)
                return fail(
                    record.fields[f].line, kCsvHeader[f],
                    QCoreApplication::translate("chordmap::Import", "the text is not valid UTF-8"));
            text << *t;
        }
        const auto lineOfField = [&record](qsizetype f) { return record.fields[f].line; };

        bool ok = false;
        const QString slotText = text[0].trimmed();
        const int slot = slotText.toInt(&ok);
        const bool digits = std::all_of(slotText.cbegin(), slotText.cend(),
                                        [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (!ok || !digits || slot < 0 || slot > kLastSlot)
            return fail(lineOfField(0), QStringLiteral("slot"),
                        QCoreApplication::translate("chordmap::Import",
                                                    "%1 is not a slot number from 0 to 31")
                            .arg(shown(text[0])));
        if (lineOf[size_t(slot)] > 0)
            return fail(lineOfField(0), QStringLiteral("slot"),
                        QCoreApplication::translate("chordmap::Import",
                                                    "slot %1 is given twice, first on line %2")
                            .arg(slot)
                            .arg(lineOf[size_t(slot)]));
        lineOf[size_t(slot)] = record.line;

        SlotInput in;
        Problem problem;
        in.chord = text[1].trimmed();
        const std::optional<QList<int>> keys = csvKeys(text[2], &problem);
        bool good = keys.has_value();
        if (good) {
            if (!keys->isEmpty())
                in.keys = keys;
            for (int row = 0; row < kNameRows; ++row)
                in.names[size_t(row)] = text[3 + (kNameRows - 1 - row)];
            const auto nameField = [](int row) { return QStringLiteral("row%1").arg(row); };
            good = putSlot(table, slot, in, nameField, &problem);
        }
        if (!good)
            return fail(lineOfField(kCsvHeader.indexOf(problem.field)), problem.field,
                        problem.message);
    }
    // Fewer than 32 records, none given twice: name the slots left out.
    if (slotRecords < kSlotCount) {
        std::array<bool, kSlotCount> given;
        for (int slot = 0; slot < kSlotCount; ++slot)
            given[size_t(slot)] = lineOf[size_t(slot)] > 0;
        return fail(endLine, {},
                    QCoreApplication::translate("chordmap::Import", "%1 (%2 slots given); %3")
                        .arg(missingSlots(given))
                        .arg(slotRecords)
                        .arg(slotsNeeded()));
    }
    return table;
}

} // namespace

// ---- Export and import ------------------------------------------------------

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

QByteArray tableToCsv(const ChordTable& table) {
    QByteArray out = csvLine(kCsvHeader);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const QString chord = table.chord(slot);
        out += csvLine({QString::number(slot), chord, keysText(keysOfChord(chord)),
                        table.name(slot, 3), table.name(slot, 2), table.name(slot, 1),
                        table.name(slot, 0)});
    }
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

std::optional<ChordTable> tableFromCsv(const QByteArray& csv, QString* error) {
    QList<CsvRecord> records;
    int endLine = 1;
    // The header, 32 slots and one more, to tell a file with too many.
    if (!splitCsv(csv, kSlotCount + 2, &records, &endLine, error))
        return std::nullopt;
    return csvTable(records, endLine, error);
}

std::optional<Exchange> exchangeFormat(const QString& name) {
    const QString lower = name.toLower();
    if (lower == QLatin1String("json"))
        return Exchange::Json;
    if (lower == QLatin1String("csv"))
        return Exchange::Csv;
    return std::nullopt;
}

} // namespace chordmap
