// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The export command: the table as JSON or CSV, or as a firmware file.
#include "tabletool/commands/command.h"

#include "table/files.h"
#include "table/textformat.h"
#include "tabletool/escaping.h"
#include "tabletool/exchange.h"
#include "tabletool/findingsreport.h"
#include "tabletool/firmwarefindings.h"
#include "tabletool/toolio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace chordmap {

namespace {

const QString kFormat = QStringLiteral("format");
const QString kPositions = QStringLiteral("positions");
const QString kTimeout = QStringLiteral("timeout");

// What export writes: a table exchange format or a firmware file, and for
// a firmware where the pad's keys are and how long a chord may take.
struct ExportPlan {
    std::optional<Exchange> exchange;
    const FirmwareDescriptor* firmware = nullptr; // one with a writer
    FirmwareOptions options;
};

std::optional<ExportPlan> planNamed(const QString& name) {
    if (const auto exchange = exchangeFormat(name))
        return ExportPlan{exchange, nullptr, {}};
    const FirmwareDescriptor* firmware = firmwareNamed(name);
    if (firmware && firmware->write)
        return ExportPlan{std::nullopt, firmware, {}};
    return std::nullopt;
}

// -o DIR/: a folder, for an export that writes one (QMK: keymap.c,
// rules.mk and config.h).
bool namesFolder(const QString& out) {
    return out.endsWith(u'/');
}

// The format that OUT's extension names, if any.
std::optional<ExportPlan> planOfFile(const QString& out) {
    if (namesFolder(out)) {
        for (const FirmwareDescriptor& firmware : firmwareTable())
            if (firmware.writeFolder)
                return ExportPlan{std::nullopt, &firmware, {}};
    }
    const QString suffix = QFileInfo(out).suffix();
    if (const FirmwareDescriptor* firmware = firmwareWithExtension(suffix))
        return ExportPlan{std::nullopt, firmware, {}};
    if (const auto exchange = exchangeFormat(suffix))
        return ExportPlan{exchange, nullptr, {}};
    return std::nullopt;
}

// Reads --positions and --timeout into `options`; an exit status on a
// usage error, -1 when they are fine.
int readFirmwareOptions(const Invocation& invocation, const FirmwareDescriptor& firmware,
                        FirmwareOptions* options) {
    options->positions = firmware.defaultPositions();
    if (invocation.isSet(kPositions)) {
        QString error;
        const auto parsed = parsePositions(firmware, invocation.value(kPositions), &error);
        if (!parsed)
            return invocation.usageError(error);
        options->positions = *parsed;
    }
    if (invocation.isSet(kTimeout)) {
        bool ok = false;
        options->timeoutMs = invocation.value(kTimeout).toInt(&ok);
        if (!ok || options->timeoutMs < 1 || options->timeoutMs > 10000)
            return invocation.usageError(QCoreApplication::translate(
                "chordmap::TableTool", "--timeout is a number of milliseconds, 1 to 10000"));
    }
    return -1;
}

// The plan of the command line; nothing after a usage error, whose exit
// status is then in `status`.
std::optional<ExportPlan> planOf(const Invocation& invocation, const QString& out, int* status) {
    std::optional<ExportPlan> plan;
    if (invocation.isSet(kFormat)) {
        plan = planNamed(invocation.value(kFormat));
        if (!plan)
            *status = invocation.usageError(QCoreApplication::translate(
                "chordmap::TableTool", "--format is json, csv, zmk, qmk or kanata"));
    } else {
        plan = out == kStdStream ? std::nullopt : planOfFile(out);
        if (!plan)
            *status = invocation.usageError(QCoreApplication::translate(
                "chordmap::TableTool", "export needs --format json, csv, zmk, qmk or "
                                       "kanata, or an OUT ending in .json, .csv, .keymap, "
                                       ".c or .kbd"));
    }
    if (!plan)
        return std::nullopt;
    if (namesFolder(out) && (!plan->firmware || !plan->firmware->writeFolder)) {
        *status = invocation.usageError(
            QCoreApplication::translate("chordmap::TableTool",
                                        "-o %1 is a folder, which only --format qmk writes")
                .arg(out));
        return std::nullopt;
    }
    if (plan->firmware) {
        *status = readFirmwareOptions(invocation, *plan->firmware, &plan->options);
    } else if (invocation.isSet(kPositions) || invocation.isSet(kTimeout)) {
        *status = invocation.usageError(QCoreApplication::translate(
            "chordmap::TableTool", "--positions and --timeout are for zmk, qmk and kanata"));
    }
    return *status >= 0 ? std::nullopt : plan;
}

QString outOf(const Invocation& invocation) {
    return invocation.isSet(kOutputOption) ? invocation.value(kOutputOption) : kStdStream;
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

// What the firmware does badly goes to standard error; the file is written
// all the same.
QByteArray firmwareOutput(const Invocation& invocation, const ExportPlan& plan,
                          const QByteArray& bytes) {
    const QByteArray written = plan.firmware->write(planFirmware(readTable(bytes)), plan.options);
    const QByteArray notes =
        findingsText(reportedName(invocation.input), firmwareFindings(bytes, *plan.firmware));
    std::fputs(notes.constData(), stderr);
    return written;
}

// A keymap folder: its files go through the checked save one by one, into
// the folder, which is made when it is not there.
int writeFolder(const Invocation& invocation, const ExportPlan& plan, const QByteArray& bytes) {
    const QString folder = *invocation.output;
    const QList<FirmwareFile> files =
        plan.firmware->writeFolder(planFirmware(readTable(bytes)), plan.options);
    for (const FirmwareFile& file : files) {
        if (sameFile(invocation.input, folder + file.name))
            return invocation.usageError(
                QCoreApplication::translate("chordmap::TableTool",
                                            "-o %1 would overwrite the input")
                    .arg(folder + file.name));
    }
    const QByteArray notes =
        findingsText(reportedName(invocation.input), firmwareFindings(bytes, *plan.firmware));
    std::fputs(notes.constData(), stderr);
    if (!QDir().mkpath(folder))
        return outputError(folder, QCoreApplication::translate("chordmap::TableTool",
                                                               "the folder cannot be made"));
    for (const FirmwareFile& file : files) {
        QString error;
        if (!writeFileSafely(folder + file.name, file.bytes, &error))
            return outputError(folder + file.name, error);
    }
    return kExitSuccess;
}

// On a terminal the CSV is for reading, and its controls are shown escaped;
// a pipe or a file gets the exact bytes, which import reads back.
QByteArray csvOutput(const Invocation& invocation, const ChordTable& table) {
    warnOfFormulas(table);
    const bool terminal = *invocation.output == kStdStream && standardOutputIsTerminal();
    return tableToCsv(terminal ? escapedTable(table) : table);
}

} // namespace

int prepareExport(Invocation& invocation) {
    const QString out = outOf(invocation);
    int status = -1;
    if (!planOf(invocation, out, &status))
        return status;
    invocation.output = out;
    return -1;
}

int runExport(Invocation& invocation) {
    int status = -1;
    const ExportPlan plan = *planOf(invocation, *invocation.output, &status);
    if (plan.firmware) {
        // The findings need the file's bytes as well as its table.
        const auto bytes = invocation.read();
        if (!bytes)
            return kExitFailure;
        if (namesFolder(*invocation.output))
            return writeFolder(invocation, plan, *bytes);
        return invocation.writeOutput(firmwareOutput(invocation, plan, *bytes));
    }
    const auto table = invocation.readTable();
    if (!table)
        return kExitFailure;
    return invocation.writeOutput(*plan.exchange == Exchange::Json ? tableToJson(*table)
                                                                   : csvOutput(invocation, *table));
}

} // namespace chordmap
