// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chart command: a printable chart of the table, drawn by the chart helper.
#include "tabletool/commands/command.h"

#include "table/textformat.h"
#include "tabletool/toolio.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

namespace chordmap {

namespace {

const QString kTitle = QStringLiteral("title");
const QString kPaper = QStringLiteral("paper");
const QString kNoDate = QStringLiteral("no-date");

// The chart's options from the command line; nothing after a usage error.
std::optional<ChartOptions> chartOptions(const Invocation& invocation, int* status) {
    const QString suffix = QFileInfo(*invocation.output).suffix().toLower();
    if (suffix != QLatin1String("svg") && suffix != QLatin1String("pdf") &&
        suffix != QLatin1String("png")) {
        *status = invocation.usageError(QCoreApplication::translate(
            "chordmap::TableTool", "OUT must end in .svg, .pdf or .png"));
        return std::nullopt;
    }
    ChartOptions options;
    options.title = invocation.value(kTitle);
    options.source = invocation.input == kStdStream
                         ? QCoreApplication::translate("chordmap::TableTool", "standard input")
                         : invocation.input;
    if (!invocation.isSet(kNoDate))
        options.date = QDate::currentDate();
    const QString paperName = invocation.value(kPaper);
    if (paperName == QLatin1String("a4")) {
        options.paper = ChartOptions::Paper::A4;
    } else if (paperName == QLatin1String("letter")) {
        options.paper = ChartOptions::Paper::Letter;
    } else {
        *status = invocation.usageError(
            QCoreApplication::translate("chordmap::TableTool", "--paper is a4 or letter"));
        return std::nullopt;
    }
    return options;
}

} // namespace

int prepareChart(Invocation& invocation) {
    return invocation.takeOutput(
        QCoreApplication::translate("chordmap::TableTool", "chart needs -o OUT"));
}

int runChart(Invocation& invocation) {
    int status = kExitFailure;
    const std::optional<ChartOptions> options = chartOptions(invocation, &status);
    if (!options)
        return status;
    if (!invocation.writeChart) {
        printError(
            QCoreApplication::translate("chordmap::TableTool", "this program cannot draw charts"));
        return kExitFailure;
    }
    const auto table = invocation.readTable();
    if (!table)
        return kExitFailure;
    QString error;
    if (!invocation.writeChart(*table, *invocation.output, *options, &error)) {
        printError(error); // it names the file itself
        return kExitFailure;
    }
    return kExitSuccess;
}

} // namespace chordmap
