// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The example tables that ship with the programs are tables to learn from:
// check finds nothing in them, the pad shows what they type, and they
// survive export and import. Beside them, a copy of the small one with
// typical mistakes, as the README shows.
#include "support/coremain.h"
#include "tabletool/toolprocess.h"

#include "table/chordtable.h"
#include "table/textformat.h"
#include "tabletool/checker.h"

#include <QDir>
#include <QTemporaryDir>

using namespace chordmap;
using namespace chordmap::testing;

class TestExamples : public QObject {
    Q_OBJECT

private slots:
    void checkFindsNothing_data();
    void checkFindsNothing();
    void roundTrip_data();
    void roundTrip();
    void padShowsWhatTestTypes_data();
    void padShowsWhatTestTypes();
    void fullTableTypesTheLetters();
    void mistakesAsTheReadmeShows();
};

namespace {

void addExamples() {
    QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(CHORDMAP_EXAMPLES_DIR));
    const QStringList names = dir.entryList({QStringLiteral("*.cbt")}, QDir::Files, QDir::Name);
    QCOMPARE(names, (QStringList{"digits-and-punctuation.cbt", "first.cbt", "full.cbt"}));
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

} // namespace

void TestExamples::checkFindsNothing_data() {
    addExamples();
}

void TestExamples::checkFindsNothing() {
    QFETCH(QString, path);
    const QByteArray bytes = readAll(path);
    QVERIFY(!bytes.isEmpty());
    QCOMPARE(checkTable(bytes).size(), 0);
    const ToolRun run = runTool({"check", path});
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, (path + ": 32 slots, no findings\n").toUtf8());
}

void TestExamples::roundTrip_data() {
    addExamples();
}

void TestExamples::roundTrip() {
    QFETCH(QString, path);
    QTemporaryDir dir;
    for (const QString& format : {QStringLiteral("json"), QStringLiteral("csv")}) {
        const QString exported = dir.filePath("t." + format);
        const QString back = dir.filePath("back-" + format + ".cbt");
        QCOMPARE(runTool({"export", path, "-o", exported}).exitCode, 0);
        QCOMPARE(runTool({"import", exported, "-o", back}).exitCode, 0);
        QCOMPARE(readAll(back), readAll(path));
    }
}

void TestExamples::padShowsWhatTestTypes_data() {
    addExamples();
}

// Rows 3 and 2 are what the pad shows, rows 1 and 0 what Test, the trainer
// and the exports type: in an example they are the same names.
void TestExamples::padShowsWhatTestTypes() {
    QFETCH(QString, path);
    const ChordTable table = readTable(readAll(path));
    for (int slot = 0; slot < kSlotCount; ++slot) {
        QCOMPARE(table.name(slot, 3), table.name(slot, 1));
        QCOMPARE(table.name(slot, 2), table.name(slot, 0));
    }
}

// The full table types the 26 letters, small and with Shift capital, on
// the chords where the digits' table has its digits and punctuation.
void TestExamples::fullTableTypesTheLetters() {
    const QDir dir(QStringLiteral(CHORDMAP_EXAMPLES_DIR));
    const ChordTable full = readTable(readAll(dir.filePath("full.cbt")));
    const ChordTable digits = readTable(readAll(dir.filePath("digits-and-punctuation.cbt")));
    QStringList plain;
    QStringList shifted;
    for (int slot = 0; slot < 26; ++slot) {
        plain << full.name(slot, 1);
        shifted << full.name(slot, 0);
        QCOMPARE(full.chord(slot), digits.chord(slot));
    }
    QCOMPARE(plain.join(QString()), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    QCOMPARE(shifted.join(QString()), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    QCOMPARE(digits.name(0, 1), QStringLiteral("1"));
    QCOMPARE(digits.name(0, 0), QStringLiteral("!"));
    QCOMPARE(digits.name(21, 1), QStringLiteral("Left"));
}

// The README shows check on a copy of the small table with one mistake of
// each common kind; this is that file and the output shown there.
void TestExamples::mistakesAsTheReadmeShows() {
    const QString fixtures = QStringLiteral(CHORDMAP_FIXTURES_DIR);
    const ToolRun run =
        runTool({"check", "mine.cbt"}, QByteArray(), noDisplayEnvironment(), fixtures);
    QVERIFY2(run.finished, describe(run));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(QString::fromUtf8(run.out),
             QString::fromUtf8(readAll(QDir(fixtures).filePath("mine.check.txt"))));
    QStringList kinds;
    for (const Finding& f : checkTable(readAll(QDir(fixtures).filePath("mine.cbt"))))
        kinds << f.kind;
    QCOMPARE(kinds, (QStringList{"duplicate-chord", "no-chord", "not-on-pad",
                                 "unknown-special-name", "pad-and-test-differ", "untypable-name",
                                 "untypable-name", "extra-fields"}));
}

CHORDMAP_CORE_TEST_MAIN(TestExamples)
#include "tst_examples.moc"
