// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The optimise command: its options, its inputs and its two outputs.
#include "tabletool/optimisecommand.h"

#include "optimise/optimiser.h"
#include "optimise/progresstimes.h"
#include "optimise/report.h"
#include "optimise/timesfile.h"
#include "progress/progressfile.h"
#include "progress/target.h"
#include "table/textformat.h"
#include "tabletool/cli.h"
#include "tabletool/escaping.h"
#include "tabletool/toolio.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace chordmap {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::TableTool", text);
}

void printError(const QString& message) {
    const QString line = QStringLiteral("chordmap-table: ") + escapedControls(message) + u'\n';
    std::fputs(line.toUtf8().constData(), stderr);
}

int usageError(const QString& command, const QString& message) {
    printError(QStringLiteral("%1 (see chordmap-table %2 --help)").arg(message, command));
    return kExitFailure;
}

int fileError(const QString& file, const QString& reason) {
    printError(inputName(file) + QStringLiteral(": ") + reason);
    return kExitFailure;
}

// Qt's parser words its errors as sentences; the program's other messages
// are lower case without a stop.
QString parserError(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString& name = unknown.first();
        return tr("unknown option '%1%2'")
            .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name);
    }
    QString text = parser.errorText();
    if (text.endsWith(u'.'))
        text.chop(1);
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

QStringList nameList(const QString& value) {
    QStringList names;
    for (const QString& part : value.split(u','))
        if (!part.trimmed().isEmpty())
            names.append(part.trimmed());
    return names;
}

// The measured times: a times file, a progress file, or the progress the
// trainer keeps for this table; none is no fault.
struct TimesInput {
    Measurements measured;
    QString described;
};

std::optional<TimesInput> readTimesInput(const QString& timesFile, const QString& progressFile,
                                         const QString& tableFile, const ChordTable& table) {
    TimesInput input;
    QString error;
    if (!timesFile.isEmpty()) {
        const auto bytes = readInput(timesFile, &error, ReadKind::Text);
        if (!bytes) {
            fileError(timesFile, error);
            return std::nullopt;
        }
        TimesFault fault;
        const auto measured = readTimes(*bytes, &fault);
        if (!measured) {
            printError(QStringLiteral("%1:%2: %3")
                           .arg(inputName(timesFile))
                           .arg(fault.line)
                           .arg(fault.message));
            return std::nullopt;
        }
        input.measured = *measured;
        input.described = tr("times from %1").arg(inputName(timesFile));
        return input;
    }
    std::optional<Progress> progress;
    QString used = progressFile;
    if (!progressFile.isEmpty()) {
        const auto bytes = readBoundedFileBytes(progressFile, ReadKind::Text, &error);
        if (bytes)
            progress = parseProgress(*bytes, &error);
    } else if (tableFile != kStdStream) {
        used = progressFilePath(tableFile);
        progress = readProgress(used, tableFile, &error);
    } else {
        return input; // standard input has no progress of its own
    }
    if (!progress) {
        fileError(used, error);
        return std::nullopt;
    }
    input.measured = measurementsFromProgress(*progress, shiftChordOf(table));
    if (!input.measured.isEmpty())
        input.described = tr("the trainer's progress in %1").arg(used);
    return input;
}

} // namespace

