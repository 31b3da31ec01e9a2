// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The QMK export, compiled with the host's C compiler against the test's
// own stand-in for QMK's names and run by a small harness that presses
// chords: every chord of the fixture must type what Test types, the Shift
// chord must shift the next chord only, and the config lines must be there.
#include "support/coremain.h"
#include "tabletool/firmware/fixture.h"
#include "tabletool/toolprocess.h"

#include <QStandardPaths>
#include <QTemporaryDir>

using namespace chordmap;
using namespace chordmap::testing;

namespace {

QString keysArgument(const QList<int>& keys, const QStringList& places) {
    QStringList parts;
    for (int k : keys)
        parts << (places.isEmpty() ? QString::number(k) : places[k]);
    return parts.join(u',');
}

// What Test types for a run of chords, from the Shift rule of Test: the
// chord after Shift reads row 0, and a row-0 Shift keeps Shift on.
QStringList testRun(const ChordTable& table, const QList<int>& slotList) {
    QStringList typed;
    bool shifted = false;
    for (int slot : slotList) {
        const QString token = testTyped(table, slot, shifted ? 0 : 1);
        typed << token;
        shifted = token == QLatin1String("shiftlayer");
    }
    return typed;
}

class Simulator {
public:
    // Exports `table` and builds the harness with the keymap.c.
    bool build(const QTemporaryDir& dir, const QByteArray& table, const QStringList& options) {
        const QString in = dir.filePath(QStringLiteral("t.cbt"));
        m_keymap = dir.filePath(QStringLiteral("keymap.c"));
        writeAll(in, table);
        m_run = runTool(QStringList{QStringLiteral("export"), in, QStringLiteral("-o"), m_keymap} +
                        options);
        if (!m_run.finished || m_run.exitCode != 0)
            return false;
        m_program = dir.filePath(QStringLiteral("sim"));
        QProcess cc;
        cc.start(QStandardPaths::findExecutable(QStringLiteral("cc")),
                 {QStringLiteral("-std=gnu11"), QStringLiteral("-Wall"), QStringLiteral("-Werror"),
                  QStringLiteral("-I"), QStringLiteral(CHORDMAP_FIRMWARE_HEADERS "/qmk"),
                  QStringLiteral("-DQMK_KEYBOARD_H=\"qmkfake.h\""),
                  QStringLiteral("-DKEYMAP_FILE=\"%1\"").arg(m_keymap),
                  QStringLiteral(CHORDMAP_FIRMWARE_HEADERS "/qmk/harness.c"), QStringLiteral("-o"),
                  m_program});
        if (!cc.waitForFinished(60000) || cc.exitCode() != 0) {
            qWarning("cc: %s", cc.readAllStandardError().constData());
            return false;
        }
        return true;
    }
    const ToolRun& exportRun() const { return m_run; }
    QByteArray source() const { return readAll(m_keymap); }

    // Presses each run of chords (pad keys) and returns what each typed.
    QList<QStringList> press(const QList<QList<QList<int>>>& runs, const QStringList& places) {
        QByteArray input;
        for (const auto& run : runs) {
            QStringList chords;
            for (const QList<int>& keys : run)
                chords << keysArgument(keys, places);
            input += chords.join(u';').toUtf8() + '\n';
        }
        QProcess sim;
        sim.start(m_program);
        sim.write(input);
        sim.closeWriteChannel();
        if (!sim.waitForFinished(30000))
            return {};
        QList<QStringList> result;
        const QList<QByteArray> lines = sim.readAllStandardOutput().split('\n');
        for (qsizetype i = 0; i < runs.size(); ++i) {
            QStringList tokens = QString::fromUtf8(lines.value(i)).split(u';');
            while (tokens.size() < runs[i].size())
                tokens << QString();
            result << tokens;
        }
        return result;
    }

private:
    ToolRun m_run;
    QString m_keymap;
    QString m_program;
};

} // namespace

