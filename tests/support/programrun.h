// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs one of the real programs as a whole process, for the tests that
// check what a user sees on the command line.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

namespace chordmap::testing {

struct ProgramRun {
    int exitCode = -1;
    bool finished = false; // it ran to its end instead of crashing or hanging
    QByteArray out;
    QByteArray err;
};

// The environment of a session without a display: no platform chosen, no
// X11 or Wayland server.
inline QProcessEnvironment noDisplayEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

// Runs `program` with `arguments`, feeding `input` to its standard input.
// `inChild`, when given, runs in the child before the program starts (to set
// limits or signal actions). The limit is generous: it only turns a hang
// into a failure.
inline ProgramRun runProgram(const QString& program, const QStringList& arguments,
                             const QByteArray& input = QByteArray(),
                             const QProcessEnvironment& env = noDisplayEnvironment(),
                             const QString& workingDirectory = QString(),
                             const std::function<void()>& inChild = {}) {
    QProcess process;
    process.setProcessEnvironment(env);
    if (inChild)
        process.setChildProcessModifier(inChild);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForStarted(20000))
        return run;
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished(5000);
        return run;
    }
    run.finished = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace chordmap::testing
