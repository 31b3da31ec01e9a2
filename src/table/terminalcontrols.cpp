// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Escaping terminal controls, for every program's text output.
#include "table/terminalcontrols.h"

namespace chordmap {

bool isTerminalControl(char32_t c) {
    return (c < 0x20 && c != u'\t') || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

QString escapedControls(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!isTerminalControl(u))
            shown += c;
        else if (u <= 0x9F)
            shown += QStringLiteral("\\x") +
                     QString::number(int(u), 16).toUpper().rightJustified(2, u'0');
        else
            shown += QStringLiteral("\\u{") + QString::number(int(u), 16).toUpper() + u'}';
    }
    return shown;
}

} // namespace chordmap
