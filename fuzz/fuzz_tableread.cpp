// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the whole table read of the core: encoding by
// byte-order mark, line ends, the marker, padding to 32 slots and the name
// section; now and then through a real file, or a sparse file past the size
// bound. Each load is checked against a plain reading of the format written
// here, and saving what was loaded, loading that and saving again must give
// the same bytes.
//
// Run from the build folder, seeded and with the dictionary:
//   fuzz/fuzz_tableread -max_len=4096 -dict=<source>/fuzz/tableread.dict
//       <new corpus folder> <source>/fuzz/corpus/tableread
// (one command line).

#include "plainlines.h"
#include "table/files.h"
#include "table/textformat.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace chordmap;

namespace {

// Aborts with the line of the failed check, for the crash report.
void check(bool ok, int line = __builtin_LINE()) {
    if (ok)
        return;
    std::fprintf(stderr, "check failed at line %d\n", line);
    std::abort();
}

// UTF-16 code units, passed on as they are (a lone surrogate too), a
// trailing odd byte dropped.
QString plainUtf16(QByteArrayView bytes, bool bigEndian) {
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto hi = std::uint8_t(bytes[bigEndian ? i : i + 1]);
        const auto lo = std::uint8_t(bytes[bigEndian ? i + 1 : i]);
        text += QChar(char16_t(hi << 8 | lo));
    }
    return text;
}

// The text of a table file: UTF-16 after its mark, otherwise UTF-8 with a
// leading UTF-8 mark dropped. Only the first mark is dropped.
QString plainText(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return plainUtf16(bytes.sliced(2), false);
    if (bytes.startsWith("\xFE\xFF"))
        return plainUtf16(bytes.sliced(2), true);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decode(bytes);
}

// Rows 3, 2, 1, 0 of a name line: a field followed by a TAB is trimmed, the
// last field present stays as it is, row 0 takes everything after the third TAB.
QStringList plainNames(const QString& line) {
    const QStringList fields = line.split(u'\t');
    QStringList rows;
    for (int r = 0; r < 3; ++r) {
        if (r < fields.size() - 1)
            rows << fields[r].trimmed();
        else if (r == fields.size() - 1)
            rows << fields[r];
        else
            rows << QString();
    }
    rows << (fields.size() > 3 ? fields.mid(3).join(u'\t') : QString());
    return rows;
}

// A string written as UTF-8 and read back, as the writer's stream encodes
// it: always followed by a TAB or a line end, so that a lone surrogate
// becomes a replacement character.
QString throughUtf8(const QString& s) {
    if (std::none_of(s.begin(), s.end(), [](QChar c) { return c.isSurrogate(); }))
        return s; // the common case, without a codec
    QStringEncoder encode(QStringConverter::Utf8);
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return QString(decode(QByteArray(encode(s + u'\n')))).chopped(1);
}

void checkAgainstPlainReading(const ChordTable& table, QByteArrayView bytes) {
    // A surrogate without its partner (only UTF-16 can hold one) reads as
    // U+FFFD.
    const QStringList lines = plainLines(withoutLoneSurrogates(plainText(bytes)));
    qsizetype next = 0;
    QStringList patterns;
    bool marker = false;
    for (; next < lines.size(); ++next) {
        if (lines[next] == QLatin1String("<Char>")) {
            marker = true;
            ++next;
            break;
        }
        if (patterns.size() < kSlotCount)
            patterns << lines[next];
    }
    while (patterns.size() < kSlotCount)
        patterns << QStringLiteral("0000000000000000");

    check(table.chords.size() == kSlotCount);
    for (int slot = 0; slot < kSlotCount; ++slot)
        check(table.chords.at(slot) == patterns[slot]);
    check(table.hasNames == marker);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const QStringList rows = marker ? plainNames(lines.value(next + slot)) : QStringList(4);
        for (int i = 0; i < kNameRows; ++i)
            check(table.name(slot, 3 - i) == rows[i]);
    }
}

// What a table becomes when it is saved and loaded again: the names are
// known from then on; rows 3, 2 and 1, each followed by a TAB in the file,
// lose their outer white space; a U+FEFF that starts the file reads as a
// byte-order mark and is dropped.
ChordTable afterSaving(const ChordTable& table) {
    ChordTable expected;
    expected.hasNames = true;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        QString chord = throughUtf8(table.chord(slot));
        if (slot == 0 && chord.startsWith(QChar(0xFEFF)))
            chord.remove(0, 1);
        expected.chords.append(chord);
        for (int row = 0; row < kNameRows; ++row) {
            const QString name = throughUtf8(table.name(slot, row));
            expected.setName(slot, row, row > 0 ? name.trimmed() : name);
        }
    }
    return expected;
}

QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

bool writeFile(const QString& path, QByteArrayView bytes, qint64 sparseSize = -1) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (file.write(bytes.data(), bytes.size()) != bytes.size())
        return false;
    return sparseSize < 0 || file.resize(sparseSize);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ChordTable table = readTable(bytes);
    checkAgainstPlainReading(table, bytes);

    // Saving and loading again keeps the table, but for what the format
    // itself cannot carry, which is predicted here; from then on every save
    // gives the same bytes.
    const QByteArray saved = tableBytes(table);
    const ChordTable reloaded = readTable(saved);
    checkAgainstPlainReading(reloaded, saved);
    check(reloaded == afterSaving(table));
    // Each round drops one more U+FEFF from the start of slot 0, if any.
    const QByteArray savedAgain = tableBytes(reloaded);
    if (!reloaded.chord(0).startsWith(QChar(0xFEFF)))
        check(tableBytes(readTable(savedAgain)) == savedAgain);

    // Some inputs also go through the file reader: as a file of their own,
    // or grown sparse past the bound, which must be refused unread.
    const QString path = scratch().filePath(QStringLiteral("table.cbt"));
    QString error;
    if (size % 8 == 3 && writeFile(path, bytes)) {
        const auto fromFile = readTableFile(path, &error);
        check(fromFile && *fromFile == table);
    } else if (size % 64 == 5 && writeFile(path, bytes, kMaxTableFileBytes + 1 + data[0])) {
        check(!readTableFileBytes(path, &error));
        check(error.startsWith(QLatin1String("the file is ")));
    }
    return 0;
}
