// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs the real chordmap-table executable for the tests of its commands,
// and builds small table files for them.

#include "support/programrun.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QtTest/QtTest>

namespace chordmap::testing {

using ToolRun = ProgramRun;

// Runs chordmap-table with `arguments`, feeding `input` to its standard
// input.
inline ToolRun runTool(const QStringList& arguments, const QByteArray& input = QByteArray(),
                       const QProcessEnvironment& env = noDisplayEnvironment(),
                       const QString& workingDirectory = QString()) {
    return runProgram(QStringLiteral(CHORDMAP_TABLE_EXE), arguments, input, env, workingDirectory);
}

inline QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

inline QString chordOf(std::initializer_list<int> keys) {
    QString chord(16, u'0');
    for (int k : keys)
        chord[k] = u'1';
    return chord;
}

// A table file: `patterns` (slots 0 to n-1), and unless `marker` is false
// the marker and 32 name lines, `nameLines[i]` for slot i and three TABs
// for the rest. Lines end in LF.
inline QByteArray tableFile(const QStringList& patterns, const QStringList& nameLines = {},
                            bool marker = true) {
    QByteArray text;
    for (const QString& p : patterns)
        text += p.toUtf8() + '\n';
    if (!marker)
        return text;
    text += "<Char>\n";
    for (int i = 0; i < 32; ++i)
        text += (i < nameLines.size() ? nameLines[i] : QStringLiteral("\t\t\t")).toUtf8() + '\n';
    return text;
}

// 32 patterns: slots 0-15 hold single keys, slots 16-31 the chord of no
// key. Every slot's chord is one the pad shows.
inline QStringList keyPatterns() {
    QStringList patterns;
    for (int slot = 0; slot < 32; ++slot)
        patterns << (slot < 16 ? chordOf({slot}) : QString(16, u'0'));
    return patterns;
}

// What QCOMPARE prints for a failing run.
inline QByteArray describe(const ToolRun& run) {
    return "exit " + QByteArray::number(run.exitCode) + (run.finished ? "" : " (not finished)") +
           "\nstdout: " + run.out + "\nstderr: " + run.err;
}

} // namespace chordmap::testing
