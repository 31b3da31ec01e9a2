// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The optimiser's library: the cost by hand, the time model's fit, the
// times file, the exact search against a brute force and against a
// Hungarian solver of the test's own, and the seeded annealing.
#include "support/coremain.h"
#include "tabletool/toolprocess.h"

#include "optimise/anneal.h"
#include "optimise/assignment.h"
#include "optimise/optimiser.h"
#include "optimise/suggestion.h"
#include "optimise/timesfile.h"
#include "table/patternlist.h"
#include "table/textformat.h"

#include <algorithm>
#include <bit>
#include <limits>

using namespace chordmap;
using namespace chordmap::testing;

Q_DECLARE_METATYPE(chordmap::Containment)

namespace {

int keys(std::initializer_list<int> list) {
    int bits = 0;
    for (int k : list)
        bits |= 1 << (15 - k);
    return bits;
}

// a/A on key 0, b on keys 0+1, Shift on key 15, Del on key 1.
ChordTable smallTable() {
    QStringList patterns(32, QString(16, u'0'));
    patterns[0] = chordOf({0});
    patterns[1] = chordOf({0, 1});
    patterns[2] = chordOf({15});
    patterns[3] = chordOf({1});
    return readTable(tableFile(patterns, {"\t\ta\tA", "\t\tb\t", "\t\tShift\tShift", "\t\tDel\t"}));
}

// True when every key of `inner` is a key of `outer`, and they differ.
bool inside(int inner, int outer) {
    return inner != outer && (inner & outer) == inner;
}

// True when `chords` (a result, fixed chords included) keeps the
// containment rule of `p`, written out here apart from the searches: by
// default a chord may lie inside another only where it already lay inside
// one in the table as given; the stricter rule lets a chord brought in
// stand in no containment at all.
bool keepsTheRule(const AssignmentProblem& p, const QList<int>& chords) {
    const QList<int> given = p.current + p.fixedChords;
    auto waitedBefore = [&](int c) {
        return given.contains(c) &&
               std::any_of(given.cbegin(), given.cend(), [&](int d) { return inside(c, d); });
    };
    for (int a : chords) {
        for (int b : chords) {
            if (!inside(a, b))
                continue;
            switch (p.containment) {
            case Containment::Allowed:
                break;
            case Containment::NoNewWait:
                if (!waitedBefore(a))
                    return false;
                break;
            case Containment::NoNewPair:
                if (!given.contains(a) || !given.contains(b))
                    return false;
                break;
            }
        }
    }
    return true;
}

// Every way to give the slots distinct chords from `universe` (their own
// included), keeping the rules; the lowest cost.
double bruteForce(const AssignmentProblem& p) {
    QList<int> universe = p.candidates + p.current;
    std::sort(universe.begin(), universe.end());
    universe.erase(std::unique(universe.begin(), universe.end()), universe.end());
    universe.removeIf([&](int c) { return p.fixedChords.contains(c); });
    const int n = int(p.weights.size());
    QList<int> chosen(n, 0);
    double best = std::numeric_limits<double>::infinity();
    std::function<void(int, int, double)> go = [&](int s, int moves, double cost) {
        if (s == n) {
            if (keepsTheRule(p, chosen + p.fixedChords))
                best = std::min(best, cost);
            return;
        }
        for (int c : universe) {
            if (std::find(chosen.begin(), chosen.begin() + s, c) != chosen.begin() + s)
                continue;
            const int m = moves + (c != p.current[s] ? 1 : 0);
            if (p.maxMoves >= 0 && m > p.maxMoves)
                continue;
            chosen[s] = c;
            go(s + 1, m, cost + p.weights[s] * p.time(c));
        }
    };
    go(0, 0, 0.0);
    return best;
}

// The Hungarian method (shortest augmenting paths with potentials) for a
// rectangular cost matrix, rows <= columns: the least total cost of giving
// each row its own column. Written for this test, apart from the search.
double hungarian(const QList<QList<double>>& cost) {
    const int n = int(cost.size());
    const int m = int(cost[0].size());
    const double inf = std::numeric_limits<double>::infinity();
    QList<double> u(n + 1, 0), v(m + 1, 0);
    QList<int> p(m + 1, 0), way(m + 1, 0);
    for (int i = 1; i <= n; ++i) {
        p[0] = i;
        int j0 = 0;
        QList<double> minv(m + 1, inf);
        QList<bool> used(m + 1, false);
        do {
            used[j0] = true;
            const int i0 = p[j0];
            double delta = inf;
            int j1 = 0;
            for (int j = 1; j <= m; ++j) {
                if (used[j])
                    continue;
                const double cur = cost[i0 - 1][j - 1] - u[i0] - v[j];
                if (cur < minv[j]) {
                    minv[j] = cur;
                    way[j] = j0;
                }
                if (minv[j] < delta) {
                    delta = minv[j];
                    j1 = j;
                }
            }
            for (int j = 0; j <= m; ++j) {
                if (used[j]) {
                    u[p[j]] += delta;
                    v[j] -= delta;
                } else {
                    minv[j] -= delta;
                }
            }
            j0 = j1;
        } while (p[j0] != 0);
        do {
            const int j1 = way[j0];
            p[j0] = p[j1];
            j0 = j1;
        } while (j0);
    }
    double total = 0;
    for (int j = 1; j <= m; ++j) {
        if (p[j])
            total += cost[p[j] - 1][j - 1];
    }
    return total;
}

// A problem with random weights and times, from a seed.
AssignmentProblem randomProblem(quint64 seed, int slotCount, const QList<int>& universe) {
    SeededRandom random(seed);
    AssignmentProblem p;
    QList<int> pool = universe;
    for (int s = 0; s < slotCount; ++s) {
        p.weights.append(random.unit());
        const int at = random.below(int(pool.size()));
        p.current.append(pool.takeAt(at));
    }
    p.candidates = universe;
    auto times = std::make_shared<QHash<int, double>>();
    for (int c : universe)
        times->insert(c, 100 + 300 * random.unit() + 50 * std::popcount(unsigned(c)));
    p.time = [times](int c) { return times->value(c); };
    return p;
}

// Chords of one or two keys among keys 0-4: five keys, ten pairs.
QList<int> smallUniverse() {
    QList<int> u;
    for (int a = 0; a < 5; ++a) {
        u.append(keys({a}));
        for (int b = a + 1; b < 5; ++b)
            u.append(keys({a, b}));
    }
    return u;
}

} // namespace

