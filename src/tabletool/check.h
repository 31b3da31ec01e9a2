// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tabletool/findings.h"

#include <QByteArray>
#include <QString>

namespace chordmap {

// The text form of `check`: one line per finding,
// "FILE:LINE: SEVERITY: MESSAGE [KIND]".
QByteArray findingsText(const QString& file, const QList<Finding>& findings);

// The JSON form: {"file", "findings": [{"kind", "severity", "slots",
// "lines", "message"}]}.
QByteArray findingsJson(const QString& file, const QList<Finding>& findings);

} // namespace chordmap