int runOptimise(const QStringList& arguments) {
    const QString command = arguments.value(1, QStringLiteral("optimise"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Suggests a faster table from the user's measured times: the cost is the expected "
           "time per character of text, the search is exact without transitions and anneals "
           "with them. Prints the cost before and after and the moves; -o writes the table."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Shows the version."));
    const QCommandLineOption progressOption(
        QStringLiteral("progress"),
        tr("The trainer's progress file to take times from; without it and --times, the "
           "progress the trainer keeps for FILE."),
        QStringLiteral("PROGRESS"));
    const QCommandLineOption timesOption(
        QStringLiteral("times"), tr("A CSV of measured times: CHORD,MS and CHORD,CHORD,MS lines."),
        QStringLiteral("TIMES"));
    const QCommandLineOption textOption(
        QStringLiteral("text"),
        tr("A UTF-8 text whose characters and pairs to count; without it, English letter "
           "and pair frequencies."),
        QStringLiteral("CORPUS"));
    const QCommandLineOption movesOption(
        QStringLiteral("moves"), tr("Changes the chords of at most K slots."), QStringLiteral("K"));
    const QCommandLineOption keepOption(QStringLiteral("keep"),
                                        tr("Names whose slots never move, joined by commas."),
                                        QStringLiteral("NAMES"));
    const QCommandLineOption unpinOption(
        QStringLiteral("unpin"),
        tr("Shift, Num or special names (Space, Enter, ...) that may move, joined by commas; "
           "without it they stay."),
        QStringLiteral("NAMES"));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        tr("The seed of the annealing (default 1)."),
                                        QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption transitionsOption(
        QStringLiteral("transitions"),
        tr("Counts the time between chords too (the default when any transition was measured)."));
    const QCommandLineOption noTransitionsOption(QStringLiteral("no-transitions"),
                                                 tr("Counts each chord's own time only."));
    const QCommandLineOption containedOption(
        QStringLiteral("allow-contained"),
        tr("Lets a move bring in a chord that holds, or lies inside, another chord."));
    const QCommandLineOption maxKeysOption(
        QStringLiteral("max-keys"),
        tr("The most keys of a chord a move brings in, 1 to 4 (default 4)."), QStringLiteral("N"),
        QStringLiteral("4"));
    const QCommandLineOption outputOption({QStringLiteral("o"), QStringLiteral("output")},
                                          tr("The suggested table to write (.cbt); never FILE."),
                                          QStringLiteral("OUT"));
    const QCommandLineOption formatOption(
        QStringLiteral("format"),
        tr("text (the default) or json: the report as one JSON document."),
        QStringLiteral("FORMAT"), QStringLiteral("text"));
    for (const auto* option :
         {&help, &version, &progressOption, &timesOption, &textOption, &movesOption, &keepOption,
          &unpinOption, &seedOption, &transitionsOption, &noTransitionsOption, &containedOption,
          &maxKeysOption, &outputOption, &formatOption})
        parser.addOption(*option);
    parser.addPositionalArgument(command, tr("The command."), command);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 tr("The table file (.cbt); - reads standard input."),
                                 QStringLiteral("FILE"));
    if (!parser.parse(arguments))
        return usageError(command, parserError(parser));
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        const QString started = QStringLiteral("Usage: ") + arguments.value(0) + u' ';
        if (text.startsWith(started))
            text.replace(0, started.size(), QStringLiteral("Usage: chordmap-table "));
        std::fputs(text.toUtf8().constData(), stdout);
        return kExitSuccess;
    }
    if (parser.isSet(version)) {
        std::fputs("chordmap-table " CHORDMAP_VERSION "\n", stdout);
        return kExitSuccess;
    }

    const QStringList operands = parser.positionalArguments().mid(1);
    if (operands.size() != 1)
        return usageError(command, tr("%1 takes one FILE").arg(command));
    const QString file = operands[0];
    if (file.isEmpty())
        return usageError(command, tr("FILE is empty"));
    const QString format = parser.value(formatOption);
    if (format != QLatin1String("text") && format != QLatin1String("json"))
        return usageError(command, tr("--format is text or json"));
    if (parser.isSet(progressOption) && parser.isSet(timesOption))
        return usageError(command, tr("give --progress or --times, not both"));
    if (parser.isSet(transitionsOption) && parser.isSet(noTransitionsOption))
        return usageError(command, tr("give --transitions or --no-transitions, not both"));
    OptimiseOptions options;
    if (parser.isSet(movesOption)) {
        bool ok = false;
        options.maxMoves = parser.value(movesOption).toInt(&ok);
        if (!ok || options.maxMoves < 0)
            return usageError(command, tr("--moves takes a whole number of 0 or more"));
    }
    {
        bool ok = false;
        options.seed = parser.value(seedOption).toULongLong(&ok);
        if (!ok)
            return usageError(command, tr("--seed takes a whole number of 0 or more"));
        options.maxKeys = parser.value(maxKeysOption).toInt(&ok);
        if (!ok || options.maxKeys < 1 || options.maxKeys > 4)
            return usageError(command, tr("--max-keys is 1, 2, 3 or 4"));
    }
    if (parser.isSet(transitionsOption))
        options.transitions = true;
    if (parser.isSet(noTransitionsOption))
        options.transitions = false;
    options.allowContained = parser.isSet(containedOption);
    const QString out = parser.value(outputOption);
    if (parser.isSet(outputOption)) {
        if (out.isEmpty())
            return usageError(command, tr("-o needs a file name"));
        if (sameFile(file, out))
            return usageError(command, tr("-o %1 would overwrite the input").arg(out));
    }
    for (const QCommandLineOption* named : {&timesOption, &progressOption, &textOption}) {
        if (parser.isSet(*named) && parser.value(*named).isEmpty())
            return usageError(command,
                              tr("--%1 needs a file name").arg(named->names().constFirst()));
    }
    int fromStdin = file == kStdStream ? 1 : 0;
    for (const QCommandLineOption* named : {&timesOption, &progressOption, &textOption})
        fromStdin += parser.value(*named) == kStdStream ? 1 : 0;
    if (fromStdin > 1)
        return usageError(command, tr("only one input can read standard input"));

    QString error;
    const auto bytes = readInput(file, &error);
    if (!bytes)
        return fileError(file, error);
    const ChordTable table = readTable(*bytes);

    options.keep = nameList(parser.value(keepOption));
    options.unpin = nameList(parser.value(unpinOption));
    if (parser.isSet(keepOption) && options.keep.isEmpty())
        return usageError(command, tr("--keep needs at least one name"));
    if (const QStringList missing = namesNotInTable(table, options.keep); !missing.isEmpty())
        return usageError(
            command,
            tr("--keep: no slot of the table holds %1").arg(missing.join(QStringLiteral(", "))));
    if (const QStringList missing = namesNotInTable(table, options.unpin); !missing.isEmpty())
        return usageError(
            command,
            tr("--unpin: no slot of the table holds %1").arg(missing.join(QStringLiteral(", "))));

    const auto times =
        readTimesInput(parser.value(timesOption), parser.value(progressOption), file, table);
    if (!times)
        return kExitFailure;

    QList<CharWeight> characters = englishLetterFrequencies();
    QList<PairWeight> pairs = englishPairFrequencies();
    QString frequencies = tr("English letter and pair frequencies");
    if (parser.isSet(textOption)) {
        const QString corpus = parser.value(textOption);
        const auto text = readInput(corpus, &error, ReadKind::Text);
        if (!text)
            return fileError(corpus, error);
        const QString decoded = QString::fromUtf8(*text);
        characters = textFrequencies(decoded);
        pairs = textPairFrequencies(decoded);
        frequencies = tr("characters and pairs of %1").arg(inputName(corpus));
    }

    const Demand demand = demandOf(table, characters, pairs);
    const OptimiseResult result =
        optimiseTable(table, demand, ChordTimes(times->measured), options);

    ReportSources sources;
    sources.table = inputName(file);
    sources.times = times->described;
    sources.frequencies = frequencies;
    sources.maxMoves = options.maxMoves;
    sources.seed = options.seed;
    if (parser.isSet(outputOption)) {
        if (!writeOutput(out, tableBytes(result.table), &error)) {
            printError(outputName(out) + QStringLiteral(": ") + error);
            return kExitFailure;
        }
        sources.output = outputName(out);
    }
    const QByteArray report = format == QLatin1String("json") ? optimiseReportJson(result, sources)
                                                              : optimiseReportText(result, sources);
    // A table written to standard output keeps it for itself.
    std::FILE* stream = out == kStdStream ? stderr : stdout;
    if (std::fwrite(report.constData(), 1, size_t(report.size()), stream) !=
            size_t(report.size()) ||
        std::fflush(stream) != 0) {
        printError(outputName(kStdStream) + QStringLiteral(": ") + tr("could not be written"));
        return kExitFailure;
    }
    return kExitSuccess;
}

} // namespace chordmap
