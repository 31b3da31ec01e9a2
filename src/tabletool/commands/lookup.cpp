// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lookup command: the slots and rows that hold names, or what a chord types.
#include "tabletool/commands/command.h"

#include "table/slotuse.h"
#include "table/textformat.h"
#include "tabletool/chordkeys.h"
#include "tabletool/lookup.h"

#include <QCoreApplication>
#include <algorithm>

namespace chordmap {

namespace {

const QString kChord = QStringLiteral("chord");

// The names after FILE; a name given twice is answered once, where it
// first stands.
QStringList namesOf(const Invocation& invocation) {
    QStringList names = invocation.operands.mid(1);
    names.removeDuplicates();
    return names;
}

int lookUpChordIn(const Invocation& invocation, const ChordTable& table) {
    const ChordLookup found = lookUpChord(table, *parseChordArgument(invocation.value(kChord)));
    const int status =
        writeResult(invocation.json ? chordLookupJson(found) : chordLookupText(found));
    if (status != kExitSuccess)
        return status;
    return found.slot < 0 ? kExitFindings : kExitSuccess;
}

int lookUpNamesIn(const Invocation& invocation, const ChordTable& table) {
    const QStringList names = namesOf(invocation);
    const QList<NameMatch> matches = lookUpNames(table, names);
    const int status = writeResult(invocation.json ? nameMatchesJson(matches)
                                                   : nameMatchesText(table, names, matches));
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

} // namespace

// NAMEs or --chord, and a chord that names at least one key, each once.
int prepareLookup(Invocation& invocation) {
    const bool names = !namesOf(invocation).isEmpty();
    if (!invocation.isSet(kChord)) {
        if (names)
            return -1;
        return invocation.usageError(QCoreApplication::translate(
            "chordmap::TableTool", "give at least one NAME, or --chord"));
    }
    const QString text = invocation.value(kChord);
    if (names)
        return invocation.usageError(
            QCoreApplication::translate("chordmap::TableTool", "give NAMEs or --chord, not both"));
    if (const auto twice = repeatedChordKey(text))
        return invocation.usageError(
            QCoreApplication::translate("chordmap::TableTool", "--chord names key %1 twice")
                .arg(*twice));
    const auto chord = parseChordArgument(text);
    if (!chord)
        return invocation.usageError(QCoreApplication::translate(
            "chordmap::TableTool", "--chord takes key numbers 0 to 15 such as 0,5, or "
                                   "16 characters of 0 and 1"));
    if (!isKeyChord(*chord))
        return invocation.usageError(
            QCoreApplication::translate("chordmap::TableTool", "--chord needs at least one key"));
    return -1;
}

int runLookup(Invocation& invocation) {
    const auto table = invocation.readTable();
    if (!table)
        return kExitFailure;
    return invocation.isSet(kChord) ? lookUpChordIn(invocation, *table)
                                    : lookUpNamesIn(invocation, *table);
}

} // namespace chordmap
