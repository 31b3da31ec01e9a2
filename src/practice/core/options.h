// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of chordmap-practice, and what it decides.
#pragma once

#include "practice/core/drill.h"
#include "progress/target.h"
#include "table/chordtable.h"
#include "table/letterfrequency.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace chordmap {

// The command line of chordmap-practice.
struct PracticeOptions {
    QString tableFile; // empty: the default table
    QString textFile;  // --text
    int targetCpm = kDefaultTargetCpm;
    PracticeMode mode = PracticeMode::Learn;
    bool stats = false;
    bool json = false;             // --format json
    double hintDelaySeconds = 1.5; // --hint-delay
    QString exportFile;            // --export-progress
    QString importFile;            // --import-progress
    QString reviewsFile;           // --export-reviews
};

// What parsing decided.
struct ParsedCommandLine {
    enum Outcome { Run, Exit };
    Outcome outcome = Run;
    int exitCode = 0; // for Exit
    QString output;   // for Exit: --help or --version text (stdout)
    QString error;    // for Exit with status 2: the message, without prefix
    PracticeOptions options;
};

// Parses `arguments` (the program name first) with QCommandLineParser.
// Needs no application object.
ParsedCommandLine parsePracticeCommandLine(const QStringList& arguments);

// Everything a drill needs, read and checked.
struct PracticeSetup {
    PracticeOptions options;
    QString tablePath; // absolute
    ChordTable table;
    QList<Target> targets;
    QList<CharWeight> frequencies; // of --text, or English letters
    QStringList words;             // Words mode
    PracticeDrill::Settings drillSettings() const;
};

// The default table's path: the window's default table file.
QString defaultTablePath();

// Reads the table, its targets and the --text file. On failure returns
// nothing and sets `error` (in words for the user, without prefix): an
// unreadable table, a table with no target, a missing or unreadable --text
// file, a text with no character the table types, Words mode without a
// typable word.
std::optional<PracticeSetup> preparePractice(const PracticeOptions& options, QString* error);

// The whole program up to the window: parses the command line, answers
// --help, --version and --stats without any display (no QApplication is
// made for them), and otherwise calls `runWindow` with argc/argv and the
// checked setup (or with the error of preparePractice, for the window to
// show). Messages go to stderr as "chordmap-practice: ..." with status 2.
using WindowRunner =
    std::function<int(int& argc, char** argv, const PracticeOptions& options,
                      const std::optional<PracticeSetup>& setup, const QString& error)>;
int practiceMain(int& argc, char** argv, const WindowRunner& runWindow);

} // namespace chordmap
