// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Escaping of terminal controls, quoting of names, JSON control escapes.
#include "tabletool/escaping.h"

namespace chordmap {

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

namespace {

// The code point of the UTF-8 sequence that starts at `at`, and its length
// in `length`; 0 for a byte that starts no sequence of at most three bytes.
// Only the lead bytes that can start a terminal control are asked about.
char32_t codeAt(const QByteArray& bytes, qsizetype at, qsizetype* length) {
    const auto byte = [&bytes](qsizetype k) { return k < bytes.size() ? uchar(bytes[k]) : 0u; };
    const uint lead = byte(at);
    if (lead < 0x80) {
        *length = 1;
        return lead;
    }
    const uint second = byte(at + 1);
    if ((second & 0xC0) != 0x80)
        return 0;
    if ((lead & 0xE0) == 0xC0) {
        *length = 2;
        return ((lead & 0x1F) << 6) | (second & 0x3F);
    }
    const uint third = byte(at + 2);
    if ((lead & 0xF0) != 0xE0 || (third & 0xC0) != 0x80)
        return 0;
    *length = 3;
    return ((lead & 0x0F) << 12) | ((second & 0x3F) << 6) | (third & 0x3F);
}

// Where the next byte is that may start a terminal control in UTF-8: DEL,
// the C2 of the C1 controls, or the E2 of the bidirectional ones. Most
// output holds none, and is then returned as it is.
qsizetype nextCandidate(const QByteArray& json, qsizetype from) {
    for (qsizetype k = from; k < json.size(); ++k) {
        const char b = json[k];
        if (b == '\x7F' || b == '\xC2' || b == '\xE2')
            return k;
    }
    return json.size();
}

} // namespace

QByteArray jsonWithEscapedControls(QByteArray json) {
    qsizetype i = nextCandidate(json, 0);
    if (i == json.size())
        return json;
    QByteArray out;
    out.reserve(json.size());
    qsizetype done = 0;
    while (i < json.size()) {
        qsizetype length = 0;
        const char32_t code = codeAt(json, i, &length);
        if (length == 0 || !isTerminalControl(code)) {
            i = nextCandidate(json, i + 1);
            continue;
        }
        out.append(json.constData() + done, i - done);
        out += "\\u" + QByteArray::number(uint(code), 16).rightJustified(4, '0');
        i += length;
        done = i;
        i = nextCandidate(json, i);
    }
    out.append(json.constData() + done, json.size() - done);
    return out;
}

} // namespace chordmap
