// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The QMK export, compiled with the host's C compiler against the test's
// stand-in for QMK's names and run in the test's model of QMK
// (firmware/qmk/harness.c): every chord of the fixture, alone, after the
// Shift chord and pressed slower than the timeout, must send what Test
// types; rules.mk and config.h come as files or as comment lines. The
// model's own rules are checked on small keymaps written here, so that a
// model that stops following QMK fails.
#include "support/coremain.h"
#include "tabletool/firmware/fixture.h"
#include "tabletool/toolprocess.h"

#include <QDir>
#include <QRegularExpression>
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

// The config.h lines of a keymap.c written as one file: the #define lines
// of its first comment.
QByteArray configFromComment(const QByteArray& keymap) {
    const qsizetype end = keymap.indexOf("*/");
    QByteArray config;
    for (const QByteArray& line : keymap.left(end).split('\n')) {
        const QByteArray text = line.trimmed().mid(1).trimmed(); // without the " * "
        if (text.startsWith("#define "))
            config += text + '\n';
    }
    return config;
}

class Simulator {
public:
    // Builds the model with `keymap` and `config` (the keymap's config.h).
    bool build(const QTemporaryDir& dir, const QByteArray& keymap, const QByteArray& config,
               const QStringList& defines = {}) {
        m_keymap = keymap;
        const QString keymapFile = dir.filePath(QStringLiteral("model/keymap.c"));
        const QString configFile = dir.filePath(QStringLiteral("model/config.h"));
        QDir(dir.path()).mkpath(QStringLiteral("model"));
        writeAll(keymapFile, keymap);
        writeAll(configFile, config);
        m_program = dir.filePath(QStringLiteral("model/sim"));
        QStringList arguments{QStringLiteral("-std=gnu11"),
                              QStringLiteral("-Wall"),
                              QStringLiteral("-Werror"),
                              QStringLiteral("-I"),
                              QStringLiteral(CHORDMAP_FIRMWARE_HEADERS "/qmk"),
                              QStringLiteral("-include"),
                              configFile,
                              QStringLiteral("-DQMK_KEYBOARD_H=\"qmkfake.h\""),
                              QStringLiteral("-DKEYMAP_FILE=\"%1\"").arg(keymapFile)};
        for (const QString& d : defines)
            arguments << QStringLiteral("-D") + d;
        arguments << QStringLiteral(CHORDMAP_FIRMWARE_HEADERS "/qmk/harness.c")
                  << QStringLiteral("-o") << m_program;
        QProcess cc;
        cc.start(QStandardPaths::findExecutable(QStringLiteral("cc")), arguments);
        if (!cc.waitForFinished(60000) || cc.exitCode() != 0) {
            qWarning("cc: %s", cc.readAllStandardError().constData());
            return false;
        }
        return true;
    }

    // Exports `table` with `options`, into a folder (keymap.c, rules.mk,
    // config.h) or as one keymap.c, and builds the model with it.
    bool exportAndBuild(const QTemporaryDir& dir, const QByteArray& table,
                        const QStringList& options, bool folder) {
        const QString in = dir.filePath(QStringLiteral("t.cbt"));
        writeAll(in, table);
        const QString out = folder ? dir.filePath(QStringLiteral("km")) + u'/'
                                   : dir.filePath(QStringLiteral("keymap.c"));
        m_run = runTool(QStringList{QStringLiteral("export"), in, QStringLiteral("--format"),
                                    QStringLiteral("qmk"), QStringLiteral("-o"), out} +
                        options);
        if (!m_run.finished || m_run.exitCode != 0)
            return false;
        const QByteArray keymap = readAll(folder ? out + QStringLiteral("keymap.c") : out);
        m_rules = folder ? readAll(out + QStringLiteral("rules.mk")) : QByteArray();
        const QByteArray config =
            folder ? readAll(out + QStringLiteral("config.h")) : configFromComment(keymap);
        m_config = config;
        return build(dir, keymap, config);
    }
    const ToolRun& exportRun() const { return m_run; }
    const QByteArray& source() const { return m_keymap; }
    const QByteArray& config() const { return m_config; }
    const QByteArray& rules() const { return m_rules; }