class TestOptimise : public QObject {
    Q_OBJECT

private slots:
    // "aaaAb": a 3/5, A 1/5 (Shift then a), b 1/5.
    // Strokes: 0.6 x 200 + 0.2 x (100 + 200) + 0.2 x 300 = 240 ms.
    // Pairs aa aa aA Ab, shares 1/2, 1/4, 1/4: key 0 to key 0 adds 260 - 200,
    // key 0 to Shift 150 - 100, key 0 to 0+1 330 - 300, and Shift to key 0
    // inside each A (share 1/5) 240 - 200:
    // 0.5 x 60 + 0.25 x 50 + 0.25 x 30 + 0.2 x 40 = 58 ms.
    void costByHand() {
        const ChordTable table = smallTable();
        Measurements m;
        m.chords.insert(keys({0}), {200, 0, 0});
        m.chords.insert(keys({0, 1}), {300, 0, 0});
        m.chords.insert(keys({15}), {100, 0, 0});
        m.pairs.insert(pairKey(keys({0}), keys({0})), 260);
        m.pairs.insert(pairKey(keys({0}), keys({15})), 150);
        m.pairs.insert(pairKey(keys({0}), keys({0, 1})), 330);
        m.pairs.insert(pairKey(keys({15}), keys({0})), 240);
        const QString text = QStringLiteral("aaaAb");
        const Demand demand = demandOf(table, textFrequencies(text), textPairFrequencies(text));
        const SlotChords chords = slotChordsOf(table);
        const CostModel without(demand, ChordTimes(m), keys({1}), false);
        QCOMPARE(without.cost(chords), 240.0);
        const CostModel with(demand, ChordTimes(m), keys({1}), true);
        QCOMPARE(with.strokeCost(chords), 240.0);
        QCOMPARE(with.transitionCost(chords), 58.0);
        QCOMPARE(with.cost(chords), 298.0);
    }

