// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints check's findings: text lines, a summary line, or JSON.
#include "tabletool/findingsreport.h"

#include "table/chordtable.h"
#include "tabletool/escaping.h"

#include <QCoreApplication>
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

// The words of the closing line, for translators.
QString summaryText(const char* text) {
    return QCoreApplication::translate("chordmap::Check", text);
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
        parts << (counts[0] == 1 ? summaryText(QT_TRANSLATE_NOOP("chordmap::Check", "%1 error"))
                                 : summaryText(QT_TRANSLATE_NOOP("chordmap::Check", "%1 errors")))
                     .arg(counts[0]);
    if (counts[1] > 0)
        parts << (counts[1] == 1 ? summaryText(QT_TRANSLATE_NOOP("chordmap::Check", "%1 warning"))
                                 : summaryText(QT_TRANSLATE_NOOP("chordmap::Check", "%1 warnings")))
                     .arg(counts[1]);
    if (counts[2] > 0)
        parts << summaryText(QT_TRANSLATE_NOOP("chordmap::Check", "%1 info")).arg(counts[2]);
    if (parts.isEmpty())
        parts << summaryText(QT_TRANSLATE_NOOP("chordmap::Check", "no findings"));
    // One pass: a file name may hold "%1" itself.
    return summaryText(QT_TRANSLATE_NOOP("chordmap::Check", "%1: %2 slots, %3\n"))
        .arg(escapedControls(file), QString::number(kSlotCount), parts.join(QStringLiteral(", ")))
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
