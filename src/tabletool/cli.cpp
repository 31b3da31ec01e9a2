// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// chordmap-table's command line: the general help, and the command it names.
#include "tabletool/cli.h"

#include "tabletool/commands/command.h"

#include <QCoreApplication>
#include <cstring>

namespace chordmap {

namespace {

// The width of the usage column of the general help's command list.
constexpr qsizetype kUsageColumn = 32;

// One command's lines in the list: its usage, then its summary in the
// column beside it, or below it when the usage is too wide; a summary's
// further lines stand in that column too.
QString helpRows(const Command& command) {
    QString text;
    const QString indent(kUsageColumn + 2, u' ');
    for (const HelpRow& row : command.helpRows) {
        QString usage = QStringLiteral("  ") + QLatin1String(row.usage);
        const QStringList lines =
            QCoreApplication::translate("chordmap::TableTool", row.summary).split(u'\n');
        if (usage.size() < kUsageColumn + 2)
            usage = usage.leftJustified(kUsageColumn + 2);
        else
            usage += u'\n' + indent;
        text += usage + lines.join(u'\n' + indent) + u'\n';
    }
    return text;
}

// Commands that read a table FILE come before those that read other input.
QString commandList() {
    QString text;
    for (const bool readsTable : {true, false}) {
        for (const Command& command : commandTable()) {
            if ((QLatin1String(command.operand.name) == QLatin1String(kTableFile.name)) ==
                readsTable)
                text += helpRows(command);
        }
    }
    return text;
}

QString generalHelp() {
    return QCoreApplication::translate(
               "chordmap::TableTool",
               "Usage: chordmap-table COMMAND [options] FILE ...\n"
               "Checks, looks up, charts, exports and imports chordmap table files (.cbt).\n"
               "\n"
               "Commands:\n") +
           commandList() +
           QCoreApplication::translate(
               "chordmap::TableTool",
               "\n"
               "A FILE of - reads standard input. Slots are 0 to 31, keys 0 to 15 (row by row\n"
               "from the top left), name rows 0 to 3 as in the window.\n"
               "Exit status: 0 success; 1 when check finds an error or a warning, or lookup\n"
               "matches nothing; 2 on a usage error or a table that cannot be read.\n"
               "Run chordmap-table COMMAND --help for the options of a command.\n");
}

// The names of the commands as a sentence ends them: "a, b or c" when
// `all` is false, "a, b and c" when it is true.
QString commandNames(bool all) {
    QStringList names;
    for (const Command& command : commandTable())
        names << QLatin1String(command.name);
    const QString last = names.takeLast();
    const char* pair = all ? QT_TRANSLATE_NOOP("chordmap::TableTool", "%1 and %2")
                           : QT_TRANSLATE_NOOP("chordmap::TableTool", "%1 or %2");
    return QCoreApplication::translate("chordmap::TableTool", pair)
        .arg(names.join(QStringLiteral(", ")), last);
}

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
    if (argc < 2)
        return false;
    const Command* command = findCommand(QString::fromLocal8Bit(argv[1]));
    return command && command->has(kNeedsChartHelper);
}

int runTableTool(const QStringList& arguments, ChartWriter writeChart) {
    QCoreApplication::setApplicationName(kProgramName);
    QCoreApplication::setApplicationVersion(QStringLiteral(CHORDMAP_VERSION));

    const QString name = arguments.value(1);
    if (const Command* command = findCommand(name))
        return runCommand(*command, arguments, writeChart);
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        printOut(generalHelp());
        return kExitSuccess;
    }
    if (name == QLatin1String("--version") || name == QLatin1String("-v")) {
        printOut(kProgramName + u' ' + QStringLiteral(CHORDMAP_VERSION) + u'\n');
        return kExitSuccess;
    }
    if (name.isEmpty())
        return usageError(QString(),
                          QCoreApplication::translate("chordmap::TableTool", "give a command: %1")
                              .arg(commandNames(false)));
    return usageError(QString(),
                      QCoreApplication::translate("chordmap::TableTool",
                                                  "unknown command '%1'; the commands are %2")
                          .arg(name, commandNames(true)));
}

} // namespace chordmap
