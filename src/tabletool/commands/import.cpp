// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The import command: a table file from JSON or CSV as export writes them,
// or from the chords of a firmware keymap (import/importcommand.h).
#include "tabletool/commands/command.h"

#include "table/textformat.h"
#include "tabletool/exchange.h"
#include "tabletool/import/firmwareimport.h"
#include "tabletool/import/importcommand.h"
#include "tabletool/toolio.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace chordmap {

namespace {

const QString kFormat = QStringLiteral("format");
const QString kFrom = QStringLiteral("from");
const QString kPositions = QStringLiteral("positions");
const QString kLayer = QStringLiteral("layer");

// True when IN is a firmware keymap: --from says so, or, without --format,
// its extension does.
bool readsKeymap(const Invocation& invocation) {
    return invocation.isSet(kFrom) ||
           (!invocation.isSet(kFormat) && invocation.input != kStdStream &&
            firmwareOfImportFile(invocation.input));
}

// The keymap import's request; nothing after a usage error, whose status
// is then in `status`.
std::optional<FirmwareImportRequest> keymapRequest(const Invocation& invocation, int* status) {
    if (invocation.isSet(kFormat)) {
        *status = invocation.usageError(QCoreApplication::translate(
            "chordmap::TableTool", "--format is for JSON and CSV; a keymap takes --from"));
        return std::nullopt;
    }
    QString error;
    auto request = firmwareRequest(
        {invocation.value(kFrom), invocation.value(kPositions), invocation.value(kLayer)},
        invocation.input, invocation.output.value_or(kStdStream), &error);
    if (!request)
        *status = invocation.usageError(error);
    return request;
}

// The format of IN: --format, else IN's extension; nothing after a usage
// error, whose exit status is then in `status`.
std::optional<Exchange> formatOf(const Invocation& invocation, int* status) {
    if (invocation.isSet(kFormat)) {
        const auto kind = exchangeFormat(invocation.value(kFormat));
        if (!kind)
            *status = invocation.usageError(
                QCoreApplication::translate("chordmap::TableTool", "--format is json or csv"));
        return kind;
    }
    if (invocation.input == kStdStream) {
        *status = invocation.usageError(QCoreApplication::translate(
            "chordmap::TableTool", "import from - needs --format json or --format csv"));
        return std::nullopt;
    }
    const auto kind = exchangeFormat(QFileInfo(invocation.input).suffix());
    if (!kind)
        *status = invocation.usageError(QCoreApplication::translate(
            "chordmap::TableTool", "IN ends in neither .json nor .csv; give --format json or csv"));
    return kind;
}

} // namespace

int prepareImport(Invocation& invocation) {
    if (readsKeymap(invocation)) {
        // A keymap's table may go to standard output.
        if (invocation.isSet(kOutputOption)) {
            if (const int status = invocation.takeOutput(QString()); status >= 0)
                return status;
        }
        int status = -1;
        keymapRequest(invocation, &status);
        return status;
    }
    if (invocation.isSet(kPositions) || invocation.isSet(kLayer))
        return invocation.usageError(QCoreApplication::translate(
            "chordmap::TableTool", "--positions and --layer are for keymaps (--from)"));
    if (const int status = invocation.takeOutput(
            QCoreApplication::translate("chordmap::TableTool", "import needs -o OUT.cbt"));
        status >= 0)
        return status;
    int status = -1;
    formatOf(invocation, &status);
    return status;
}

int runImport(Invocation& invocation) {
    int status = -1;
    if (readsKeymap(invocation))
        return runFirmwareImport(*keymapRequest(invocation, &status));
    const Exchange kind = *formatOf(invocation, &status);
    const auto bytes = invocation.read();
    if (!bytes)
        return kExitFailure;
    QString error;
    const std::optional<ChordTable> table =
        kind == Exchange::Json ? tableFromJson(*bytes, &error) : tableFromCsv(*bytes, &error);
    if (!table)
        return fileError(invocation.input, error);
    return invocation.writeOutput(tableBytes(*table));
}

} // namespace chordmap
