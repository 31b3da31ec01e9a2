// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing chordmap-practice's options, and its --help text.
#include "practice/core/options.h"

#include "practice/core/progresscommands.h"

#include "practice/core/reviewexport.h"
#include "practice/core/statsreport.h"
#include "practice/core/unlocking.h"
#include "progress/progressfile.h"
#include "table/files.h"
#include "table/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStringDecoder>

#include <cstdio>

namespace chordmap {

namespace {

const QString kProgram = QStringLiteral("chordmap-practice");

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::PracticeOptions", text);
}

// The parser with every option of the program.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            tr("Shows this help and exits.")};
    QCommandLineOption version{QStringLiteral("version"), tr("Shows the version and exits.")};
    QCommandLineOption text{QStringLiteral("text"),
                            tr("Orders the targets, and takes the words, by this text file."),
                            tr("FILE")};
    QCommandLineOption targetCpm{
        QStringLiteral("target-cpm"),
        tr("The speed to reach, in characters per minute (default %1); the target starts at %2 "
           "and rises towards it as targets unlock.")
            .arg(kDefaultTargetCpm)
            .arg(kStartTargetCpm),
        tr("N")};
    QCommandLineOption review{QStringLiteral("review"),
                              tr("Reviews the targets that are due, spread over days.")};
    QCommandLineOption words{QStringLiteral("words"), tr("Practises whole words.")};
    QCommandLineOption stats{QStringLiteral("stats"),
                             tr("Prints the statistics of the table and exits; needs no display.")};
    QCommandLineOption format{QStringLiteral("format"),
                              tr("With --stats: text (the default) or json."), tr("FORMAT")};
    QCommandLineOption hintDelay{QStringLiteral("hint-delay"),
                                 tr("Seconds before the chord is shown as a hint (default 1.5)."),
                                 tr("SECONDS")};
    QCommandLineOption exportProgress{
        QStringLiteral("export-progress"),
        tr("Writes the progress of the table (of every table without one) to this JSON file "
           "and exits."),
        tr("FILE")};
    QCommandLineOption importProgress{
        QStringLiteral("import-progress"),
        tr("Merges the progress in this JSON file (from --export-progress) and exits."),
        tr("FILE")};
    QCommandLineOption exportReviews{
        QStringLiteral("export-reviews"),
        tr("Writes the review log of the table (of every table without one) to this CSV file, "
           "as the FSRS optimizer reads it (revlog.csv), and exits."),
        tr("FILE")};

    Parser() {
        parser.setApplicationDescription(
            tr("Learn the chords of a chord table with drills, reviews and statistics."));
        parser.addPositionalArgument(QStringLiteral("FILE"),
                                     tr("The table file (.cbt); the default table without one."),
                                     QStringLiteral("[FILE]"));
        for (const auto* o : {&help, &version, &text, &targetCpm, &review, &words, &stats, &format,
                              &hintDelay, &exportProgress, &importProgress, &exportReviews})
            parser.addOption(*o);
    }
};

ParsedCommandLine failed(const QString& error) {
    ParsedCommandLine parsed;
    parsed.outcome = ParsedCommandLine::Exit;
    parsed.exitCode = 2;
    parsed.error = error;
    return parsed;
}

void printTo(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

int reportError(const QString& error) {
    printTo(stderr, QStringLiteral("%1: %2\n").arg(kProgram, error));
    return 2;
}

// Prints the statistics; the progress is read but nothing is written or moved.
int runStats(const PracticeOptions& options) {
    QString error;
    const auto setup = preparePractice(options, &error);
    if (!setup)
        return reportError(error);
    QHash<QString, TimeFigures> figures;
    const auto progress = statsProgress(*setup, &figures, &error);
    if (!progress)
        return reportError(error);
    // The target speed where the learner stands, as a drill would start.
    const Unlocking unlocking(&setup->targets, &*progress, setup->frequencies, options.targetCpm);
    QList<TargetStats> stats = targetStats(setup->targets, *progress, unlocking.targetCpm());
    applyTimeFigures(&stats, figures);
    if (options.json) {
        const QJsonObject doc = statsJson(setup->tablePath, stats, progress->sessions());
        printTo(stdout, QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Indented)));
    } else {
        printTo(stdout, statsText(setup->tablePath, stats, progress->sessions()));
    }
    return 0;
}

} // namespace

