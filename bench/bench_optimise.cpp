// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// chordmap-table optimise: what a synthetic user gains, how long a whole
// process takes as the chord limit grows, and whether the predicted speed of
// a table agrees with the words-mode speed of recorded sessions.
#include "benchsupport.h"

#include "optimise/anneal.h"
#include "optimise/optimiser.h"
#include "optimise/progresstimes.h"
#include "progress/progress.h"
#include "progress/target.h"
#include "table/files.h"
#include "table/patternlist.h"
#include "table/textformat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

using namespace chordmap;

namespace {

// The synthetic user. Each column of the pad is one finger, each row a
// reach: a key costs its row's reach (top 40 ms, home 0, below 10, bottom
// 60) and its finger's slowness (index and middle 0, ring 30, little 80)
// on top of 180 ms. Every further finger adds 30 ms; two keys under one
// finger add 40 ms when they are neighbours (the finger lies across both)
// and 150 ms when they are not. Each chord's time is then scaled by a
// log-normal noise of 10 % (the user's own quirks), drawn from a fixed
// seed. The default effort model knows none of this: it charges shapes,
// not fingers or reaches.
double userMs(int chord, SeededRandom& noise) {
    static const int reach[4] = {40, 0, 10, 60};
    static const int finger[4] = {0, 0, 30, 80};
    double t = 180;
    int rowsOf[4] = {0, 0, 0, 0};
    int fingers = 0;
    for (int k = 0; k < 16; ++k) {
        if (!(chord & (1 << (15 - k))))
            continue;
        t += reach[k / 4] + finger[k % 4];
        if (!rowsOf[k % 4])
            ++fingers;
        rowsOf[k % 4] |= 1 << (k / 4);
    }
    t += 30 * std::max(0, fingers - 1);
    for (int c = 0; c < 4; ++c) {
        int last = -1;
        for (int r = 0; r < 4; ++r) {
            if (!(rowsOf[c] & (1 << r)))
                continue;
            if (last >= 0)
                t += (r - last == 1) ? 40 : 150;
            last = r;
        }
    }
    // Box-Muller from two uniform draws.
    const double u1 = std::max(1e-12, noise.unit());
    const double u2 = noise.unit();
    const double z = std::sqrt(-2 * std::log(u1)) * std::cos(2 * M_PI * u2);
    return t * std::exp(0.10 * z);
}

// What the user has measured: every chord of one or two keys (Learn mode
// and free drills reach those), and the chords of `table`.
Measurements userMeasurements(const ChordTable& table) {
    SeededRandom noise(2027);
    Measurements m;
    QList<int> chords = chordsUpTo(2);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int bits = encodePattern(table.chord(slot));
        if (bits > 0 && !chords.contains(bits))
            chords.append(bits);
    }
    for (int c : chords)
        m.chords.insert(c, {userMs(c, noise), 0, 0});
    return m;
}

QByteArray timesCsv(const Measurements& m) {
    QByteArray csv = "chord,ms\n";
    QList<int> chords = m.chords.keys();
    std::sort(chords.begin(), chords.end());
    for (int c : chords)
        csv +=
            decodePattern(c).toLatin1() + ',' + QByteArray::number(m.chords[c].ms, 'f', 1) + '\n';
    return csv;
}

double costOf(const ChordTable& table, const Demand& demand, const ChordTimes& times) {
    const CostModel model(demand, times, 0, false);
    return model.cost(slotChordsOf(table));
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

} // namespace

