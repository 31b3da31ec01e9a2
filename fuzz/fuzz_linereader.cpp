// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes through the table reader's pieces: the text stream
// and line reader, the name-line split and the pattern list. Every result is
// checked against a plain reading of the same text.

#include "plainlines.h"
#include "table/patternlist.h"
#include "table/textformat.h"

#include <QBuffer>
#include <QStringList>
#include <QTextStream>
#include <cstdint>
#include <cstdlib>

using namespace chordmap;

namespace {

void check(bool ok) {
    if (!ok)
        std::abort();
}

void prepare(QTextStream& stream, bool autoDetect) {
    stream.setEncoding(QStringConverter::Utf8);
    stream.setAutoDetectUnicode(autoDetect);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the chunk size and whether the stream detects the encoding.
    const qsizetype chunk =
        (data[0] & 0x7F) == 0x7F ? LineReader::kChunkSize : (data[0] & 0x7F) + 1;
    const bool autoDetect = data[0] & 0x80;
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    QStringList expected;
    {
        QBuffer whole(&bytes);
        whole.open(QIODevice::ReadOnly);
        QTextStream stream(&whole);
        prepare(stream, autoDetect);
        expected = plainLines(withoutLoneSurrogates(stream.readAll()));
    }

    QStringList lines;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QTextStream stream(&buffer);
        prepare(stream, autoDetect);
        LineReader reader(stream, chunk);
        while (!reader.atEnd())
            lines << reader.readLine();
        check(reader.readLine().isEmpty());
    }
    check(lines == expected);

    PatternList list;
    QStringList model;
    for (const QString& line : lines) {
        const QStringList rows = splitNameLine(line);
        check(rows.size() == 4);
        // Row 0 is the unsplit tail of the line.
        check(line.endsWith(rows[3]));
        for (int r = 0; r < 3; ++r)
            check(!rows[r].contains(u'\t'));
        // With all three TABs present the rows are final: they read back the same.
        if (line.count(u'\t') >= 3)
            check(splitNameLine(joinNameLine(rows)) == rows);

        // A line is stored at its index, or put over an earlier entry when it
        // starts with a digit, which exercises replacement.
        if (!line.isEmpty() && line[0].isDigit() && !model.isEmpty()) {
            const int at = line[0].digitValue() % model.size();
            list.set(at, line);
            model[at] = line;
        } else {
            list.append(line);
            model.append(line);
        }
        check(list.indexOf(line) == model.indexOf(line));
        check(list.indexOf(PatternList::zero()) == model.indexOf(PatternList::zero()));
        check(list.at(list.size() - 1) == model.last());
    }
    for (const QString& line : model)
        check(list.indexOf(line) == model.indexOf(line));
    return 0;
}
