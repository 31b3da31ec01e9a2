#pragma once

#include <QString>
#include <QStringList>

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
    // The next line without its line end; "" once the stream is at its end.
    QString readLine();

private:
    bool fill();
    bool hasMore();

    QTextStream& m_stream;
    QString m_buffer;
    qsizetype m_pos = 0; // start of the unread text in m_buffer
    qsizetype m_chunk = kChunkSize;
    bool m_skipLf = false; // the last line ended in CR; drop a following LF
};

} // namespace chordmap
