// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// --stats' reading of the progress, and moving progress in and out as JSON.
#include "practice/core/progresscommands.h"

#include "practice/core/learn.h"
#include "progress/exportfile.h"
#include "progress/progressfile.h"
#include "progress/tablekey.h"
#include "table/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace chordmap {

namespace {

QString tr(const char* text, const char* disambiguation = nullptr, int n = -1) {
    return QCoreApplication::translate("chordmap::PracticeOptions", text, disambiguation, n);
}

int fail(const QString& message) {
    std::fprintf(stderr, "chordmap-practice: %s\n", qPrintable(message));
    return 2;
}

// Opens the database for writing and takes in the old progress files, as
// the window does at its start.
bool openForWriting(ProgressDatabase* db, const PracticeOptions& options, QString* error) {
    const OpenOutcome opened = db->open(ProgressDatabase::defaultPath());
    if (!opened.ok) {
        *error = opened.message;
        return false;
    }
    if (!opened.message.isEmpty())
        std::fprintf(stderr, "chordmap-practice: %s\n", qPrintable(opened.message));
    const OldFilesImport old = importOldProgressFiles(*db, QFileInfo(db->path()).absolutePath(),
                                                      targetTimeMs(options.targetCpm));
    for (const QString& m : old.messages)
        std::fprintf(stderr, "chordmap-practice: %s\n", qPrintable(m));
    return true;
}

} // namespace

std::optional<Progress> statsProgress(const PracticeSetup& setup,
                                      QHash<QString, TimeFigures>* figures, QString* error) {
    const QString path = ProgressDatabase::defaultPath();
    if (nothingAt(path)) {
        const QString file = progressFilePath(setup.tablePath);
        QString why;
        auto progress = readProgress(file, setup.tablePath, &why);
        if (!progress)
            *error = tr("the progress file %1 could not be read: %2")
                         .arg(QDir::toNativeSeparators(file), why);
        return progress;
    }
    ProgressDatabase db;
    const OpenOutcome opened = db.open(path, ProgressDatabase::Access::ReadOnly);
    if (!opened.ok) {
        *error = opened.message;
        return std::nullopt;
    }
    Progress progress;
    progress.tablePath = setup.tablePath;
    const auto tableId = db.findTable(tableContentKey(setup.table), error);
    if (!tableId && !error->isEmpty())
        return std::nullopt;
    QString notes;
    if (!db.load(setup.targets, tableId, false, &progress, &notes, error))
        return std::nullopt;
    if (!notes.isEmpty())
        std::fprintf(stderr, "chordmap-practice: %s\n", qPrintable(notes));
    auto computed = db.timeFigures(setup.targets, error);
    if (!computed)
        return std::nullopt;
    *figures = std::move(*computed);
    return progress;
}

void applyTimeFigures(QList<TargetStats>* stats, const QHash<QString, TimeFigures>& figures) {
    for (TargetStats& s : *stats) {
        const auto found = figures.constFind(s.target.key());
        if (found == figures.cend())
            continue;
        s.medianMs = found->medianMs;
        s.recentMs = found->recentMs;
    }
}

int exportProgress(const PracticeOptions& options) {
    QList<Target> targets;
    QString tablePath;
    QString tableKey;
    if (!options.tableFile.isEmpty()) {
        QString error;
        const auto setup = preparePractice(options, &error);
        if (!setup)
            return fail(error);
        targets = setup->targets;
        tablePath = setup->tablePath;
        tableKey = tableContentKey(setup->table);
    }
    ProgressDatabase db;
    QString error;
    if (!openForWriting(&db, options, &error))
        return fail(error);
    auto dump = db.dump(targets, &error, tableKey);
    if (!dump)
        return fail(error);
    dump->tablePath = tablePath;
    dump->tableKey = tableKey;
    if (!writeFileSafely(options.exportFile, exportJson(*dump), &error))
        return fail(tr("the progress could not be written to %1: %2")
                        .arg(QDir::toNativeSeparators(options.exportFile), error));
    std::fprintf(stdout, "%s\n",
                 qPrintable(tr("Answers written to %1: %2")
                                .arg(QDir::toNativeSeparators(options.exportFile))
                                .arg(dump->answers.size())));
    return 0;
}

int importProgress(const PracticeOptions& options) {
    QString error;
    const auto bytes = readBoundedFileBytes(options.importFile, ReadKind::Text, &error);
    if (!bytes)
        return fail(tr("the progress export %1 could not be read: %2")
                        .arg(QDir::toNativeSeparators(options.importFile), error));
    const auto dump = parseExportJson(*bytes, &error);
    if (!dump)
        return fail(tr("the progress export %1 could not be read: %2")
                        .arg(QDir::toNativeSeparators(options.importFile), error));
    ProgressDatabase db;
    if (!openForWriting(&db, options, &error))
        return fail(error);
    const auto counts = db.merge(*dump, QString(), QString(), &error);
    if (!counts)
        return fail(error);
    std::fprintf(stdout, "%s\n",
                 qPrintable(tr("Answers added: %1, already there: %2, in %3")
                                .arg(counts->answers)
                                .arg(counts->skipped)
                                .arg(QDir::toNativeSeparators(db.path()))));
    return 0;
}

} // namespace chordmap