    // One miss in ten on a (200 ms), mended with Del (100 ms) and a again:
    // 200 + 0.1 x (200 + 100) = 230 ms.
    void missCostByHand() {
        Measurements m;
        m.chords.insert(keys({0}), {200, 10, 1});
        m.chords.insert(keys({1}), {100, 10, 0});
        const Demand demand = demandOf(smallTable(), {{"a", 1}}, {});
        const CostModel model(demand, ChordTimes(m), keys({1}), false);
        QCOMPARE(model.cost(slotChordsOf(smallTable())), 230.0);
    }

    // The parts a search changes add up to the whole change.
    void partCostAgreesWithTheWhole() {
        const ChordTable table = smallTable();
        const QString text = QStringLiteral("abAba aab");
        const Demand demand = demandOf(table, textFrequencies(text), textPairFrequencies(text));
        const CostModel model(demand, ChordTimes(), keys({1}), true);
        SlotChords before = slotChordsOf(table);
        SlotChords after = before;
        after[0] = keys({5});
        after[1] = keys({6, 7});
        const quint32 changed = 0b11;
        QVERIFY(qAbs((model.cost(after) - model.cost(before)) -
                     (model.partCost(after, changed) - model.partCost(before, changed))) < 1e-9);
    }

    void untypableCharactersAreNamed() {
        const Demand demand =
            demandOf(smallTable(), {{"a", 2}, {"z", 1}, {QStringLiteral("é"), 1}}, {});
        QCOMPARE(demand.untypable.size(), 2);
        QCOMPARE(demand.untypable[0].text, QStringLiteral("z"));
        QCOMPARE(demand.untypable[0].weight, 0.25);
        QCOMPARE(demand.plain[0], 1.0); // a is all of what the table types
    }

    void fitWithoutSamplesIsTheDefault() {
        const ChordTimes none;
        QVERIFY(none.restsOnDefaults());
        QCOMPARE(none.chordModel().coefficients, defaultChordModel().coefficients);
        // 250 + 60 x (1 key + 0 for a single): 310 ms.
        QCOMPARE(none.chordMs(keys({3})), 310.0);
    }

    // Times made by a known linear rule over every chord of up to 3 keys:
    // the fit finds the rule, but for the prior's pull (one sample per
    // weight against 696), which keeps it within 10 ms.
    void fitFindsAKnownRule() {
        const std::array<double, kChordFeatureCount> truth = {150, 70, 25, 5, 10, 60, 30, 90};
        Measurements m;
        for (int c : chordsUpTo(3)) {
            const ChordFeatures x = chordFeatures(c);
            double t = 0;
            for (int i = 0; i < kChordFeatureCount; ++i)
                t += truth[i] * x[i];
            m.chords.insert(c, {t, 0, 0});
        }
        const ChordTimes times(m);
        // A four-key chord was never measured; the model predicts it. (A
        // block would keep its default weight: no chord of 3 keys is one.)
        const int diagonal = keys({0, 5, 10, 15});
        QVERIFY(!times.isMeasured(diagonal));
        const double expected = 150 + 70 * 4 + 25 * 3 + 5 * 3 + 90;
        QVERIFY2(qAbs(times.chordMs(diagonal) - expected) < 10.0,
                 qPrintable(QString::number(times.chordMs(diagonal))));
    }

