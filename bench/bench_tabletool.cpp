// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// chordmap-table check as the user runs it: a whole process on a million-line
// file, and on a 32-slot table against a bare Qt Core program that exits at
// once. Also the share of the check's parts in one process.
#include "benchsupport.h"
#include "table/textformat.h"
#include "tabletool/checker.h"
#include "tabletool/filelayout.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <vector>

namespace chordmap::bench {

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray fullTable() {
    std::mt19937 rng(7);
    QStringList patterns;
    for (int i = 0; i < 32; ++i)
        patterns << randomPattern(rng);
    return tableText(patterns).toUtf8();
}

QByteArray millionLines() {
    std::mt19937 rng(11);
    QStringList patterns;
    patterns.reserve(1000000);
    for (int i = 0; i < 1000000; ++i)
        patterns << randomPattern(rng);
    return tableText(patterns).toUtf8();
}

const char* verdict(bool met) {
    return met ? "met" : "NOT met";
}

void millionLineCheck(const QString& tool, const QString& path, const QByteArray& bytes, int runs) {
    std::printf("check of a million-line file (%.1f MB), whole process, %d runs each\n",
                bytes.size() / 1e6, runs);
    std::vector<double> quiet;
    std::vector<double> text;
    std::vector<double> json;
    for (int i = 0; i < runs; ++i) {
        quiet.push_back(processMs({tool, "check", "--quiet", path}, 1));
        text.push_back(processMs({tool, "check", path}, 1));
        json.push_back(processMs({tool, "check", "--format", "json", path}, 1));
    }
    const double q = median(quiet);
    std::printf("  --quiet:        median %8.1f ms\n", q);
    std::printf("  text output:    median %8.1f ms\n", median(text));
    std::printf("  --format json:  median %8.1f ms (a million line numbers in one finding)\n",
                median(json));
    std::printf("  goal < 1000 ms (text): %s\n", verdict(median(text) < 1000));

    // Where the time goes, in this process.
    std::vector<double> layout;
    std::vector<double> reader;
    std::vector<double> whole;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        const FileLayout l = layoutOf(bytes);
        layout.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        const ChordTable table = readTable(bytes);
        reader.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        const QList<Finding> findings = checkTable(bytes);
        whole.push_back(t.nsecsElapsed() / 1e6);
        if (l.lineCount == 0 || table.chords.size() < 32 || findings.isEmpty())
            std::printf("  (unexpected result)\n");
    }
    std::printf("  in process: checkTable %.1f ms = line layout %.1f ms + the reader %.1f ms "
                "+ the rest\n",
                median(whole), median(layout), median(reader));
}

void smallTableCheck(const QString& tool, const QString& bare, const QString& path, int runs) {
    std::printf("check of a 32-slot table, whole process, against a bare QCoreApplication "
                "program; %d alternated runs each after 3 warm-ups\n",
                runs);
    for (int i = 0; i < 3; ++i) {
        processMs({tool, "check", path}, 1);
        processMs({bare});
    }
    std::vector<double> check;
    std::vector<double> bareRuns;
    std::vector<double> version;
    for (int i = 0; i < runs; ++i) {
        check.push_back(processMs({tool, "check", path}, 1));
        bareRuns.push_back(processMs({bare}));
        version.push_back(processMs({tool, "--version"}));
    }
    const double c = median(check);
    const double b = median(bareRuns);
    std::printf("  chordmap-table check:     median %6.2f ms\n", c);
    std::printf("  chordmap-table --version: median %6.2f ms (start-up and exit only)\n",
                median(version));
    std::printf("  bare QCoreApplication:    median %6.2f ms\n", b);
    std::printf("  ratio check / bare: %.2f; goal <= 2: %s\n", b > 0 ? c / b : 0,
                verdict(b > 0 && c / b <= 2));
}

} // namespace

} // namespace chordmap::bench

int main(int argc, char** argv) {
    using namespace chordmap::bench;
    chordmap::testing::prepareTestEnvironment();
    QCoreApplication app(argc, argv);
    int runs = 15;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
    }
    const QString tool = QStringLiteral(CHORDMAP_TABLE_EXE);
    const QString bare = QStringLiteral(BENCH_BAREAPP_EXE);
    QTemporaryDir dir;
    const QString small = dir.filePath("small.cbt");
    writeFile(small, fullTable());
    const QString large = dir.filePath("million.cbt");
    const QByteArray millionBytes = millionLines();
    writeFile(large, millionBytes);

    smallTableCheck(tool, bare, small, std::max(runs, 30));
    millionLineCheck(tool, large, millionBytes, runs);
    return 0;
}