    // Plays each run of chords and returns what each chord sent. A chord is
    // its keys, and "/MS" after them for the time between its presses.
    QList<QStringList> play(const QStringList& runs) {
        QProcess sim;
        sim.start(m_program);
        sim.write(runs.join(u'\n').toUtf8() + '\n');
        sim.closeWriteChannel();
        if (!sim.waitForFinished(30000))
            return {};
        QList<QStringList> result;
        const QList<QByteArray> lines = sim.readAllStandardOutput().split('\n');
        for (qsizetype i = 0; i < runs.size(); ++i) {
            QStringList tokens = QString::fromUtf8(lines.value(i)).split(u';');
            while (tokens.size() < runs[i].count(u';') + 1)
                tokens << QString();
            result << tokens;
        }
        return result;
    }
    // The same for runs of chords given as pad keys.
    QList<QStringList> press(const QList<QList<QList<int>>>& runs, const QStringList& places) {
        QStringList lines;
        for (const auto& run : runs) {
            QStringList chords;
            for (const QList<int>& keys : run)
                chords << keysArgument(keys, places);
            lines << chords.join(u';');
        }
        return play(lines);
    }

private:
    ToolRun m_run;
    QByteArray m_keymap;
    QByteArray m_config;
    QByteArray m_rules;
    QString m_program;
};

// A hand-written keymap for the model's own rules: key 0 is `key0`, key 1
// types a (A on layer 1), keys 2-5 type b-e; a combo of keys 2-5 types k
// and one of keys 6+7 types z. `user` is the body of process_record_user
// for key 0's custom keycode.
QByteArray ruleKeymap(const char* key0, const char* user) {
    return QByteArray(R"(#include QMK_KEYBOARD_H
enum { CM_ZERO = SAFE_RANGE };
const uint16_t PROGMEM keymaps[][MATRIX_ROWS][MATRIX_COLS] = {
    [0] = LAYOUT_ortho_4x4()") +
           key0 + R"(, KC_A, KC_B, KC_C, KC_D, KC_E, KC_6, KC_7,
        KC_NO, KC_NO, KC_NO, KC_NO, KC_NO, KC_NO, KC_NO, KC_NO),
    [1] = LAYOUT_ortho_4x4(KC_NO, S(KC_A), S(KC_B), KC_NO, KC_NO, KC_NO, KC_NO, KC_NO,
        KC_NO, KC_NO, KC_NO, KC_NO, KC_NO, KC_NO, KC_NO, KC_NO),
};
const uint16_t PROGMEM long_combo[] = {KC_B, KC_C, KC_D, KC_E, COMBO_END};
const uint16_t PROGMEM pair_combo[] = {KC_6, KC_7, COMBO_END};
combo_t key_combos[] = {COMBO(long_combo, KC_K), COMBO(pair_combo, KC_Z)};
bool process_record_user(uint16_t keycode, keyrecord_t *record) {
    if (keycode != CM_ZERO)
        return true;
    )" + user +
           R"(
}
)";
}

const QByteArray kRuleConfig = "#define COMBO_TERM 50\n#define ONESHOT_TIMEOUT 2000\n";

// The runs that show every chord of `table`: each alone, and, when the
// table has a Shift chord, each after it followed by itself again; with
// what Test types for them.
void everyChordRun(const ChordTable& table, QList<QList<QList<int>>>* runs,
                   QList<QStringList>* expected) {
    const auto chords = typedChords(table);
    const int shift = shiftSlot(table);
    for (auto it = chords.cbegin(); it != chords.cend(); ++it) {
        runs->append({it.value()});
        expected->append(testRun(table, {it.key()}));
        if (shift < 0)
            continue;
        runs->append({chords[shift], it.value(), it.value()});
        expected->append(testRun(table, {shift, it.key(), it.key()}));
    }
}

// The shipped example tables.
QStringList exampleTables() {
    return QDir(QStringLiteral(CHORDMAP_EXAMPLES_DIR))
        .entryList({QStringLiteral("*.cbt")}, QDir::Files, QDir::Name);
}

} // namespace

