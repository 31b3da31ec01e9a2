// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// check --firmware: each kind of firmware finding on a fixture that shows
// it, in the text and JSON forms of check; export's own usage rules.
#include "support/coremain.h"
#include "tabletool/firmware/fixture.h"
#include "tabletool/toolprocess.h"

#include "table/keytable.h"
#include "tabletool/firmwareplan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace chordmap;
using namespace chordmap::testing;

namespace {

QList<FixtureSlot> containedFixture() {
    return {{{0}, "a", "A"}, {{0, 1}, "b", "B"}};
}
QList<FixtureSlot> fiveKeyFixture() {
    return {{{0, 1, 2, 3, 4}, "a", "A"}};
}
QList<FixtureSlot> nineKeyFixture() {
    return {{{0, 1, 2, 3, 4, 5, 6, 7, 8}, "a", "A"}};
}
QList<FixtureSlot> singleKeyFixture() {
    return {{{5}, "a", "A"}};
}
QList<FixtureSlot> untypableFixture() {
    return {{{0, 1}, QString::fromUtf8("€"), "e"}};
}
// Key 0 is in six combos, one more than ZMK's default allows.
QList<FixtureSlot> busyKeyFixture() {
    QList<FixtureSlot> fixture;
    for (int k = 1; k <= 6; ++k)
        fixture.append({{0, k}, QString(QChar(u'a' + k)), ""});
    return fixture;
}

// Key 0 is in three chords, and a Shift chord gives each a second combo
// node on the Shift layer: six nodes, one more than ZMK v0.2.1 keeps.
QList<FixtureSlot> shiftedBusyKeyFixture() {
    return {{{0, 1}, "a", "A"}, {{0, 2}, "b", "B"}, {{0, 3}, "c", "C"}, {{5}, "Shift", ""}};
}
// A chord whose name no keyboard types, and one that types nothing after
// Shift.
QList<FixtureSlot> unboundFixture() {
    return {{{0, 1}, "Num", "Num"}, {{2, 3}, "o", ""}, {{4}, "Shift", ""}};
}

struct Reported {
    QString kind;
    QString severity;
    QList<int> slotList;
};

QList<Reported> checkJson(const QByteArray& table, const QString& firmware, ToolRun* run) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("t.cbt"));
    writeAll(file, table);
    *run = runTool({QStringLiteral("check"), file, QStringLiteral("--firmware"), firmware,
                    QStringLiteral("--format"), QStringLiteral("json")});
    QList<Reported> reported;
    const QJsonArray findings =
        QJsonDocument::fromJson(run->out).object().value(QStringLiteral("findings")).toArray();
    for (const QJsonValue& v : findings) {
        const QJsonObject f = v.toObject();
        QList<int> slotList;
        for (const QJsonValue& s : f.value(QStringLiteral("slots")).toArray())
            slotList << s.toInt();
        reported.append({f.value(QStringLiteral("kind")).toString(),
                         f.value(QStringLiteral("severity")).toString(), slotList});
    }
    return reported;
}

} // namespace

