// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// chordmap-table's commands: parsing, reading the input, running, printing.
#include "tabletool/cli.h"

#include "table/slotuse.h"
#include "table/textformat.h"
#include "tabletool/checker.h"
#include "tabletool/chordkeys.h"
#include "tabletool/escaping.h"
#include "tabletool/exchange.h"
#include "tabletool/findingsreport.h"
#include "tabletool/firmwareexport.h"
#include "tabletool/firmwarefindings.h"
#include "tabletool/layoutstats.h"
#include "tabletool/lookup.h"
#include "tabletool/optimisecommand.h"
#include "tabletool/toolio.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

namespace chordmap {

namespace {

const QString kProgram = QStringLiteral("chordmap-table");

// Messages may quote the input (an import error shows the bad field), so
// their control characters are escaped.
void printError(const QString& message) {
    const QString line = kProgram + QStringLiteral(": ") + escapedControls(message) + u'\n';
    std::fputs(line.toUtf8().constData(), stderr);
}

void printOut(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
}

// A problem with the command line itself: exit status 2.
int usageError(const QString& command, const QString& message) {
    const QString help = command.isEmpty() ? kProgram + QStringLiteral(" --help")
                                           : kProgram + u' ' + command + QStringLiteral(" --help");
    printError(QStringLiteral("%1 (see %2)").arg(message, help));
    return kExitFailure;
}

// A file that cannot be read or written: exit status 2.
int fileError(const QString& file, const QString& reason) {
    printError(inputName(file) + QStringLiteral(": ") + reason);
    return kExitFailure;
}

// An OUT that cannot be written: exit status 2.
int outputError(const QString& out, const QString& reason) {
    printError(outputName(out) + QStringLiteral(": ") + reason);
    return kExitFailure;
}

int writeResult(const QByteArray& bytes) {
    QString error;
    if (!writeStandardOutput(bytes, &error)) {
        outputError(kStdStream, error);
        return kExitFailure;
    }
    return kExitSuccess;
}

// One command's command line: its options, --help and --version, and the
// command word as the first positional argument, so that the help's usage
// line reads "chordmap-table COMMAND [options] ...".
class CommandLine {
public:
    CommandLine(const QString& command, const QString& description) : m_command(command) {
        m_parser.setApplicationDescription(description);
        m_parser.addOption(m_help);
        m_parser.addOption(m_version);
        m_parser.addPositionalArgument(
            command, QCoreApplication::translate("chordmap::TableTool", "The command."), command);
    }

    void addOption(const QCommandLineOption& option) { m_parser.addOption(option); }
    void addPositional(const QString& name, const QString& description, const QString& syntax) {
        m_parser.addPositionalArgument(name, description, syntax);
    }

    // Parses `arguments`. Returns an exit status when the command is over
    // already (help, version or a usage error), -1 when it should run.
    int parse(const QStringList& arguments) {
        if (!m_parser.parse(arguments))
            return usageError(m_command, parseErrorText());
        if (m_parser.isSet(m_help)) {
            // The usage line names the program as it was started; the
            // plain name reads better and is what the manual shows.
            QString help = m_parser.helpText();
            const QString started = QStringLiteral("Usage: ") + arguments.value(0) + u' ';
            if (help.startsWith(started))
                help.replace(0, started.size(), QStringLiteral("Usage: ") + kProgram + u' ');
            printOut(help);
            return kExitSuccess;
        }
        if (m_parser.isSet(m_version)) {
            printOut(kProgram + u' ' + QStringLiteral(CHORDMAP_VERSION) + u'\n');
            return kExitSuccess;
        }
        return -1;
    }

    // The positional arguments after the command word.
    QStringList operands() const { return m_parser.positionalArguments().mid(1); }

    QString value(const QCommandLineOption& option) const { return m_parser.value(option); }
    bool isSet(const QCommandLineOption& option) const { return m_parser.isSet(option); }

    int error(const QString& message) const { return usageError(m_command, message); }

private:
    // Qt's parser words its errors as sentences ("Unknown option 'x'.");
    // every other message of the program is lower case without a stop and
    // names an option as it is typed.
    QString parseErrorText() const {
        const QStringList unknown = m_parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString& name = unknown.first();
            return QCoreApplication::translate("chordmap::TableTool", "unknown option '%1%2'")
                .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name);
        }
        QString text = m_parser.errorText();
        if (text.endsWith(u'.'))
            text.chop(1);
        if (!text.isEmpty())
            text[0] = text[0].toLower();
        return text;
    }

