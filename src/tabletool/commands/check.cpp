// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The check command: every finding about a table file, and the exit status.
#include "tabletool/commands/command.h"

#include "tabletool/checker.h"
#include "tabletool/findingsreport.h"
#include "tabletool/firmwarefindings.h"
#include "tabletool/import/importcommand.h"
#include "tabletool/toolio.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

namespace chordmap {

namespace {

const QString kQuiet = QStringLiteral("quiet");
const QString kFirmware = QStringLiteral("firmware");
const QString kVerbose = QStringLiteral("verbose");
const QString kAgainst = QStringLiteral("against");
const QString kFrom = QStringLiteral("from");
const QString kPositions = QStringLiteral("positions");
const QString kLayer = QStringLiteral("layer");

// check --against KEYMAP TABLE: the chords on which the two differ.
int checkAgainst(const Invocation& invocation) {
    const QString keymap = invocation.value(kAgainst);
    if (keymap.isEmpty())
        return invocation.usageError(
            QCoreApplication::translate("chordmap::TableTool", "--against needs a keymap"));
    if (keymap == kStdStream && invocation.input == kStdStream)
        return invocation.usageError(QCoreApplication::translate(
            "chordmap::TableTool", "FILE and --against cannot both read standard input"));
    QString error;
    const auto request = firmwareRequest(
        {invocation.value(kFrom), invocation.value(kPositions), invocation.value(kLayer)}, keymap,
        kStdStream, &error);
    if (!request)
        return invocation.usageError(error);
    return runCheckAgainst(*request, invocation.input);
}

// The text or JSON report; a clean check says so where it does not disturb
// a script that reads the findings: on standard error, or in the output
// when asked for.
int report(const Invocation& invocation, const QList<Finding>& findings) {
    const QString shown = reportedName(invocation.input);
    if (invocation.json)
        return writeResult(findingsJson(shown, findings));
    QByteArray out = findingsText(shown, findings);
    if (invocation.isSet(kVerbose))
        out += findingsSummary(shown, findings);
    else if (findings.isEmpty())
        std::fputs(findingsSummary(shown, findings).constData(), stderr);
    return writeResult(out);
}

} // namespace

int runCheck(Invocation& invocation) {
    if (invocation.isSet(kAgainst))
        return checkAgainst(invocation);
    if (invocation.isSet(kFrom) || invocation.isSet(kPositions) || invocation.isSet(kLayer))
        return invocation.usageError(QCoreApplication::translate(
            "chordmap::TableTool", "--from, --positions and --layer go with --against"));
    const FirmwareDescriptor* board = nullptr;
    if (invocation.isSet(kFirmware)) {
        board = firmwareNamed(invocation.value(kFirmware));
        if (!board)
            return invocation.usageError(QCoreApplication::translate(
                "chordmap::TableTool", "--firmware is zmk, qmk, kanata or vial"));
    }
    const auto bytes = invocation.read();
    if (!bytes)
        return kExitFailure;
    QList<Finding> findings = checkTable(*bytes);
    if (board) {
        findings += firmwareFindings(*bytes, *board);
        std::stable_sort(findings.begin(), findings.end(),
                         [](const Finding& a, const Finding& b) { return a.line < b.line; });
    }
    if (!invocation.isSet(kQuiet)) {
        if (const int status = report(invocation, findings); status != kExitSuccess)
            return status;
    }
    return failsCheck(findings) ? kExitFindings : kExitSuccess;
}

} // namespace chordmap
