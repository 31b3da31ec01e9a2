// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/sandbox.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <memory>
#include <random>
#include <vector>

namespace chordmap {
class main;
}

namespace chordmap::bench {

// Filters the offscreen platform's size-hint warnings out of the output.
void quietPlatformWarnings();

// A random 16-character "0"/"1" pattern.
QString randomPattern(std::mt19937& rng);
// Four TAB-separated names for slot `slot`; `variant` picks another set.
QString nameLine(int slot, int variant = 0);
// A whole table: `patterns`, the marker, then 32 name lines.
QString tableText(const QStringList& patterns, int nameVariant = 0);

// Median of the samples (the mean of the middle two for an even count).
double median(std::vector<double> samples);

// Peak and current resident set size of this process in KiB, from
// /proc/self/status; -1 where they cannot be read.
struct Memory {
    long long peakKib = -1;
    long long currentKib = -1;
};
Memory readMemory();
// Resets the kernel's peak RSS mark to the current RSS; false where the
// kernel does not allow it.
bool resetPeakMemory();

// Delivers every pending event, deferred deletions included.
void drainEvents();

// Milliseconds since `t` was started.
double msSince(const QElapsedTimer& t);
// a / b, 0 when b is not positive.
double ratio(double a, double b);
// The number after the argument `name`, `fallback` when it is not given.
int intArg(int argc, char** argv, const char* name, int fallback);

// Milliseconds from the spawn of the program `arguments` names to its exit,
// with its standard streams on /dev/null; -1 when it cannot be run. An exit
// status above `highestGoodStatus` is reported on standard error.
double processMs(const QStringList& arguments, int highestGoodStatus = 0);

// The window over an empty default table (so no message box), shown and
// with its first events delivered.
std::unique_ptr<chordmap::main> openWindow();

} // namespace chordmap::bench