ParsedCommandLine parsePracticeCommandLine(const QStringList& arguments) {
    Parser p;
    if (!p.parser.parse(arguments))
        return failed(p.parser.errorText());
    ParsedCommandLine parsed;
    if (p.parser.isSet(p.help)) {
        parsed.outcome = ParsedCommandLine::Exit;
        // Without an application object the parser cannot know the
        // program's name, and says "<executable_name>".
        parsed.output = p.parser.helpText().replace(QLatin1String("<executable_name>"), kProgram);
        return parsed;
    }
    if (p.parser.isSet(p.version)) {
        parsed.outcome = ParsedCommandLine::Exit;
        parsed.output = QStringLiteral("%1 %2\n").arg(kProgram, QStringLiteral(CHORDMAP_VERSION));
        return parsed;
    }
    PracticeOptions& o = parsed.options;
    const QStringList files = p.parser.positionalArguments();
    if (files.size() > 1)
        return failed(tr("only one table FILE may be given"));
    if (!files.isEmpty())
        o.tableFile = files.first();
    o.textFile = p.parser.value(p.text);
    if (p.parser.isSet(p.text) && o.textFile.isEmpty())
        return failed(tr("--text needs a file name"));
    if (p.parser.isSet(p.targetCpm)) {
        bool ok = false;
        o.targetCpm = p.parser.value(p.targetCpm).toInt(&ok);
        if (!ok || o.targetCpm < 1 || o.targetCpm > 3000)
            return failed(tr("--target-cpm takes a whole number from 1 to 3000, not \"%1\"")
                              .arg(p.parser.value(p.targetCpm)));
    }
    if (p.parser.isSet(p.review) && p.parser.isSet(p.words))
        return failed(tr("--review and --words cannot be used together"));
    o.mode = p.parser.isSet(p.review)  ? PracticeMode::Review
             : p.parser.isSet(p.words) ? PracticeMode::Words
                                       : PracticeMode::Learn;
    o.stats = p.parser.isSet(p.stats);
    o.exportFile = p.parser.value(p.exportProgress);
    o.importFile = p.parser.value(p.importProgress);
    if ((p.parser.isSet(p.exportProgress) && o.exportFile.isEmpty()) ||
        (p.parser.isSet(p.importProgress) && o.importFile.isEmpty()))
        return failed(tr("--export-progress and --import-progress need a file name"));
    o.reviewsFile = p.parser.value(p.exportReviews);
    if (p.parser.isSet(p.exportReviews) && o.reviewsFile.isEmpty())
        return failed(tr("--export-reviews needs a file name"));
    if (int(o.stats) + int(!o.exportFile.isEmpty()) + int(!o.importFile.isEmpty()) +
            int(!o.reviewsFile.isEmpty()) >
        1)
        return failed(tr("--stats, --export-progress, --import-progress and --export-reviews "
                         "cannot be used together"));
    if (p.parser.isSet(p.format)) {
        const QString format = p.parser.value(p.format);
        if (format != QLatin1String("text") && format != QLatin1String("json"))
            return failed(tr("--format takes text or json, not \"%1\"").arg(format));
        o.json = format == QLatin1String("json");
    }
    if (p.parser.isSet(p.hintDelay)) {
        bool ok = false;
        o.hintDelaySeconds = p.parser.value(p.hintDelay).toDouble(&ok);
        if (!ok || !(o.hintDelaySeconds >= 0 && o.hintDelaySeconds <= 60))
            return failed(tr("--hint-delay takes seconds from 0 to 60, not \"%1\"")
                              .arg(p.parser.value(p.hintDelay)));
    }
    return parsed;
}

