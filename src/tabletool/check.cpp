// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tabletool/check.h"

#include "table/chordtable.h"
#include "tabletool/chordtext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace chordmap {

namespace {

QJsonArray numbers(const QList<int>& list) {
    QJsonArray array;
    for (int n : list)
        array.append(n);
    return array;
}

} // namespace

QByteArray findingsText(const QString& file, const QList<Finding>& findings) {
    QString text;
    for (const Finding& f : findings) {
        // One pass: a file name or a message may hold "%1" itself.
        text += QStringLiteral("%1:%2: %3: %4 [%5]\n")
                    .arg(escapedControls(file), QString::number(f.line), severityName(f.severity),
                         f.message, f.kind);
    }
    return text.toUtf8();
}

QByteArray findingsSummary(const QString& file, const QList<Finding>& findings) {
    int counts[3] = {0, 0, 0};
    for (const Finding& f : findings)
        ++counts[static_cast<int>(f.severity)];
    QStringList parts;
    if (counts[0] > 0)
        parts << QStringLiteral("%1 error%2").arg(counts[0]).arg(counts[0] == 1 ? "" : "s");
    if (counts[1] > 0)
        parts << QStringLiteral("%1 warning%2").arg(counts[1]).arg(counts[1] == 1 ? "" : "s");
    if (counts[2] > 0)
        parts << QStringLiteral("%1 info").arg(counts[2]);
    if (parts.isEmpty())
        parts << QStringLiteral("no findings");
    return (escapedControls(file) + QStringLiteral(": %1 slots, ").arg(kSlotCount) +
            parts.join(QStringLiteral(", ")) + u'\n')
        .toUtf8();
}

QByteArray findingsJson(const QString& file, const QList<Finding>& findings) {
    QJsonArray list;
    for (const Finding& f : findings) {
        QJsonObject entry{
            {QStringLiteral("kind"), f.kind},
            {QStringLiteral("severity"), severityName(f.severity)},
            {QStringLiteral("slots"), numbers(f.slotNumbers)},
            {QStringLiteral("lines"), numbers(f.lines)},
            {QStringLiteral("line"), f.line},
            {QStringLiteral("message"), f.message},
        };
        // Only when lines were left out, so that the usual finding keeps
        // its five fields.
        if (f.moreLines > 0)
            entry.insert(QStringLiteral("more"), f.moreLines);
        list.append(entry);
    }
    const QJsonObject root{{QStringLiteral("file"), file}, {QStringLiteral("findings"), list}};
    return jsonWithEscapedControls(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

} // namespace chordmap
