// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// chordmap-table stats: the figures of a 4-slot table worked out by hand,
// on a text and on English letter frequencies, and the command's forms.
#include "support/coremain.h"
#include "tabletool/firmware/fixture.h"
#include "tabletool/toolprocess.h"

#include "table/files.h"
#include "tabletool/layoutstats.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace chordmap;
using namespace chordmap::testing;

namespace {

// e = key 0, t = keys 0+1 (T in row 0), Shift = key 2, a = keys 1+2+3.
QByteArray fourSlots() {
    return fixtureFile(
        {{{0}, "e", ""}, {{0, 1}, "t", "T"}, {{2}, "Shift", ""}, {{1, 2, 3}, "a", ""}});
}

} // namespace

class TestLayoutStats : public QObject {
    Q_OBJECT

private slots:
    // "tea Te!": t(2 keys) e(1) a(3), the space skipped, T(Shift 1 + 2) e(1),
    // ! untypable. Keys: 10 over 5 characters. Changes: t>e 1, e>a 4, a>T 2
    // (keys 1+2+3 to the Shift key 2), T>e 1 (from keys 0+1): 8 over 4.
    // Contained: key 0 in keys 0+1, key 2 in keys 1+2+3.
    void byHandOnAText() {
        const LayoutStats s = layoutStatsOfText(readTable(fourSlots()), u"tea Te!");
        QCOMPARE(s.keysPerChar, 2.0);
        QCOMPARE(s.keyCountShare[0], 0.4);
        QCOMPARE(s.keyCountShare[1], 0.2);
        QCOMPARE(s.keyCountShare[2], 0.4);
        QCOMPARE(s.keyCountShare[3], 0.0);
        QCOMPARE(s.containedChords, 2);
        QCOMPARE(s.meanChangedKeys, 2.0);
        QCOMPARE(s.untypable, (QList<CharWeight>{{QStringLiteral("!"), 1}}));
    }

    // e 12.49, t 9.28, a 8.04 (per cent): keys (12.49 + 2 * 9.28 + 3 * 8.04)
    // / 29.81 = 55.17 / 29.81 = 1.8507. Consecutive letters drawn apart:
    // 2 * (pe pt * 1 + pe pa * 4 + pt pa * 3) with pe = 12.49 / 29.81 ...
    // = 2 * (0.13043 + 0.45202 + 0.25189) = 1.6687.
    void byHandOnLetterFrequencies() {
        const LayoutStats s =
            layoutStatsOfWeights(readTable(fourSlots()), englishLetterFrequencies());
        QVERIFY(qAbs(s.keysPerChar - 1.8507) < 1e-4);
        QVERIFY(qAbs(s.keyCountShare[0] - 12.49 / 29.81) < 1e-9);
        QVERIFY(qAbs(s.keyCountShare[1] - 9.28 / 29.81) < 1e-9);
        QVERIFY(qAbs(s.keyCountShare[2] - 8.04 / 29.81) < 1e-9);
        QVERIFY(qAbs(s.meanChangedKeys - 1.6687) < 1e-4);
        QCOMPARE(s.untypable.size(), 23);
        QCOMPARE(s.untypable.first().text, QStringLiteral("o"));
    }

    // Whitespace the table types counts; other whitespace is skipped.
    void whitespace() {
        const QByteArray table =
            fixtureFile({{{0}, "e", ""}, {{1}, "Space", ""}, {{2}, "Enter", ""}});
        const LayoutStats s = layoutStatsOfText(readTable(table), u"e e\te\r\n");
        QCOMPARE(s.keysPerChar, 1.0); // e, space, e, e, line end: 5 of one key each
        QCOMPARE(s.untypable, QList<CharWeight>());
        QCOMPARE(s.meanChangedKeys, (2 + 2 + 0 + 2) / 4.0);
    }

