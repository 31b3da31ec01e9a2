// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The printable chart of a full 32-slot table with names: writeChart in
// this process for SVG, PDF and PNG, and `chordmap-table chart` as a whole
// process against a bare QGuiApplication program that exits at once.
#include "benchsupport.h"
#include "table/chords.h"
#include "table/textformat.h"
#include "tabletool/chart.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace chordmap::bench {

namespace {

// These runs come before the samples and their times are dropped, both for writeChart and for the
// child processes.
constexpr int kWarmUp = 3;
constexpr int kRuns = 21;
constexpr int kProcessRuns = 11;

// The clock covers the call and nothing else, so set-up that should not count has to be done by
// the caller beforehand.
double medianMs(int count, const std::function<void()>& timed) {
    std::vector<double> samples;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer t;
        t.start();
        timed();
        samples.push_back(msSince(t));
    }
    return median(samples);
}

// A table as people write them: every pad place used (16 keys, the 12
// pairs in the rows and 4 of the blocks), four names per slot.
QString padTableText() {
    QStringList patterns;
    for (int k = 0; k < kPadKeys; ++k)
        patterns << keyChord(k);
    for (int n = 0; n < 12; ++n)
        patterns << labelChord(n);
    // Labels 12 to 23 are left out on purpose: 16 keys, labels 0 to 11 and labels 24 to 27 make 32
    // patterns, one for each slot.
    for (int n = 24; n < 28; ++n)
        patterns << labelChord(n);
    return tableText(patterns);
}

// Random chords: nearly all of them off the pad, so the list is full.
QString randomTableText() {
    // The fixed seed gives the same number sequence in every run, so figures from two runs can be
    // compared.
    std::mt19937 rng(7);
    QStringList patterns;
    for (int i = 0; i < 32; ++i)
        patterns << randomPattern(rng);
    return tableText(patterns, 1);
}

// The environment of a shell without a display.
QProcessEnvironment noDisplay() {
    // This is a copy: the removals reach the children started with it, while this process keeps
    // its own variables.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

// Times a program from start() until it has ended, so loading the executable counts too. The
// warm-ups go first, and the median is taken over kProcessRuns further runs.
double processMs(const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& env) {
    auto once = [&] {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        // waitForFinished() is also false when the program could not be started, so a missing
        // program, one that takes over a minute and one that exits with an error all end the
        // benchmark instead of giving a sample.
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            qFatal("%s failed: %s", qPrintable(program),
                   process.readAllStandardError().constData());
    };
    for (int i = 0; i < kWarmUp; ++i)
        once();
    return medianMs(kProcessRuns, once);
}

// Truncate matters because both tables are written to the same path in turn. The file is flushed
// and closed when f goes out of scope, so a child started afterwards reads all of it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

const char* verdict(bool met) {
    return met ? "met" : "NOT met";
}

} // namespace

int run(int argc, char** argv) {
    // The baseline child: a GUI application that starts and exits.
    for (int i = 1; i < argc; ++i) {
        // This branch comes before any other set-up, so the baseline pays for the application
        // object and little else.
        if (std::strcmp(argv[i], "--bare-gui") == 0) {
            // noDisplay() took this variable out of the child's environment, so it is set again
            // here, before QGuiApplication chooses its platform plugin.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QGuiApplication app(argc, argv);
            return 0;
        }
    }
    quietPlatformWarnings();
    testing::prepareTestEnvironment();
    QGuiApplication app(argc, argv);

    QTemporaryDir dir;
    const struct {
        const char* label;
        QString text;
    } tables[] = {{"every pad place used", padTableText()},
                  {"random chords, list full", randomTableText()}};
    const char* formats[] = {"svg", "pdf", "png"};

    std::printf("chart of a full 32-slot table with names, A4; median of %d runs after %d "
                "warm-ups\n\n",
                kRuns, kWarmUp);
    std::printf("(a) writeChart in this process\n");
    std::printf("    %-28s %8s %12s %12s\n", "table", "format", "time [ms]", "file [KiB]");
    double worstInProcess = 0;
    for (const auto& table : tables) {
        // Parsed once and outside the clock: part (a) times writeChart alone, while in part (b)
        // the tool has to read the table file in every run.
        const ChordTable t = readTable(table.text.toUtf8());
        for (const char* format : formats) {
            // The suffix of this name is all that tells writeChart which format is wanted. Both
            // tables share the three names, so later runs overwrite earlier files.
            const QString out = dir.filePath(QStringLiteral("chart.%1").arg(format));
            QString error;
            auto once = [&] {
                if (!writeChart(t, out, ChartOptions(), &error))
                    qFatal("writeChart: %s", qPrintable(error));
            };
            for (int i = 0; i < kWarmUp; ++i)
                once();
            const double ms = medianMs(kRuns, once);
            // PNG is timed and printed but has no part in the goal: with 20 ms for SVG, 35 for PDF
            // and 90 for PNG, the slowest counted is 35.
            if (std::strcmp(format, "png") != 0)
                worstInProcess = std::max(worstInProcess, ms);
            std::printf("    %-28s %8s %12.2f %12.1f\n", table.label, format, ms,
                        static_cast<double>(QFileInfo(out).size()) / 1024.0);
        }
    }
    std::printf("    goal: SVG and PDF under 200 ms: %s (slowest %.2f ms)\n\n",
                verdict(worstInProcess < 200), worstInProcess);
    // qFatal() in part (b) aborts without flushing stdio, so the results of part (a) are pushed
    // out first.
    std::fflush(stdout);

#ifdef CHORDMAP_TABLE_EXE
    const QString tool = QStringLiteral(CHORDMAP_TABLE_EXE);
    if (!QFileInfo::exists(tool)) {
        std::printf("(b) skipped: %s is not built\n", qPrintable(tool));
        return 0;
    }
    std::printf("(b) chordmap-table chart FILE -o OUT as a whole process, no display, "
                "median of %d runs\n",
                kProcessRuns);
    // The baseline is this same executable started with --bare-gui, measured by the same function
    // and in the same environment as the tool, so the two differ only in what the programs do.
    const double bare = processMs(QCoreApplication::applicationFilePath(),
                                  {QStringLiteral("--bare-gui")}, noDisplay());
    std::printf("    %-28s %8s %12.2f\n", "bare QGuiApplication", "-", bare);
    double worstProcess = 0;
    for (const auto& table : tables) {
        // Written before the clock starts, once per table; the three formats then read the same
        // file.
        const QString in = dir.filePath(QStringLiteral("table.cbt"));
        writeFile(in, table.text.toUtf8());
        for (const char* format : formats) {
            const QString out = dir.filePath(QStringLiteral("tool.%1").arg(format));
            const double ms = processMs(
                tool, {QStringLiteral("chart"), in, QStringLiteral("-o"), out}, noDisplay());
            if (std::strcmp(format, "png") != 0)
                worstProcess = std::max(worstProcess, ms);
            std::printf("    %-28s %8s %12.2f\n", table.label, format, ms);
        }
    }
    std::printf("    goal: SVG and PDF under 200 ms: %s (slowest %.2f ms, %.2f x the bare "
                "program)\n",
                verdict(worstProcess < 200), worstProcess, bare > 0 ? worstProcess / bare : 0);
#else
    std::printf("(b) skipped: built without chordmap-table\n");
#endif
    // A missed goal shows only in the printed verdict; the exit status stays 0.
    return 0;
}

} // namespace chordmap::bench

int main(int argc, char** argv) {
    return chordmap::bench::run(argc, argv);
}
