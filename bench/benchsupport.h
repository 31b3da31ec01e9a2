#pragma once

#include <QString>
#include <QStringList>
#include <random>
#include <vector>

namespace chordmap::bench {

// Gives the process a home folder of its own in a temporary directory and
// turns on QStandardPaths' test mode, so that a benchmark never reads or
// writes the user's files. Call before creating the application.
void prepareEnvironment();

// Full path of the default table file; valid once the environment is ready.
QString configPath();
// Writes the default table file, creating its folder.
void writeConfig(const QString& text);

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

} // namespace chordmap::bench