    QString m_command;
    QCommandLineParser m_parser;
    QCommandLineOption m_help{
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("chordmap::TableTool", "Shows this help.")};
    QCommandLineOption m_version{
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("chordmap::TableTool", "Shows the version.")};
};

QCommandLineOption outputOption(const QString& description) {
    return QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")}, description,
                              QStringLiteral("OUT"));
}

// Translated when asked for, once the translation is loaded.
QString fileHelp() {
    return QCoreApplication::translate("chordmap::TableTool",
                                       "The table file (.cbt); - reads standard input.");
}

// An empty FILE or OUT (as in -o "") names no file at all.
bool usableName(const QString& name) {
    return !name.isEmpty();
}

// --format of check and lookup: "text" or "json".
std::optional<bool> wantsJson(const CommandLine& line, const QCommandLineOption& format) {
    const QString value = line.value(format);
    if (value == QLatin1String("text"))
        return false;
    if (value == QLatin1String("json"))
        return true;
    return std::nullopt;
}

QCommandLineOption textOrJsonOption() {
    return QCommandLineOption(
        QStringLiteral("format"),
        QCoreApplication::translate("chordmap::TableTool",
                                    "text (the default) or json: one JSON document."),
        QStringLiteral("FORMAT"), QStringLiteral("text"));
}

// Reads the table FILE names; prints the error and returns nothing when it
// cannot be read.
std::optional<QByteArray> readOrReport(const QString& file, ReadKind kind = ReadKind::Table) {
    QString error;
    auto bytes = readInput(file, &error, kind);
    if (!bytes)
        fileError(file, error);
    return bytes;
}

int runCheck(const QStringList& arguments) {
    CommandLine line(
        QStringLiteral("check"),
        QCoreApplication::translate("chordmap::TableTool",
                                    "Reports every finding about a table file, one per line as "
                                    "FILE:LINE: SEVERITY: MESSAGE [KIND]. Exits with 1 when "
                                    "there is an error or a warning."));
    const QCommandLineOption format = textOrJsonOption();
    const QCommandLineOption quiet(
        {QStringLiteral("q"), QStringLiteral("quiet")},
        QCoreApplication::translate("chordmap::TableTool",
                                    "Prints nothing; only the exit status tells."));
    const QCommandLineOption firmware(
        QStringLiteral("firmware"),
        QCoreApplication::translate(
            "chordmap::TableTool", "Adds what zmk, qmk, kanata or vial does badly with the table."),
        QStringLiteral("FIRMWARE"));
    const QCommandLineOption verbose(
        QStringLiteral("verbose"),
        QCoreApplication::translate("chordmap::TableTool",
                                    "Ends the text form with a line that counts the findings, "
                                    "also when there are none."));
    line.addOption(format);
    line.addOption(quiet);
    line.addOption(firmware);
    line.addOption(verbose);
    line.addPositional(QStringLiteral("FILE"), fileHelp(), QStringLiteral("FILE"));
    if (const int status = line.parse(arguments); status >= 0)
        return status;

    const QStringList operands = line.operands();
    if (operands.size() != 1)
        return line.error(
            QCoreApplication::translate("chordmap::TableTool", "check takes one FILE"));
    const auto json = wantsJson(line, format);
    if (!json)
        return line.error(
            QCoreApplication::translate("chordmap::TableTool", "--format is text or json"));
    const QString file = operands[0];
    if (!usableName(file))
        return line.error(QCoreApplication::translate("chordmap::TableTool", "FILE is empty"));
    std::optional<Firmware> board;
    if (line.isSet(firmware)) {
        board = firmwareNamed(line.value(firmware));
        if (!board)
            return line.error(QCoreApplication::translate(
                "chordmap::TableTool", "--firmware is zmk, qmk, kanata or vial"));
    }

    const auto bytes = readOrReport(file);
    if (!bytes)
        return kExitFailure;
    QList<Finding> findings = checkTable(*bytes);
    if (board) {
        findings += firmwareFindings(*bytes, *board);
        std::stable_sort(findings.begin(), findings.end(),
                         [](const Finding& a, const Finding& b) { return a.line < b.line; });
    }
    if (!line.isSet(quiet)) {
        const QString shown = file == kStdStream ? QStringLiteral("<stdin>") : file;
        QByteArray out = *json ? findingsJson(shown, findings) : findingsText(shown, findings);
        // A clean check says so, where it does not disturb a script that
        // reads the findings: on standard error, or in the output when
        // asked for.
        if (!*json && line.isSet(verbose))
            out += findingsSummary(shown, findings);
        else if (!*json && findings.isEmpty())
            std::fputs(findingsSummary(shown, findings).constData(), stderr);
        const int status = writeResult(out);
        if (status != kExitSuccess)
            return status;
    }
    return failsCheck(findings) ? kExitFindings : kExitSuccess;
}

