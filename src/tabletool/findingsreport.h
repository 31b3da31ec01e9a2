// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report of check's findings, as text and as JSON.
#pragma once

#include "tabletool/checker.h"

#include <QByteArray>
#include <QString>

namespace chordmap {

// The text form of `check`: one line per finding,
// "FILE:LINE: SEVERITY: MESSAGE [KIND]".
QByteArray findingsText(const QString& file, const QList<Finding>& findings);

// The line that closes the text form on request, and that a clean check
// prints on standard error: "FILE: 32 slots, no findings", or the counts
// of errors, warnings and info.
QByteArray findingsSummary(const QString& file, const QList<Finding>& findings);

// The JSON form: {"file", "findings": [{"kind", "severity", "slots",
// "lines", "line", "message"}]}, "line" being the line the text form names.
QByteArray findingsJson(const QString& file, const QList<Finding>& findings);

} // namespace chordmap
