// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tabletool/check.h"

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
        text +=
            QStringLiteral("%1:%2: %3: %4 [%5]\n")
                .arg(file, QString::number(f.line), severityName(f.severity), f.message, f.kind);
    }
    return text.toUtf8();
}

QByteArray findingsJson(const QString& file, const QList<Finding>& findings) {
    QJsonArray list;
    for (const Finding& f : findings) {
        list.append(QJsonObject{
            {QStringLiteral("kind"), f.kind},
            {QStringLiteral("severity"), severityName(f.severity)},
            {QStringLiteral("slots"), numbers(f.slotNumbers)},
            {QStringLiteral("lines"), numbers(f.lines)},
            {QStringLiteral("message"), f.message},
        });
    }
    const QJsonObject root{{QStringLiteral("file"), file}, {QStringLiteral("findings"), list}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace chordmap