int runLookup(const QStringList& arguments) {
    CommandLine line(
        QStringLiteral("lookup"),
        QCoreApplication::translate("chordmap::TableTool",
                                    "Prints every slot and row that holds each NAME, with its "
                                    "chord, and whether Test types it. With --chord, prints "
                                    "the slot that a chord types and the slots it shadows. "
                                    "Exits with 1 when a NAME or the chord matches nothing."));
    const QCommandLineOption format = textOrJsonOption();
    const QCommandLineOption chordOption(
        QStringLiteral("chord"),
        QCoreApplication::translate(
            "chordmap::TableTool",
            "A chord as key numbers 0-15 (0,5 or 0+5) or as 16 characters of 0 and "
            "1, instead of names."),
        QStringLiteral("KEYS"));
    line.addOption(format);
    line.addOption(chordOption);
    line.addPositional(QStringLiteral("FILE"), fileHelp(), QStringLiteral("FILE"));
    line.addPositional(
        QStringLiteral("NAME"),
        QCoreApplication::translate("chordmap::TableTool",
                                    "A name to look for, exactly as the table holds it."),
        QStringLiteral("[NAME...]"));
    if (const int status = line.parse(arguments); status >= 0)
        return status;

    const QStringList operands = line.operands();
    if (operands.isEmpty())
        return line.error(
            QCoreApplication::translate("chordmap::TableTool", "lookup needs a FILE"));
    const QString file = operands[0];
    // A name given twice is answered once, where it first stands.
    QStringList names = operands.mid(1);
    names.removeDuplicates();
    const auto json = wantsJson(line, format);
    if (!json)
        return line.error(
            QCoreApplication::translate("chordmap::TableTool", "--format is text or json"));
    std::optional<QString> chord;
    if (line.isSet(chordOption)) {
        if (!names.isEmpty())
            return line.error(QCoreApplication::translate("chordmap::TableTool",
                                                          "give NAMEs or --chord, not both"));
        if (const auto twice = repeatedChordKey(line.value(chordOption)))
            return line.error(
                QCoreApplication::translate("chordmap::TableTool", "--chord names key %1 twice")
                    .arg(*twice));
        chord = parseChordArgument(line.value(chordOption));
        if (!chord)
            return line.error(QCoreApplication::translate(
                "chordmap::TableTool", "--chord takes key numbers 0 to 15 such as 0,5, or "
                                       "16 characters of 0 and 1"));
        if (!isKeyChord(*chord))
            return line.error(QCoreApplication::translate("chordmap::TableTool",
                                                          "--chord needs at least one key"));
    } else if (names.isEmpty()) {
        return line.error(QCoreApplication::translate("chordmap::TableTool",
                                                      "give at least one NAME, or --chord"));
    }
    if (!usableName(file))
        return line.error(QCoreApplication::translate("chordmap::TableTool", "FILE is empty"));

    const auto bytes = readOrReport(file);
    if (!bytes)
        return kExitFailure;
    const ChordTable table = readTable(*bytes);

    if (chord) {
        const ChordLookup found = lookUpChord(table, *chord);
        const int status = writeResult(*json ? chordLookupJson(found) : chordLookupText(found));
        if (status != kExitSuccess)
            return status;
        return found.slot < 0 ? kExitFindings : kExitSuccess;
    }
    const QList<NameMatch> matches = lookUpNames(table, names);
    const int status =
        writeResult(*json ? nameMatchesJson(matches) : nameMatchesText(table, names, matches));
    if (status != kExitSuccess)
        return status;
    for (const QString& name : names) {
        const bool found = std::any_of(matches.begin(), matches.end(),
                                       [&](const NameMatch& m) { return m.name == name; });
        if (!found)
            return kExitFindings;
    }
    return kExitSuccess;
}

