// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchsupport.h"

#include "window/main.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Makes table text, reduces samples to medians and ratios, reads this process's memory figures,
// delivers pending Qt events, opens the window and times other programs. Callers pass pattern
// lines, for example from randomPattern, to tableText, which adds the marker and the lines of
// nameLine. openWindow leans on drainEvents to get the window going. The state kept here between
// calls is the previous message handler, which quietPlatformWarnings saves and quietHandler
// forwards to.
extern char** environ;

namespace chordmap::bench {

namespace {
QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform warns that it cannot pass size hints on; that says
// nothing about the benchmark.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Finds the line that starts with the name and a colon and returns its number, or -1 when the line
// is missing or holds no number. For "VmRSS:   1234 kB" the unit is chopped, the rest trimmed, and
// 1234 returned.
long long statusField(const QByteArray& status, const QByteArray& name) {
    const qsizetype at = status.indexOf("\n" + name + ":");
    if (at < 0)
        return -1;
    const qsizetype end = status.indexOf('\n', at + 1);
    // The 2 stands for the leading newline and the colon around the name. Without a closing
    // newline, -1 takes the rest of the text.
    QByteArray value = status.mid(at + name.size() + 2, end < 0 ? -1 : end - at - name.size() - 2);
    value = value.trimmed();
    if (value.endsWith("kB"))
        value.chop(2);
    bool ok = false;
    const long long kib = value.trimmed().toLongLong(&ok);
    return ok ? kib : -1;
}
} // namespace

void quietPlatformWarnings() {
    // Call this once: a second call would save quietHandler as its own predecessor, and a
    // forwarded message would then recurse without end.
    g_previousHandler = qInstallMessageHandler(quietHandler);
}

QString randomPattern(std::mt19937& rng) {
    const unsigned bits = rng() & 0xFFFFu;
    QString s(16, u'0');
    // Bit k becomes character k, so the lowest bit is leftmost: 0x0005 gives "1010000000000000".
    for (int k = 0; k < 16; ++k) {
        if (bits & (1u << k))
            s[k] = u'1';
    }
    return s;
}

QString nameLine(int slot, int variant) {
    // Names like a real table's: a letter, its capital, a digit, and a
    // special name.
    const int n = slot + 7 * variant;
    // The letters wrap after 26 and the digit after 10. Slot 0 of variant 1 has n = 7 and gives h,
    // H, 7; slot 26 of variant 0 is back at a, A, with digit 6.
    const QChar lower(u'a' + n % 26);
    const QChar upper(u'A' + n % 26);
    const QChar digit(u'0' + n % 10);
    return QStringLiteral("%1\t%2\t%3\tTab").arg(lower).arg(upper).arg(digit);
}

QString tableText(const QStringList& patterns, int nameVariant) {
    QString text;
    // 33 is the marker plus 32 name lines. 18 characters cover a 16-character pattern and its
    // newline, so such a table grows without reallocating.
    text.reserve((patterns.size() + 33) * 18);
    for (const QString& p : patterns)
        text += p + u'\n';
    text += QStringLiteral("<Char>\n");
    for (int slot = 0; slot < 32; ++slot)
        text += nameLine(slot, nameVariant) + u'\n';
    return text;
}

double median(std::vector<double> samples) {
    if (samples.empty())
        return 0;
    // Sorts its own copy, so the caller's order survives. {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5.
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

Memory readMemory() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The added newline lets statusField match a field on the very first line too.
    const QByteArray status = "\n" + f.readAll();
    return {statusField(status, "VmHWM"), statusField(status, "VmRSS")};
}

bool resetPeakMemory() {
    // Writing 5 to clear_refs resets VmHWM to the current RSS (Linux 4.0+).
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // Unbuffered, the byte goes straight to the kernel, so a refusal shows in this result instead
    // of being lost in a buffer.
    return f.write("5") == 1;
}

void drainEvents() {
    QCoreApplication::sendPostedEvents();
    // Deferred deletions need their type named to be delivered at this loop level. They come
    // second, so objects released by the events above go as well.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

double msSince(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

double ratio(double a, double b) {
    return b > 0 ? a / b : 0;
}

int intArg(int argc, char** argv, const char* name, int fallback) {
    // The first match wins. A name that is the last argument has no value and yields the fallback;
    // a value that is no number yields 0.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    }
    return fallback;
}

std::unique_ptr<chordmap::main> openWindow() {
    testing::writeConfig(QString(QLatin1String(""))); // an empty default table: no message box
    auto window = std::make_unique<chordmap::main>();
    // Gives up after 100 rounds, so the window is returned even if it has no native handle by
    // then.
    for (int i = 0; i < 100 && !window->windowHandle(); ++i)
        drainEvents();
    drainEvents();
    return window;
}

double processMs(const QStringList& arguments, int highestGoodStatus) {
    std::vector<QByteArray> bytes;
    for (const QString& a : arguments)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    // argv only borrows these buffers, so bytes has to stay alive and unchanged until the spawn.
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);

    // posix_spawn rather than QProcess: QProcess's pipes and event loop
    // would be timed along with the program.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // Does not search PATH, so the first argument must be present and be a usable path. Failure
    // comes back as the return value, and there is then no child to wait for.
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    // A child ended by a signal is reported as well; its time is still returned.
    if (!WIFEXITED(status) || WEXITSTATUS(status) > highestGoodStatus)
        std::fprintf(stderr, "  %s exited with status %d\n", argv[0], status);
    return std::chrono::duration<double, std::milli>(end - start).count();
}

} // namespace chordmap::bench