class TestFirmwareQmk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("cc")).isEmpty(),
                 "a host C compiler (cc) is needed");
    }

    void everyChordTypesWhatTestTypes_data() {
        QTest::addColumn<QStringList>("places");
        QTest::newRow("default places") << QStringList();
        QStringList reversed;
        for (int k = 0; k < 16; ++k)
            reversed << QString::number(15 - k);
        QTest::newRow("reversed places") << reversed;
    }
    // Each chord alone, and each after the Shift chord followed by itself
    // again: the second one reads row 1, since the one-shot layer is used up.
    void everyChordTypesWhatTestTypes() {
        QFETCH(QStringList, places);
        QTemporaryDir dir;
        const QByteArray file = fixtureFile(fullFixture());
        Simulator sim;
        const QStringList options =
            places.isEmpty() ? QStringList()
                             : QStringList{QStringLiteral("--positions"), places.join(u',')};
        QVERIFY2(sim.build(dir, file, options), describe(sim.exportRun()));
        const ChordTable table = readTable(file);
        const auto chords = typedChords(table);
        const int shift = shiftSlot(table);
        QCOMPARE(shift, 3);

        QList<QList<QList<int>>> runs;
        QList<QStringList> expected;
        for (auto it = chords.cbegin(); it != chords.cend(); ++it) {
            runs.append({it.value()});
            expected.append(testRun(table, {it.key()}));
            runs.append({chords[shift], it.value(), it.value()});
            expected.append(testRun(table, {shift, it.key(), it.key()}));
        }
        const QList<QStringList> typed = sim.press(runs, places);
        QCOMPARE(typed.size(), expected.size());
        for (qsizetype i = 0; i < typed.size(); ++i)
            QCOMPARE(typed[i], expected[i]);

        QVERIFY(sim.exportRun().err.contains("[not-exportable]"));
        const QByteArray source = sim.source();
        QVERIFY(source.contains("#include QMK_KEYBOARD_H"));
        QVERIFY(source.contains("COMBO_ENABLE = yes"));
        QVERIFY(source.contains("#define COMBO_TERM 50"));
        QVERIFY(source.contains("#define COMBO_ONLY_FROM_LAYER 0"));
        QVERIFY(source.contains("#define ONESHOT_TIMEOUT 2000"));
        QVERIFY(!source.contains("EXTRA_LONG_COMBOS")); // the longest chord has 6 keys
        QVERIFY(source.contains("LAYOUT_ortho_4x4("));
        QVERIFY(source.contains("Num has no meaning on the keyboard"));
    }

    // Single-key chords are layer keycodes, never one-key combos, and the
    // keycodes that combos match are all different.
    void singleKeysAreLayerKeys() {
        QTemporaryDir dir;
        Simulator sim;
        QVERIFY(sim.build(dir, fixtureFile(fullFixture()), {}));
        const QString source = QString::fromUtf8(sim.source());
        const QRegularExpression combo(QStringLiteral(R"(_combo\[\] = \{([^}]*)\};)"));
        int combos = 0;
        for (auto it = combo.globalMatch(source); it.hasNext();) {
            const QStringList keys = it.next().captured(1).split(QStringLiteral(", "));
            QVERIFY2(keys.size() >= 3, qPrintable(keys.join(u' '))); // two keys and COMBO_END
            ++combos;
        }
        QCOMPARE(combos, 15);
        const qsizetype base = source.indexOf(QStringLiteral("[CM_BASE] = LAYOUT_ortho_4x4("));
        const qsizetype end = source.indexOf(u')', base + 30);
        QStringList keycodes = source.mid(base + 29, end - base - 29).simplified().split(u',');
        for (QString& k : keycodes)
            k = k.trimmed();
        QCOMPARE(keycodes.size(), 16);
        QCOMPARE(QSet<QString>(keycodes.begin(), keycodes.end()).size(), 16);
    }

    // A Shift chord of two keys is a combo that turns the Shift layer on for
    // the next chord, single key or combo, and only for it.
    void shiftAsACombo() {
        QTemporaryDir dir;
        Simulator sim;
        const QByteArray file =
            fixtureFile({{{0, 1}, "Shift", "Shift"}, {{2}, "a", "a"}, {{2, 3}, "b", "B"}});
        QVERIFY(sim.build(dir, file, {}));
        const ChordTable table = readTable(file);
        const QList<QStringList> typed =
            sim.press({{{0, 1}, {2}, {2}}, {{0, 1}, {2, 3}, {2, 3}}, {{0, 1}, {0, 1}, {2}}}, {});
        QCOMPARE(typed, (QList<QStringList>{testRun(table, {0, 1, 1}), testRun(table, {0, 2, 2}),
                                            testRun(table, {0, 0, 1})}));
        QCOMPARE(typed[0][1], QStringLiteral("key:0x04+shift"));
    }

    // A chord of more than 8 keys asks for EXTRA_LONG_COMBOS and still types.
    void longChordsAskForLongCombos() {
        QTemporaryDir dir;
        Simulator sim;
        const QByteArray file =
            fixtureFile({{{0, 1, 2, 3, 4, 5, 6, 7, 8}, "k", "K"}, {{0}, "a", "A"}});
        QVERIFY(sim.build(dir, file, {QStringLiteral("--timeout"), QStringLiteral("70")}));
        const QByteArray source = sim.source();
        QVERIFY(source.contains("#define EXTRA_LONG_COMBOS"));
        QVERIFY(source.contains("#define COMBO_TERM 70"));
        const QList<QStringList> typed = sim.press({{{0, 1, 2, 3, 4, 5, 6, 7, 8}}, {{0}}}, {});
        QCOMPARE(typed,
                 (QList<QStringList>{{QStringLiteral("key:0x0e")}, {QStringLiteral("key:0x04")}}));
    }
};

CHORDMAP_CORE_TEST_MAIN(TestFirmwareQmk)
#include "tst_firmware_qmk.moc"