    void timesFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");      // 0: read
        QTest::addColumn<QString>("words"); // part of the message
        QTest::newRow("good") << QByteArray("chord,ms\n# a comment\n0000000000000001,180\n\n0+5,"
                                            "240.5\n0,0+5,300\n")
                              << 0 << QString();
        QTest::newRow("unknown chord") << QByteArray("0,200\nqq,100\n") << 2 << "not a chord";
        QTest::newRow("key 16") << QByteArray("16,100\n") << 1 << "not a chord";
        QTest::newRow("key twice") << QByteArray("3+3,100\n") << 1 << "not a chord";
        QTest::newRow("no key") << QByteArray("0000000000000000,100\n") << 1 << "no key";
        QTest::newRow("negative") << QByteArray("1,100\n2,-5\n") << 2 << "negative";
        QTest::newRow("nan") << QByteArray("1,nan\n") << 1 << "not a time";
        QTest::newRow("infinite") << QByteArray("1,inf\n") << 1 << "not a time";
        QTest::newRow("text") << QByteArray("1,fast\n") << 1 << "not a time";
        QTest::newRow("duplicate chord") << QByteArray("1,100\n2,100\n0000000000000000\n1,120\n")
                                                .replace("0000000000000000\n", "")
                                         << 3 << "line 1";
        QTest::newRow("same chord two ways")
            << QByteArray("0100000000000000,100\n1,120\n") << 2 << "line 1";
        QTest::newRow("duplicate pair") << QByteArray("1,2,100\n1,2,90\n") << 2 << "line 1";
        QTest::newRow("four fields") << QByteArray("1,2,3,100\n") << 1 << "CHORD,MS";
        QTest::newRow("one field") << QByteArray("1\n") << 1 << "CHORD,MS";
    }
    void timesFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, words);
        TimesFault fault;
        const auto read = readTimes(bytes, &fault);
        if (line == 0) {
            QVERIFY2(read, qPrintable(fault.message));
            QCOMPARE(read->chords.size(), 2);
            QCOMPARE(read->chords.value(keys({15})).ms, 180.0);
            QCOMPARE(read->chords.value(keys({0, 5})).ms, 240.5);
            QCOMPARE(read->pairs.value(pairKey(keys({0}), keys({0, 5}))), 300.0);
            return;
        }
        QVERIFY(!read);
        QCOMPARE(fault.line, line);
        QVERIFY2(fault.message.contains(words), qPrintable(fault.message));
    }

    void timesFileTooLong() {
        QByteArray bytes;
        const QByteArray line = "0+1+2+3,100\n";
        while (bytes.size() <= kMaxTimesFileBytes)
            bytes += "# padding that is no measurement at all, only length\n";
        bytes = line + bytes;
        TimesFault fault;
        QVERIFY(!readTimes(bytes, &fault));
        QVERIFY(fault.line > 1);
        QVERIFY(fault.message.contains(QStringLiteral("MiB")));
    }

    // The search against every assignment there is, on five keys, under
    // each containment rule; "waiting" tables already have key 0 inside
    // keys 0+1 (and the fixed key 4 inside 3+4), so that under the default
    // rule chords brought in may hold those two.
    void exactAgainstBruteForce_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("maxMoves");
        QTest::addColumn<Containment>("rule");
        QTest::addColumn<bool>("waiting");
        const std::pair<Containment, const char*> rules[] = {
            {Containment::NoNewWait, "no new wait"},
            {Containment::NoNewPair, "no new pair"},
            {Containment::Allowed, "contained"}};
        for (quint64 seed = 1; seed <= 6; ++seed) {
            for (int k : {-1, 0, 1, 2, 3}) {
                for (const auto& [rule, name] : rules) {
                    for (bool waiting : {false, true}) {
                        QTest::addRow("seed %d, moves %d, %s%s", int(seed), k, name,
                                      waiting ? ", waiting" : "")
                            << seed << k << rule << waiting;
                    }
                }
            }
        }
    }
    void exactAgainstBruteForce() {
        QFETCH(quint64, seed);
        QFETCH(int, maxMoves);
        QFETCH(Containment, rule);
        QFETCH(bool, waiting);
        AssignmentProblem p = randomProblem(seed, 4, smallUniverse());
        p.maxMoves = maxMoves;
        p.containment = rule;
        // One fixed chord of the universe stays out of reach.
        p.fixedChords = {keys({4})};
        p.candidates.removeAll(keys({4}));
        p.current.replace(p.current.indexOf(keys({4})) >= 0 ? p.current.indexOf(keys({4})) : 0,
                          p.current.contains(keys({4})) ? keys({3, 4}) : p.current[0]);
        if (waiting) {
            p.current = {keys({0}), keys({0, 1}), keys({3, 4}), keys({2})};
        }
        const double expected = bruteForce(p);
        const Assignment found = solveAssignment(p);
        QVERIFY(found.proven);
        QVERIFY2(qAbs(found.cost - expected) < 1e-9,
                 qPrintable(QStringLiteral("%1 vs %2").arg(found.cost).arg(expected)));
        // The other searches agree where they apply.
        QVERIFY(qAbs(solveSlotBySlot(p).cost - expected) < 1e-9);
        if (maxMoves < 0)
            QVERIFY(qAbs(solveChordSet(p).cost - expected) < 1e-9);
        else
            QVERIFY(qAbs(solveByMovedSets(p).cost - expected) < 1e-9);
        // The result keeps the rules it was costed by.
        int moves = 0;
        for (int s = 0; s < p.current.size(); ++s)
            moves += found.chords[s] != p.current[s];
        QVERIFY(maxMoves < 0 || moves <= maxMoves);
        QVERIFY(keepsTheRule(p, found.chords + p.fixedChords));
        QList<int> distinct = found.chords + p.fixedChords;
        std::sort(distinct.begin(), distinct.end());
        QVERIFY(std::adjacent_find(distinct.cbegin(), distinct.cend()) == distinct.cend());
    }

    // 32 slots over every chord of 1 to 4 keys, nothing coupling them: the
    // search and the Hungarian method find the same least cost.
    void exactAgainstHungarian() {
        const QList<int> universe = chordsUpTo(4);
        for (quint64 seed : {11u, 12u, 13u}) {
            AssignmentProblem p = randomProblem(seed, 32, universe);
            p.containment = Containment::Allowed;
            QList<QList<double>> cost;
            for (int s = 0; s < 32; ++s) {
                QList<double> row;
                for (int c : universe)
                    row.append(p.weights[s] * p.time(c));
                cost.append(row);
            }
            const double expected = hungarian(cost);
            const Assignment found = solveAssignment(p);
            QVERIFY(found.proven);
            QVERIFY2(qAbs(found.cost - expected) < 1e-6,
                     qPrintable(QStringLiteral("%1 vs %2").arg(found.cost).arg(expected)));
        }
    }

    // The same seed, the same table; the annealing never ends above its
    // start, keeps the move limit and never moves a kept name.
    void seededAnnealing() {
        const ChordTable table =
            readTable(readAll(QStringLiteral(CHORDMAP_EXAMPLES_DIR "/full.cbt")));
        const Demand demand = demandOf(table, englishLetterFrequencies(), englishPairFrequencies());
        OptimiseOptions options;
        options.transitions = true;
        options.maxMoves = 5;
        options.keep = {QStringLiteral("e"), QStringLiteral("t")};
        options.annealSteps = 20000;
        options.seed = 7;
        const ChordTimes times;
        const OptimiseResult first = optimiseTable(table, demand, times, options);
        const OptimiseResult again = optimiseTable(table, demand, times, options);
        QCOMPARE(again.table, first.table);
        QCOMPARE(again.after, first.after);
        QVERIFY(first.after <= first.before + 1e-9);
        QVERIFY(first.moves.size() <= 5);
        // Without annealing the exact part alone; annealing never ends above it.
        OptimiseOptions exactOnly = options;
        exactOnly.annealSteps = 0;
        const OptimiseResult start = optimiseTable(table, demand, times, exactOnly);
        QVERIFY(first.after <= start.after + 1e-9);
        for (const SlotMove& m : first.moves) {
            QVERIFY(m.plainName != QLatin1String("e") && m.plainName != QLatin1String("t"));
            QVERIFY(!isSpecialSlot(table, m.slot));
        }
        // Another seed still keeps every rule.
        options.seed = 8;
        const OptimiseResult other = optimiseTable(table, demand, times, options);
        QVERIFY(other.after <= start.after + 1e-9);
        QVERIFY(other.moves.size() <= 5);
    }

    void suggestionWording() {
        TableSuggestion s;
        s.nowCpm = 200.4;
        s.suggestedCpm = 231.6;
        s.restsOnDefaults = false;
        s.moves = {{4, "e", "E", keys({5}), keys({0, 15}), 3.24}};
        QCOMPARE(suggestionText(s),
                 QStringLiteral("With the suggested table: 232 cpm (now 200)\n"
                                "e/E (slot 4): 5 -> 0+15, saves 3.2 ms per character"));
        // Half of a swap costs on its own and is said so.
        s.moves.append({9, "w", "W", keys({0, 15}), keys({5}), -2.04});
        QCOMPARE(suggestionText(s),
                 QStringLiteral("With the suggested table: 232 cpm (now 200)\n"
                                "e/E (slot 4): 5 -> 0+15, saves 3.2 ms per character\n"
                                "w/W (slot 9): 0+15 -> 5, costs 2.0 ms per character, made good "
                                "by the other moves"));
        // Less than a character per minute: no moves offered.
        s.suggestedCpm = 200.45;
        QCOMPARE(suggestionText(s),
                 QStringLiteral("The table is the fastest the optimiser finds for you: 200 cpm"));
        s.moves.clear();
        QCOMPARE(suggestionText(s),
                 QStringLiteral("The table is the fastest the optimiser finds for you: 200 cpm"));
    }

    // examples/full.cbt has all 16 single keys, each inside some pair of
    // the table. Under each rule the suggested table keeps it: by default
    // no chord waits that did not wait in full.cbt, though chords brought
    // in may hold single keys; the stricter rule keeps every chord brought
    // in apart from all others. Less strict never costs more.
    void containmentRulesOnARealTable() {
        const ChordTable table =
            readTable(readAll(QStringLiteral(CHORDMAP_EXAMPLES_DIR "/full.cbt")));
        const Demand demand = demandOf(table, englishLetterFrequencies(), {});
        Measurements m;
        SeededRandom random(5);
        for (int c : chordsUpTo(2))
            m.chords.insert(c, {150 + 250 * random.unit(), 0, 0});
        const ChordTimes times(m);
        const SlotChords given = slotChordsOf(table);
        QList<int> givenChords;
        for (int c : given) {
            if (c > 0)
                givenChords.append(c);
        }
        auto waits = [](const QList<int>& chords, int c) {
            return std::any_of(chords.cbegin(), chords.cend(), [&](int d) { return inside(c, d); });
        };
        double previous = std::numeric_limits<double>::infinity();
        bool heldAWaitingChord = false;
        for (Containment rule :
             {Containment::NoNewPair, Containment::NoNewWait, Containment::Allowed}) {
            OptimiseOptions options;
            options.containment = rule;
            const OptimiseResult r = optimiseTable(table, demand, times, options);
            QVERIFY(r.proven);
            QVERIFY(r.after <= previous + 1e-9);
            previous = r.after;
            QList<int> result;
            for (int c : slotChordsOf(r.table)) {
                if (c > 0)
                    result.append(c);
            }
            for (int c : result) {
                const bool broughtIn = !givenChords.contains(c);
                if (rule == Containment::NoNewWait) {
                    QVERIFY(!waits(result, c) || waits(givenChords, c));
                    if (broughtIn && std::any_of(result.cbegin(), result.cend(),
                                                 [&](int d) { return inside(d, c); }))
                        heldAWaitingChord = true;
                }
                if (rule == Containment::NoNewPair && broughtIn) {
                    for (int d : result)
                        QVERIFY(!inside(c, d) && !inside(d, c));
                }
            }
        }
        // The eased rule let this user's table bring in a chord over a single key.
        QVERIFY(heldAWaitingChord);
    }

    // The exact optimum of the table without transitions: no move limit
    // gives the chord-set search's answer, and a limit of K gives no more
    // than K moves at a cost between the two.
    void moveLimitOnARealTable() {
        const ChordTable table =
            readTable(readAll(QStringLiteral(CHORDMAP_EXAMPLES_DIR "/full.cbt")));
        const Demand demand = demandOf(table, englishLetterFrequencies(), {});
        Measurements m;
        SeededRandom random(3);
        for (int c : chordsUpTo(2))
            m.chords.insert(c, {150 + 250 * random.unit(), 0, 0});
        const ChordTimes times(m);
        OptimiseOptions options;
        const OptimiseResult free = optimiseTable(table, demand, times, options);
        QVERIFY(free.proven);
        double previous = free.before;
        for (int k = 0; k <= 4; ++k) {
            options.maxMoves = k;
            const OptimiseResult limited = optimiseTable(table, demand, times, options);
            QVERIFY(limited.proven);
            QVERIFY(limited.moves.size() <= k);
            QVERIFY(limited.after <= previous + 1e-9);
            QVERIFY(limited.after >= free.after - 1e-9);
            previous = limited.after;
        }
    }
};

CHORDMAP_CORE_TEST_MAIN(TestOptimise)
#include "tst_optimise.moc"
