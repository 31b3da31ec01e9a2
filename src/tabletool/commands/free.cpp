// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The free command: the chords no slot uses, easiest first, with their
// effort and any chord they would contain or lie inside.
#include "tabletool/commands/command.h"

#include "table/chordeffort.h"
#include "table/freechords.h"
#include "table/patternlist.h"
#include "tabletool/chordkeys.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace chordmap {

namespace {

const QString kLimit = QStringLiteral("limit");
constexpr int kDefaultLimit = 20;

QString shapeName(ChordShape shape) {
    switch (shape) {
    case ChordShape::None:
        return QStringLiteral("none");
    case ChordShape::Single:
        return QStringLiteral("single");
    case ChordShape::Row:
        return QStringLiteral("row");
    case ChordShape::Column:
        return QStringLiteral("column");
    case ChordShape::Block:
        return QStringLiteral("block");
    case ChordShape::Other:
        break;
    }
    return QStringLiteral("other");
}

QString conflictName(ChordConflict conflict) {
    return conflict == ChordConflict::Contains ? QStringLiteral("contains")
                                               : QStringLiteral("inside");
}

QByteArray freeJson(const QList<FreeChord>& list) {
    QJsonArray chords;
    for (const FreeChord& f : list) {
        const QString pattern = decodePattern(f.chord);
        QJsonArray keys;
        for (int k : chordKeys(pattern).value_or(QList<int>()))
            keys.append(k);
        QJsonObject entry{
            {QStringLiteral("chord"), pattern},
            {QStringLiteral("keys"), keys},
            {QStringLiteral("shape"), shapeName(chordShape(f.chord))},
            {QStringLiteral("effort"), f.effort},
            {QStringLiteral("conflict"), QJsonValue::Null},
        };
        if (f.conflict != ChordConflict::None) {
            entry.insert(QStringLiteral("conflict"),
                         QJsonObject{{QStringLiteral("kind"), conflictName(f.conflict)},
                                     {QStringLiteral("slot"), f.conflictSlot}});
        }
        chords.append(entry);
    }
    const EffortWeights w = kEffortWeights;
    const QJsonObject weights{
        {QStringLiteral("per_key"), w.perKey},    {QStringLiteral("single"), w.single},
        {QStringLiteral("row"), w.row},           {QStringLiteral("column"), w.column},
        {QStringLiteral("block"), w.block},       {QStringLiteral("other"), w.other},
        {QStringLiteral("conflict"), w.conflict},
    };
    const QJsonObject root{{QStringLiteral("weights"), weights}, {QStringLiteral("free"), chords}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// One line per chord: the pattern, its keys, its effort and any conflict.
QByteArray freeText(const QList<FreeChord>& list) {
    QString text;
    for (const FreeChord& f : list) {
        const QString pattern = decodePattern(f.chord);
        QString line =
            QStringLiteral("%1  %2  %3")
                .arg(pattern, keysText(chordKeys(pattern).value_or(QList<int>())).leftJustified(8),
                     QCoreApplication::translate("chordmap::TableTool", "effort %1")
                         .arg(f.effort, 2));
        if (f.conflict == ChordConflict::Contains) {
            line += QStringLiteral("  ") +
                    QCoreApplication::translate("chordmap::TableTool", "contains slot %1's chord")
                        .arg(f.conflictSlot);
        } else if (f.conflict == ChordConflict::ContainedIn) {
            line += QStringLiteral("  ") +
                    QCoreApplication::translate("chordmap::TableTool", "inside slot %1's chord")
                        .arg(f.conflictSlot);
        }
        text += line + u'\n';
    }
    return text.toUtf8();
}

} // namespace

int runFree(Invocation& invocation) {
    bool ok = true;
    const int limit =
        invocation.isSet(kLimit) ? invocation.value(kLimit).toInt(&ok) : kDefaultLimit;
    if (!ok || limit < 0)
        return invocation.usageError(QCoreApplication::translate(
            "chordmap::TableTool", "--limit needs a whole number, 0 for every free chord"));
    const auto table = invocation.readTable();
    if (!table)
        return kExitFailure;
    const QList<FreeChord> list = freeChords(*table, -1, limit);
    return writeResult(invocation.json ? freeJson(list) : freeText(list));
}

} // namespace chordmap
