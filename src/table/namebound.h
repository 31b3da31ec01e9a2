// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bound on how much of a name is ever measured or shown.
#pragma once

#include <QChar>
#include <QString>

namespace chordmap {

// A name may be megabytes long, but no key, label, cell or place on a chart
// has room for more than a few dozen of its characters. Whatever shows
// names measures and draws at most this many, so that a huge name costs no
// more than a short one; the name itself is kept whole wherever it is stored.
constexpr qsizetype kShownNameChars = 256;

inline constexpr QChar kNameEllipsis(0x2026);

// True when `name` is longer than is ever shown.
inline bool isCutName(const QString& name) {
    return name.size() > kShownNameChars;
}

// The first `chars` characters of `name` followed by an ellipsis, or `name`
// itself when it is no longer than that. A surrogate pair is never split:
// its first half goes too.
inline QString cutName(const QString& name, qsizetype chars) {
    if (name.size() <= chars)
        return name;
    QString text = name.left(chars);
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    text += kNameEllipsis;
    return text;
}

// What stands for `name` wherever it is shown: cut to kShownNameChars.
inline QString shownName(const QString& name) {
    return cutName(name, kShownNameChars);
}

} // namespace chordmap
