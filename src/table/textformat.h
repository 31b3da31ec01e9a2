// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The .cbt text format: pattern lines, the <Char> marker, name lines.
#pragma once

#include "table/chordtable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <functional>

class QIODevice;
class QTextStream;

namespace chordmap {

// The marker line between the pattern section and the name section.
inline const QString kCharMarker = QStringLiteral("<Char>");

// Returns the first TAB-separated field of `rest`, trimmed, and leaves the
// text after the TAB in `rest`. Without a TAB, returns `rest` untouched and
// empties it.
QString splittab(QString& rest);

// Splits a name line into name rows 3, 2, 1 and 0 (index 0 holds row 3).
QStringList splitNameLine(QString line);

// Joins name rows 3, 2, 1 and 0 (index 0 holds row 3) into one line.
QString joinNameLine(const QStringList& rows);

// Reads a whole table from a stream: pattern lines up to the marker, of
// which the first 32 are kept, padded to 32 slots with the chord of no key,
// then one name line per slot when the marker was seen. Nothing is validated.
ChordTable readTable(QTextStream& in);
// The same from raw bytes, decoded as tableEncoding() says.
ChordTable readTable(const QByteArray& bytes);

// The encoding of table bytes that begin with `start`: UTF-16 when they
// begin with its byte-order mark (FF FE little-endian, FE FF big-endian),
// otherwise UTF-8. No UTF-8 text begins with either mark.
QStringConverter::Encoding tableEncoding(QByteArrayView start);
// Prepares a stream over table bytes: the encoding that tableEncoding()
// gives for the first bytes of its device (UTF-8 without one), a leading
// byte-order mark dropped, no other detection. Invalid bytes become
// replacement characters.
void setUpTableStream(QTextStream& stream);

// Writes slots 0-31: their chords, the marker, then their name lines.
void writeTable(QTextStream& out, const ChordTable& table);
// The bytes that writeTable produces, UTF-8 with LF line ends.
QByteArray tableBytes(const ChordTable& table);
// What `write` puts into a text stream, as UTF-8 without a byte-order mark.
QByteArray utf8Text(const std::function<void(QTextStream&)>& write);

// Reads lines from a text stream, taking LF, CR LF and CR as line ends.
// The stream decodes UTF-8 (invalid bytes become replacement characters)
// and drops a byte-order mark at the start.
class LineReader {
public:
    static constexpr qsizetype kChunkSize = 64 * 1024; // characters taken from the stream at once

    explicit LineReader(QTextStream& stream);
    // Takes `chunkSize` characters (at least one) from the stream at a time.
    LineReader(QTextStream& stream, qsizetype chunkSize);

    bool atEnd();
    // The next line without its line end; "" when nothing is left to read.
    // A surrogate without its partner reads as U+FFFD.
    QString readLine();

private:
    QString readLineAsItIs();
    QString takeLine(qsizetype end, qsizetype next);
    bool fill();
    bool hasMore();

    QTextStream& m_stream;
    QString m_buffer;
    qsizetype m_pos = 0; // start of the unread text in m_buffer
    qsizetype m_chunk = kChunkSize;
    bool m_skipLf = false; // the last line ended in CR; drop a following LF
};

} // namespace chordmap
