// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The example tables that ship with the programs are tables to learn from:
// check finds nothing in them, and they survive export and import. Beside
// them, a copy of the small one with typical mistakes, as the README shows.
#include "support/coremain.h"
#include "tabletool/toolprocess.h"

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
    void mistakesAsTheReadmeShows();
};

namespace {

void addExamples() {
    QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(CHORDMAP_EXAMPLES_DIR));
    const QStringList names = dir.entryList({QStringLiteral("*.cbt")}, QDir::Files, QDir::Name);
    QCOMPARE(names, (QStringList{"first.cbt", "full.cbt"}));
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
    QCOMPARE(kinds,
             (QStringList{"duplicate-chord", "no-chord", "not-on-pad", "unknown-special-name",
                          "untypable-name", "untypable-name", "extra-fields"}));
}

CHORDMAP_CORE_TEST_MAIN(TestExamples)
#include "tst_examples.moc"