// The checks on OUT that every writing command shares.
int checkOutput(const CommandLine& line, const QString& in, const QString& out) {
    if (!usableName(in))
        return line.error(QCoreApplication::translate("chordmap::TableTool", "the input is empty"));
    if (!usableName(out))
        return line.error(
            QCoreApplication::translate("chordmap::TableTool", "-o needs a file name"));
    if (sameFile(in, out))
        return line.error(
            QCoreApplication::translate("chordmap::TableTool", "-o %1 would overwrite the input")
                .arg(out));
    return -1;
}

int runChart(const QStringList& arguments, ChartWriter writeChart) {
    CommandLine line(
        QStringLiteral("chart"),
        QCoreApplication::translate("chordmap::TableTool",
                                    "Writes a printable one-page chart of the table: the three "
                                    "pads (plain, Shift, Num), all 32 slots, and the chords the "
                                    "pad cannot show. OUT ends in .svg, .pdf or .png."));
    const QCommandLineOption output = outputOption(QCoreApplication::translate(
        "chordmap::TableTool", "The chart to write: .svg, .pdf or .png."));
    const QCommandLineOption title(
        QStringLiteral("title"),
        QCoreApplication::translate("chordmap::TableTool", "A title printed on the chart."),
        QStringLiteral("TEXT"));
    const QCommandLineOption paper(
        QStringLiteral("paper"),
        QCoreApplication::translate("chordmap::TableTool",
                                    "a4 (the default) or letter, landscape."),
        QStringLiteral("PAPER"), QStringLiteral("a4"));
    const QCommandLineOption noDate(
        QStringLiteral("no-date"),
        QCoreApplication::translate(
            "chordmap::TableTool",
            "Leaves the date out of the footer, so that the same table always gives "
            "the same chart."));
    line.addOption(output);
    line.addOption(title);
    line.addOption(paper);
    line.addOption(noDate);
    line.addPositional(QStringLiteral("FILE"), fileHelp(), QStringLiteral("FILE"));
    if (const int status = line.parse(arguments); status >= 0)
        return status;

    const QStringList operands = line.operands();
    if (operands.size() != 1)
        return line.error(
            QCoreApplication::translate("chordmap::TableTool", "chart takes one FILE"));
    if (!line.isSet(output))
        return line.error(QCoreApplication::translate("chordmap::TableTool", "chart needs -o OUT"));
    const QString file = operands[0];
    const QString out = line.value(output);
    if (const int status = checkOutput(line, file, out); status >= 0)
        return status;
    const QString suffix = QFileInfo(out).suffix().toLower();
    if (suffix != QLatin1String("svg") && suffix != QLatin1String("pdf") &&
        suffix != QLatin1String("png"))
        return line.error(QCoreApplication::translate("chordmap::TableTool",
                                                      "OUT must end in .svg, .pdf or .png"));
    ChartOptions options;
    options.title = line.value(title);
    options.source = file == kStdStream
                         ? QCoreApplication::translate("chordmap::TableTool", "standard input")
                         : file;
    if (!line.isSet(noDate))
        options.date = QDate::currentDate();
    const QString paperName = line.value(paper);
    if (paperName == QLatin1String("a4"))
        options.paper = ChartOptions::Paper::A4;
    else if (paperName == QLatin1String("letter"))
        options.paper = ChartOptions::Paper::Letter;
    else
        return line.error(
            QCoreApplication::translate("chordmap::TableTool", "--paper is a4 or letter"));

    if (!writeChart) {
        printError(
            QCoreApplication::translate("chordmap::TableTool", "this program cannot draw charts"));
        return kExitFailure;
    }
    const auto bytes = readOrReport(file);
    if (!bytes)
        return kExitFailure;
    QString error;
    if (!writeChart(readTable(*bytes), out, options, &error)) {
        printError(error); // it names the file itself
        return kExitFailure;
    }
    return kExitSuccess;
}

