// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tables as CSV by RFC 4180, for spreadsheets, and read back field by field.
#include "tabletool/exchange.h"

#include "tabletool/chordkeys.h"
#include "tabletool/exchangeshared.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>

namespace chordmap {

using namespace exchange;

namespace {

const QStringList kCsvHeader{"slot", "chord", "keys", "row3", "row2", "row1", "row0"};
constexpr int kCsvFields = 7;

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

// Splits CSV text into records by RFC 4180. Line ends may be CR LF, LF or
// CR, and quoted fields may hold them.
class CsvSplitter {
public:
    CsvSplitter(const QByteArray& csv, QString* error)
        : m_csv(csv), m_error(error), m_i(csv.startsWith("\xEF\xBB\xBF") ? 3 : 0) {}

    // Reading stops after `maxRecords`, which is enough to tell that there
    // are too many. `endLine` is the line after the last one read.
    bool split(qsizetype maxRecords, QList<CsvRecord>* records, int* endLine) {
        while (m_i < m_csv.size() && records->size() < maxRecords) {
            CsvRecord record;
            if (!readRecord(&record))
                return false;
            // An empty line is never a slot; spreadsheets and editors leave them.
            const bool blank = record.fieldCount == 1 && !record.fields[0].quoted &&
                               record.fields[0].bytes.isEmpty();
            if (!blank)
                *records << record;
        }
        *endLine = m_line;
        return true;
    }

private:
    bool atFieldEnd() const {
        return m_i >= m_csv.size() || m_csv[m_i] == ',' || m_csv[m_i] == '\r' || m_csv[m_i] == '\n';
    }

    // Steps over a line end, if there is one.
    bool takeLineEnd() {
        const qsizetype n = m_csv.size();
        if (m_i < n && m_csv[m_i] == '\r') {
            ++m_i;
            if (m_i < n && m_csv[m_i] == '\n')
                ++m_i;
        } else if (m_i < n && m_csv[m_i] == '\n') {
            ++m_i;
        } else {
            return false;
        }
        ++m_line;
        return true;
    }

    bool fail(int atLine, qsizetype field, const QString& message) {
        *m_error =
            QStringLiteral("line %1, field %2: %3").arg(atLine).arg(csvFieldName(field), message);
        return false;
    }

    bool readRecord(CsvRecord* record) {
        record->line = m_line;
        for (;;) {
            CsvField field;
            field.line = m_line;
            const qsizetype index = record->fieldCount;
            const bool read = m_i < m_csv.size() && m_csv[m_i] == '"' ? quotedField(&field, index)
                                                                      : plainField(&field, index);
            if (!read)
                return false;
            if (record->fields.size() < kKeptCsvFields)
                record->fields << field;
            ++record->fieldCount;
            if (m_i < m_csv.size() && m_csv[m_i] == ',') {
                ++m_i;
                continue;
            }
            takeLineEnd();
            return true;
        }
    }

    bool quotedField(CsvField* field, qsizetype index) {
        field->quoted = true;
        ++m_i;
        for (;;) {
            if (m_i >= m_csv.size())
                return fail(field->line, index,
                            QCoreApplication::translate("chordmap::Import",
                                                        "the quoted field is never closed"));
            if (m_csv[m_i] == '"') {
                if (m_i + 1 < m_csv.size() && m_csv[m_i + 1] == '"') {
                    field->bytes += '"';
                    m_i += 2;
                    continue;
                }
                ++m_i;
                break;
            }
            const qsizetype before = m_i;
            if (takeLineEnd()) {
                field->bytes += m_csv.mid(before, m_i - before);
                continue;
            }
            field->bytes += m_csv[m_i++];
        }
        if (!atFieldEnd())
            return fail(m_line, index,
                        QCoreApplication::translate("chordmap::Import",
                                                    "text after the closing quote; a quote inside "
                                                    "a quoted field is written twice"));
        return true;
    }

    bool plainField(CsvField* field, qsizetype index) {
        while (!atFieldEnd()) {
            if (m_csv[m_i] == '"')
                return fail(m_line, index,
                            QCoreApplication::translate("chordmap::Import",
                                                        "a quote in a field that does not start "
                                                        "with one; quote the whole field and "
                                                        "write the quote twice"));
            field->bytes += m_csv[m_i++];
        }
        return true;
    }

    const QByteArray& m_csv;
    QString* m_error;
    qsizetype m_i;
    int m_line = 1;
};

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

// Reads the records of a CSV table into a table, one slot a record; the
// first problem ends it, with its place in `error`.
class CsvTableReader {
public:
    explicit CsvTableReader(QString* error) : m_error(error) { m_lineOf.fill(0); }

