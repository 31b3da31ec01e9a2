// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// chordmap-table optimise as a whole process: bad times files, the move
// limit and the kept names in the table it writes, the seed, the JSON
// report, untypable characters, the defaults note and older progress files.
#include "support/coremain.h"
#include "tabletool/toolprocess.h"

#include "progress/progressdb.h"
#include "progress/progressfile.h"
#include "progress/tablekey.h"
#include "progress/target.h"
#include "table/patternlist.h"
#include "table/textformat.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace chordmap;
using namespace chordmap::testing;

namespace {

QString examples() {
    return QStringLiteral(CHORDMAP_EXAMPLES_DIR);
}

// A user's times for every chord of one and two keys: keys further right
// and lower are slower, two keys in one column slowest.
QByteArray syntheticTimes() {
    QByteArray csv = "chord,ms\n";
    for (int a = 0; a < 16; ++a) {
        csv += QByteArray::number(a) + ',' + QByteArray::number(180 + 15 * (a % 4) + 10 * (a / 4)) +
               '\n';
        for (int b = a + 1; b < 16; ++b) {
            const int sameColumn = (a % 4 == b % 4) ? 150 : 0;
            csv +=
                QByteArray::number(a) + '+' + QByteArray::number(b) + ',' +
                QByteArray::number(260 + 12 * (a % 4 + b % 4) + 8 * (a / 4 + b / 4) + sameColumn) +
                '\n';
        }
    }
    return csv;
}

// Every chord of one or two keys at 800 ms, but those in `fast`.
QByteArray slowTimesBut(const QHash<QString, int>& fast) {
    QByteArray csv = "chord,ms\n";
    for (int a = 0; a < 16; ++a) {
        for (int b = a; b < 16; ++b) {
            const QString chord =
                a == b ? QString::number(a) : QStringLiteral("%1+%2").arg(a).arg(b);
            csv += chord.toUtf8() + ',' + QByteArray::number(fast.value(chord, 800)) + '\n';
        }
    }
    return csv;
}

// True when every key of `inner` is a key of `outer`, and they differ.
bool insideChord(const QString& inner, const QString& outer) {
    if (inner == outer || inner.size() != 16 || outer.size() != 16)
        return false;
    for (int k = 0; k < 16; ++k) {
        if (inner[k] == u'1' && outer[k] != u'1')
            return false;
    }
    return inner.contains(u'1');
}

// The chords of `table` that lie inside another of its chords.
QStringList waitingChords(const ChordTable& table) {
    QStringList waiting;
    for (int a = 0; a < kSlotCount; ++a) {
        for (int b = 0; b < kSlotCount; ++b) {
            if (insideChord(table.chord(a), table.chord(b)))
                waiting.append(table.chord(a));
        }
    }
    return waiting;
}

int countErrors(const ToolRun& run) {
    const QJsonArray findings =
        QJsonDocument::fromJson(run.out).object().value(QStringLiteral("findings")).toArray();
    int errors = 0;
    for (const QJsonValue& f : findings)
        errors +=
            f.toObject().value(QStringLiteral("severity")).toString() == QLatin1String("error");
    return errors;
}

} // namespace

