// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The runs of chordmap-practice that need no window (--stats, the progress
// and review exports, --import-progress) and the hand-over to the window.
// Kept apart from the option parser so that the commands can use the
// parsed options without the parser depending on them.
#include "practice/core/practicemain.h"

#include "practice/core/progresscommands.h"
#include "practice/core/reviewexport.h"
#include "practice/core/statsreport.h"
#include "practice/core/unlocking.h"
#include "table/translations.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <cstdio>

namespace chordmap {

namespace {

const QString kProgram = QStringLiteral("chordmap-practice");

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
