// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds damaged databases to the progress database's reader: a real
// progress database (made once, with answers, sessions, transitions and
// reviews) with some of its pages overwritten by the input, or, when the
// input's first byte is odd, the input itself as the whole file. Each is
// opened read-only and read every way the trainer reads it, then opened for
// writing (which may move it aside) and an answer committed. Nothing may
// crash, leak or read out of bounds; what is read must be in range.
//
// Run from the build folder:
//   fuzz/fuzz_progressdb -max_len=65536 <new corpus folder>
//       <source>/fuzz/corpus/progressdb
// (one command line).

#include "progress/progressdb.h"
#include "progress/tablekey.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace chordmap;

namespace {

QTemporaryDir* folder() {
    static QTemporaryDir dir;
    return &dir;
}

QList<Target> sampleTargets() {
    ChordTable table;
    table.hasNames = true;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        QString chord(16, QLatin1Char('0'));
        chord[slot % 16] = QLatin1Char('1');
        if (slot >= 16)
            chord[(slot + 1) % 16] = QLatin1Char('1');
        table.chords.append(chord);
        table.setName(slot, 1, QString(QChar(u'a' + slot % 26)));
    }
    return practiceTargets(table);
}

Answer answerOf(const Target& t, int i, const QString& session) {
    Answer a;
    a.uid = QStringLiteral("seed-%1").arg(i);
    a.target = targetKeyOf(t);
    a.slot = t.slot;
    a.atMs = 1767225600000 + qint64(i) * 700;
    a.missed = i % 7 == 0;
    if (!a.missed)
        a.durationMs = 200 + i % 300;
    a.targetMs = 343;
    if (a.missed)
        a.typedInstead = {QStringLiteral("x")};
    if (i % 5 == 0)
        a.rating = fsrs::Rating(1 + i % 4);
    a.session.uid = session;
    a.session.start = QDateTime::fromMSecsSinceEpoch(1767225600000, Qt::UTC);
    a.session.end = QDateTime::fromMSecsSinceEpoch(a.atMs, Qt::UTC);
    a.session.attempts = i + 1;
    return a;
}

// The seed database's bytes, made once.
const QByteArray& seedDatabase() {
    static const QByteArray bytes = [] {
        const QString path = folder()->filePath(QStringLiteral("seed.sqlite"));
        {
            ProgressDatabase db;
            db.open(path);
            QString error;
            const qint64 table =
                db.useTable(QStringLiteral("sha256:seed"), QString(), &error).value_or(1);
            const QList<Target> targets = sampleTargets();
            for (int i = 0; i < 120; ++i) {
                Answer a = answerOf(targets[i % targets.size()], i, QStringLiteral("s1"));
                if (i > 0)
                    a.after = targetKeyOf(targets[(i - 1) % targets.size()]);
                db.commitAnswer(a, table, nullptr, &error);
            }
            db.connection().exec("PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode = DELETE");
        }
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    return bytes;
}

void clearFolder() {
    QDir dir(folder()->path());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        if (!name.startsWith(QLatin1String("seed")))
            dir.remove(name);
}

void check(bool ok) {
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    QByteArray file;
    if (data[0] & 1) {
        file = QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    } else {
        // Pages of the real database overwritten: records of a page number,
        // an offset within it, a length and the bytes to put there.
        file = seedDatabase();
        const qsizetype pages = file.size() / 4096;
        size_t at = 1;
        while (at + 4 <= size && pages > 0) {
            const qsizetype page = data[at] % pages;
            const qsizetype offset = ((data[at + 1] << 8) | data[at + 2]) % 4096;
            const qsizetype length =
                std::min<qsizetype>(data[at + 3] % 64, qsizetype(size - at - 4));
            at += 4;
            for (qsizetype i = 0; i < length && page * 4096 + offset + i < file.size(); ++i)
                file[page * 4096 + offset + i] = char(data[at + size_t(i)]);
            at += size_t(length);
        }
    }
    clearFolder();
    const QString path = QDir(folder()->path()).filePath(QStringLiteral("progress.sqlite"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(file);
    }
    static const QList<Target> targets = sampleTargets();
    QString error;
    for (const auto access :
         {ProgressDatabase::Access::ReadOnly, ProgressDatabase::Access::ReadWrite}) {
        ProgressDatabase db;
        if (!db.open(path, access).ok)
            continue;
        const auto table = db.findTable(QStringLiteral("sha256:seed"), &error);
        Progress progress;
        QString notes;
        if (db.load(targets, table, true, &progress, &notes, &error)) {
            for (const TargetRecord& r : progress.records()) {
                check(r.attempts >= 0 && r.misses >= 0 && r.misses <= r.attempts);
                check(r.row == 0 || r.row == 1);
                for (const int ms : r.timesMs)
                    check(ms >= 0 && ms <= kMaxAnswerDurationMs);
                if (r.smoothedMs)
                    check(*r.smoothedMs >= 0);
            }
            for (const SessionRecord& s : progress.sessions())
                check(s.typingMs >= 0 && s.misses <= s.attempts);
        }
        if (const auto figures = db.timeFigures(targets, &error)) {
            for (const TimeFigures& f : *figures)
                check(!f.medianMs || (*f.medianMs >= 0 && *f.medianMs <= kMaxAnswerDurationMs));
        }
        db.measuredTimes(targets, &error);
        if (const auto reviews = db.reviews({}, &error)) {
            for (const ReviewEntry& r : *reviews)
                check(r.rating >= 1 && r.rating <= 4);
        }
        db.dump({}, &error);
        if (access == ProgressDatabase::Access::ReadWrite && table) {
            db.commitAnswer(answerOf(targets[0], 1000, QStringLiteral("s2")), *table, nullptr,
                            &error);
        }
    }
    return 0;
}