class TestOptimiseCommand : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // No run may find the progress of whoever runs the tests.
        m_env = noDisplayEnvironment();
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
        m_env.insert(QStringLiteral("HOME"), m_dir.path());
        m_env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        writeAll(path("times.csv"), syntheticTimes());
    }

    void badTimes_data() {
        QTest::addColumn<QByteArray>("times");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("unknown chord")
            << QByteArray("0,200\n1+x,300\n") << QByteArray("bad.csv:2: '1+x' is not a chord");
        QTest::newRow("negative") << QByteArray("0,200\n\n5,-1\n")
                                  << QByteArray("bad.csv:3: the time -1 is negative");
        QTest::newRow("nan") << QByteArray("5,nan\n")
                             << QByteArray("bad.csv:1: 'nan' is not a time");
        QTest::newRow("duplicate")
            << QByteArray("5,100\n0000010000000000,120\n")
            << QByteArray("bad.csv:2: this chord was given already on line 1");
    }
    void badTimes() {
        QFETCH(QByteArray, times);
        QFETCH(QByteArray, message);
        writeAll(path("bad.csv"), times);
        const ToolRun run = tool({"optimise", "--times", "bad.csv", "-o", "out.cbt",
                                  examples() + QStringLiteral("/full.cbt")});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), describe(run));
        QVERIFY(run.out.isEmpty());
        QVERIFY(!QFile::exists(path("out.cbt")));
    }

    // 64 MiB of times: refused at the line where the 4 MiB a times file may
    // hold are passed.
    void hugeTimesFile() {
        QByteArray line = "0+1+2+3,100\n";
        QByteArray bytes;
        bytes.reserve(64 * 1024 * 1024);
        bytes += line;
        const QByteArray comment = QByteArray(63, '#') + '\n';
        while (bytes.size() + comment.size() <= 64 * 1024 * 1024)
            bytes += comment;
        writeAll(path("huge.csv"), bytes);
        const ToolRun run =
            tool({"optimise", "--times", "huge.csv", examples() + QStringLiteral("/full.cbt")});
        QFile::remove(path("huge.csv"));
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("huge.csv:65537: the file goes on past 4 MiB"), describe(run));
    }

    // At most K slots change, the kept names and the specials never do,
    // every name stays where it was, and the table passes check with no
    // error the input did not have.
    void movesAndKeep_data() {
        QTest::addColumn<int>("moves");
        for (int k : {0, 1, 2, 4})
            QTest::addRow("%d moves", k) << k;
    }
    void movesAndKeep() {
        QFETCH(int, moves);
        const QString in = examples() + QStringLiteral("/full.cbt");
        const ToolRun run = tool({"optimise", "--times", "times.csv", "--moves",
                                  QString::number(moves), "--keep", "e,t", "-o", "out.cbt", in});
        QCOMPARE(run.exitCode, 0);
        const ChordTable before = readTable(readAll(in));
        const ChordTable after = readTable(readAll(path("out.cbt")));
        int changed = 0;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            for (int row = 0; row < kNameRows; ++row)
                QCOMPARE(after.name(slot, row), before.name(slot, row));
            if (after.chord(slot) == before.chord(slot))
                continue;
            ++changed;
            QVERIFY(before.name(slot, 1) != QLatin1String("e"));
            QVERIFY(before.name(slot, 1) != QLatin1String("t"));
            QVERIFY(before.name(slot, 1).size() == 1); // no special moved
        }
        QVERIFY(changed <= moves);
        QVERIFY2(run.out.contains(
                     QStringLiteral("moves: %1 (at most %2)").arg(changed).arg(moves).toUtf8()) ||
                     (changed == 0 && run.out.contains("moves: none")),
                 describe(run));
        const ToolRun checkIn = tool({"check", "--format", "json", in});
        const ToolRun checkOut = tool({"check", "--format", "json", "out.cbt"});
        QCOMPARE(countErrors(checkOut), countErrors(checkIn));
        if (moves >= 2)
            QVERIFY(changed > 0); // this user gains from a swap
    }

    // The same seed writes the same table; the report is one JSON document.
    void seedAndJson() {
        const QString in = examples() + QStringLiteral("/full.cbt");
        const QStringList args = {"optimise", "--times", "times.csv", "--transitions",
                                  "--seed",   "5",       "--format",  "json",
                                  "--moves",  "4",       in,          "-o"};
        const ToolRun first = tool(args + QStringList{"a.cbt"});
        const ToolRun second = tool(args + QStringList{"b.cbt"});
        QCOMPARE(first.exitCode, 0);
        QCOMPARE(readAll(path("a.cbt")), readAll(path("b.cbt")));
        QJsonParseError error;
        const QJsonObject doc = QJsonDocument::fromJson(first.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        const double before = doc.value("before").toObject().value("msPerCharacter").toDouble();
        const double after = doc.value("after").toObject().value("msPerCharacter").toDouble();
        QVERIFY(before > 0 && after > 0 && after <= before);
        QCOMPARE(doc.value("after").toObject().value("charactersPerMinute").toDouble(),
                 60000.0 / after);
        QVERIFY(doc.value("moves").toArray().size() <= 4);
        QCOMPARE(doc.value("basis").toObject().value("transitions").toBool(), true);
        QCOMPARE(doc.value("basis").toObject().value("restsOnDefaults").toBool(), false);
        QCOMPARE(doc.value("search").toObject().value("seed").toString(), QStringLiteral("5"));
        QCOMPARE(doc.value("output").toString(), QStringLiteral("a.cbt"));
        for (const QJsonValue& m : doc.value("moves").toArray()) {
            const QJsonObject move = m.toObject();
            QCOMPARE(move.value("from").toString().size(), 16);
            QVERIFY(move.value("slot").toInt() >= 0 && move.value("slot").toInt() < 32);
        }
    }

    // A text with characters no row 1 or row 0 types: they are named, and
    // the rest is optimised.
    void untypableCharacters() {
        writeAll(path("text.txt"), QStringLiteral("über straße 42 the quick fox").toUtf8());
        const ToolRun run = tool({"optimise", "--times", "times.csv", "--text", "text.txt", "-o",
                                  "u.cbt", examples() + QStringLiteral("/full.cbt")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(QStringLiteral("untypable, left out of the cost: ").toUtf8()),
                 describe(run));
        QVERIFY(run.out.contains(QStringLiteral("ü (").toUtf8()));
        QVERIFY(run.out.contains(QStringLiteral("ß (").toUtf8()));
        QVERIFY(run.out.contains("4 ("));
        QVERIFY(QFile::exists(path("u.cbt")));
    }

    // Never practised, no times given: the defaults, said so.
    void restsOnDefaults() {
        const ToolRun run = tool({"optimize", examples() + QStringLiteral("/full.cbt")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains("the result rests on the time model's defaults"), describe(run));
        QVERIFY(run.out.contains("0 chords measured"));
    }

    // The table to standard output, the report to standard error.
    void tableToStandardOutput() {
        const QString in = examples() + QStringLiteral("/full.cbt");
        const ToolRun run = tool({"optimise", "--times", "times.csv", "-o", "-", in});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.contains("cost before:"));
        QCOMPARE(readTable(run.out).name(4, 1), QStringLiteral("e"));
    }

    // A progress file of the trainer's older versions gives measured times.
    void olderProgressFile() {
        const QString in = examples() + QStringLiteral("/full.cbt");
        const ChordTable table = readTable(readAll(in));
        Progress progress;
        progress.tablePath = in;
        const QList<Target> targets = practiceTargets(table);
        int n = 0;
        for (const Target& t : targets) {
            if (t.row != 1)
                continue;
            for (int i = 0; i < 3; ++i)
                progress.recordAttempt(t, 300 + 10 * n + i, i == 2 && n % 5 == 0, {});
            ++n;
        }
        writeAll(path("old.json"), serializeProgress(progress));
        const ToolRun run = tool({"optimise", "--progress", "old.json", "--format", "json", in});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject basis =
            QJsonDocument::fromJson(run.out).object().value("basis").toObject();
        QVERIFY2(basis.value("measuredChords").toInt() >= 20, describe(run));
        QCOMPARE(basis.value("restsOnDefaults").toBool(), false);
    }

    // Without --times or --progress, the times come from the database the
    // trainer keeps in its own data folder, for this table.
    void foundAsTheTrainerFindsIt() {
        const QString in = examples() + QStringLiteral("/full.cbt");
        const ChordTable table = readTable(readAll(in));
        const QString dbPath =
            m_dir.filePath(QStringLiteral("data/chordmap-practice/progress.sqlite"));
        QVERIFY(QDir().mkpath(QFileInfo(dbPath).absolutePath()));
        {
            ProgressDatabase db;
            QVERIFY(db.open(dbPath).ok);
            QString error;
            const auto tableId = db.useTable(tableContentKey(table), in, &error);
            QVERIFY2(tableId, qPrintable(error));
            SessionRecord session;
            session.uid = newUid();
            qint64 at = 1'800'000'000'000;
            int n = 0;
            for (const Target& t : practiceTargets(table)) {
                if (t.row != 1)
                    continue;
                for (int i = 0; i < 3; ++i) {
                    Answer a;
                    a.uid = newUid();
                    a.target = targetKeyOf(t);
                    a.slot = t.slot;
                    a.atMs = at += 1000;
                    a.durationMs = 250 + 7 * n + i;
                    a.targetMs = 500;
                    session.attempts += 1;
                    session.start = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000, Qt::UTC);
                    session.end = QDateTime::fromMSecsSinceEpoch(at, Qt::UTC);
                    a.session = session;
                    QVERIFY2(db.commitAnswer(a, *tableId, nullptr, &error), qPrintable(error));
                }
                ++n;
            }
        }
        const ToolRun run = tool({"optimise", "--format", "json", in});
        QVERIFY(QFile::remove(dbPath));
        QCOMPARE(run.exitCode, 0);
        const QJsonObject basis =
            QJsonDocument::fromJson(run.out).object().value("basis").toObject();
        QVERIFY2(basis.value("measuredChords").toInt() >= 20, describe(run));
        QVERIFY(basis.value("times").toString().contains(QStringLiteral("chordmap-practice")));
    }

    // The containment rule on small tables: a move may bring in a chord
    // that holds a chord which already lay inside another (the firmware
    // waited on it already), but no move may make a chord wait that did
    // not; --allow-contained lifts the rule. e is the most frequent letter,
    // then t, then a; t sits on a slow chord and keys 0+1 are fast, so
    // without the rule t takes 0+1 beside key 0.
    void containmentRule_data() {
        QTest::addColumn<QStringList>("nameLines");
        QTest::addColumn<QStringList>("patterns");
        QTest::addColumn<bool>("byDefault"); // 0 inside 0+1 in the result
        const QStringList letters = {"\t\te\t", "\t\tt\t", "\t\ta\t"};
        QTest::newRow("0+1 would make key 0 wait")
            << letters.mid(0, 2) << QStringList{chordOf({0}), chordOf({10, 11})} << false;
        QTest::newRow("key 0 waited inside 0+2 already")
            << letters << QStringList{chordOf({0}), chordOf({10, 11}), chordOf({0, 2})} << true;
        QTest::newRow("key 0 would wait inside 0+1")
            << letters.mid(0, 2) << QStringList{chordOf({0, 1}), chordOf({10, 11})} << false;
    }
    void containmentRule() {
        QFETCH(QStringList, nameLines);
        QFETCH(QStringList, patterns);
        QFETCH(bool, byDefault);
        writeAll(path("rule.cbt"), tableFile(patterns, nameLines));
        writeAll(path("rule.csv"), slowTimesBut({{"0", 150}, {"0+1", 210}, {"0+2", 300}}));
        writeAll(path("rule.txt"), "eeeeettta eeeettta");
        const ChordTable in = readTable(readAll(path("rule.cbt")));
        const QStringList waitedBefore = waitingChords(in);
        const QString key0 = chordOf({0});
        const QString keys01 = chordOf({0, 1});
        for (bool allow : {false, true}) {
            QStringList args = {"optimise",   "--times", "rule.csv", "--text",       "rule.txt",
                                "--max-keys", "2",       "-o",       "rule-out.cbt", "rule.cbt"};
            if (allow)
                args << "--allow-contained";
            QFile::remove(path("rule-out.cbt"));
            const ToolRun run = tool(args);
            QVERIFY2(run.exitCode == 0, describe(run));
            const ChordTable out = readTable(readAll(path("rule-out.cbt")));
            const bool both = out.slotOf(key0) >= 0 && out.slotOf(keys01) >= 0;
            QVERIFY2(both == (allow || byDefault), describe(run));
            if (allow)
                continue;
            // Under the rule, a chord of the result waits only where it waited before.
            for (const QString& c : waitingChords(out))
                QVERIFY2(waitedBefore.contains(c), qPrintable(c));
        }
    }

    // What --max-keys, --unpin, --allow-contained and the two transition
    // switches change in the JSON report.
    void optionsInTheReport() {
        const QString in = examples() + QStringLiteral("/full.cbt");
        auto report = [&](const QStringList& more) {
            const ToolRun run = tool(
                QStringList{"optimise", "--times", "times.csv", "--format", "json", in} + more);
            [&] { QCOMPARE(run.exitCode, 0); }();
            return QJsonDocument::fromJson(run.out).object();
        };
        const QJsonObject plain = report({});
        QCOMPARE(plain.value("search").toObject().value("movableSlots").toInt(), 26);
        QCOMPARE(plain.value("search").toObject().value("method").toString(),
                 QStringLiteral("chord set"));
        QCOMPARE(report({"--moves", "2"}).value("search").toObject().value("method").toString(),
                 QStringLiteral("moved sets"));
        QCOMPARE(report({"--unpin", "Space,Tab"})
                     .value("search")
                     .toObject()
                     .value("movableSlots")
                     .toInt(),
                 28);
        // One key at most for every chord a move brings in.
        for (const QJsonValue& m : report({"--max-keys", "1"}).value("moves").toArray()) {
            const QString to = m.toObject().value("toKeys").toString();
            QVERIFY2(!to.contains(u'+') ||
                         readTable(readAll(in)).slotOf(m.toObject().value("to").toString()) >= 0,
                     qPrintable(to));
        }
        // More freedom never costs more.
        const double after = plain.value("after").toObject().value("msPerCharacter").toDouble();
        const double contained = report({"--allow-contained"})
                                     .value("after")
                                     .toObject()
                                     .value("msPerCharacter")
                                     .toDouble();
        QVERIFY(contained <= after + 1e-9);
        QCOMPARE(plain.value("basis").toObject().value("transitions").toBool(), false);
        QCOMPARE(report({"--transitions"}).value("basis").toObject().value("transitions").toBool(),
                 true);
        // A measured transition turns them on, unless told not to.
        writeAll(path("pairs.csv"), syntheticTimes() + "5,4,200\n");
        const ToolRun withPairs =
            tool({"optimise", "--times", "pairs.csv", "--format", "json", in});
        QCOMPARE(QJsonDocument::fromJson(withPairs.out)
                     .object()
                     .value("basis")
                     .toObject()
                     .value("measuredTransitions")
                     .toInt(),
                 1);
        QCOMPARE(QJsonDocument::fromJson(withPairs.out)
                     .object()
                     .value("basis")
                     .toObject()
                     .value("transitions")
                     .toBool(),
                 true);
        const ToolRun without =
            tool({"optimise", "--times", "pairs.csv", "--no-transitions", "--format", "json", in});
        QCOMPARE(QJsonDocument::fromJson(without.out)
                     .object()
                     .value("basis")
                     .toObject()
                     .value("transitions")
                     .toBool(),
                 false);
    }

private:
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    ToolRun tool(const QStringList& arguments) {
        return runTool(arguments, {}, m_env, m_dir.path());
    }

    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
};

CHORDMAP_CORE_TEST_MAIN(TestOptimiseCommand)
#include "tst_optimisecommand.moc"
