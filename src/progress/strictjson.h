// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the trainer's two JSON formats (old progress files and progress
// exports) share on reading: a document that names its format and version,
// and strict field reads that keep the first fault.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace chordmap {

// The texts that say a document is not of the expected kind, in the words
// of the caller's format ("it is not a progress file").
struct DocumentKindTexts {
    QString notJson;
    QString otherFormat;
};

// The top-level object of `bytes` when it is a JSON object whose "format"
// is `format` and whose "version" lies in 1..newestVersion; otherwise sets
// `error` and returns nothing.
std::optional<QJsonObject> versionedDocument(const QByteArray& bytes, const QString& format,
                                             int newestVersion, const DocumentKindTexts& texts,
                                             QString* error);

// Reading, strictly: the first fault is kept, later ones are dropped, so the
// message names the first thing that is wrong.
class StrictJsonReader {
public:
    QString fault;

    bool fail(const QString& what);
    // The value of `name` when it has `type` (or is null, where allowed).
    QJsonValue field(const QJsonObject& o, const char* name, QJsonValue::Type type,
                     bool nullable = false);
    // A finite, non-negative number, or null.
    std::optional<double> number(const QJsonObject& o, const char* name);
};

} // namespace chordmap