enum class Exchange { Json, Csv };

std::optional<Exchange> exchangeFormat(const QString& name) {
    const QString lower = name.toLower();
    if (lower == QLatin1String("json"))
        return Exchange::Json;
    if (lower == QLatin1String("csv"))
        return Exchange::Csv;
    return std::nullopt;
}

// What export writes: a table exchange format or a firmware file.
struct ExportFormat {
    std::optional<Exchange> exchange;
    std::optional<Firmware> firmware;
};

std::optional<ExportFormat> exportFormatNamed(const QString& name) {
    if (const auto exchange = exchangeFormat(name))
        return ExportFormat{exchange, std::nullopt};
    const auto firmware = firmwareNamed(name);
    if (firmware && *firmware != Firmware::Vial)
        return ExportFormat{std::nullopt, firmware};
    return std::nullopt;
}

// The format that OUT's extension names, if any.
std::optional<ExportFormat> exportFormatOfFile(const QString& out) {
    const QString suffix = QFileInfo(out).suffix().toLower();
    if (suffix == QLatin1String("keymap"))
        return ExportFormat{std::nullopt, Firmware::Zmk};
    if (suffix == QLatin1String("c"))
        return ExportFormat{std::nullopt, Firmware::Qmk};
    if (suffix == QLatin1String("kbd"))
        return ExportFormat{std::nullopt, Firmware::Kanata};
    if (const auto exchange = exchangeFormat(suffix))
        return ExportFormat{exchange, std::nullopt};
    return std::nullopt;
}

// Reads --positions and --timeout into `options`; an exit status on a
// usage error, -1 when they are fine.
int readFirmwareOptions(const CommandLine& line, Firmware firmware,
                        const QCommandLineOption& positions, const QCommandLineOption& timeout,
                        FirmwareOptions* options) {
    options->positions = defaultPositions(firmware);
    if (line.isSet(positions)) {
        QString error;
        const auto parsed = parsePositions(firmware, line.value(positions), &error);
        if (!parsed)
            return line.error(error);
        options->positions = *parsed;
    }
    if (line.isSet(timeout)) {
        bool ok = false;
        options->timeoutMs = line.value(timeout).toInt(&ok);
        if (!ok || options->timeoutMs < 1 || options->timeoutMs > 10000)
            return line.error(QCoreApplication::translate(
                "chordmap::TableTool", "--timeout is a number of milliseconds, 1 to 10000"));
    }
    return -1;
}

QByteArray firmwareFile(const ChordTable& table, Firmware firmware,
                        const FirmwareOptions& options) {
    const FirmwarePlan plan = planFirmware(table);
    switch (firmware) {
    case Firmware::Zmk:
        return zmkKeymap(plan, options);
    case Firmware::Qmk:
        return qmkKeymap(plan, options);
    case Firmware::Kanata:
    case Firmware::Vial:
        break;
    }
    return kanataConfig(plan, options);
}

// Export keeps every name as it is; a name that a spreadsheet would run as
// a formula is only pointed out, on standard error.
void warnOfFormulas(const ChordTable& table) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (int row = kNameRows - 1; row >= 0; --row) {
            const QString name = table.name(slot, row);
            if (looksLikeFormula(name))
                printError(QCoreApplication::translate(
                               "chordmap::TableTool",
                               "warning: slot %1, row %2: the name %3 starts with %4; "
                               "a spreadsheet that opens this CSV runs it as a formula")
                               .arg(QString::number(slot), QString::number(row), quotedText(name),
                                    QString(name.front())));
        }
    }
}

// A copy of `table` whose chords and names have their terminal controls
// escaped.
ChordTable escapedTable(const ChordTable& table) {
    ChordTable shown = table;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        shown.chords.set(slot, escapedControls(table.chord(slot)));
        for (int row = 0; row < kNameRows; ++row)
            shown.setName(slot, row, escapedControls(table.name(slot, row)));
    }
    return shown;
}

