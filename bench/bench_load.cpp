// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading tables: a 32-slot table from memory through kbdload, and files of
// 10^4 to 10^6 pattern lines with their time, growth and peak memory.
#include "app/app.h"
#include "benchsupport.h"
#include "table/files.h"
#include "table/textformat.h"
#include "window/main.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace chordmap::bench {

namespace {

// Median of `count` timed runs of `timed`, each after an untimed `before`.
double medianMs(int count, const std::function<void()>& before,
                const std::function<void()>& timed) {
    std::vector<double> samples;
    samples.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Runs ahead of the clock. Callers use it to clear events left by the previous run, or to
        // put another table in the window so that the next load has something to change.
        before();
        QElapsedTimer t;
        t.start();
        timed();
        samples.push_back(msSince(t));
    }
    return median(samples);
}

// The buffer and the stream are locals, so kbdload has to be finished with them when it returns.
// Setting them up is part of the timed load.
void loadBytes(chordmap::main& window, const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QTextStream in(&buffer);
    in.setEncoding(QStringConverter::Utf8);
    window.kbdload(in);
}

// Loads a file as Load does: the checked, bounded read, then the table.
void loadFile(chordmap::main& window, const QString& path) {
    QString error;
    const auto table = readTableFile(path, &error);
    if (!table)
        qFatal("cannot read %s: %s", qPrintable(path), qPrintable(error));
    window.showTable(*table);
}

// Reads the file's lines as the reader does, without storing them: the share
// of a load that is reading and decoding.
qsizetype readLinesOnly(const QString& path) {
    // Opens the file anew on each call, as a load does, so that the result can be subtracted from
    // a full load. The sum merely gives the loop a result; the benchmark ignores it.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(path));
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    LineReader reader(in);
    qsizetype chars = 0;
    while (!reader.atEnd())
        chars += reader.readLine().size();
    return chars;
}

// The generator is taken by reference and moves on, so two calls in a row give different patterns;
// a copy would make tableA and tableB share theirs.
QStringList randomPatterns(int count, std::mt19937& rng) {
    QStringList patterns;
    patterns.reserve(count);
    for (int i = 0; i < count; ++i)
        patterns << randomPattern(rng);
    return patterns;
}

