// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Escaping for messages and reports: terminal controls, quotes, JSON, CSV.
#pragma once

#include <QByteArray>
#include <QString>

#include "table/terminalcontrols.h"

namespace chordmap {

// isTerminalControl() and escapedControls() are the table core's, shared
// with the trainer's --stats (table/terminalcontrols.h).

// The most characters of one text that a message quotes.
constexpr qsizetype kQuotedCharacters = 80;
// `text` escaped and in double quotes, for names and chords in text output;
// past kQuotedCharacters it is cut and ends in "…", so that one huge name
// cannot make a report huge.
QString quotedText(const QString& text);
// The part of `text` a report shows: all of it up to kQuotedCharacters, else
// that many characters and "…". Not escaped.
QString cutText(const QString& text);

// True for a name that a spreadsheet opening a CSV would run as a formula:
// two or more characters, starting with =, +, - or @. A lone "+" or "=" is
// a plain name there as well.
bool looksLikeFormula(const QString& name);

// JSON as QJsonDocument writes it, with the C1 and bidirectional controls
// and DEL, which it leaves raw, written as \uXXXX as well. They only occur
// inside strings, where the escape means the same character.
QByteArray jsonWithEscapedControls(QByteArray json);

} // namespace chordmap
