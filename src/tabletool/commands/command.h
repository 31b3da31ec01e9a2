// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a command of chordmap-table is: its entry in the command table, and
// the one invocation that the shared runner hands it.
//
// A new command NAME is one entry in commandTable() (commandtable.cpp: its
// name, help lines, description, operand, flags and options, and its two
// hooks) and one file, commands/NAME.cpp, that defines the hooks declared at
// the end of this header; the file goes into src/tabletool/CMakeLists.txt.
// --help, the unknown-command message and the manual's test follow the table.
#pragma once

#include "table/chordtable.h"
#include "table/files.h"
#include "tabletool/cli.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace chordmap {

// One command's command line: its options, --help and --version, and the
// command word as the first positional argument, so that the help's usage
// line reads "chordmap-table COMMAND [options] ...".
class CommandLine {
public:
    CommandLine(const QString& command, const QString& description);

    void addOption(const QCommandLineOption& option) { m_parser.addOption(option); }
    void addPositional(const QString& name, const QString& description, const QString& syntax) {
        m_parser.addPositionalArgument(name, description, syntax);
    }

    // Parses `arguments`. Returns an exit status when the command is over
    // already (help, version or a usage error), -1 when it should run.
    int parse(const QStringList& arguments);

    // The positional arguments after the command word.
    QStringList operands() const { return m_parser.positionalArguments().mid(1); }
    QString value(const QString& option) const { return m_parser.value(option); }
    bool isSet(const QString& option) const { return m_parser.isSet(option); }

private:
    QString parseErrorText() const;

    QString m_command;
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
};

struct Command;

// One run of a command, once its command line is parsed: what the runner
// has worked out for it, and the runner's services (options, usage errors,
// reading the input).
struct Invocation {
    const Command& command;
    const CommandLine& line;
    QStringList operands;          // the positional arguments after the command word
    QString input;                 // FILE or IN, the first operand
    std::optional<QString> output; // OUT, set by the command's `prepare` when it writes one
    bool json = false;             // --format json, for a command with text or JSON output
    ChartWriter writeChart = nullptr;

    QString value(const QString& option) const { return line.value(option); }
    bool isSet(const QString& option) const { return line.isSet(option); }
    // A problem with the command line: prints it with a pointer to the
    // command's help and returns exit status 2.
    int usageError(const QString& message) const;
    // The bytes of `file` (the input unless named), or nothing after the
    // reason has been printed.
    std::optional<QByteArray> read(ReadKind kind = ReadKind::Table) const;
    std::optional<QByteArray> read(const QString& file, ReadKind kind) const;
    // The table of the input, as the window's Load reads it; nothing after
    // the reason it cannot be read has been printed.
    std::optional<ChordTable> readTable() const;
    // Takes -o OUT as the command's output: -1, or the exit status of a
    // usage error that says `missing` when there is no -o.
    int takeOutput(const QString& missing);
    // Writes `bytes` to OUT: status 0, or 2 after saying why it cannot.
    int writeOutput(const QByteArray& bytes) const;
};

// A positional argument of a command: its name, what it is
// (QT_TRANSLATE_NOOP) and how the usage line shows it.
struct Operand {
    const char* name;
    const char* help;
    const char* syntax;
};
inline constexpr Operand kTableFile{
    "FILE",
    QT_TRANSLATE_NOOP("chordmap::TableTool", "The table file (.cbt); - reads standard input."),
    "FILE"};

// An option of a command: its names ("q,quiet"), the name of its value
// (nullptr for a switch), what it does (QT_TRANSLATE_NOOP) and its default.
struct OptionSpec {
    const char* names;
    const char* valueName;
    const char* help;
    const char* defaultValue = nullptr;

    constexpr OptionSpec withHelp(const char* text) const {
        return {names, valueName, text, defaultValue};
    }
};

// One line of the general help: a form of the command and what it does.
struct HelpRow {
    const char* usage;   // "check FILE"; never translated
    const char* summary; // QT_TRANSLATE_NOOP; a line break continues it below
};

// What the shared runner does for a command beyond what it does for all.
enum CommandFlag {
    kTextOrJson = 1,       // adds and checks --format text|json
    kNeedsChartHelper = 2, // runs in chordmap-table-chart, which has Qt Gui
};

// An entry of the command table. The shared runner parses the command
// line, checks the operands, --format text|json and the input's name, then
// calls `prepare` and `run`; see runCommand() for the order.
struct Command {
    const char* name;
    const char* alias = nullptr; // another spelling the command answers to, or nullptr
    QList<HelpRow> helpRows;     // the command's lines in chordmap-table --help
    const char* description;     // the first lines of COMMAND --help (QT_TRANSLATE_NOOP)
    Operand operand = kTableFile;
    // What may follow the operand (lookup's NAMEs); no name: nothing may.
    Operand more = {nullptr, nullptr, nullptr};
    int flags = 0; // CommandFlag values
    QList<OptionSpec> options;
    // Checks what must be checked before the input's name; sets the
    // invocation's `output` when the command writes OUT. An exit status, or
    // -1 to go on. nullptr when there is nothing to check.
    int (*prepare)(Invocation& invocation) = nullptr;
    // Everything else: its last checks, reading, working, printing. Returns
    // the exit status.
    int (*run)(Invocation& invocation) = nullptr;

    bool has(CommandFlag flag) const { return (flags & flag) != 0; }
};

// The command table, in the order the commands are named in messages.
const QList<Command>& commandTable();
// The entry named `name`, nullptr for none.
const Command* findCommand(const QString& name);

// Runs `command` with `arguments` (the program and the command word first).
int runCommand(const Command& command, const QStringList& arguments, ChartWriter writeChart);

// Output and messages as every command prints them.
inline const QString kProgramName = QStringLiteral("chordmap-table");
// "chordmap-table: MESSAGE" on standard error, terminal controls escaped.
void printError(const QString& message);
void printOut(const QString& text);
// A usage error of `command` ("" for the program as a whole): exit status 2.
int usageError(const QString& command, const QString& message);
// A FILE that cannot be read, or an OUT that cannot be written: status 2.
int fileError(const QString& file, const QString& reason);
int outputError(const QString& out, const QString& reason);
// Writes `bytes` to standard output: status 0, or 2 after saying why not.
int writeResult(const QByteArray& bytes);
// How the check and export reports name their input: FILE, or "<stdin>".
QString reportedName(const QString& file);
// The name of the -o OUT option of the commands that write a file.
inline const QString kOutputOption = QStringLiteral("output");

// What the commands do, each in a file of its own in this folder.
int runCheck(Invocation& invocation);
int prepareLookup(Invocation& invocation);
int runLookup(Invocation& invocation);
int prepareChart(Invocation& invocation);
int runChart(Invocation& invocation);
int prepareExport(Invocation& invocation);
int runExport(Invocation& invocation);
int prepareImport(Invocation& invocation);
int runImport(Invocation& invocation);
int runStats(Invocation& invocation);
int runFree(Invocation& invocation);
int prepareOptimise(Invocation& invocation);
int runOptimise(Invocation& invocation);

} // namespace chordmap