    // The JSON document has the documented shape, and the text form says
    // the same.
    void command() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("t.cbt"));
        const QString text = dir.filePath(QStringLiteral("t.txt"));
        writeAll(file, fourSlots());
        writeAll(text, QStringLiteral("tea Te!é").toUtf8());
        const ToolRun json = runTool({QStringLiteral("stats"), file, QStringLiteral("--text"), text,
                                      QStringLiteral("--format"), QStringLiteral("json")});
        QVERIFY2(json.exitCode == 0, describe(json));
        const QJsonObject root = QJsonDocument::fromJson(json.out).object();
        QCOMPARE(root.value(QStringLiteral("keys_per_char")).toDouble(), 2.0);
        QCOMPARE(root.value(QStringLiteral("contained_chords")).toInt(), 2);
        QCOMPARE(root.value(QStringLiteral("mean_changed_keys")).toDouble(), 2.0);
        const QJsonObject shares = root.value(QStringLiteral("key_count_share")).toObject();
        QCOMPARE(shares.keys(), (QStringList{"1", "2", "3", "4+"}));
        QCOMPARE(shares.value(QStringLiteral("3")).toDouble(), 0.4);
        const QJsonObject untypable = root.value(QStringLiteral("untypable")).toObject();
        QCOMPARE(untypable.value(QStringLiteral("!")).toInt(), 1);
        QCOMPARE(untypable.value(QStringLiteral("é")).toInt(), 1);
        QCOMPARE(root.size(), 5);

        const ToolRun plain =
            runTool({QStringLiteral("stats"), file, QStringLiteral("--text"), text});
        QVERIFY2(plain.exitCode == 0, describe(plain));
        QVERIFY(plain.out.contains("keys per character: 2.00\n"));
        QVERIFY(plain.out.contains("1: 40.0%, 2: 20.0%, 3: 40.0%, 4 or more: 0.0%"));
        QVERIFY(plain.out.contains("contained chords: 2\n"));
        QVERIFY(plain.out.contains("untypable: \"!\" 1, \"é\" 1\n"));

        const ToolRun letters = runTool({QStringLiteral("stats"), file});
        QVERIFY(letters.out.contains("keys per character: 1.85\n"));

        const ToolRun missing = runTool({QStringLiteral("stats"), file, QStringLiteral("--text"),
                                         dir.filePath(QStringLiteral("none.txt"))});
        QCOMPARE(missing.exitCode, 2);
        const ToolRun twice = runTool({QStringLiteral("stats"), QStringLiteral("-"),
                                       QStringLiteral("--text"), QStringLiteral("-")});
        QCOMPARE(twice.exitCode, 2);
    }

    // A table whose typed rows hold no letters says so before its figures,
    // and why; one that types letters says nothing of it.
    void noLettersIsSaidInWords() {
        QTemporaryDir dir;
        const QString digits = dir.filePath(QStringLiteral("digits.cbt"));
        QStringList names = {QStringLiteral("a\tA\t1\t!"), QStringLiteral("b\tB\t2\t@")};
        QByteArray bytes;
        for (int slot = 0; slot < 32; ++slot) {
            QString chord(16, QLatin1Char('0'));
            if (slot < 2)
                chord[slot] = QLatin1Char('1');
            bytes += chord.toUtf8() + '\n';
        }
        bytes += "<Char>\n";
        for (int slot = 0; slot < 32; ++slot)
            bytes += (slot < 2 ? names[slot] : QStringLiteral("\t\t\t")).toUtf8() + '\n';
        writeAll(digits, bytes);
        const QByteArray note =
            "note: the table types no letters: rows 1 and 0 hold no letters, and Test, the "
            "trainer and the exports use those rows (the letters in rows 3 and 2 are only what "
            "the pad shows)\n";
        const ToolRun plain = runTool({QStringLiteral("stats"), digits});
        QVERIFY2(plain.exitCode == 0, describe(plain));
        QVERIFY2(plain.out.startsWith(note + "keys per character: 0.00\n"), describe(plain));
        const ToolRun json = runTool(
            {QStringLiteral("stats"), digits, QStringLiteral("--format"), QStringLiteral("json")});
        const QJsonObject root = QJsonDocument::fromJson(json.out).object();
        QCOMPARE(root.value(QStringLiteral("note")).toString().toUtf8() + '\n',
                 note.mid(int(qstrlen("note: "))));

        const QString letters = dir.filePath(QStringLiteral("letters.cbt"));
        writeAll(letters, fourSlots());
        const ToolRun fine = runTool({QStringLiteral("stats"), letters});
        QVERIFY(fine.out.startsWith("keys per character: "));
        QVERIFY(
            !QJsonDocument::fromJson(runTool({QStringLiteral("stats"), letters,
                                              QStringLiteral("--format"), QStringLiteral("json")})
                                         .out)
                 .object()
                 .contains(QStringLiteral("note")));
    }

    // A --text beyond the bound is refused in the words for a text, from a
    // file or from standard input; the table FILE keeps the table's words.
    void oversizedInputIsNamedByKind_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("text file") << "text file"
                                   << QByteArray("t.txt: the file is 200.0 MB, but a text file "
                                                 "may be at most 64 MB\n");
        QTest::newRow("text on standard input")
            << "text on standard input"
            << QByteArray("standard input: it holds more than 67108864 bytes (64 MiB), the most "
                          "a text may have\n");
        QTest::newRow("table file") << "table file"
                                    << QByteArray("t.cbt: the file is 200.0 MB, but a table file "
                                                  "may be at most 64 MB\n");
    }
    void oversizedInputIsNamedByKind() {
        QFETCH(QString, which);
        QFETCH(QByteArray, reason);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("t.cbt"));
        const QString text = dir.filePath(QStringLiteral("t.txt"));
        writeAll(file, fourSlots());
        writeAll(text, QByteArrayLiteral("tea"));
        QByteArray input;
        if (which == QLatin1String("text on standard input")) {
            input = QByteArray(kMaxTableFileBytes + 1, 'e');
        } else {
            // Sparse: it takes no room on the disk.
            QFile big(which == QLatin1String("text file") ? text : file);
            QVERIFY(big.open(QIODevice::ReadWrite));
            QVERIFY(big.resize(qint64(200) * 1024 * 1024));
        }
        const QString textArgument =
            input.isEmpty() ? QStringLiteral("t.txt") : QStringLiteral("-");
        const ToolRun run = runTool({QStringLiteral("stats"), QStringLiteral("t.cbt"),
                                     QStringLiteral("--text"), textArgument},
                                    input, noDisplayEnvironment(), dir.path());
        QVERIFY2(run.finished, describe(run));
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err, "chordmap-table: " + reason);
    }
};

CHORDMAP_CORE_TEST_MAIN(TestLayoutStats)
#include "tst_layoutstats.moc"
