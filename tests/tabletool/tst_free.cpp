// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// chordmap-table free through the real program: the text and JSON forms of
// a small table's free chords, --limit, and its usage errors.
#include "support/coremain.h"
#include "tabletool/toolprocess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace chordmap::testing;

namespace {

// Slot 0 key 0, slot 1 the row pair 5-6, slot 2 key 15.
QByteArray smallTable() {
    return tableFile({chordOf({0}), chordOf({5, 6}), chordOf({15})});
}

} // namespace

class TestFree : public QObject {
    Q_OBJECT

private slots:
    void textListsTheEasiestFirst();
    void jsonShape();
    void limitZeroListsAll();
    void usageErrors_data();
    void usageErrors();
};

void TestFree::textListsTheEasiestFirst() {
    const ToolRun run = runTool({"free", "-", "--limit", "14"}, smallTable());
    QVERIFY2(run.finished && run.exitCode == 0, describe(run));
    QVERIFY(run.err.isEmpty());
    const QList<QByteArray> lines = run.out.split('\n');
    QCOMPARE(lines.size(), 15); // 14 lines and the empty rest after the last LF
    QCOMPARE(lines.at(0), QByteArray("0100000000000000  1         effort  1"));
    QCOMPARE(lines.at(11), QByteArray("0000000000000010  14        effort  1"));
    // After the twelve clear single keys, the first row pair clear of them all.
    QCOMPARE(lines.at(12), QByteArray("0110000000000000  1+2       effort  3"));
    QCOMPARE(lines.at(13), QByteArray("0011000000000000  2+3       effort  3"));
}

void TestFree::jsonShape() {
    const ToolRun run = runTool({"free", "-", "--format", "json", "--limit", "0"}, smallTable());
    QVERIFY2(run.finished && run.exitCode == 0, describe(run));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject root = doc.object();
    QCOMPARE(root.keys(), QStringList({"free", "weights"}));
    const QJsonObject weights = root.value("weights").toObject();
    QCOMPARE(weights.value("per_key").toInt(), 1);
    QCOMPARE(weights.value("conflict").toInt(), 8);
    const QJsonArray free = root.value("free").toArray();
    QCOMPARE(free.size(), 65535 - 3);
    int last = 0;
    bool sawContains = false;
    bool sawInside = false;
    for (const QJsonValue& v : free) {
        const QJsonObject o = v.toObject();
        QCOMPARE(o.keys(), QStringList({"chord", "conflict", "effort", "keys", "shape"}));
        QVERIFY(o.value("effort").toInt() >= last);
        last = o.value("effort").toInt();
        if (o.value("conflict").isObject()) {
            const QJsonObject c = o.value("conflict").toObject();
            sawContains = sawContains || c.value("kind") == "contains";
            sawInside = sawInside || c.value("kind") == "inside";
        }
    }
    // Key 5 lies inside slot 1's pair.
    const auto keyFive = std::find_if(free.begin(), free.end(), [](const QJsonValue& v) {
        return v.toObject().value("chord") == "0000010000000000";
    });
    QVERIFY(keyFive != free.end());
    const QJsonObject five = keyFive->toObject();
    QCOMPARE(five.value("keys").toArray(), QJsonArray({5}));
    QCOMPARE(five.value("shape").toString(), QString("single"));
    QCOMPARE(five.value("effort").toInt(), 9);
    QCOMPARE(five.value("conflict").toObject(), QJsonObject({{"kind", "inside"}, {"slot", 1}}));
    QVERIFY(sawContains && sawInside);
    // The used chords are not listed.
    for (const QJsonValue& v : free)
        QVERIFY(v.toObject().value("chord") != "1000000000000000");
}

void TestFree::limitZeroListsAll() {
    const ToolRun all = runTool({"free", "-", "--limit", "0"}, smallTable());
    QCOMPARE(all.exitCode, 0);
    QCOMPARE(all.out.count('\n'), 65535 - 3);
    const ToolRun fallback = runTool({"free", "-"}, smallTable());
    QCOMPARE(fallback.out.count('\n'), 20);
    QVERIFY(all.out.startsWith(fallback.out));
}

void TestFree::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("a limit that is no number")
        << QStringList{"free", "-", "--limit", "many"}
        << QByteArray("chordmap-table: --limit needs a whole number, 0 for every free chord");
    QTest::newRow("a negative limit")
        << QStringList{"free", "-", "--limit", "-3"}
        << QByteArray("chordmap-table: --limit needs a whole number, 0 for every free chord");
    QTest::newRow("no file") << QStringList{"free"} << QByteArray("chordmap-table: ");
}

void TestFree::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    const ToolRun run = runTool(arguments, smallTable());
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.startsWith(message), run.err.constData());
}

CHORDMAP_CORE_TEST_MAIN(TestFree)
#include "tst_free.moc"
