// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stats command: layout figures of a table on a text or on English letters.
#include "tabletool/commands/command.h"

#include "table/letterfrequency.h"
#include "table/textformat.h"
#include "tabletool/layoutstats.h"
#include "tabletool/toolio.h"

#include <QCoreApplication>

namespace chordmap {

namespace {

const QString kText = QStringLiteral("text");

} // namespace

int runStats(Invocation& invocation) {
    const QString text = invocation.value(kText);
    if (invocation.isSet(kText) && text.isEmpty())
        return invocation.usageError(
            QCoreApplication::translate("chordmap::TableTool", "--text needs a file name"));
    if (invocation.input == kStdStream && text == kStdStream)
        return invocation.usageError(QCoreApplication::translate(
            "chordmap::TableTool", "FILE and --text cannot both read standard input"));
    const auto table = invocation.readTable();
    if (!table)
        return kExitFailure;
    LayoutStats stats;
    if (invocation.isSet(kText)) {
        const auto textBytes = invocation.read(text, ReadKind::Text);
        if (!textBytes)
            return kExitFailure;
        stats = layoutStatsOfText(*table, QString::fromUtf8(*textBytes));
    } else {
        stats = layoutStatsOfWeights(*table, englishLetterFrequencies());
    }
    return writeResult(invocation.json ? layoutStatsJson(stats) : layoutStatsText(stats));
}

} // namespace chordmap
