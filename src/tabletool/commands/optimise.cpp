// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The optimise command (also spelt optimize): a faster table from measured times, and its report.
#include "tabletool/commands/command.h"

#include "optimise/optimiser.h"
#include "optimise/progresstimes.h"
#include "optimise/report.h"
#include "optimise/timesfile.h"
#include "progress/progressdb.h"
#include "progress/progressfile.h"
#include "progress/target.h"
#include "table/letterfrequency.h"
#include "table/textformat.h"
#include "tabletool/toolio.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace chordmap {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::TableTool", text);
}

const QString kProgress = QStringLiteral("progress");
const QString kTimes = QStringLiteral("times");
const QString kText = QStringLiteral("text");
const QString kMoves = QStringLiteral("moves");
const QString kKeep = QStringLiteral("keep");
const QString kUnpin = QStringLiteral("unpin");
const QString kSeed = QStringLiteral("seed");
const QString kTransitions = QStringLiteral("transitions");
const QString kNoTransitions = QStringLiteral("no-transitions");
const QString kAllowContained = QStringLiteral("allow-contained");
const QString kMaxKeys = QStringLiteral("max-keys");

QStringList nameList(const QString& value) {
    QStringList names;
    for (const QString& part : value.split(u',')) {
        if (!part.trimmed().isEmpty())
            names.append(part.trimmed());
    }
    return names;
}

// The measured times and how the report names them: a times file, a
// progress file or database, or the database the trainer keeps; no
// measurements at all is no fault.
struct TimesInput {
    Measurements measured;
    QString described;
};

bool isSqliteFile(const QByteArray& bytes) {
    return bytes.startsWith(QByteArrayLiteral("SQLite format 3"));
}

std::optional<TimesInput> readTimesInput(const Invocation& invocation, const ChordTable& table) {
    TimesInput input;
    if (invocation.isSet(kTimes)) {
        const QString file = invocation.value(kTimes);
        const auto bytes = invocation.read(file, ReadKind::Text);
        if (!bytes)
            return std::nullopt;
        TimesFault fault;
        const auto measured = readTimes(*bytes, &fault);
        if (!measured) {
            printError(QStringLiteral("%1:%2: %3")
                           .arg(inputName(file))
                           .arg(fault.line)
                           .arg(fault.message));
            return std::nullopt;
        }
        input.measured = *measured;
        input.described = tr("times from %1").arg(inputName(file));
        return input;
    }
    QString error;
    QString database = trainerDatabasePath();
    if (invocation.isSet(kProgress)) {
        const QString file = invocation.value(kProgress);
        const auto bytes = invocation.read(file, ReadKind::Text);
        if (!bytes)
            return std::nullopt;
        if (!isSqliteFile(*bytes)) {
            // A progress file of the trainer's older versions.
            const auto progress = parseProgress(*bytes, &error);
            if (!progress) {
                fileError(file, error);
                return std::nullopt;
            }
            input.measured = measurementsFromProgress(*progress, shiftChordOf(table));
            input.described = tr("the progress in %1").arg(file);
            return input;
        }
        database = file;
    } else if (!QFileInfo::exists(database)) {
        return input; // never practised: the model's defaults
    }
    const auto measured = measurementsFromDatabase(database, table, &error);
    if (!measured) {
        fileError(database, error);
        return std::nullopt;
    }
    input.measured = *measured;
    if (!input.measured.isEmpty())
        input.described = tr("the trainer's progress in %1").arg(database);
    return input;
}

} // namespace

