// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's command line: --help and --version early, then [FILE].
#include "app/commandline.h"

#include "table/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace chordmap {

namespace {

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "chordmap", "Design, test and keep the table that maps the chords of a 16-key chord "
                    "keyboard to characters."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QCoreApplication::translate("chordmap", "FILE"),
        QCoreApplication::translate("chordmap",
                                    "A table file (.cbt) to open in place of the default table."),
        QCoreApplication::translate("chordmap", "[FILE]"));
}

bool isInfoOption(const char* arg) {
    for (const char* option : {"-h", "-?", "--help", "--help-all", "-v", "--version"}) {
        if (std::strcmp(arg, option) == 0)
            return true;
    }
    return false;
}

} // namespace

void answerInfoOptions(int argc, char** argv) {
    bool asked = false;
    for (int i = 1; i < argc && !asked; ++i)
        asked = isInfoOption(argv[i]);
    if (!asked)
        return;
    // Only for the parser's texts: it prints them and ends the program.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("chordmap"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CHORDMAP_VERSION));
    installTranslations();
    QCommandLineParser parser;
    describe(parser);
    parser.process(app);
}

StartOptions parseCommandLine(const QCoreApplication& app) {
    QCommandLineParser parser;
    describe(parser);
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        const QString text =
            QCoreApplication::translate("chordmap", "%1: only one FILE can be opened, not %2")
                .arg(QCoreApplication::applicationName())
                .arg(files.size());
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::exit(1);
    }
    StartOptions options;
    if (!files.isEmpty())
        options.tableFile = files.first();
    return options;
}

} // namespace chordmap
