// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's progress database: the time to commit one scored answer in
// its own transaction (median and 99th percentile), taking in an old
// progress file of 10^5 attempts, loading a table's progress at start-up,
// and chordmap-practice --stats over 10^6 stored answers (goal: under 1 s).
#include "benchsupport.h"
#include "progress/exportfile.h"
#include "progress/progressdb.h"
#include "progress/progressfile.h"
#include "progress/tablekey.h"
#include "progress/target.h"
#include "table/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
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

Progress oldProgress(const QList<Target>& targets, int attempts, std::mt19937& rng) {
    Progress p;
    std::uniform_int_distribution<qsizetype> pick(0, targets.size() - 1);
    std::uniform_int_distribution<int> time(120, 1500);
    std::uniform_int_distribution<int> miss(0, 19);
    qsizetype previous = -1;
    for (int i = 0; i < attempts; ++i) {
        const qsizetype t = pick(rng);
        const bool missed = miss(rng) == 0;
        const int ms = time(rng);
        p.recordAttempt(targets[t], ms, missed,
                        missed ? QStringList{targets[pick(rng)].text} : QStringList{});
        if (previous >= 0 && !missed)
            p.recordTransition(targets[previous], targets[t], ms);
        previous = t;
    }
    return p;
}

// Answers as the drill makes them, in sessions of 200.
QList<Answer> answers(const QList<Target>& targets, int count, std::mt19937& rng) {
    std::uniform_int_distribution<qsizetype> pick(0, targets.size() - 1);
    std::uniform_int_distribution<int> time(120, 1500);
    std::uniform_int_distribution<int> miss(0, 19);
    QList<Answer> list;
    list.reserve(count);
    qint64 at = QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC).toMSecsSinceEpoch();
    SessionRecord session;
    qsizetype previous = -1;
    for (int i = 0; i < count; ++i) {
        if (i % 200 == 0) {
            session = SessionRecord();
            session.uid = newUid();
            session.mode = QStringLiteral("learn");
            session.start = QDateTime::fromMSecsSinceEpoch(at, Qt::UTC);
        }
        const qsizetype t = pick(rng);
        Answer a;
        a.uid = newUid();
        a.target = targetKeyOf(targets[t]);
        a.slot = targets[t].slot;
        a.missed = miss(rng) == 0;
        a.durationMs = a.missed ? std::nullopt : std::optional<qint64>(time(rng));
        at += a.durationMs.value_or(900);
        a.atMs = at;
        a.targetMs = 343;
        if (a.missed)
            a.typedInstead = {targets[pick(rng)].text};
        if (previous >= 0 && a.durationMs)
            a.after = targetKeyOf(targets[previous]);
        previous = t;
        ++session.attempts;
        session.misses += a.missed;
        ++session.characters;
        session.typingMs += a.durationMs.value_or(900);
        session.end = QDateTime::fromMSecsSinceEpoch(at, Qt::UTC);
        a.session = session;
        list.append(a);
    }
    return list;
}

double percentile(std::vector<double> samples, double p) {
    std::sort(samples.begin(), samples.end());
    const size_t at = std::min(samples.size() - 1, size_t(p * double(samples.size())));
    return samples[at];
}

} // namespace

