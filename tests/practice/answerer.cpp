// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted learner for the fault runs: the trainer's real drill and
// progress store on a table, answering COUNT prompts (now and then wrong
// first), with a line on standard output after each answer is scored and
// committed. The tests kill it, run two at once, or take its files away.
//
//   practice_answerer DATABASE TABLE COUNT [--fail-writes] [--seed N]
//
// --fail-writes makes every database write fail as on a full disk (through
// the tests' faulty file layer), after the progress has been loaded.
#include "faultyvfs.h"

#include "practice/core/drill.h"
#include "practice/core/learn.h"
#include "progress/progressstore.h"
#include "table/files.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <random>
#include <sqlite3.h>

using namespace chordmap;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: practice_answerer DATABASE TABLE COUNT [--fail-writes]\n");
        return 2;
    }
    const bool failWrites = args.contains(QStringLiteral("--fail-writes"));
    const qsizetype seedAt = args.indexOf(QStringLiteral("--seed"));
    std::mt19937 rng(seedAt > 0 ? args.value(seedAt + 1).toUInt() : std::random_device()());
    testing::installFaultyFiles();
    QString error;
    const auto table = readTableFile(args[2], &error);
    if (!table) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    const QList<Target> targets = practiceTargets(*table);
    ProgressStore store(args[2], *table, targets, targetTimeMs(kDefaultTargetCpm), args[1]);
    std::printf("message: %s\n", qPrintable(store.load()));
    std::fflush(stdout);
    if (failWrites)
        testing::setWriteFault(SQLITE_FULL);
    PracticeDrill::Settings settings;
    settings.random = [&rng] { return std::uniform_real_distribution<double>(0, 1)(rng); };
    PracticeDrill drill(targets, &store.progress(), settings);
    QElapsedTimer clock;
    clock.start();
    const int count = args[3].toInt();
    std::uniform_int_distribution<int> wrong(0, 5);
    for (int scored = 0; scored < count;) {
        const Target* t = drill.currentTarget();
        if (!t)
            return 3;
        if (wrong(rng) == 0)
            drill.keystroke(0, QStringLiteral("#"), clock.elapsed(), Qt::NoModifier);
        const Qt::KeyboardModifiers mods = t->row == 0 ? Qt::ShiftModifier : Qt::NoModifier;
        const KeystrokeResult r =
            drill.keystroke(t->isSpecial() ? t->qtKey : 0, t->text, clock.elapsed(), mods);
        if (r.kind != KeystrokeResult::Right)
            return 4;
        ++scored;
        if (store.commit(r.answer))
            std::printf("scored %d\n", scored);
        else
            std::printf("kept %d: %s\n", scored, qPrintable(store.lastError()));
        std::fflush(stdout);
    }
    drill.endSession();
    return store.retry() ? 0 : 1;
}
