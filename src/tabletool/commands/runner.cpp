// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shared runner of chordmap-table's commands: the command line, the
// operands, --format text|json, the input's name, the messages and statuses.
#include "tabletool/commands/command.h"

#include "table/textformat.h"
#include "tabletool/escaping.h"
#include "tabletool/toolio.h"

#include <QCoreApplication>
#include <cstdio>

namespace chordmap {

void printError(const QString& message) {
    // Messages may quote the input (an import error shows the bad field),
    // so their control characters are escaped.
    const QString line = kProgramName + QStringLiteral(": ") + escapedControls(message) + u'\n';
    std::fputs(line.toUtf8().constData(), stderr);
}

void printOut(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
}

int usageError(const QString& command, const QString& message) {
    const QString help = command.isEmpty()
                             ? kProgramName + QStringLiteral(" --help")
                             : kProgramName + u' ' + command + QStringLiteral(" --help");
    printError(QStringLiteral("%1 (see %2)").arg(message, help));
    return kExitFailure;
}

int fileError(const QString& file, const QString& reason) {
    printError(inputName(file) + QStringLiteral(": ") + reason);
    return kExitFailure;
}

int outputError(const QString& out, const QString& reason) {
    printError(outputName(out) + QStringLiteral(": ") + reason);
    return kExitFailure;
}

int writeResult(const QByteArray& bytes) {
    QString error;
    if (!writeStandardOutput(bytes, &error))
        return outputError(kStdStream, error);
    return kExitSuccess;
}

QString reportedName(const QString& file) {
    return file == kStdStream ? QStringLiteral("<stdin>") : file;
}

CommandLine::CommandLine(const QString& command, const QString& description)
    : m_command(command),
      m_help({QStringLiteral("h"), QStringLiteral("help")},
             QCoreApplication::translate("chordmap::TableTool", "Shows this help.")),
      m_version({QStringLiteral("v"), QStringLiteral("version")},
                QCoreApplication::translate("chordmap::TableTool", "Shows the version.")) {
    m_parser.setApplicationDescription(description);
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
    m_parser.addPositionalArgument(
        command, QCoreApplication::translate("chordmap::TableTool", "The command."), command);
}

int CommandLine::parse(const QStringList& arguments) {
    if (!m_parser.parse(arguments))
        return usageError(m_command, parseErrorText());
    if (m_parser.isSet(m_help)) {
        // The usage line names the program as it was started; the plain
        // name reads better and is what the manual shows.
        QString help = m_parser.helpText();
        const QString started = QStringLiteral("Usage: ") + arguments.value(0) + u' ';
        if (help.startsWith(started))
            help.replace(0, started.size(), QStringLiteral("Usage: ") + kProgramName + u' ');
        printOut(help);
        return kExitSuccess;
    }
    if (m_parser.isSet(m_version)) {
        printOut(kProgramName + u' ' + QStringLiteral(CHORDMAP_VERSION) + u'\n');
        return kExitSuccess;
    }
    return -1;
}

// Qt's parser words its errors as sentences ("Unknown option 'x'."); every
// other message of the program is lower case without a stop and names an
// option as it is typed.
QString CommandLine::parseErrorText() const {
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

int Invocation::usageError(const QString& message) const {
    return chordmap::usageError(QString::fromLatin1(command.name), message);
}

std::optional<QByteArray> Invocation::read(ReadKind kind) const {
    return read(input, kind);
}

std::optional<QByteArray> Invocation::read(const QString& file, ReadKind kind) const {
    QString error;
    auto bytes = readInput(file, &error, kind);
    if (!bytes)
        fileError(file, error);
    return bytes;
}

std::optional<ChordTable> Invocation::readTable() const {
    const auto bytes = read();
    if (!bytes)
        return std::nullopt;
    return chordmap::readTable(*bytes);
}

int Invocation::takeOutput(const QString& missing) {
    if (!isSet(kOutputOption))
        return usageError(missing);
    output = value(kOutputOption);
    return -1;
}

int Invocation::writeOutput(const QByteArray& bytes) const {
    QString error;
    if (!chordmap::writeOutput(*output, bytes, &error))
        return outputError(*output, error);
    return kExitSuccess;
}

namespace {

const QString kFormat = QStringLiteral("format");

QCommandLineOption optionOf(const OptionSpec& option) {
    const QStringList names = QString::fromLatin1(option.names).split(u',');
    const QString help = QCoreApplication::translate("chordmap::TableTool", option.help);
    if (!option.valueName)
        return QCommandLineOption(names, help);
    return QCommandLineOption(names, help, QString::fromLatin1(option.valueName),
                              QString::fromLatin1(option.defaultValue));
}

void addPositional(CommandLine& line, const Operand& operand) {
    line.addPositional(QString::fromLatin1(operand.name),
                       QCoreApplication::translate("chordmap::TableTool", operand.help),
                       QString::fromLatin1(operand.syntax));
}

// The command line of `command`: the shared parts, then the command's own.
void describe(const Command& command, CommandLine& line) {
    if (command.has(kTextOrJson))
        line.addOption(optionOf(
            {"format", "FORMAT",
             QT_TRANSLATE_NOOP("chordmap::TableTool", "text (the default) or json: one JSON "
                                                      "document."),
             "text"}));
    for (const OptionSpec& option : command.options)
        line.addOption(optionOf(option));
    addPositional(line, command.operand);
    if (command.more.name)
        addPositional(line, command.more);
}

// The operand count: one, or (for a command that takes more) at least one.
int checkOperands(const Invocation& invocation) {
    const Command& command = invocation.command;
    const qsizetype count = invocation.operands.size();
    if (command.more.name && count == 0)
        return invocation.usageError(
            QCoreApplication::translate("chordmap::TableTool", "%1 needs a %2")
                .arg(QString::fromLatin1(command.name), QString::fromLatin1(command.operand.name)));
    if (!command.more.name && count != 1)
        return invocation.usageError(
            QCoreApplication::translate("chordmap::TableTool", "%1 takes one %2")
                .arg(QString::fromLatin1(command.name), QString::fromLatin1(command.operand.name)));
    return -1;
}

// --format of the commands that print text or JSON.
int checkTextOrJson(Invocation& invocation) {
    const QString value = invocation.value(kFormat);
    if (value != QLatin1String("text") && value != QLatin1String("json"))
        return invocation.usageError(
            QCoreApplication::translate("chordmap::TableTool", "--format is text or json"));
    invocation.json = value == QLatin1String("json");
    return -1;
}

// An empty FILE or OUT (as in -o "") names no file at all; OUT must not be
// the input.
int checkNames(const Invocation& invocation) {
    if (!invocation.output) {
        if (invocation.input.isEmpty())
            return invocation.usageError(
                QCoreApplication::translate("chordmap::TableTool", "FILE is empty"));
        return -1;
    }
    const QString& out = *invocation.output;
    if (invocation.input.isEmpty())
        return invocation.usageError(
            QCoreApplication::translate("chordmap::TableTool", "the input is empty"));
    if (out.isEmpty())
        return invocation.usageError(
            QCoreApplication::translate("chordmap::TableTool", "-o needs a file name"));
    if (sameFile(invocation.input, out))
        return invocation.usageError(
            QCoreApplication::translate("chordmap::TableTool", "-o %1 would overwrite the input")
                .arg(out));
    return -1;
}

} // namespace

int runCommand(const Command& command, const QStringList& arguments, ChartWriter writeChart) {
    CommandLine line(QString::fromLatin1(command.name),
                     QCoreApplication::translate("chordmap::TableTool", command.description));
    describe(command, line);
    if (const int status = line.parse(arguments); status >= 0)
        return status;
    Invocation invocation{command,      line,  line.operands(), QString(),
                          std::nullopt, false, writeChart};
    if (const int status = checkOperands(invocation); status >= 0)
        return status;
    invocation.input = invocation.operands.first();
    if (command.has(kTextOrJson)) {
        if (const int status = checkTextOrJson(invocation); status >= 0)
            return status;
    }
    if (command.prepare) {
        if (const int status = command.prepare(invocation); status >= 0)
            return status;
    }
    if (const int status = checkNames(invocation); status >= 0)
        return status;
    return command.run(invocation);
}

} // namespace chordmap
