// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Splits a table file's bytes into lines the way Load does.
#include "tabletool/filelayout.h"

#include "table/textformat.h"

#include <QStringDecoder>
#include <algorithm>

namespace chordmap {

namespace {

// The file's bytes as UTF-8 without a byte-order mark. A UTF-16 file (the
// reader's tableEncoding() tells) is decoded first; its lines are then
// found in the UTF-8 text, which has the same line ends.
QByteArray utf8Body(const QByteArray& bytes, FileLayout& layout) {
    const QStringConverter::Encoding encoding = tableEncoding(bytes);
    if (encoding == QStringConverter::Utf8) {
        if (!bytes.startsWith("\xEF\xBB\xBF"))
            return bytes;
        layout.byteOrderMark = true;
        return bytes.mid(3);
    }
    layout.byteOrderMark = true;
    layout.encoding = QString::fromLatin1(QStringConverter::nameForEncoding(encoding));
    QStringDecoder decode(encoding); // drops the leading mark
    const QString text = decode(bytes);
    return text.toUtf8();
}

FileLine lineAt(QByteArrayView bytes, int number, LineEnd end) {
    FileLine line;
    line.number = number;
    line.end = end;
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        line.text = QString::fromLatin1(bytes);
        return line;
    }
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    line.text = decode(bytes);
    line.invalidUtf8 = decode.hasError();
    return line;
}

QByteArrayView markerBytes() {
    static const QByteArray marker = kCharMarker.toUtf8();
    return marker;
}

} // namespace

int FileLayout::patternLineOf(int slot) const {
    return slot >= 0 && slot < patternLineCount ? slot + 1 : 0;
}

int FileLayout::nameLineOf(int slot) const {
    if (!hasMarker() || slot < 0 || slot >= kSlotCount)
        return 0;
    const int line = markerLine + 1 + slot;
    return line <= lineCount ? line : 0;
}

int FileLayout::firstLineAfterNames() const {
    if (!hasMarker())
        return 0;
    const int line = markerLine + 1 + kSlotCount;
    return line <= lineCount ? line : 0;
}

FileLayout layoutOf(const QByteArray& bytes) {
    FileLayout layout;
    const QByteArray body = utf8Body(bytes, layout);
    const char* data = body.constData();
    const qsizetype size = body.size();
    qsizetype pos = 0;
    int number = 0;
    while (pos < size) {
        qsizetype end = pos;
        while (end < size && data[end] != '\n' && data[end] != '\r')
            ++end;
        LineEnd how = LineEnd::None;
        qsizetype next = end;
        if (end < size) {
            if (data[end] == '\r' && end + 1 < size && data[end + 1] == '\n') {
                how = LineEnd::CrLf;
                next = end + 2;
            } else {
                how = data[end] == '\r' ? LineEnd::Cr : LineEnd::Lf;
                next = end + 1;
            }
        }
        const QByteArrayView bytesOfLine(data + pos, end - pos);
        ++number;
        if (!layout.hasMarker()) {
            if (bytesOfLine == markerBytes()) {
                layout.markerLine = number;
                layout.marker = lineAt(bytesOfLine, number, how);
            } else {
                if (layout.patterns.size() < kSlotCount)
                    layout.patterns << lineAt(bytesOfLine, number, how);
                ++layout.patternLineCount;
            }
        } else if (layout.names.size() < kSlotCount) {
            layout.names << lineAt(bytesOfLine, number, how);
        }
        pos = next;
    }
    layout.lineCount = number;
    return layout;
}

} // namespace chordmap