    std::optional<ChordTable> read(const QList<CsvRecord>& records, int endLine) {
        if (!checkHeader(records, endLine))
            return std::nullopt;
        const qsizetype slotRecords = records.size() - 1;
        if (slotRecords > kSlotCount) {
            fail(records[kSlotCount + 1].line, {},
                 QCoreApplication::translate("chordmap::Import", "a 33rd slot; %1")
                     .arg(slotsNeeded()));
            return std::nullopt;
        }
        for (qsizetype r = 1; r < records.size(); ++r) {
            if (!readRecord(records[r]))
                return std::nullopt;
        }
        // Fewer than 32 records, none given twice: name the slots left out.
        if (slotRecords < kSlotCount) {
            std::array<bool, kSlotCount> given;
            for (int slot = 0; slot < kSlotCount; ++slot)
                given[size_t(slot)] = m_lineOf[size_t(slot)] > 0;
            fail(endLine, {},
                 QCoreApplication::translate("chordmap::Import", "%1 (%2 slots given); %3")
                     .arg(missingSlots(given))
                     .arg(slotRecords)
                     .arg(slotsNeeded()));
            return std::nullopt;
        }
        return m_table;
    }

private:
    bool fail(int line, const QString& field, const QString& message) {
        *m_error = field.isEmpty()
                       ? QStringLiteral("line %1: %2").arg(line).arg(message)
                       : QStringLiteral("line %1, field %2: %3").arg(line).arg(field, message);
        return false;
    }

    bool checkHeader(const QList<CsvRecord>& records, int endLine) {
        const QString header = kCsvHeader.join(u',');
        if (records.isEmpty())
            return fail(endLine, {},
                        QCoreApplication::translate("chordmap::Import", "the header %1 is missing")
                            .arg(header));
        QStringList headerFields;
        for (const CsvField& f : records[0].fields)
            headerFields << QString::fromUtf8(f.bytes);
        if (headerFields != kCsvHeader)
            return fail(records[0].line, {},
                        QCoreApplication::translate("chordmap::Import", "the header must be %1")
                            .arg(header));
        return true;
    }

    // The text of each of the record's seven fields.
    std::optional<QStringList> fieldTexts(const CsvRecord& record) {
        if (record.fieldCount != kCsvFields) {
            fail(record.line, {},
                 QCoreApplication::translate("chordmap::Import", "%1 fields; each slot has 7: %2")
                     .arg(record.fieldCount)
                     .arg(kCsvHeader.join(u',')));
            return std::nullopt;
        }
        QStringList text;
        for (qsizetype f = 0; f < kCsvFields; ++f) {
            const std::optional<QString> t = csvText(record.fields[f]);
            if (!t) {
                fail(
                    record.fields[f].line, kCsvHeader[f],
                    QCoreApplication::translate("chordmap::Import", "the text is not valid UTF-8"));
                return std::nullopt;
            }
            text << *t;
        }
        return text;
    }

    // The slot number of the record's first field, not given before.
    std::optional<int> slotOf(const CsvRecord& record, const QString& text) {
        const int line = record.fields[0].line;
        bool ok = false;
        const QString slotText = text.trimmed();
        const int slot = slotText.toInt(&ok);
        const bool digits = std::all_of(slotText.cbegin(), slotText.cend(),
                                        [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (!ok || !digits || slot < 0 || slot > kLastSlot) {
            fail(line, QStringLiteral("slot"),
                 QCoreApplication::translate("chordmap::Import",
                                             "%1 is not a slot number from 0 to 31")
                     .arg(shown(text)));
            return std::nullopt;
        }
        if (m_lineOf[size_t(slot)] > 0) {
            fail(line, QStringLiteral("slot"),
                 QCoreApplication::translate("chordmap::Import",
                                             "slot %1 is given twice, first on line %2")
                     .arg(slot)
                     .arg(m_lineOf[size_t(slot)]));
            return std::nullopt;
        }
        m_lineOf[size_t(slot)] = record.line;
        return slot;
    }

    bool readRecord(const CsvRecord& record) {
        const std::optional<QStringList> text = fieldTexts(record);
        if (!text)
            return false;
        const std::optional<int> slot = slotOf(record, (*text)[0]);
        if (!slot)
            return false;
        SlotInput in;
        Problem problem;
        in.chord = (*text)[1].trimmed();
        const std::optional<QList<int>> keys = csvKeys((*text)[2], &problem);
        bool good = keys.has_value();
        if (good) {
            if (!keys->isEmpty())
                in.keys = keys;
            for (int row = 0; row < kNameRows; ++row)
                in.names[size_t(row)] = (*text)[3 + (kNameRows - 1 - row)];
            const auto nameField = [](int row) { return QStringLiteral("row%1").arg(row); };
            good = putSlot(m_table, *slot, in, nameField, &problem);
        }
        if (!good)
            return fail(record.fields[kCsvHeader.indexOf(problem.field)].line, problem.field,
                        problem.message);
        return true;
    }

    QString* m_error;
    ChordTable m_table = emptyImportedTable();
    std::array<int, kSlotCount> m_lineOf;
};

} // namespace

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

std::optional<ChordTable> tableFromCsv(const QByteArray& csv, QString* error) {
    QList<CsvRecord> records;
    int endLine = 1;
    // The header, 32 slots and one more, to tell a file with too many.
    if (!CsvSplitter(csv, error).split(kSlotCount + 2, &records, &endLine))
        return std::nullopt;
    return CsvTableReader(error).read(records, endLine);
}

} // namespace chordmap