int runExport(const QStringList& arguments) {
    CommandLine line(
        QStringLiteral("export"),
        QCoreApplication::translate("chordmap::TableTool",
                                    "Writes the table as JSON or CSV, for scripts and "
                                    "spreadsheets, or as a ZMK keymap, a QMK keymap.c or a "
                                    "kanata configuration for a 16-key pad."));
    const QCommandLineOption format(
        QStringLiteral("format"),
        QCoreApplication::translate(
            "chordmap::TableTool",
            "json, csv, zmk, qmk or kanata; without it, from the extension of OUT "
            "(.json, .csv, .keymap, .c, .kbd)."),
        QStringLiteral("FORMAT"));
    const QCommandLineOption output = outputOption(QCoreApplication::translate(
        "chordmap::TableTool", "The file to write; standard output without it or for -."));
    const QCommandLineOption positions(
        QStringLiteral("positions"),
        QCoreApplication::translate(
            "chordmap::TableTool",
            "Where pad keys 0-15 are on the board: ZMK key positions, places in "
            "QMK's layout macro, or kanata key names. Default 0-15, for kanata "
            "1,2,3,4,q,w,e,r,a,s,d,f,z,x,c,v."),
        QStringLiteral("P0,...,P15"));
    const QCommandLineOption timeout(
        QStringLiteral("timeout"),
        QCoreApplication::translate(
            "chordmap::TableTool",
            "Milliseconds within which a chord's keys must go down (default 50)."),
        QStringLiteral("MS"));
    line.addOption(format);
    line.addOption(output);
    line.addOption(positions);
    line.addOption(timeout);
    line.addPositional(QStringLiteral("FILE"), fileHelp(), QStringLiteral("FILE"));
    if (const int status = line.parse(arguments); status >= 0)
        return status;

    const QStringList operands = line.operands();
    if (operands.size() != 1)
        return line.error(
            QCoreApplication::translate("chordmap::TableTool", "export takes one FILE"));
    const QString file = operands[0];
    const QString out = line.isSet(output) ? line.value(output) : kStdStream;
    std::optional<ExportFormat> kind;
    if (line.isSet(format)) {
        kind = exportFormatNamed(line.value(format));
        if (!kind)
            return line.error(QCoreApplication::translate(
                "chordmap::TableTool", "--format is json, csv, zmk, qmk or kanata"));
    } else {
        kind = out == kStdStream ? std::nullopt : exportFormatOfFile(out);
        if (!kind)
            return line.error(QCoreApplication::translate(
                "chordmap::TableTool", "export needs --format json, csv, zmk, qmk or "
                                       "kanata, or an OUT ending in .json, .csv, .keymap, "
                                       ".c or .kbd"));
    }
    FirmwareOptions options;
    if (kind->firmware) {
        if (const int status =
                readFirmwareOptions(line, *kind->firmware, positions, timeout, &options);
            status >= 0)
            return status;
    } else if (line.isSet(positions) || line.isSet(timeout)) {
        return line.error(QCoreApplication::translate(
            "chordmap::TableTool", "--positions and --timeout are for zmk, qmk and kanata"));
    }
    if (const int status = checkOutput(line, file, out); status >= 0)
        return status;

    auto bytes = readOrReport(file);
    if (!bytes)
        return kExitFailure;
    const ChordTable table = readTable(*bytes);
    QByteArray written;
    if (kind->firmware) {
        written = firmwareFile(table, *kind->firmware, options);
        // What the firmware does badly goes to standard error; the file is
        // written all the same.
        const QString shown = file == kStdStream ? QStringLiteral("<stdin>") : file;
        const QByteArray notes = findingsText(shown, firmwareFindings(*bytes, *kind->firmware));
        std::fputs(notes.constData(), stderr);
    } else if (*kind->exchange == Exchange::Json) {
        bytes.reset(); // not needed any more: a huge table is held once less
        written = tableToJson(table);
    } else {
        bytes.reset();
        warnOfFormulas(table);
        // On a terminal the CSV is for reading, and its controls are shown
        // escaped; a pipe or a file gets the exact bytes, which import reads
        // back.
        const bool terminal = out == kStdStream && standardOutputIsTerminal();
        written = tableToCsv(terminal ? escapedTable(table) : table);
    }
    QString error;
    if (!writeOutput(out, written, &error))
        return outputError(out, error);
    return kExitSuccess;
}

