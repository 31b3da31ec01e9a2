// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the JSON readers of progress: the export of
// --import-progress and the old progress file. What either accepts is
// merged into a fresh progress database, then merged again, which must add
// no answer; an accepted export written out and read back must hold the
// same answers.
//
// Run from the build folder:
//   fuzz/fuzz_progressimport -max_len=8192 -dict=<source>/fuzz/progressimport.dict
//       <new corpus folder> <source>/fuzz/corpus/progressimport
// (one command line).

#include "progress/exportfile.h"
#include "progress/progressdb.h"
#include "progress/progressfile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace chordmap;

namespace {

void check(bool ok) {
    if (!ok)
        std::abort();
}

void mergeTwice(const ProgressDump& dump, const QString& importKey) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    ProgressDatabase db;
    check(db.open(path).ok);
    QString error;
    const auto first = db.merge(dump, importKey, QStringLiteral("fuzz"), &error);
    if (!first)
        return;
    const auto second = db.merge(dump, importKey, QStringLiteral("fuzz"), &error);
    check(second && second->answers == 0);
    Progress progress;
    db.load({}, std::nullopt, true, &progress, nullptr, &error);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    if (const auto dump = parseExportJson(bytes, &error)) {
        const auto again = parseExportJson(exportJson(*dump), &error);
        check(again.has_value());
        check(again->answers.size() == dump->answers.size());
        mergeTwice(*dump, QString());
    }
    if (const auto old = parseProgress(bytes, &error)) {
        const ProgressDump dump = dumpOfOldProgress(*old, "fuzzhash", 1767225600000,
                                                    QStringLiteral("path-sha256:fuzz"), 343);
        mergeTwice(dump, QStringLiteral("file:fuzz"));
    }
    return 0;
}