// A table file of `lines` random pattern lines, the marker and 32 name lines.
void writeBigTable(const QString& path, int lines, std::mt19937& rng) {
    QByteArray bytes;
    // Room for 16 digits and a newline per line, about 16 bytes for each name line, and the
    // marker: 10000 lines reserve 170000 + 512 + 8 = 170520 bytes. It is only an estimate, as the
    // array grows when needed.
    bytes.reserve(static_cast<qsizetype>(lines) * 17 + 32 * 16 + 8);
    for (int i = 0; i < lines; ++i) {
        // One draw makes one line, and bit k becomes character k: the value 5 is written as
        // 1010000000000000. There are only 65536 different lines, so the million-line file is
        // bound to hold many duplicates.
        const unsigned bits = rng() & 0xFFFFu;
        for (int k = 0; k < 16; ++k)
            bytes += (bits & (1u << k)) ? '1' : '0';
        bytes += '\n';
    }
    bytes += "<Char>\n";
    for (int slot = 0; slot < 32; ++slot)
        bytes += nameLine(slot).toUtf8() + '\n';
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// --- (a) a 32-slot table from memory -------------------------------------

void benchSmallTable(chordmap::main& window) {
    std::mt19937 rng(1);
    const QByteArray tableA = tableText(randomPatterns(32, rng), 0).toUtf8();
    const QByteArray tableB = tableText(randomPatterns(32, rng), 1).toUtf8();
    constexpr int kRuns = 200;

    // Starts with tableB and ends with tableA at i = 19, which is the state the next measurement
    // relies on.
    for (int i = 0; i < 20; ++i) { // warm-up
        loadBytes(window, i % 2 ? tableA : tableB);
        drainEvents();
    }
    // Every load changes grids, names and captions.
    int turn = 0;
    // The window shows tableA here, and turn 0 loads tableB, so the first timed load is a change
    // as well. The 200 runs end on tableA at turn 199, so the measurement after this one repeats
    // that table from its first run. Changing the run counts to odd numbers would break this.
    const double changing = medianMs(
        kRuns, [] { drainEvents(); }, [&] { loadBytes(window, (turn++ % 2) ? tableA : tableB); });
    // The same table again: nothing on screen changes.
    const double same = medianMs(
        kRuns, [] { drainEvents(); }, [&] { loadBytes(window, tableA); });
    // A changing table, with the repaint it causes.
    const double painted = medianMs(
        kRuns, [] { drainEvents(); },
        [&] {
            // turn goes on from 200, which is even, so tableB comes first while the window still
            // shows tableA.
            loadBytes(window, (turn++ % 2) ? tableA : tableB);
            // Drained inside the clock here, so the repaint counts; the other measurements leave
            // it to the untimed step.
            drainEvents();
        });
    // The parts: reading the 65 lines alone, and one buildlabels().
    const double readOnly = medianMs(
        kRuns, [] {},
        [&] {
            // The same buffer and stream set-up as in loadBytes, so this figure can be set against
            // the kbdload ones. The 65 lines are 32 patterns, the marker and 32 names.
            QBuffer buffer;
            buffer.setData(tableA);
            buffer.open(QIODevice::ReadOnly);
            QTextStream in(&buffer);
            in.setEncoding(QStringConverter::Utf8);
            LineReader reader(in);
            while (!reader.atEnd())
                reader.readLine();
        });
    const double labels = medianMs(
        kRuns, [] {}, [&] { window.buildlabels(); });

    std::printf("(a) 32-slot table with names from an in-memory buffer, %d runs each\n", kRuns);
    std::printf("    %-44s %10.3f ms\n", "kbdload, table changes each time", changing);
    std::printf("    %-44s %10.3f ms\n", "kbdload, same table again", same);
    std::printf("    %-44s %10.3f ms\n", "kbdload + repaint, table changes", painted);
    std::printf("    %-44s %10.3f ms\n", "reading the 65 lines alone", readOnly);
    std::printf("    %-44s %10.3f ms\n", "buildlabels() alone, nothing changes", labels);
    std::printf("    goal: kbdload under 2 ms: %s\n\n", changing < 2.0 ? "met" : "NOT met");
}

// --- (b) big files --------------------------------------------------------

struct MemResult {
    // The child's figures. When peakReset is false, rssBeforeKib holds the peak before the load
    // and not the resident size.
    qint64 fileBytes = 0;
    long long rssBeforeKib = -1;
    long long peakAfterKib = -1;
    bool peakReset = false;
};

// Loads one file in this fresh process and reports how far the peak RSS rose
// above the resident size just before the load.
int memChild(const QString& path) {
    // The window is opened and its events are handled before the first reading, so their memory
    // belongs to the base and not to the load.
    auto window = openWindow();
    drainEvents();
    const Memory before = readMemory();
    const bool reset = resetPeakMemory();
    loadFile(*window, path);
    const Memory after = readMemory();
    // If the peak could not be reset, it still includes start-up, and only a rise above it can be
    // seen. With 80000 KiB resident, an earlier peak of 95000 and a load reaching 120000, the
    // growth is 40000 after a reset and 25000 without one.
    const long long base = reset ? before.currentKib : before.peakKib;
    // runMemChild() splits this line at single spaces and expects exactly four fields, so both
    // ends must change together.
    std::printf("mem %lld %lld %d\n", base, after.peakKib, reset ? 1 : 0);
    return 0;
}

// Starts this program again with --mem-child, because a process that has already loaded big tables
// would hide the growth of the next load. Standard error passes straight through, and standard
// output is kept for parsing.
MemResult runMemChild(const QString& path) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--mem-child"), path});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        qFatal("memory child failed");
    const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
    // Nothing else may be printed to standard output in the child: an extra line would change the
    // field count and end the benchmark here.
    if (f.size() != 4 || f[0] != "mem")
        qFatal("memory child printed no figures");
    MemResult r;
    r.fileBytes = QFileInfo(path).size();
    r.rssBeforeKib = f[1].toLongLong();
    r.peakAfterKib = f[2].toLongLong();
    r.peakReset = f[3] == "1";
    return r;
}