int runImport(const QStringList& arguments) {
    CommandLine line(
        QStringLiteral("import"),
        QCoreApplication::translate("chordmap::TableTool",
                                    "Makes a table file from JSON or CSV as export writes them. "
                                    "Bad input writes nothing and exits with 2."));
    const QCommandLineOption format(
        QStringLiteral("format"),
        QCoreApplication::translate(
            "chordmap::TableTool", "json or csv; needed for - and for an IN that ends in neither."),
        QStringLiteral("FORMAT"));
    const QCommandLineOption output = outputOption(QCoreApplication::translate(
        "chordmap::TableTool", "The table file to write (.cbt); - for standard output."));
    line.addOption(format);
    line.addOption(output);
    line.addPositional(QStringLiteral("IN"),
                       QCoreApplication::translate("chordmap::TableTool",
                                                   "The JSON or CSV file; - reads standard input."),
                       QStringLiteral("IN"));
    if (const int status = line.parse(arguments); status >= 0)
        return status;

    const QStringList operands = line.operands();
    if (operands.size() != 1)
        return line.error(
            QCoreApplication::translate("chordmap::TableTool", "import takes one IN"));
    if (!line.isSet(output))
        return line.error(
            QCoreApplication::translate("chordmap::TableTool", "import needs -o OUT.cbt"));
    const QString in = operands[0];
    const QString out = line.value(output);
    std::optional<Exchange> kind;
    if (line.isSet(format)) {
        kind = exchangeFormat(line.value(format));
        if (!kind)
            return line.error(
                QCoreApplication::translate("chordmap::TableTool", "--format is json or csv"));
    } else if (in == kStdStream) {
        return line.error(QCoreApplication::translate(
            "chordmap::TableTool", "import from - needs --format json or --format csv"));
    } else {
        kind = exchangeFormat(QFileInfo(in).suffix());
        if (!kind)
            return line.error(QCoreApplication::translate(
                "chordmap::TableTool",
                "IN ends in neither .json nor .csv; give --format json or csv"));
    }
    if (const int status = checkOutput(line, in, out); status >= 0)
        return status;

    const auto bytes = readOrReport(in);
    if (!bytes)
        return kExitFailure;
    QString error;
    const std::optional<ChordTable> table =
        *kind == Exchange::Json ? tableFromJson(*bytes, &error) : tableFromCsv(*bytes, &error);
    if (!table)
        return fileError(in, error);
    if (!writeOutput(out, tableBytes(*table), &error))
        return outputError(out, error);
    return kExitSuccess;
}

// Layout figures of a table on a text, or on English letter frequencies.
int runStats(const QStringList& arguments) {
    CommandLine line(
        QStringLiteral("stats"),
        QCoreApplication::translate("chordmap::TableTool",
                                    "Prints figures for comparing tables on the same text: keys "
                                    "per character, the share of characters by the keys they "
                                    "need, contained chords, the keys that change between "
                                    "characters, and the characters the table cannot type."));
    const QCommandLineOption format = textOrJsonOption();
    const QCommandLineOption textFile(
        QStringLiteral("text"),
        QCoreApplication::translate(
            "chordmap::TableTool",
            "A UTF-8 text to count; without it, English letter frequencies."),
        QStringLiteral("TEXT"));
    line.addOption(format);
    line.addOption(textFile);
    line.addPositional(QStringLiteral("FILE"), fileHelp(), QStringLiteral("FILE"));
    if (const int status = line.parse(arguments); status >= 0)
        return status;

    const QStringList operands = line.operands();
    if (operands.size() != 1)
        return line.error(
            QCoreApplication::translate("chordmap::TableTool", "stats takes one FILE"));
    const auto json = wantsJson(line, format);
    if (!json)
        return line.error(
            QCoreApplication::translate("chordmap::TableTool", "--format is text or json"));
    const QString file = operands[0];
    if (!usableName(file))
        return line.error(QCoreApplication::translate("chordmap::TableTool", "FILE is empty"));
    const QString text = line.value(textFile);
    if (line.isSet(textFile) && !usableName(text))
        return line.error(
            QCoreApplication::translate("chordmap::TableTool", "--text needs a file name"));
    if (file == kStdStream && text == kStdStream)
        return line.error(QCoreApplication::translate(
            "chordmap::TableTool", "FILE and --text cannot both read standard input"));

    const auto bytes = readOrReport(file);
    if (!bytes)
        return kExitFailure;
    const ChordTable table = readTable(*bytes);
    LayoutStats stats;
    if (line.isSet(textFile)) {
        const auto textBytes = readOrReport(text, ReadKind::Text);
        if (!textBytes)
            return kExitFailure;
        stats = layoutStatsOfText(table, QString::fromUtf8(*textBytes));
    } else {
        stats = layoutStatsOfWeights(table, englishLetterFrequencies());
    }
    return writeResult(*json ? layoutStatsJson(stats) : layoutStatsText(stats));
}

