// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a times file: measured chord and transition times as CSV lines.
#pragma once

#include "optimise/chordtimes.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace chordmap {

// A times file is UTF-8 text, one measurement a line:
//   CHORD,MS          the time of one chord, in milliseconds
//   CHORD,CHORD,MS    the time from the first chord's keystroke to the second's
// A CHORD is 16 characters of 0 and 1 (key 0 first) or key numbers 0 to 15
// joined by '+' (0+5). Blank lines and lines that begin with '#' are
// skipped; one header line "chord,ms" may open the file.
constexpr qint64 kMaxTimesFileBytes = qint64(4) * 1024 * 1024;

// The first fault of a times file: the line it is on (from 1) and what is wrong.
struct TimesFault {
    int line = 0;
    QString message;
};

// Reads `bytes`; returns the measurements, or nothing with `fault` set. A
// chord that is not one, a time that is negative, not a number or not
// finite, a chord or a pair given twice, and a file longer than
// kMaxTimesFileBytes are faults.
std::optional<Measurements> readTimes(const QByteArray& bytes, TimesFault* fault);

// A chord as 16 characters of 0 and 1 or key numbers joined by '+': its
// key set, or -1 when it is neither or names a key twice, 0 for no key.
int parseChordText(QStringView text);

} // namespace chordmap