int main(int argc, char** argv) {
    chordmap::testing::prepareTestEnvironment();
    QCoreApplication app(argc, argv);
    const int runs = bench::intArg(argc, argv, "--runs", 5);
    QTemporaryDir dir;
    const QString full = QStringLiteral(CHORDMAP_EXAMPLES_DIR "/full.cbt");
    const ChordTable start = readTable(*readTableFileBytes(full, nullptr));
    const Demand demand = demandOf(start, englishLetterFrequencies(), englishPairFrequencies());
    const Measurements user = userMeasurements(start);
    const ChordTimes userTimes(user);
    write(dir.filePath("user.csv"), timesCsv(user));

    // 1. What the user gains.
    OptimiseOptions options;
    const OptimiseResult mine = optimiseTable(start, demand, userTimes, options);
    const OptimiseResult blind = optimiseTable(start, demand, ChordTimes(), options);
    const double fullCost = costOf(start, demand, userTimes);
    const double blindCost = costOf(blind.table, demand, userTimes);
    std::printf("synthetic user, English letters, no transitions, the default rule (no new "
                "wait):\n");
    std::printf("  examples/full.cbt            %6.1f ms/char  %5.1f cpm\n", fullCost,
                charactersPerMinute(fullCost));
    std::printf("  default-model optimum        %6.1f ms/char  %5.1f cpm  (%d moves)\n", blindCost,
                charactersPerMinute(blindCost), int(blind.moves.size()));
    std::printf("  optimum on the user's times  %6.1f ms/char  %5.1f cpm  (%d moves)\n", mine.after,
                charactersPerMinute(mine.after), int(mine.moves.size()));
    std::printf("  fall from full.cbt %.1f %%, from the default-model optimum %.1f %%\n",
                100 * (fullCost - mine.after) / fullCost,
                100 * (blindCost - mine.after) / blindCost);
    // The same under the other two rules: none at all (--allow-contained),
    // and the stricter one that lets no chord brought in stand in any
    // containment (the rule before the default was eased).
    const std::pair<Containment, const char*> others[] = {
        {Containment::Allowed, "with --allow-contained"},
        {Containment::NoNewPair, "no chord brought in contained or containing"}};
    for (const auto& [rule, name] : others) {
        options.containment = rule;
        const OptimiseResult mineOther = optimiseTable(start, demand, userTimes, options);
        const OptimiseResult blindOther = optimiseTable(start, demand, ChordTimes(), options);
        const double blindOtherCost = costOf(blindOther.table, demand, userTimes);
        std::printf("  %s: %.1f ms/char, fall from full.cbt %.1f %%, from the "
                    "default-model optimum %.1f %%\n",
                    name, mineOther.after, 100 * (fullCost - mineOther.after) / fullCost,
                    100 * (blindOtherCost - mineOther.after) / blindOtherCost);
    }
    for (int k : {2, 4}) {
        OptimiseOptions limited;
        limited.maxMoves = k;
        const OptimiseResult r = optimiseTable(start, demand, userTimes, limited);
        std::printf("  --moves %d: %.1f ms/char, fall %.1f %%\n", k, r.after,
                    100 * (fullCost - r.after) / fullCost);
    }

    // 2. Whole processes: 32 movable slots (the specials unpinned), every
    // chord of up to N keys.
    const QString exe = QStringLiteral(CHORDMAP_TABLE_EXE);
    const QStringList base = {exe,
                              QStringLiteral("optimise"),
                              full,
                              QStringLiteral("--times"),
                              dir.filePath("user.csv"),
                              QStringLiteral("--unpin"),
                              QStringLiteral("Space,Enter,Del,Tab,Shift,Num"),
                              QStringLiteral("--no-transitions")};
    std::printf("\nwhole process, 32 movable slots, median of %d runs:\n", runs);
    std::printf("  max keys  chords  exact (ms)  --allow-contained (ms)  --moves 4 (ms)\n");
    for (int maxKeys = 1; maxKeys <= 4; ++maxKeys) {
        const QStringList args =
            base + QStringList{QStringLiteral("--max-keys"), QString::number(maxKeys)};
        std::vector<double> exact, contained, moves;
        for (int i = 0; i < runs; ++i) {
            exact.push_back(bench::processMs(args));
            contained.push_back(bench::processMs(args + QStringList{"--allow-contained"}));
            moves.push_back(bench::processMs(args + QStringList{"--moves", "4"}));
        }
        std::printf("  %8d  %6d  %10.0f  %22.0f  %14.0f\n", maxKeys,
                    int(chordsUpTo(maxKeys).size()), bench::median(exact), bench::median(contained),
                    bench::median(moves));
    }
    std::vector<double> annealed;
    for (int i = 0; i < runs; ++i)
        annealed.push_back(
            bench::processMs({exe, QStringLiteral("optimise"), full, QStringLiteral("--times"),
                              dir.filePath("user.csv"), QStringLiteral("--transitions")}));
    std::printf("  with transitions (exact, then 60000 annealing steps): %.0f ms\n",
                bench::median(annealed));

    // 3. The model against recorded sessions. The sessions are recorded by
    // the synthetic user typing words in words mode: every keystroke's time
    // is its chord's time for this user with fresh noise (Shift first for a
    // capital), summed over the session; the recorded targets' times feed
    // the optimiser's cost, whose predicted speed on the same words is
    // compared with the session's.
    const QStringList words = {"the",  "of",   "and",   "to",   "in",   "is",   "you",   "that",
                               "it",   "he",   "was",   "for",  "on",   "are",  "as",    "with",
                               "his",  "they", "at",    "be",   "this", "have", "from",  "or",
                               "one",  "had",  "by",    "word", "but",  "not",  "what",  "all",
                               "were", "we",   "when",  "your", "can",  "said", "there", "use",
                               "an",   "each", "which", "she",  "do",   "how"};
    const ChordTable table = start;
    const QList<Target> targets = practiceTargets(table);
    QHash<QString, Target> byName;
    for (const Target& t : targets) {
        if (!byName.contains(t.name))
            byName.insert(t.name, t);
    }
    SeededRandom noise(99);
    SeededRandom pick(5);
    Progress progress;
    QString typed;
    double typingMs = 0;
    int characters = 0;
    for (int w = 0; w < 600; ++w) {
        const QString word = words[pick.below(int(words.size()))];
        for (const QChar c : word + QLatin1Char(' ')) {
            const QString name = c == u' ' ? QStringLiteral("Space") : QString(c);
            const auto found = byName.constFind(name);
            if (found == byName.cend())
                continue;
            const double ms = userMs(encodePattern(found->chord), noise);
            progress.recordAttempt(*found, int(std::lround(ms)), false, {});
            typingMs += ms;
            ++characters;
            typed += c;
        }
    }
    const double measuredCpm = characters * 60000.0 / typingMs;
    const Measurements recorded = measurementsFromProgress(progress, shiftChordOf(table));
    const Demand wordsDemand = demandOf(table, textFrequencies(typed), textPairFrequencies(typed));
    const double predicted = costOf(table, wordsDemand, ChordTimes(recorded));
    std::printf("\nmodel check on %d recorded words-mode characters:\n", characters);
    std::printf("  measured %.1f cpm, predicted %.1f cpm, difference %.1f %%\n", measuredCpm,
                charactersPerMinute(predicted),
                100 * (charactersPerMinute(predicted) - measuredCpm) / measuredCpm);
    return 0;
}