int run(int argc, char** argv) {
    const int commits = intArg(argc, argv, "--commits", 2000);
    const int attempts = intArg(argc, argv, "--attempts", 100000);
    const int logSize = intArg(argc, argv, "--log", 1000000);
    std::mt19937 rng(20261218);
    const ChordTable table = fullTable();
    const QList<Target> targets = practiceTargets(table);
    QTemporaryDir dir(QDir::home().filePath(QStringLiteral("bench-progress-XXXXXX")));
    QString error;

    // 1. Commits, each in its own transaction, on a disk-backed file.
    {
        ProgressDatabase db;
        const QString path = dir.filePath(QStringLiteral("commits.sqlite"));
        if (!db.open(path).ok)
            qFatal("cannot open %s", qPrintable(path));
        const qint64 tableId = *db.useTable(tableContentKey(table), QString(), &error);
        const QList<Answer> list = answers(targets, commits, rng);
        std::vector<double> ms;
        for (const Answer& a : list) {
            QElapsedTimer t;
            t.start();
            if (!db.commitAnswer(a, tableId, nullptr, &error))
                qFatal("commit failed: %s", qPrintable(error));
            ms.push_back(msSince(t));
        }
        std::printf("commit of one answer (own transaction, WAL, synchronous=NORMAL), %d "
                    "answers: median %.3f ms, 99th percentile %.3f ms, max %.3f ms\n",
                    commits, median(ms), percentile(ms, 0.99), percentile(ms, 1.0));
    }

    // 2. An old progress file of `attempts` attempts taken in.
    {
        Progress old = oldProgress(targets, attempts, rng);
        const QString folder = dir.filePath(QStringLiteral("old"));
        QDir().mkpath(folder);
        const QString tablePath = dir.filePath(QStringLiteral("table.cbt"));
        saveTableFile(tablePath, table, &error);
        old.tablePath = tablePath;
        const QString file = QDir(folder).filePath(QStringLiteral("progress-bench.json"));
        writeProgressFile(file, serializeProgress(old), &error);
        const double mb = double(QFileInfo(file).size()) / 1e6;
        ProgressDatabase db;
        db.open(QDir(folder).filePath(QStringLiteral("progress.sqlite")));
        QElapsedTimer t;
        t.start();
        const OldFilesImport imported = importOldProgressFiles(db, folder, 343);
        const double importMs = msSince(t);
        if (imported.imported != 1)
            qFatal("the old file was not taken in: %s", qPrintable(imported.messages.join(' ')));
        const auto tableId = db.findTable(tableContentKey(table), &error);
        std::vector<double> loads;
        for (int i = 0; i < 9; ++i) {
            Progress p;
            t.restart();
            db.load(targets, tableId, true, &p, nullptr, &error);
            loads.push_back(msSince(t));
            if (p.totalAttempts() != attempts)
                qFatal("loaded %d attempts, not %d", p.totalAttempts(), attempts);
        }
        std::printf("old progress file of %d attempts (%.2f MB) taken in: %.0f ms; loading "
                    "that table's progress with its times (start-up): median %.1f ms\n",
                    attempts, mb, importMs, median(loads));
    }

    // 3. --stats over a log of `logSize` answers, as a whole process.
    {
        const QString home = dir.filePath(QStringLiteral("home"));
        const QString data = home + QStringLiteral("/.local/share/chordmap-practice");
        QDir().mkpath(data);
        const QString tablePath = home + QStringLiteral("/table.cbt");
        saveTableFile(tablePath, table, &error);
        ProgressDatabase db;
        db.open(data + QStringLiteral("/progress.sqlite"));
        ProgressDump dump;
        dump.tableKey = tableContentKey(table);
        dump.tablePath = tablePath;
        dump.answers = answers(targets, logSize, rng);
        QSet<QString> seen;
        for (const Answer& a : dump.answers) {
            if (!seen.contains(a.session.uid)) {
                seen.insert(a.session.uid);
                dump.sessions.append(a.session);
            } else {
                dump.sessions.last() = a.session;
            }
        }
        QElapsedTimer t;
        t.start();
        if (!db.merge(dump, QString(), QString(), &error))
            qFatal("cannot fill the log: %s", qPrintable(error));
        const double fillMs = msSince(t);
        db.close();
        const double mb = double(QFileInfo(data + QStringLiteral("/progress.sqlite")).size()) / 1e6;
        std::vector<double> runs;
        long long peakKib = 0;
        for (int i = 0; i < 5; ++i) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("HOME"), home);
            env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
            p.setProcessEnvironment(env);
            t.restart();
            // Through time(1), whose own child is a fresh process: the peak
            // memory of a child of this process would count the memory
            // this process had when it forked.
            p.start(QStringLiteral("/usr/bin/time"),
                    {QStringLiteral("-f"), QStringLiteral("peak-kib %M"),
                     QStringLiteral(CHORDMAP_PRACTICE_EXE), QStringLiteral("--stats"), tablePath});
            p.waitForFinished(60000);
            runs.push_back(msSince(t));
            const QByteArray err = p.readAllStandardError();
            if (p.exitCode() != 0)
                qFatal("--stats failed: %s", err.constData());
            const qsizetype at = err.lastIndexOf("peak-kib ");
            if (at >= 0)
                peakKib = std::max(peakKib, err.mid(at + 9).trimmed().toLongLong());
        }
        const double statsMs = median(runs);
        std::printf("--stats over %d answers (database %.0f MB, filled in %.1f s): median %.0f "
                    "ms, peak memory %lld MiB  goal < 1000 ms: %s\n",
                    logSize, mb, fillMs / 1000, statsMs, peakKib / 1024,
                    statsMs < 1000 ? "met" : "NOT met");
    }
    return 0;
}

} // namespace chordmap::bench

int main(int argc, char** argv) {
    chordmap::testing::prepareTestEnvironment();
    QCoreApplication app(argc, argv);
    return chordmap::bench::run(argc, argv);
}