QString generalHelp() {
    return QCoreApplication::translate(
        "chordmap::TableTool",
        "Usage: chordmap-table COMMAND [options] FILE ...\n"
        "Checks, looks up, charts, exports and imports chordmap table files (.cbt).\n"
        "\n"
        "Commands:\n"
        "  check FILE                      report duplicate chords, untypable names and\n"
        "                                  what the window's Save would change\n"
        "  lookup FILE NAME...             the slots, rows and chords that hold each NAME\n"
        "  lookup FILE --chord KEYS        the slot that a chord types, and what it shadows\n"
        "  chart FILE -o OUT               a printable chart (.svg, .pdf or .png)\n"
        "  export FILE --format json|csv   the table as JSON or CSV [-o OUT]\n"
        "  export FILE --format zmk|qmk|kanata\n"
        "                                  a firmware file for a 16-key pad [-o OUT]\n"
        "  stats FILE [--text TEXT]        layout figures for comparing tables\n"
        "  import IN -o OUT.cbt            a table file from JSON or CSV\n"
        "  optimise FILE [-o OUT.cbt]      a faster table from measured times\n"
        "\n"
        "A FILE of - reads standard input. Slots are 0 to 31, keys 0 to 15 (row by row\n"
        "from the top left), name rows 0 to 3 as in the window.\n"
        "Exit status: 0 success; 1 when check finds an error or a warning, or lookup\n"
        "matches nothing; 2 on a usage error or a table that cannot be read.\n"
        "Run chordmap-table COMMAND --help for the options of a command.\n");
}

const QString kCheck = QStringLiteral("check");
const QString kLookup = QStringLiteral("lookup");
const QString kChart = QStringLiteral("chart");
const QString kExport = QStringLiteral("export");
const QString kImport = QStringLiteral("import");
const QString kStats = QStringLiteral("stats");

} // namespace

void installToolMessageHandler() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtDebugMsg || type == QtInfoMsg)
            return;
        if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
            return;
        printError(message);
    });
}

bool commandNeedsGui(int argc, char** argv) {
    return argc > 1 && std::strcmp(argv[1], "chart") == 0;
}

int runTableTool(const QStringList& arguments, ChartWriter writeChart) {
    QCoreApplication::setApplicationName(kProgram);
    QCoreApplication::setApplicationVersion(QStringLiteral(CHORDMAP_VERSION));

    const QString command = arguments.value(1);
    if (command == kCheck)
        return runCheck(arguments);
    if (command == kLookup)
        return runLookup(arguments);
    if (command == kChart)
        return runChart(arguments, writeChart);
    if (command == kExport)
        return runExport(arguments);
    if (command == kImport)
        return runImport(arguments);
    if (command == kStats)
        return runStats(arguments);
    if (command == QLatin1String("optimise") || command == QLatin1String("optimize"))
        return runOptimise(arguments);

    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        printOut(generalHelp());
        return kExitSuccess;
    }
    if (command == QLatin1String("--version") || command == QLatin1String("-v")) {
        printOut(kProgram + u' ' + QStringLiteral(CHORDMAP_VERSION) + u'\n');
        return kExitSuccess;
    }
    if (command.isEmpty())
        return usageError(QString(),
                          QCoreApplication::translate("chordmap::TableTool",
                                                      "give a command: check, lookup, chart, "
                                                      "export, import, stats or optimise"));
    return usageError(QString(),
                      QCoreApplication::translate("chordmap::TableTool",
                                                  "unknown command '%1'; the commands are check, "
                                                  "lookup, chart, export, import, stats and "
                                                  "optimise")
                          .arg(command));
}

} // namespace chordmap
