// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// chordmap-table on hostile inputs up to the 64 MiB bound, each command a
// whole process: its peak memory (the kernel's high-water mark of the
// child) against 10 x the input, and the size of what it writes against
// 2 x the input + 1 MB. Each row prints the figures and whether they are
// within the bounds; the exit status is 1 when one is not.
//
//   bench_hostile [--mib N]     inputs of N MiB instead of 64
#include "benchsupport.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace chordmap::bench {

namespace {

struct Run {
    bool ran = false;
    int status = -1;
    long long peakKib = 0;
    qint64 outBytes = 0;
    qint64 errBytes = 0;
    double ms = 0;
};

// Runs chordmap-table with `arguments`, its standard output and error into
// files of `dir`, and reads the child's peak resident set from wait4().
// The figure includes what this process held when it forked, which is in
// the base row as well.
Run runTool(const QStringList& arguments, const QTemporaryDir& dir) {
    std::vector<QByteArray> bytes{QByteArray(CHORDMAP_TABLE_EXE)};
    for (const QString& a : arguments)
        bytes.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    const QByteArray out = QFile::encodeName(dir.filePath("stdout"));
    const QByteArray err = QFile::encodeName(dir.filePath("stderr"));

    // fork() rather than posix_spawn(): a child that shares this process's
    // memory until exec would inherit its high-water mark of memory.
    const auto start = std::chrono::steady_clock::now();
    Run run;
    const pid_t pid = fork();
    if (pid < 0)
        return run;
    if (pid == 0) {
        const int in = open("/dev/null", O_RDONLY);
        const int o = open(out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = open(err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || o < 0 || e < 0 || dup2(in, STDIN_FILENO) < 0 || dup2(o, STDOUT_FILENO) < 0 ||
            dup2(e, STDERR_FILENO) < 0)
            _exit(127);
        execve(argv[0], argv.data(), environ);
        _exit(127);
    }
    struct rusage usage {};
    int status = 0;
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.ran = WIFEXITED(status);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    run.peakKib = usage.ru_maxrss;
    run.outBytes = QFileInfo(dir.filePath("stdout")).size();
    run.errBytes = QFileInfo(dir.filePath("stderr")).size();
    return run;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A table whose slot 0 has the chord of key 0 and `name` in row 0.
QByteArray tableWithName(const QByteArray& name) {
    QByteArray table = "1000000000000000\n<Char>\n\t\t\t" + name + "\n";
    return table;
}

struct Row {
    QString input;                     // what the row feeds, in words
    QString file;                      // its file name in the folder
    std::function<QByteArray()> bytes; // makes its content
    QStringList args;                  // the command, FILE standing for the input
    bool report = true;                // check, lookup or an error: its output is bounded
};

} // namespace

} // namespace chordmap::bench

int main(int argc, char** argv) {
    using namespace chordmap::bench;
    const qint64 mib = intArg(argc, argv, "--mib", 64);
    const qint64 size = mib * 1024 * 1024;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 2;

    // The inputs are made one at a time, written, and dropped before the
    // command runs: the kernel counts this process's memory at the spawn
    // into the child's peak.
    const auto keysJson = [size] {
        // A JSON table whose slot 0 has a keys array that fills the input.
        QByteArray keys = R"({"format":"chordmap-table","version":1,"slots":[{"slot":0,"keys":[0)";
        const QByteArray keysEnd = "]}]}\n";
        keys.reserve(size);
        while (keys.size() + 2 + keysEnd.size() <= size)
            keys += ",0";
        return keys + keysEnd;
    };
    const auto filled = [](qint64 n, char c) { return [n, c] { return QByteArray(n, c); }; };
    const auto controls = [size] { return tableWithName(QByteArray(size - 32, '\x1b')); };
    const auto letters = [size] { return tableWithName(QByteArray(size - 32, 'a')); };
    const auto chordLine = [size] { return QByteArray(size - 1, '2') + '\n'; };
    const auto commaLine = [] {
        return "slot,chord,keys,row3,row2,row1,row0\r\n0" + QByteArray(1000000, ',') + "\r\n";
    };
    QStringList empties{"lookup", "FILE"};
    for (int i = 0; i < 400; ++i)
        empties << QString();

    const QString control = QStringLiteral("64 MiB name of control characters");
    const std::vector<Row> rows{
        {"64 MiB of newlines",
         "newlines.cbt",
         filled(size, '\n'),
         {"check", "--format", "json", "FILE"}},
        {"64 MiB of newlines", "newlines.cbt", filled(size, '\n'), {"check", "FILE"}},
        {"64 MiB of commas", "commas.csv", filled(size, ','), {"import", "FILE", "-o", "out"}},
        {"2 MB line of 10^6 commas", "line.csv", commaLine, {"import", "FILE", "-o", "out"}},
        {"64 MiB JSON keys array", "keys.json", keysJson, {"import", "FILE", "-o", "out"}},
        {"64 MiB chord line", "chord.cbt", chordLine, {"check", "FILE"}},
        {"64 MiB chord line", "chord.cbt", chordLine, {"lookup", "FILE", "--chord", "0"}},
        {control, "controls.cbt", controls, {"lookup", "FILE", "--chord", "0"}},
        {control, "controls.cbt", controls, {"lookup", "--format", "json", "FILE", "--chord", "0"}},
        {control, "controls.cbt", controls, {"check", "FILE"}},
        {control, "controls.cbt", controls, {"export", "FILE", "--format", "json"}, false},
        {control, "controls.cbt", controls, {"export", "FILE", "--format", "csv"}, false},
        {"64 MiB name of letters",
         "letters.cbt",
         letters,
         {"export", "FILE", "--format", "json", "-o", "out.json"},
         false},
        {"64 MiB name of letters",
         "letters.cbt",
         letters,
         {"export", "FILE", "--format", "csv", "-o", "out.csv"},
         false},
        {"empty table, \"\" given 400 times", "empty.cbt", filled(0, ' '), empties},
    };

    // What a process of the program takes for a table of nothing: the base
    // that every bound below adds to 10 x the input.
    const QString nothing = dir.filePath("nothing.cbt");
    if (!writeFile(nothing, QByteArray()))
        return 2;
    const Run bare = runTool({"check", nothing}, dir);
    std::printf("chordmap-table check on an empty file: peak %.1f MB (the base of every bound "
                "below)\n",
                bare.peakKib / 1024.0);
    std::printf("%-36s %-40s %9s %9s %6s %11s %9s %8s %s\n", "input", "command", "in MB", "peak MB",
                "xIn", "out MB", "bound MB", "ms", "");
    bool allWithin = true;
    QString lastFile;
    for (const Row& row : rows) {
        const QString path = dir.filePath(row.file);
        qint64 inputBytes = QFileInfo(path).size();
        if (!QFileInfo::exists(path) || row.file != lastFile) {
            const QByteArray bytes = row.bytes();
            if (!writeFile(path, bytes))
                return 2;
            inputBytes = bytes.size();
        }
        lastFile = row.file;
        QStringList args = row.args;
        for (QString& a : args) {
            if (a == QLatin1String("FILE"))
                a = path;
            else if (a.startsWith(QLatin1String("out")))
                a = dir.filePath(a);
        }
        const Run run = runTool(args, dir);
        const double in = double(inputBytes);
        const double peak = run.peakKib * 1024.0;
        const double base = bare.peakKib * 1024.0;
        // A megabyte of slack, as for the output: the arguments and the
        // program's own small allocations are no input.
        const bool memoryWithin = peak <= 10 * in + base + 1e6;
        const double outBound = 2 * in + 1e6;
        const qint64 written = run.outBytes + run.errBytes;
        const bool outputWithin = !row.report || written <= outBound;
        const bool within = run.ran && run.status >= 0 && memoryWithin && outputWithin;
        allWithin = allWithin && within;
        QString command = row.args.mid(0, 6).join(u' ');
        if (row.args.size() > 6)
            command = QStringLiteral("lookup FILE \"\" x400");
        std::printf("%-36s %-40s %9.1f %9.1f %6.1f %11.3f %9s %8.0f %s (exit %d)\n",
                    qPrintable(row.input), qPrintable(command), in / 1e6, peak / 1e6,
                    in > 0 ? peak / in : 0.0, written / 1e6,
                    row.report ? qPrintable(QString::number(outBound / 1e6, 'f', 1)) : "-", run.ms,
                    within ? "ok" : "OVER", run.status);
    }
    std::printf("memory bound: 10 x input + the base + 1 MB; output bound (reports): 2 x input "
                "+ 1 MB, standard output and error together\n");
    return allWithin ? 0 : 1;
}
