// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the .cbt text format.
#include "table/textformat.h"

#include <QBuffer>
#include <QTextStream>
#include <algorithm>

namespace chordmap {

QString splittab(QString& rest) {
    const qsizetype tab = rest.indexOf(u'\t');
    if (tab < 0) {
        QString field = rest;
        rest = QString();
        return field;
    }
    QString field = rest.left(tab).trimmed();
    rest.remove(0, tab + 1); // in place: a name line may be huge
    return field;
}

QStringList splitNameLine(QString line) {
    QStringList rows;
    rows.reserve(4);
    rows << splittab(line);
    rows << splittab(line);
    rows << splittab(line);
    rows << line;
    return rows;
}

QString joinNameLine(const QStringList& rows) {
    // Always four fields, so that every line reads back into the same rows.
    QString line;
    for (int r = 0; r < 4; ++r) {
        if (r > 0)
            line += u'\t';
        line += rows.value(r);
    }
    return line;
}

QStringConverter::Encoding tableEncoding(QByteArrayView start) {
    if (start.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (start.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return QStringConverter::Utf8;
}

void setUpTableStream(QTextStream& stream) {
    QIODevice* device = stream.device();
    stream.setEncoding(tableEncoding(device ? device->peek(2) : QByteArray()));
    stream.setAutoDetectUnicode(false);
}

ChordTable readTable(QTextStream& in) {
    ChordTable table;
    LineReader reader(in);
    while (!reader.atEnd()) {
        QString line = reader.readLine();
        if (line == kCharMarker) {
            table.hasNames = true;
            break;
        }
        // Lines past slot 31 are only scanned for the marker: a lookup never
        // answers with a slot beyond 31 and Save writes slots 0-31, so keeping
        // them would change nothing but the memory a long file takes.
        if (table.chords.size() < kSlotCount)
            table.chords.append(line);
    }
    while (table.chords.size() < kSlotCount)
        table.chords.append(PatternList::zero());

    if (table.hasNames) {
        // Past the end of the stream every name line reads as empty.
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const QStringList rows = splitNameLine(reader.readLine());
            for (int i = 0; i < kNameRows; ++i)
                table.setName(slot, 3 - i, rows.value(i));
        }
    }
    return table;
}

ChordTable readTable(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QTextStream in(&buffer);
    setUpTableStream(in);
    return readTable(in);
}

void writeTable(QTextStream& out, const ChordTable& table) {
    for (int slot = 0; slot < kSlotCount; ++slot)
        out << table.chord(slot) << '\n';
    out << kCharMarker << '\n';
    for (int slot = 0; slot < kSlotCount; ++slot) {
        out << joinNameLine({table.name(slot, 3), table.name(slot, 2), table.name(slot, 1),
                             table.name(slot, 0)})
            << '\n';
    }
}

QByteArray utf8Text(const std::function<void(QTextStream&)>& write) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QTextStream out(&buffer);
        out.setEncoding(QStringConverter::Utf8);
        out.setGenerateByteOrderMark(false);
        write(out);
    }
    return bytes;
}

QByteArray tableBytes(const ChordTable& table) {
    return utf8Text([&table](QTextStream& out) { writeTable(out, table); });
}

LineReader::LineReader(QTextStream& stream) : LineReader(stream, kChunkSize) {}

LineReader::LineReader(QTextStream& stream, qsizetype chunkSize)
    : m_stream(stream), m_chunk(std::max<qsizetype>(chunkSize, 1)) {}

// Appends the next chunk of the stream to the buffer, first dropping the text
// already handed out; false when the stream has nothing more.
bool LineReader::fill() {
    QString chunk = m_stream.read(m_chunk);
    if (chunk.isEmpty())
        return false;
    if (m_pos >= m_buffer.size()) {
        m_buffer = std::move(chunk);
    } else {
        if (m_pos > 0)
            m_buffer.remove(0, m_pos);
        m_buffer += chunk;
    }
    m_pos = 0;
    return true;
}

// True when unread text is left, after dropping the LF of a CR LF.
bool LineReader::hasMore() {
    for (;;) {
        if (m_pos < m_buffer.size()) {
            if (!m_skipLf)
                return true;
            m_skipLf = false;
            if (m_buffer.at(m_pos) == u'\n')
                ++m_pos;
            continue;
        }
        if (!fill()) {
            m_skipLf = false;
            return false;
        }
    }
}

bool LineReader::atEnd() {
    return !hasMore();
}

namespace {

// A UTF-16 file may hold a surrogate without its partner, which no UTF-8
// can carry: it reads as U+FFFD, which is what Save writes for it.
QString withLoneSurrogatesReplaced(QString line) {
    const auto lone = [&line](qsizetype i) {
        const QChar c = line.at(i);
        if (c.isHighSurrogate())
            return i + 1 >= line.size() || !line.at(i + 1).isLowSurrogate();
        if (c.isLowSurrogate())
            return i == 0 || !line.at(i - 1).isHighSurrogate();
        return false;
    };
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (!line.at(i).isSurrogate())
            continue;
        if (lone(i))
            line[i] = QChar::ReplacementCharacter;
        else if (line.at(i).isHighSurrogate())
            ++i; // a whole pair
    }
    return line;
}

} // namespace

QString LineReader::readLine() {
    return withLoneSurrogatesReplaced(readLineAsItIs());
}

// The unread text up to `end`, with reading to go on at `next`. A line
// longer than a chunk, which always starts the buffer, takes the buffer
// itself, so that it is not held twice; the little text after it (at most
// one chunk) is copied instead.
QString LineReader::takeLine(qsizetype end, qsizetype next) {
    if (m_pos == 0 && end > m_chunk && m_buffer.size() - next <= m_chunk) {
        QString rest = m_buffer.mid(next);
        QString line = std::move(m_buffer);
        line.truncate(end);
        m_buffer = std::move(rest);
        return line;
    }
    QString line = m_buffer.mid(m_pos, end - m_pos);
    m_pos = next;
    return line;
}

QString LineReader::readLineAsItIs() {
    if (!hasMore())
        return QString();
    // Characters of the current line already searched, kept across refills
    // so that a long line is scanned only once.
    qsizetype scanned = 0;
    for (;;) {
        const QChar* data = m_buffer.constData();
        const qsizetype size = m_buffer.size();
        for (qsizetype i = m_pos + scanned; i < size; ++i) {
            const char16_t c = data[i].unicode();
            if (c == u'\n' || c == u'\r') {
                m_skipLf = c == u'\r';
                return takeLine(i, i + 1);
            }
        }
        scanned = size - m_pos;
        if (!fill())
            return takeLine(m_buffer.size(), m_buffer.size());
    }
}

} // namespace chordmap
