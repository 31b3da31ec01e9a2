// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding a --text file, and the bound on the words taken from it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace chordmap {

// The text of a --text file: UTF-8 (with or without its byte-order mark),
// or UTF-16 or UTF-32 with a byte-order mark. A UTF-16 or UTF-32 text
// without one, which would read as garbage, is refused: nothing is
// returned and `error` names the encoding it looks like.
std::optional<QString> decodeText(const QByteArray& bytes, QString* error);

// Words longer than this many characters are no words to practise: they
// are left out, and counted.
constexpr int kMaxWordCharacters = 64;
// `words` without those longer than kMaxWordCharacters; `skipped` gets how
// many were left out.
QStringList withoutLongWords(const QStringList& words, int* skipped);

} // namespace chordmap