PracticeDrill::Settings PracticeSetup::drillSettings() const {
    PracticeDrill::Settings s;
    s.mode = options.mode;
    s.targetCpm = options.targetCpm;
    s.frequencies = frequencies;
    s.words = words;
    return s;
}

QString defaultTablePath() {
    const QString folder = configFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(kConfigFileName);
}

std::optional<PracticeSetup> preparePractice(const PracticeOptions& options, QString* error) {
    PracticeSetup setup;
    setup.options = options;
    const QString path = options.tableFile.isEmpty() ? defaultTablePath() : options.tableFile;
    if (path.isEmpty()) {
        *error = tr("there is no data folder for the default table");
        return std::nullopt;
    }
    setup.tablePath = QFileInfo(path).absoluteFilePath();
    QString why;
    const auto table = readTableFile(path, &why);
    if (!table) {
        *error = tr("the table %1 could not be read: %2").arg(QDir::toNativeSeparators(path), why);
        return std::nullopt;
    }
    setup.table = *table;
    setup.targets = practiceTargets(setup.table);
    if (setup.targets.isEmpty()) {
        *error = tr("the table %1 has no chord that types anything to practise")
                     .arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }

    QString text;
    if (!options.textFile.isEmpty()) {
        // Texts are read through the same bounded read as tables, with
        // reasons that speak of a text file.
        const auto bytes = readBoundedFileBytes(options.textFile, ReadKind::Text, &why);
        if (!bytes) {
            *error = tr("the text %1 could not be read: %2")
                         .arg(QDir::toNativeSeparators(options.textFile), why);
            return std::nullopt;
        }
        QStringDecoder decode(QStringDecoder::Utf8);
        text = decode(*bytes);
        QList<CharWeight> typable;
        QSet<QString> texts;
        for (const Target& t : setup.targets)
            texts.insert(t.isSpecial() ? QString() : t.text);
        for (const CharWeight& w : textFrequencies(text)) {
            if (texts.contains(w.text))
                typable.append(w);
        }
        if (typable.isEmpty()) {
            *error = tr("the text %1 has no character that the table types")
                         .arg(QDir::toNativeSeparators(options.textFile));
            return std::nullopt;
        }
        setup.frequencies = textFrequencies(text);
    } else {
        setup.frequencies = englishLetterFrequencies();
    }

    if (options.mode == PracticeMode::Words) {
        const QStringList candidates =
            options.textFile.isEmpty() ? commonEnglishWords() : wordsOfText(text);
        setup.words = typableWords(candidates, setup.targets);
        if (setup.words.isEmpty()) {
            *error = tr("no word of the %1 can be typed with this table")
                         .arg(options.textFile.isEmpty() ? tr("list of common English words")
                                                         : tr("text"));
            return std::nullopt;
        }
    }
    return setup;
}

int practiceMain(int& argc, char** argv, const WindowRunner& runWindow) {
    QCoreApplication::setApplicationName(kProgram);
    QCoreApplication::setApplicationVersion(QStringLiteral(CHORDMAP_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const ParsedCommandLine parsed = parsePracticeCommandLine(arguments);
    if (parsed.outcome == ParsedCommandLine::Exit) {
        if (!parsed.error.isEmpty())
            return reportError(parsed.error);
        printTo(stdout, parsed.output);
        return parsed.exitCode;
    }
    if (parsed.options.stats) {
        QCoreApplication app(argc, argv);
        installTranslations();
        return runStats(parsed.options);
    }
    if (!parsed.options.reviewsFile.isEmpty()) {
        QCoreApplication app(argc, argv);
        installTranslations();
        return exportReviews(parsed.options);
    }
    if (!parsed.options.exportFile.isEmpty() || !parsed.options.importFile.isEmpty()) {
        QCoreApplication app(argc, argv);
        installTranslations();
        return parsed.options.exportFile.isEmpty() ? importProgress(parsed.options)
                                                   : exportProgress(parsed.options);
    }
    QString error;
    const auto setup = preparePractice(parsed.options, &error);
    return runWindow(argc, argv, parsed.options, setup, error);
}

} // namespace chordmap
