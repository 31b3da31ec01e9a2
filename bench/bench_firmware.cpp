// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Firmware export and layout figures as the user runs them: whole
// chordmap-table processes exporting a full 32-slot table to ZMK, QMK and
// kanata, and stats of that table on a 1 MB text, against a bare Qt Core
// program that exits at once; also stats in this process alone.
#include "benchsupport.h"
#include "table/textformat.h"
#include "tabletool/layoutstats.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace chordmap::bench {

namespace {

double medianRun(const QStringList& arguments, int runs) {
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i)
        samples.push_back(processMs(arguments));
    return median(samples);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// 32 slots: letters, punctuation and specials on chords of one to six keys,
// the Shift chord on key 3.
QByteArray fullTable() {
    const char* names[32] = {"e", "t", "a", "Shift", "o", "i", "n", "s",     "r",     "h",  "l",
                             "d", "c", "u", "m",     "f", "p", "g", "w",     "y",     "b",  "v",
                             "k", "x", "j", "q",     "z", ".", ",", "Space", "Enter", "Del"};
    QByteArray text;
    for (int slot = 0; slot < 32; ++slot) {
        QByteArray pattern(16, '0');
        if (slot < 16) {
            pattern[slot] = '1';
        } else {
            for (int k = 0; k <= (slot % 5) + 1; ++k)
                pattern[(slot + 3 * k) % 16] = '1';
        }
        text += pattern + '\n';
    }
    text += "<Char>\n";
    for (const char* name : names) {
        const QByteArray n(name);
        text += "\t\t" + n + '\t' + (n.size() == 1 ? n.toUpper() : n) + '\n';
    }
    return text;
}

// About 1 MB of English-like text: words of the table's letters.
QByteArray megabyteText() {
    const QByteArray words[] = {"the ",      "chord ", "table ", "types ", "every ", "letter ",
                                "quickly, ", "and ",   "then ",  "Shift ", "gives ", "capitals.\n"};
    QByteArray text;
    for (int i = 0; text.size() < 1000000; ++i)
        text += words[(i * 7 + i / 3) % 12];
    return text;
}

} // namespace

} // namespace chordmap::bench

int main(int argc, char** argv) {
    using namespace chordmap;
    using namespace chordmap::bench;
    QCoreApplication app(argc, argv);
    const int runs = intArg(argc, argv, "--runs", 21);
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("full.cbt"));
    const QString text = dir.filePath(QStringLiteral("text.txt"));
    writeFile(table, fullTable());
    writeFile(text, megabyteText());
    const QString tool = QStringLiteral(CHORDMAP_TABLE_EXE);

    const double bare = medianRun({QStringLiteral(BENCH_BAREAPP_EXE)}, runs);
    std::printf("bare Qt Core process: %.2f ms (median of %d)\n", bare, runs);
    for (const char* format : {"zmk", "qmk", "kanata"}) {
        const QString out = dir.filePath(QStringLiteral("out.") + QLatin1String(format));
        const double ms =
            medianRun({tool, QStringLiteral("export"), table, QStringLiteral("--format"),
                       QLatin1String(format), QStringLiteral("-o"), out},
                      runs);
        std::printf("export --format %-6s  %.2f ms as a process (%.2fx the bare process; "
                    "target < 50 ms)\n",
                    format, ms, ratio(ms, bare));
    }
    const double statsProcess =
        medianRun({tool, QStringLiteral("stats"), table, QStringLiteral("--text"), text}, runs);
    std::printf("stats --text (1 MB)    %.2f ms as a process (%.2fx the bare process; "
                "target < 100 ms)\n",
                statsProcess, ratio(statsProcess, bare));

    const ChordTable parsed = readTable(fullTable());
    const QString words = QString::fromUtf8(megabyteText());
    std::vector<double> samples;
    double keys = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        keys = layoutStatsOfText(parsed, words).keysPerChar;
        samples.push_back(msSince(t));
    }
    std::printf("layoutStatsOfText (1 MB) %.2f ms in this process (keys per character %.3f)\n",
                median(samples), keys);
    return 0;
}