class TestFirmwareFindings : public QObject {
    Q_OBJECT

private slots:
    void eachKind_data() {
        QTest::addColumn<QList<FixtureSlot>>("fixture");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("severity");
        QTest::addColumn<QList<int>>("slotList"); // empty: the kind must not be reported
        QTest::addColumn<QString>("words");

        for (const char* f : {"zmk", "qmk", "kanata", "vial"})
            QTest::addRow("contained, %s", f)
                << containedFixture() << f << "contained-chord"
                << "warning" << QList<int>{0, 1} << "lies inside the chord of slot 1";
        QTest::newRow("5 keys, zmk")
            << fiveKeyFixture() << "zmk"
            << "combo-too-long"
            << "warning" << QList<int>{0} << "CONFIG_ZMK_COMBO_MAX_KEYS_PER_COMBO";
        QTest::newRow("5 keys, vial") << fiveKeyFixture() << "vial"
                                      << "combo-too-long"
                                      << "warning" << QList<int>{0} << "4 keys at most";
        QTest::newRow("5 keys, qmk") << fiveKeyFixture() << "qmk"
                                     << "combo-too-long"
                                     << "" << QList<int>{} << "";
        QTest::newRow("9 keys, qmk") << nineKeyFixture() << "qmk"
                                     << "combo-too-long"
                                     << "warning" << QList<int>{0} << "EXTRA_LONG_COMBOS";
        QTest::newRow("9 keys, kanata") << nineKeyFixture() << "kanata"
                                        << "combo-too-long"
                                        << "" << QList<int>{} << "";
        QTest::newRow("one key, vial") << singleKeyFixture() << "vial"
                                       << "single-key-combo"
                                       << "warning" << QList<int>{0} << "two keys or more";
        // The QMK export binds a single key on the layer, never as a combo.
        QTest::newRow("one key, qmk") << singleKeyFixture() << "qmk"
                                      << "single-key-combo"
                                      << "" << QList<int>{} << "";
        QTest::newRow("one key, zmk") << singleKeyFixture() << "zmk"
                                      << "single-key-combo"
                                      << "" << QList<int>{} << "";
        for (const char* f : {"zmk", "qmk", "kanata"})
            QTest::addRow("untypable, %s", f)
                << untypableFixture() << f << "not-exportable"
                << "warning" << QList<int>{0} << "no key of a US layout types it";
        QTest::newRow("busy key, zmk")
            << busyKeyFixture() << "zmk"
            << "too-many-combos-per-key"
            << "warning" << QList<int>{0, 1, 2, 3, 4, 5} << "CONFIG_ZMK_COMBO_MAX_COMBOS_PER_KEY";
        QTest::newRow("busy key with Shift, zmk")
            << shiftedBusyKeyFixture() << "zmk"
            << "too-many-combos-per-key"
            << "warning" << QList<int>{0, 1, 2} << "is in 6 combo nodes";
        for (const char* f : {"zmk", "qmk", "kanata"}) {
            QTest::addRow("unbound, %s", f) << unboundFixture() << f << "unbound-chord"
                                            << "warning" << QList<int>{0} << "types nothing";
            QTest::addRow("unbound after Shift, %s", f)
                << unboundFixture() << f << "unbound-chord"
                << "warning" << QList<int>{1} << "after Shift";
        }
        QTest::newRow("busy key, qmk") << busyKeyFixture() << "qmk"
                                       << "too-many-combos-per-key"
                                       << "" << QList<int>{} << "";
    }
    // The JSON form has the kind with its slots; the text form has the
    // same finding as FILE:LINE: SEVERITY: MESSAGE [KIND].
    void eachKind() {
        QFETCH(QList<FixtureSlot>, fixture);
        QFETCH(QString, firmware);
        QFETCH(QString, kind);
        QFETCH(QString, severity);
        QFETCH(QList<int>, slotList);
        QFETCH(QString, words);
        const QByteArray table = fixtureFile(fixture);
        ToolRun run;
        const QList<Reported> reported = checkJson(table, firmware, &run);
        QVERIFY2(run.finished, describe(run));
        // The finding of that kind for those slots (a kind may be reported
        // for several chords).
        const auto found = std::find_if(reported.begin(), reported.end(), [&](const Reported& r) {
            return r.kind == kind && (slotList.isEmpty() || r.slotList == slotList);
        });
        if (slotList.isEmpty()) {
            QVERIFY2(found == reported.end(), run.out.constData());
            return;
        }
        QVERIFY2(found != reported.end(), run.out.constData());
        QCOMPARE(found->severity, severity);
        QCOMPARE(found->slotList, slotList);
        QCOMPARE(run.exitCode, severity == QLatin1String("info") ? 0 : 1);

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("t.cbt"));
        writeAll(file, table);
        const ToolRun text =
            runTool({QStringLiteral("check"), file, QStringLiteral("--firmware"), firmware});
        const QString line = QStringLiteral(": %1: ").arg(severity);
        bool shown = false;
        for (const QByteArray& l : text.out.split('\n')) {
            const QString s = QString::fromUtf8(l);
            if (s.startsWith(file + u':') && s.contains(line) &&
                s.endsWith(QStringLiteral("[%1]").arg(kind)) && s.contains(words))
                shown = true;
        }
        QVERIFY2(shown, text.out.constData());
    }

    // Without --firmware, check reports none of the new kinds.
    void onlyWithFirmware() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("t.cbt"));
        writeAll(file, fixtureFile(containedFixture()));
        const ToolRun run = runTool({QStringLiteral("check"), file});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!run.out.contains("contained-chord"));
        const ToolRun bad = runTool(
            {QStringLiteral("check"), file, QStringLiteral("--firmware"), QStringLiteral("tmk")});
        QCOMPARE(bad.exitCode, 2);
        QVERIFY(bad.err.contains("--firmware is zmk, qmk, kanata or vial"));
    }

    // What Test types with Option held has no US key: left out, reported.
    void optionCombinationsAreLeftOut() {
        QList<int> keytable = defaultKeyTable();
        keytable[3] = 13 + kShiftFlag + kOptionFlag; // '#' as Option + Shift + W
        const ChordTable table = readTable(fixtureFile({{{0}, "#", "#"}, {{1}, "Shift", ""}}));
        const FirmwarePlan plan = planFirmware(table, keytable);
        QCOMPARE(plan.unexported.size(), 2);
        QCOMPARE(plan.unexported[0].reason, UnexportedName::NeedsOption);
        QCOMPARE(plan.unexported[0].row, 1);
        // The chord stays in the plan, typing nothing, so that the exports
        // bind its key to nothing.
        QCOMPARE(plan.singleKeyChord(0), 0);
        QVERIFY(plan.chords[0].typesNothing(false));
    }

    void exportUsage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("timeout 0") << QStringList{"--format", "zmk", "--timeout", "0"}
                                   << "--timeout is a number of milliseconds";
        QTest::newRow("timeout word") << QStringList{"--format", "qmk", "--timeout", "soon"}
                                      << "--timeout is a number of milliseconds";
        QTest::newRow("zmk repeat") << QStringList{"--format", "zmk", "--positions",
                                                   "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,14"}
                                    << "names 14 twice";
        QTest::newRow("zmk count")
            << QStringList{"--format", "zmk", "--positions", "0,1,2"} << "16 entries";
        QTest::newRow("qmk beyond the macro")
            << QStringList{"--format", "qmk", "--positions",
                           "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,16"}
            << "no place 0 to 15";
        QTest::newRow("positions with json")
            << QStringList{"--format", "json", "--positions", "0,1"} << "are for zmk, qmk";
        QTest::newRow("vial is no export") << QStringList{"--format", "vial"} << "--format is";
        QTest::newRow("unknown extension") << QStringList{"-o", "pad.txt"} << "export needs";
        QTest::newRow("a folder for zmk")
            << QStringList{"--format", "zmk", "-o", "km/"} << "only --format qmk writes";
    }
    void exportUsage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("t.cbt"));
        writeAll(file, fixtureFile(fullFixture()));
        const ToolRun run = runTool(QStringList{QStringLiteral("export"), file} + arguments,
                                    QByteArray(), noDisplayEnvironment(), dir.path());
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
    }

    void formatFromExtension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("marker");
        QTest::newRow(".keymap") << "pad.keymap" << QByteArray("compatible = \"zmk,keymap\"");
        QTest::newRow(".c") << "keymap.c" << QByteArray("LAYOUT_ortho_4x4(");
        QTest::newRow(".kbd") << "pad.kbd" << QByteArray("(defchords base 50");
        QTest::newRow(".json") << "t.json" << QByteArray("\"slots\"");
        QTest::newRow(".csv") << "t.csv" << QByteArray("slot,");
    }
    void formatFromExtension() {
        QFETCH(QString, name);
        QFETCH(QByteArray, marker);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("t.cbt"));
        writeAll(file, fixtureFile(fullFixture()));
        const QString out = dir.filePath(name);
        const ToolRun run = runTool({QStringLiteral("export"), file, QStringLiteral("-o"), out});
        QVERIFY2(run.exitCode == 0, describe(run));
        QVERIFY2(readAll(out).contains(marker), readAll(out).left(300).constData());
    }

    // An OUT that names the input is refused and the input stays as it was.
    void outputNamingTheInputIsRefused() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("t.kbd"));
        const QByteArray table = fixtureFile(fullFixture());
        writeAll(file, table);
        const ToolRun run = runTool({QStringLiteral("export"), file, QStringLiteral("--format"),
                                     QStringLiteral("kanata"), QStringLiteral("-o"), file});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains("would overwrite the input"));
        QCOMPARE(readAll(file), table);
    }
};

CHORDMAP_CORE_TEST_MAIN(TestFirmwareFindings)
#include "tst_firmwarefindings.moc"
