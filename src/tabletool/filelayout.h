// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A table file's lines, line ends and encoding, as Load reads them.
#pragma once

#include "table/chordtable.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace chordmap {

// How a line of a table file ends.
enum class LineEnd { Lf, CrLf, Cr, None };

// One line of a table file, as the file holds it.
struct FileLine {
    int number = 0; // 1-based line number in the file
    QString text;   // decoded, without its line end
    LineEnd end = LineEnd::Lf;
    bool invalidUtf8 = false; // bytes that are not UTF-8 became U+FFFD
};

// A table file split into lines the way Load splits it (LF, CR LF and CR
// end a line; a UTF-16 file is recognised by its byte-order mark), with
// the roles Load gives them. It is worked out from the bytes rather than
// from the table that Load makes, which no longer holds what Load drops.
// Only the lines Load keeps are held as text; the others are counted, so
// that a file of a million lines costs one pass over its bytes.
struct FileLayout {
    // The file starts with a byte-order mark; `encoding` names the
    // encoding it announces ("UTF-8", "UTF-16LE", "UTF-16BE").
    bool byteOrderMark = false;
    QString encoding = QStringLiteral("UTF-8");

    int lineCount = 0;
    // Lines before the marker line; every line when there is none.
    int patternLineCount = 0;
    // 1-based line number of the first "<Char>" line, 0 when there is none.
    int markerLine = 0;

    QList<FileLine> patterns; // the pattern lines of slots 0-31
    FileLine marker;          // valid when markerLine > 0
    QList<FileLine> names;    // the name lines of slots 0-31 that the file has

    bool hasMarker() const { return markerLine > 0; }
    // The line of slot `slot`'s pattern, 0 when the file has none.
    int patternLineOf(int slot) const;
    // The line of slot `slot`'s names, 0 when the file has none.
    int nameLineOf(int slot) const;
    // The lines after the last name line, which Load never reads: first
    // and last line number, both 0 when there are none.
    int firstLineAfterNames() const;
    // The last line, or 1 for an empty file: where a finding about
    // something missing is reported.
    int lastLineOrFirst() const { return lineCount > 0 ? lineCount : 1; }
};

FileLayout layoutOf(const QByteArray& bytes);

} // namespace chordmap