void benchBigFiles(chordmap::main& window) {
    QTemporaryDir dir;
    std::mt19937 rng(2);
    // sizes, runs and paths go together by index, and the loops below count to 3, so a new size
    // needs an entry in both arrays and a new loop bound. Bigger files get fewer runs to keep the
    // total time down.
    const int sizes[] = {10000, 100000, 1000000};
    const int runs[] = {21, 11, 7};
    QStringList paths;
    for (int lines : sizes) {
        const QString path = dir.filePath(QStringLiteral("table%1.cbt").arg(lines));
        writeBigTable(path, lines, rng);
        paths << path;
    }
    std::mt19937 smallRng(3);
    const QByteArray small = tableText(randomPatterns(32, smallRng)).toUtf8();

    std::printf("(b) table files read as Load reads them: readTableFile + showTable\n");
    std::printf("    %10s %10s %12s %12s %10s %12s %12s\n", "lines", "file [MB]", "load [ms]",
                "ns per line", "x prev", "read [ms]", "store+rest");
    double previous = 0;
    double millionMs = 0;
    for (int s = 0; s < 3; ++s) {
        const QString& path = paths[s];
        loadFile(window, path); // warm-up, and the page cache holds the file
        const double load = medianMs(
            runs[s],
            [&] {
                // Each timed load thus starts from the small table, not from the big one it is
                // about to load again.
                loadBytes(window, small);
                drainEvents();
            },
            [&] { loadFile(window, path); });
        const double read = medianMs(
            runs[s], [] {}, [&] { readLinesOnly(path); });
        const double mb = static_cast<double>(QFileInfo(path).size()) / 1e6;
        // Milliseconds times 1e6 are nanoseconds, so 50 ms for 100000 lines is 500 ns per line.
        // The last column is what remains of the load after reading. The text from qPrintable()
        // lives until the end of this statement, so it has to stay inside the call.
        std::printf("    %10d %10.2f %12.3f %12.1f %10s %12.3f %12.3f\n", sizes[s], mb, load,
                    load * 1e6 / sizes[s],
                    previous > 0 ? qPrintable(QString::number(load / previous, 'f', 2)) : "-", read,
                    load - read);
        previous = load;
        if (sizes[s] == 1000000)
            millionMs = load;
    }
    std::printf("    (x prev: time against the size ten times smaller; linear growth gives "
                "10)\n");
    std::printf("    goal: a million lines under 1 s: %s\n\n",
                millionMs < 1000 ? "met" : "NOT met");

    // Caption lookups on the big table against the small one.
    loadFile(window, paths[2]);
    // Work still queued by the load is done now, so it cannot fall into the first buildlabels()
    // sample.
    drainEvents();
    constexpr int kLabelRuns = 101;
    const double bigLabels = medianMs(
        kLabelRuns, [] {}, [&] { window.buildlabels(); });
    loadBytes(window, small);
    drainEvents();
    const double smallLabels = medianMs(
        kLabelRuns, [] {}, [&] { window.buildlabels(); });
    std::printf("    buildlabels() after loading the million-line table: %.4f ms "
                "(32-slot table: %.4f ms, ratio %.2f)\n\n",
                bigLabels, smallLabels, ratio(bigLabels, smallLabels));

    std::printf("    peak memory of one load, in a fresh process per file\n");
    std::printf("    %10s %12s %14s %14s %14s %10s\n", "lines", "file [KiB]", "RSS before",
                "peak during", "growth [KiB]", "x file");
    bool memOk = true;
    for (int s = 0; s < 3; ++s) {
        const MemResult m = runMemChild(paths[s]);
        // Growth is set against the file size: 40000 KiB for a file of 16000 KiB is 2.5 times,
        // within the goal of 3.
        const long long growth = m.peakAfterKib - m.rssBeforeKib;
        const double fileKib = static_cast<double>(m.fileBytes) / 1024.0;
        const double times = ratio(static_cast<double>(growth), fileKib);
        std::printf("    %10d %12.0f %14lld %14lld %14lld %10.2f%s\n", sizes[s], fileKib,
                    m.rssBeforeKib, m.peakAfterKib, growth, times,
                    m.peakReset ? "" : "  (peak not resettable: growth over the earlier peak)");
        // Only the largest file decides; the rows of the smaller ones are for information.
        if (sizes[s] == 1000000)
            memOk = times < 3.0;
    }
    std::printf("    goal: peak growth under 3x the file size (million lines): %s\n",
                memOk ? "met" : "NOT met");
}

} // namespace

int run(int argc, char** argv) {
    quietPlatformWarnings();
    QString memPath;
    // The bound leaves room for the path after the option, so --mem-child as the last argument is
    // ignored and the normal benchmarks run.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--mem-child") == 0)
            memPath = QString::fromLocal8Bit(argv[i + 1]);
    }
    testing::prepareTestEnvironment();
    App app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    // The child's branch comes after the App object, since memChild() opens a window, and before
    // the benchmarks, whose memory and output would spoil its figures.
    if (!memPath.isEmpty())
        return memChild(memPath);

    auto window = openWindow();
    benchSmallTable(*window);
    // Sends out the small-table results before the long part, which may end in qFatal() and lose
    // whatever is still buffered.
    std::fflush(stdout);
    benchBigFiles(*window);
    return 0;
}

} // namespace chordmap::bench

int main(int argc, char** argv) {
    return chordmap::bench::run(argc, argv);
}
