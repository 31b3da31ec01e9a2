// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Escaping of terminal controls, quoting of names, JSON control escapes.
#include "tabletool/escaping.h"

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

QString cutText(const QString& text) {
    if (text.size() <= kQuotedCharacters)
        return text;
    qsizetype cut = kQuotedCharacters;
    if (text.at(cut - 1).isHighSurrogate())
        --cut; // never half a character
    return text.left(cut) + u'\u2026';
}

QString quotedText(const QString& text) {
    return u'"' + escapedControls(cutText(text)) + u'"';
}

bool looksLikeFormula(const QString& name) {
    if (name.size() < 2)
        return false;
    const QChar first = name.front();
    return first == u'=' || first == u'+' || first == u'-' || first == u'@';
}

QByteArray jsonWithEscapedControls(QByteArray json) {
    // In UTF-8: DEL is 7F, C1 is C2 80 to C2 9F, the bidirectional controls
    // are E2 80 AA to E2 80 AE and E2 81 A6 to E2 81 A9.
    const auto escape = [](uint code) {
        return QByteArray("\\u") + QByteArray::number(code, 16).rightJustified(4, '0');
    };
    qsizetype i = 0;
    // Most output holds none of them: then the bytes are returned unchanged.
    const auto next = [&json](qsizetype from) {
        for (qsizetype k = from; k < json.size(); ++k) {
            const char b = json[k];
            if (b == '\x7F' || b == '\xC2' || b == '\xE2')
                return k;
        }
        return json.size();
    };
    i = next(0);
    if (i == json.size())
        return json;
    QByteArray out;
    out.reserve(json.size());
    qsizetype done = 0;
    while (i < json.size()) {
        const auto at = [&json, i](qsizetype k) {
            return uchar(i + k < json.size() ? json[i + k] : 0);
        };
        uint code = 0;
        qsizetype length = 0;
        if (at(0) == 0x7F) {
            code = 0x7F;
            length = 1;
        } else if (at(0) == 0xC2 && at(1) >= 0x80 && at(1) <= 0x9F) {
            code = at(1);
            length = 2;
        } else if (at(0) == 0xE2 && at(1) == 0x80 && at(2) >= 0xAA && at(2) <= 0xAE) {
            code = 0x2000 + (at(2) - 0x80);
            length = 3;
        } else if (at(0) == 0xE2 && at(1) == 0x81 && at(2) >= 0xA6 && at(2) <= 0xA9) {
            code = 0x2040 + (at(2) - 0x80);
            length = 3;
        }
        if (length == 0) {
            i = next(i + 1);
            continue;
        }
        out.append(json.constData() + done, i - done);
        out += escape(code);
        i += length;
        done = i;
        i = next(i);
    }
    out.append(json.constData() + done, json.size() - done);
    return out;
}

} // namespace chordmap
