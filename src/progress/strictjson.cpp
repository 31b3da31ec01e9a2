// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shared reading of the trainer's JSON formats: format and version
// check, strict fields.
#include "progress/strictjson.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

namespace chordmap {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::ProgressJson", text);
}

} // namespace

std::optional<QJsonObject> versionedDocument(const QByteArray& bytes, const QString& format,
                                             int newestVersion, const DocumentKindTexts& texts,
                                             QString* error) {
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        *error = texts.notJson;
        return std::nullopt;
    }
    const QJsonObject root = doc.object();
    if (root.value(QLatin1String("format")).toString() != format) {
        *error = texts.otherFormat;
        return std::nullopt;
    }
    const QJsonValue version = root.value(QLatin1String("version"));
    if (!version.isDouble() || version.toDouble() < 1) {
        *error = tr("its version is missing");
        return std::nullopt;
    }
    if (version.toDouble() > newestVersion) {
        *error = tr("it was written by a newer version of chordmap-practice (format %1)")
                     .arg(version.toDouble());
        return std::nullopt;
    }
    return root;
}

bool StrictJsonReader::fail(const QString& what) {
    if (fault.isEmpty())
        fault = what;
    return false;
}

QJsonValue StrictJsonReader::field(const QJsonObject& o, const char* name, QJsonValue::Type type,
                                   bool nullable) {
    const QJsonValue v = o.value(QLatin1String(name));
    if (v.type() == type || (nullable && v.isNull()))
        return v;
    fail(tr("the entry \"%1\" is missing or of the wrong type").arg(QLatin1String(name)));
    return QJsonValue();
}

std::optional<double> StrictJsonReader::number(const QJsonObject& o, const char* name) {
    const QJsonValue v = field(o, name, QJsonValue::Double, true);
    if (!v.isDouble())
        return std::nullopt;
    if (!std::isfinite(v.toDouble()) || v.toDouble() < 0) {
        fail(tr("the entry \"%1\" is out of range").arg(QLatin1String(name)));
        return std::nullopt;
    }
    return v.toDouble();
}

} // namespace chordmap
