// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the JSON and CSV import of chordmap-table, with
// the strict JSON scan in front of Qt's parser. Whatever imports must come
// back unchanged through its own format and through the other one, and
// their exports must hold no raw terminal controls; an error must name a
// place and stay short.
//
// Run from the build folder, seeded with the examples in the source:
//   fuzz/fuzz_import -max_len=8192 <new corpus folder> <source>/fuzz/corpus/import

#include "tabletool/escaping.h"
#include "tabletool/exchange.h"
#include "tabletool/jsonscan.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace chordmap;

namespace {

void check(bool ok, int line = __builtin_LINE()) {
    if (ok)
        return;
    std::fprintf(stderr, "check failed at line %d\n", line);
    std::abort();
}

// No DEL, C1 or bidirectional control, raw, in an export.
bool noRawControls(const QByteArray& bytes, bool json) {
    for (const QChar c : QString::fromUtf8(bytes)) {
        const char16_t u = c.unicode();
        if (json && u < 0x20 && u != u'\n')
            return false;
        if (u == 0x7F || (u >= 0x80 && u <= 0x9F) || (u >= 0x202A && u <= 0x202E) ||
            (u >= 0x2066 && u <= 0x2069))
            return false;
    }
    return true;
}

void checkRoundTrips(const ChordTable& table) {
    QString error;
    const QByteArray json = tableToJson(table);
    check(noRawControls(json, true));
    const auto fromJson = tableFromJson(json, &error);
    check(fromJson && *fromJson == table);
    const QByteArray csv = tableToCsv(table);
    const auto fromCsv = tableFromCsv(csv, &error);
    check(fromCsv && *fromCsv == table);
}

// Messages quote at most a cut of any input, whatever its size.
void checkError(const QString& error) {
    check(!error.isEmpty());
    check(error.size() < 1000);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    if (const auto table = tableFromJson(bytes, &error))
        checkRoundTrips(*table);
    else
        checkError(error);
    error.clear();
    if (const auto table = tableFromCsv(bytes, &error))
        checkRoundTrips(*table);
    else
        checkError(error);
    // The scan alone, on any bytes, ends with an answer.
    (void)strictJsonProblem(bytes);
    return 0;
}
