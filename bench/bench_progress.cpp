// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Progress files of the trainer: loading one with 10^5 recorded attempts
// (goal: under 100 ms), and saving it, split into the part that runs on the
// caller's thread (building the document) and the background write.
#include "benchsupport.h"
#include "progress/progressfile.h"
#include "progress/progressstore.h"
#include "progress/target.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <random>

namespace chordmap::bench {

namespace {

// A table whose 32 slots each type a letter or digit, row 1 and row 0.
ChordTable fullTable() {
    ChordTable table;
    table.hasNames = true;
    const QString lower = QStringLiteral("abcdefghijklmnopqrstuvwxyz012345");
    for (int slot = 0; slot < kSlotCount; ++slot) {
        QString chord(16, QLatin1Char('0'));
        // Distinct chords: the slot number's bits, plus one key so none is empty.
        for (int bit = 0; bit < 5; ++bit)
            chord[bit] = (slot + 1) & (1 << bit) ? QLatin1Char('1') : QLatin1Char('0');
        table.chords.append(chord);
        table.setName(slot, 1, lower.mid(slot, 1));
        table.setName(slot, 0, slot == 0 ? QString() : lower.mid(slot, 1).toUpper());
    }
    table.setName(0, 1, QStringLiteral("Shift"));
    return table;
}

Progress bigProgress(const QList<Target>& targets, int attempts, std::mt19937& rng) {
    Progress p;
    p.tablePath = QStringLiteral("/bench/table.cbt");
    std::uniform_int_distribution<qsizetype> pick(0, targets.size() - 1);
    std::uniform_int_distribution<int> time(120, 1500);
    std::uniform_int_distribution<int> miss(0, 19);
    qsizetype previous = -1;
    QDateTime start(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
    SessionRecord session;
    for (int i = 0; i < attempts; ++i) {
        const qsizetype t = pick(rng);
        const bool missed = miss(rng) == 0;
        const int ms = time(rng);
        p.recordAttempt(targets[t], ms, missed,
                        missed ? QStringList{targets[pick(rng)].text} : QStringList{}, 343);
        if (previous >= 0 && !missed)
            p.recordTransition(targets[previous], targets[t], ms);
        previous = t;
        if (i % 200 == 0) {
            session = SessionRecord();
            session.start = start.addSecs(3600 * (i / 200));
        }
        ++session.attempts;
        session.misses += missed;
        session.characters += 1;
        session.typingMs += ms;
        if (i % 200 == 199) {
            session.end = session.start.addMSecs(session.typingMs);
            p.sessions().append(session);
        }
    }
    for (const Target& t : targets)
        p.record(t).card = fsrs::review(std::nullopt, fsrs::Rating::Good, start);
    return p;
}

} // namespace

int run(int argc, char** argv) {
    const int attempts = intArg(argc, argv, "--attempts", 100000);
    const int iterations = intArg(argc, argv, "--iterations", 15);
    std::mt19937 rng(20261218);
    const QList<Target> targets = practiceTargets(fullTable());
    const Progress progress = bigProgress(targets, attempts, rng);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("progress.json"));
    QString error;
    if (!writeProgressFile(file, serializeProgress(progress), &error))
        qFatal("cannot write %s: %s", qPrintable(file), qPrintable(error));

    std::printf("progress file: %d attempts over %lld targets, %lld pairs, %lld sessions, "
                "%.2f MB\n",
                progress.totalAttempts(), qlonglong(targets.size()),
                qlonglong(progress.pairs().size()), qlonglong(progress.sessions().size()),
                double(QFileInfo(file).size()) / 1e6);

    std::vector<double> load, build, write, whole;
    for (int i = 0; i < iterations; ++i) {
        QElapsedTimer t;
        t.start();
        const LoadedProgress loaded = loadProgress(file, progress.tablePath);
        load.push_back(msSince(t));
        if (!loaded.message.isEmpty() || loaded.progress.totalAttempts() != attempts)
            qFatal("the file did not load back: %s", qPrintable(loaded.message));

        t.restart();
        const QByteArray bytes = serializeProgress(loaded.progress);
        build.push_back(msSince(t));
        t.restart();
        if (!writeProgressFile(file, bytes, &error))
            qFatal("cannot write: %s", qPrintable(error));
        write.push_back(msSince(t));
    }
    // The store as the window uses it: the call returns once the document
    // is built; the write runs on the store's worker thread.
    ProgressStore store(progress.tablePath, file);
    store.load();
    std::vector<double> call, detach;
    for (int i = 0; i < iterations; ++i) {
        QElapsedTimer t;
        t.start();
        store.saveAsync();
        call.push_back(msSince(t));
        // The first attempt recorded while the worker holds the copy: the
        // lists it touches are copied then.
        QElapsedTimer d;
        d.start();
        store.progress().recordAttempt(targets[i % targets.size()], 300, false, {}, 343);
        store.progress().recordTransition(targets[0], targets[i % targets.size()], 300);
        detach.push_back(msSince(d));
        store.waitForSave();
        whole.push_back(msSince(t));
    }
    const double loadMs = median(load);
    std::printf("load (checked read + parse), median of %d: %.1f ms  goal < 100 ms: %s\n",
                iterations, loadMs, loadMs < 100 ? "met" : "NOT met");
    std::printf("save: build the document %.1f ms + checked write %.1f ms (median)\n",
                median(build), median(write));
    std::printf("ProgressStore::saveAsync: caller busy %.1f ms, whole save %.1f ms "
                "(caller share %.0f %%)\n",
                median(call), median(whole), 100 * ratio(median(call), median(whole)));
    std::printf("first attempt recorded during a save (copies what it changes): %.2f ms\n",
                median(detach));
    return 0;
}

} // namespace chordmap::bench

int main(int argc, char** argv) {
    chordmap::testing::prepareTestEnvironment();
    QCoreApplication app(argc, argv);
    return chordmap::bench::run(argc, argv);
}