class TestFirmwareQmk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("cc")).isEmpty(),
                 "a host C compiler (cc) is needed");
    }

    // ---- The model's rules, each on a keymap where it decides the outcome.

    // quantum/action.c process_record(): a key press that
    // process_record_user() handles (returns false) switches a one-shot
    // layer off; switching it on at the release keeps it for the next key.
    void modelOneShotLayerEndsAtAHandledPress_data() {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QStringList>("sent");
        const QByteArray on = "set_oneshot_layer(1, ONESHOT_START); "
                              "clear_oneshot_layer_state(ONESHOT_PRESSED);";
        QTest::newRow("on at the press")
            << ("if (record->event.pressed) { " + on + " } return false;")
            << QStringList{QString(), QStringLiteral("key:0x04")};
        QTest::newRow("on at the release")
            << ("if (!record->event.pressed) { " + on + " } return false;")
            << QStringList{QStringLiteral("shiftlayer"), QStringLiteral("key:0x04+shift")};
    }
    void modelOneShotLayerEndsAtAHandledPress() {
        QFETCH(QByteArray, user);
        QFETCH(QStringList, sent);
        QTemporaryDir dir;
        Simulator sim;
        QVERIFY(sim.build(dir, ruleKeymap("CM_ZERO", user.constData()), kRuleConfig));
        QCOMPARE(sim.play({QStringLiteral("0;1")}), QList<QStringList>{sent});
    }

    // quantum/action.c process_action(): any other key press uses a
    // one-shot layer up, so the second key reads the base layer again.
    void modelOneShotLayerIsUsedUpByAKey() {
        QTemporaryDir dir;
        Simulator sim;
        QVERIFY(sim.build(dir, ruleKeymap("OSL(1)", "return true;"), kRuleConfig));
        QCOMPARE(
            sim.play({QStringLiteral("0;1;1")}),
            (QList<QStringList>{{QStringLiteral("shiftlayer"), QStringLiteral("key:0x04+shift"),
                                 QStringLiteral("key:0x04")}}));
    }

    // process_combo.c process_combo(): COMBO_TERM restarts at every press of
    // a combo key, unless COMBO_STRICT_TIMER keeps the first press's time.
    void modelComboTermRestartsAtEveryPress_data() {
        QTest::addColumn<QStringList>("defines");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("sent");
        const QString k = QStringLiteral("key:0x0e");
        const QString bcde = QStringLiteral("key:0x05|key:0x06|key:0x07|key:0x08");
        QTest::newRow("40 ms apart") << QStringList() << 40 << k;
        QTest::newRow("40 ms apart, strict") << QStringList{"COMBO_STRICT_TIMER"} << 40 << bcde;
        QTest::newRow("15 ms apart, strict") << QStringList{"COMBO_STRICT_TIMER"} << 15 << k;
        QTest::newRow("60 ms apart") << QStringList() << 60 << bcde;
    }
    void modelComboTermRestartsAtEveryPress() {
        QFETCH(QStringList, defines);
        QFETCH(int, gap);
        QFETCH(QString, sent);
        QTemporaryDir dir;
        Simulator sim;
        QVERIFY(sim.build(dir, ruleKeymap("KC_NO", "return true;"), kRuleConfig, defines));
        QCOMPARE(sim.play({QStringLiteral("2,3,4,5/%1").arg(gap)}), QList<QStringList>{{sent}});
    }

    // process_combo.c dump_key_buffer(): keys that make no combo are sent
    // as their own keycodes, in the order they went down.
    void modelKeysOfNoComboAreTheirOwnKeys() {
        QTemporaryDir dir;
        Simulator sim;
        QVERIFY(sim.build(dir, ruleKeymap("KC_NO", "return true;"), kRuleConfig));
        QCOMPARE(
            sim.play({QStringLiteral("6,7;2,7;3,2")}),
            (QList<QStringList>{{QStringLiteral("key:0x1d"), QStringLiteral("key:0x05|key:0x24"),
                                 QStringLiteral("key:0x06|key:0x05")}}));
    }

    // ---- The export.

    void everyChordTypesWhatTestTypes_data() {
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<bool>("folder");
        QTest::newRow("default places, one file") << QStringList() << false;
        QTest::newRow("default places, folder") << QStringList() << true;
        QStringList reversed;
        for (int k = 0; k < 16; ++k)
            reversed << QString::number(15 - k);
        QTest::newRow("reversed places, folder") << reversed << true;
    }
    // Each chord alone, and each after the Shift chord followed by itself
    // again: the second one reads row 1, since the one-shot layer is used
    // up. A chord that Test types nothing for sends nothing, and uses Shift
    // up as well.
    void everyChordTypesWhatTestTypes() {
        QFETCH(QStringList, places);
        QFETCH(bool, folder);
        QTemporaryDir dir;
        const QByteArray file = fixtureFile(fullFixture());
        Simulator sim;
        const QStringList options =
            places.isEmpty() ? QStringList()
                             : QStringList{QStringLiteral("--positions"), places.join(u',')};
        QVERIFY2(sim.exportAndBuild(dir, file, options, folder), describe(sim.exportRun()));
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
        // Slot 12 (keys 3+7, Num) types nothing, alone and after Shift,
        // and does not let its keys type on their own.
        const auto num = static_cast<int>(std::distance(chords.cbegin(), chords.find(12)));
        QCOMPARE(typed[2 * num], QStringList{QString()});
        QCOMPARE(typed[2 * num + 1], (QStringList{"shiftlayer", "", ""}));

        QVERIFY(sim.exportRun().err.contains("[not-exportable]"));
        const QByteArray source = sim.source();
        QVERIFY(source.contains("#include QMK_KEYBOARD_H"));
        QVERIFY(source.contains("LAYOUT_ortho_4x4("));
        QVERIFY(source.contains("Num has no meaning on the keyboard"));
        const QByteArray config = sim.config();
        QVERIFY(config.contains("#define COMBO_TERM 50"));
        QVERIFY(config.contains("#define COMBO_STRICT_TIMER"));
        QVERIFY(config.contains("#define COMBO_ONLY_FROM_LAYER 0"));
        QVERIFY(config.contains("#define ONESHOT_TIMEOUT 2000"));
        QVERIFY(!config.contains("EXTRA_LONG_COMBOS")); // the longest chord has 6 keys
        if (folder) {
            QVERIFY2(sim.rules().endsWith("\nCOMBO_ENABLE = yes\n"), sim.rules().constData());
            QVERIFY(config.startsWith("/*"));
            QVERIFY(config.contains("#pragma once"));
            QVERIFY(!source.contains("COMBO_ENABLE"));
        } else {
            QVERIFY(source.left(source.indexOf("*/")).contains("COMBO_ENABLE = yes"));
        }
    }

    // COMBO_TERM counts from a chord's first press, as everywhere else: a
    // 4-key chord pressed 40 ms apart (120 ms in all) is not that chord, and
    // its keys type what they type alone; 15 ms apart it is the chord.
    void timeoutCountsFromTheFirstPress_data() {
        QTest::addColumn<int>("gap");
        QTest::addColumn<QStringList>("slotList");
        QTest::newRow("15 ms apart") << 15 << QStringList{"0"};
        QTest::newRow("40 ms apart") << 40 << QStringList{"1", "2", "3", "4"};
    }
    void timeoutCountsFromTheFirstPress() {
        QFETCH(int, gap);
        QFETCH(QStringList, slotList);
        QTemporaryDir dir;
        Simulator sim;
        const QByteArray file = fixtureFile({{{0, 1, 2, 3}, "k", "K"},
                                             {{0}, "a", "A"},
                                             {{1}, "b", "B"},
                                             {{2}, "c", "C"},
                                             {{3}, "d", "D"}});
        QVERIFY2(sim.exportAndBuild(dir, file, {}, true), describe(sim.exportRun()));
        const ChordTable table = readTable(file);
        QStringList tokens;
        for (const QString& slot : slotList)
            tokens << testTyped(table, slot.toInt(), 1);
        QCOMPARE(sim.play({QStringLiteral("0,1,2,3/%1").arg(gap)}),
                 QList<QStringList>{{tokens.join(u'|')}});
    }

    // Every shipped example types on the model what Test types for it,
    // whatever the examples hold.
    void examplesTypeWhatTestTypes_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : exampleTables())
            QTest::newRow(qPrintable(name)) << name;
        QVERIFY(exampleTables().size() >= 2);
    }
    void examplesTypeWhatTestTypes() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QByteArray file = readAll(QStringLiteral(CHORDMAP_EXAMPLES_DIR "/") + name);
        Simulator sim;
        QVERIFY2(sim.exportAndBuild(dir, file, {}, true), describe(sim.exportRun()));
        QList<QList<QList<int>>> runs;
        QList<QStringList> expected;
        everyChordRun(readTable(file), &runs, &expected);
        QVERIFY(!runs.isEmpty());
        const QList<QStringList> typed = sim.press(runs, {});
        QCOMPARE(typed.size(), expected.size());
        for (qsizetype i = 0; i < typed.size(); ++i)
            QCOMPARE(typed[i], expected[i]);
    }

    // Single-key chords are layer keycodes, never one-key combos, and the
    // keycodes that combos match are all different.
    void singleKeysAreLayerKeys() {
        QTemporaryDir dir;
        Simulator sim;
        QVERIFY(sim.exportAndBuild(dir, fixtureFile(fullFixture()), {}, false));
        const QString source = QString::fromUtf8(sim.source());
        const QRegularExpression combo(QStringLiteral(R"(_combo\[\] = \{([^}]*)\};)"));
        int combos = 0;
        for (auto it = combo.globalMatch(source); it.hasNext();) {
            const QStringList keys = it.next().captured(1).split(QStringLiteral(", "));
            QVERIFY2(keys.size() >= 3, qPrintable(keys.join(u' '))); // two keys and COMBO_END
            ++combos;
        }
        QCOMPARE(combos, 16); // the typed chords of two or more keys, slot 12 (Num) too
        const qsizetype base = source.indexOf(QStringLiteral("[CM_BASE] = LAYOUT_ortho_4x4("));
        const qsizetype end = source.indexOf(u')', base + 30);
        QStringList keycodes = source.mid(base + 29, end - base - 29).simplified().split(u',');
        for (QString& k : keycodes)
            k = k.trimmed();
        QCOMPARE(keycodes.size(), 16);
        QCOMPARE(QSet<QString>(keycodes.begin(), keycodes.end()).size(), 16);
    }

    // Every combo says in a comment which slot it is and what it types.
    void everyComboSaysWhatItTypes() {
        QTemporaryDir dir;
        Simulator sim;
        const QByteArray file =
            fixtureFile({{{0, 1}, "Shift", "Shift"}, {{2, 3}, "o", "O"}, {{4, 5}, "Num", "*/"}});
        QVERIFY(sim.exportAndBuild(dir, file, {}, true));
        const QByteArray source = sim.source();
        QVERIFY2(source.contains("slot1_combo[] = {CM_KEY2, CM_KEY3, COMBO_END}; /* slot 1 "
                                 "\"o\": o; after Shift, O */"),
                 source.constData());
        QVERIFY2(source.contains("/* slot 0 \"Shift\": the Shift layer for the next chord"),
                 source.constData());
        QVERIFY2(source.contains("/* slot 2 \"Num\": nothing; after Shift, U+002A */"),
                 source.constData());
    }

    // A Shift chord of two keys is a combo that turns the Shift layer on for
    // the next chord, single key or combo, and only for it.
    void shiftAsACombo() {
        QTemporaryDir dir;
        Simulator sim;
        const QByteArray file =
            fixtureFile({{{0, 1}, "Shift", "Shift"}, {{2}, "a", "a"}, {{2, 3}, "b", "B"}});
        QVERIFY(sim.exportAndBuild(dir, file, {}, true));
        const ChordTable table = readTable(file);
        const QList<QStringList> typed =
            sim.press({{{0, 1}, {2}, {2}}, {{0, 1}, {2, 3}, {2, 3}}, {{0, 1}, {0, 1}, {2}}}, {});
        QCOMPARE(typed, (QList<QStringList>{testRun(table, {0, 1, 1}), testRun(table, {0, 2, 2}),
                                            testRun(table, {0, 0, 1})}));
        QCOMPARE(typed[0][1], QStringLiteral("key:0x04+shift"));
    }

    // Without a Shift chord there is one layer; a key that no chord uses is
    // KC_NO, with no keycode of its own.
    void noShiftChordNoShiftLayer() {
        QTemporaryDir dir;
        Simulator sim;
        QVERIFY(
            sim.exportAndBuild(dir, fixtureFile({{{0}, "e", "E"}, {{0, 1}, "o", "O"}}), {}, true));
        const QByteArray source = sim.source();
        QVERIFY2(!source.contains("CM_SHIFT"), source.constData());
        QVERIFY(!source.contains("CM_KEY5"));
        QVERIFY(source.contains("KC_E, CM_KEY1, KC_NO, KC_NO,"));
        QCOMPARE(sim.press({{{0}}, {{0, 1}}, {{5}}, {{1}}}, {}),
                 (QList<QStringList>{{"key:0x08"}, {"key:0x12"}, {""}, {""}}));
    }

    // A combo that does the same after Shift (here the Shift chord itself)
    // asks nothing: the keymap compiles without an unused variable.
    void comboAlikeOnBothLayers() {
        QTemporaryDir dir;
        Simulator sim;
        const QByteArray file = fixtureFile({{{0, 1}, "Shift", "Shift"}, {{2}, "a", "A"}});
        QVERIFY(sim.exportAndBuild(dir, file, {}, true));
        QVERIFY(!sim.source().contains("if (shifted)"));
        const ChordTable table = readTable(file);
        QCOMPARE(sim.press({{{0, 1}, {0, 1}, {2}, {2}}}, {}),
                 (QList<QStringList>{testRun(table, {0, 0, 1, 1})}));
    }

    // A chord of more than 8 keys asks for EXTRA_LONG_COMBOS and still types.
    void longChordsAskForLongCombos() {
        QTemporaryDir dir;
        Simulator sim;
        const QByteArray file =
            fixtureFile({{{0, 1, 2, 3, 4, 5, 6, 7, 8}, "k", "K"}, {{0}, "a", "A"}});
        QVERIFY(sim.exportAndBuild(dir, file, {QStringLiteral("--timeout"), QStringLiteral("70")},
                                   true));
        const QByteArray config = sim.config();
        QVERIFY(config.contains("#define EXTRA_LONG_COMBOS"));
        QVERIFY(config.contains("#define COMBO_TERM 70"));
        const QList<QStringList> typed = sim.press({{{0, 1, 2, 3, 4, 5, 6, 7, 8}}, {{0}}}, {});
        QCOMPARE(typed,
                 (QList<QStringList>{{QStringLiteral("key:0x0e")}, {QStringLiteral("key:0x04")}}));
    }

    // The stand-in's key codes are QMK's: each has the value that QMK's own
    // list gives it (firmware/facts/qmk-keycodes.txt).
    void standInKeycodesAreQmks() {
        QMap<QString, uint> listed;
        for (const QByteArray& line :
             readAll(QStringLiteral(CHORDMAP_FIRMWARE_HEADERS "/facts/qmk-keycodes.txt"))
                 .split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() == 2 && !line.startsWith('#'))
                listed.insert(QString::fromLatin1(fields[0]), fields[1].toUInt(nullptr, 16));
        }
        QVERIFY(listed.size() > 300);
        const QRegularExpression define(QStringLiteral(R"(^#define (KC_\w+) (0x[0-9A-F]+)$)"),
                                        QRegularExpression::MultilineOption);
        int checked = 0;
        const QString header = QString::fromLatin1(
            readAll(QStringLiteral(CHORDMAP_FIRMWARE_HEADERS "/qmk/qmkfake.h")));
        for (auto it = define.globalMatch(header); it.hasNext(); ++checked) {
            const auto m = it.next();
            QVERIFY2(listed.contains(m.captured(1)), qPrintable(m.captured(1)));
            QCOMPARE(listed.value(m.captured(1)), m.captured(2).toUInt(nullptr, 16));
        }
        QVERIFY(checked > 60);
    }
};

CHORDMAP_CORE_TEST_MAIN(TestFirmwareQmk)
#include "tst_firmware_qmk.moc"