int prepareOptimise(Invocation& invocation) {
    if (invocation.isSet(kOutputOption))
        invocation.output = invocation.value(kOutputOption);
    if (invocation.isSet(kProgress) && invocation.isSet(kTimes))
        return invocation.usageError(tr("give --progress or --times, not both"));
    if (invocation.isSet(kTransitions) && invocation.isSet(kNoTransitions))
        return invocation.usageError(tr("give --transitions or --no-transitions, not both"));
    for (const QString& option : {kTimes, kProgress, kText}) {
        if (invocation.isSet(option) && invocation.value(option).isEmpty())
            return invocation.usageError(tr("--%1 needs a file name").arg(option));
    }
    int fromStandardInput = invocation.input == kStdStream ? 1 : 0;
    for (const QString& option : {kTimes, kProgress, kText})
        fromStandardInput += invocation.value(option) == kStdStream ? 1 : 0;
    if (fromStandardInput > 1)
        return invocation.usageError(tr("only one input can read standard input"));
    if (invocation.isSet(kMoves)) {
        bool ok = false;
        const int moves = invocation.value(kMoves).toInt(&ok);
        if (!ok || moves < 0)
            return invocation.usageError(tr("--moves takes a whole number of 0 or more"));
    }
    bool ok = false;
    invocation.value(kSeed).toULongLong(&ok);
    if (!ok)
        return invocation.usageError(tr("--seed takes a whole number of 0 or more"));
    const int maxKeys = invocation.value(kMaxKeys).toInt(&ok);
    if (!ok || maxKeys < 1 || maxKeys > 4)
        return invocation.usageError(tr("--max-keys is 1, 2, 3 or 4"));
    if (invocation.isSet(kKeep) && nameList(invocation.value(kKeep)).isEmpty())
        return invocation.usageError(tr("--keep needs at least one name"));
    return -1;
}

int runOptimise(Invocation& invocation) {
    const auto table = invocation.readTable();
    if (!table)
        return kExitFailure;

    OptimiseOptions options;
    options.maxMoves = invocation.isSet(kMoves) ? invocation.value(kMoves).toInt() : -1;
    options.seed = invocation.value(kSeed).toULongLong();
    options.maxKeys = invocation.value(kMaxKeys).toInt();
    if (invocation.isSet(kTransitions))
        options.transitions = true;
    if (invocation.isSet(kNoTransitions))
        options.transitions = false;
    if (invocation.isSet(kAllowContained))
        options.containment = Containment::Allowed;
    options.keep = nameList(invocation.value(kKeep));
    options.unpin = nameList(invocation.value(kUnpin));
    if (const QStringList missing = namesNotInTable(*table, options.keep); !missing.isEmpty())
        return invocation.usageError(
            tr("--keep: no slot of the table holds %1").arg(missing.join(QStringLiteral(", "))));
    if (const QStringList missing = namesNotInTable(*table, options.unpin); !missing.isEmpty())
        return invocation.usageError(
            tr("--unpin: no slot of the table holds %1").arg(missing.join(QStringLiteral(", "))));

    const auto times = readTimesInput(invocation, *table);
    if (!times)
        return kExitFailure;

    QList<CharWeight> characters = englishLetterFrequencies();
    QList<PairWeight> pairs = englishPairFrequencies();
    QString frequencies = tr("English letter and pair frequencies");
    if (invocation.isSet(kText)) {
        const QString corpus = invocation.value(kText);
        const auto text = invocation.read(corpus, ReadKind::Text);
        if (!text)
            return kExitFailure;
        const QString decoded = QString::fromUtf8(*text);
        characters = textFrequencies(decoded);
        pairs = textPairFrequencies(decoded);
        frequencies = tr("the characters and pairs of %1").arg(inputName(corpus));
    }

    const Demand demand = demandOf(*table, characters, pairs);
    const OptimiseResult result =
        optimiseTable(*table, demand, ChordTimes(times->measured), options);

    ReportSources sources;
    sources.table = inputName(invocation.input);
    sources.times = times->described;
    sources.frequencies = frequencies;
    sources.maxMoves = options.maxMoves;
    sources.seed = options.seed;
    if (invocation.output) {
        if (const int status = invocation.writeOutput(tableBytes(result.table));
            status != kExitSuccess)
            return status;
        sources.output = outputName(*invocation.output);
    }
    const QByteArray report =
        invocation.json ? optimiseReportJson(result, sources) : optimiseReportText(result, sources);
    // A table written to standard output keeps it for itself.
    if (invocation.output == kStdStream) {
        std::fwrite(report.constData(), 1, size_t(report.size()), stderr);
        return kExitSuccess;
    }
    return writeResult(report);
}

} // namespace chordmap
