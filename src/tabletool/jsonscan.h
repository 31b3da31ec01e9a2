// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finds what a JSON table holds that Qt's parser lets through: repeated keys, raw controls.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace chordmap {

// The most JSON values (objects, arrays, strings, numbers, literals) a
// table file may hold. An exported table has fewer than a thousand; the
// bound keeps a parser from building millions of them out of 64 MB.
constexpr int kMaxJsonValues = 4096;

// What Qt's JSON parser lets through but a table import must refuse: a key
// given twice in one object (Qt keeps the last, other readers the first),
// a raw control character U+0000 to U+001F inside a string (RFC 8259
// wants them escaped), and more than kMaxJsonValues values. The message
// names the place: "slot 3, field names.0: ...", or "field format: ...".
// Nothing when none of these is found; syntax errors are left to Qt's
// parser, which reports them with their offset.
std::optional<QString> strictJsonProblem(QByteArrayView json);

} // namespace chordmap
