// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// chordmap-table import from firmware, through the real program: export
// then import gives back what export wrote, bad input gets a message that
// names its line, and check --against lists the chords that differ.
#include "support/coremain.h"
#include "table/files.h"
#include "table/textformat.h"
#include "tabletool/firmware/fixture.h"
#include "tabletool/firmwareplan.h"
#include "tabletool/import/keynames.h"
#include "tabletool/toolprocess.h"

#include <QTemporaryDir>

using namespace chordmap;
using namespace chordmap::testing;

namespace {

QByteArray exampleTable(const QString& name) {
    return readAll(QStringLiteral(CHORDMAP_EXAMPLES_DIR "/") + name);
}

// What a table makes the keyboard type, as export plans it: keys, and the
// names import gives the row-1 and row-0 outputs.
QMap<QString, QStringList> plannedChords(const ChordTable& table) {
    QMap<QString, QStringList> chords;
    for (const FirmwareChord& c : planFirmware(table).chords) {
        QString why;
        const QString plain = nameOfOutput(c.plain, 1, &why);
        const QString shifted = nameOfOutput(c.shifted, 0, &why);
        if (plain.isEmpty() && shifted.isEmpty())
            continue;
        chords.insert(chordPattern(c.keys), {plain, shifted});
    }
    return chords;
}

// The chords of an imported table: pattern -> row 1, row 0; rows 3 and 2
// must repeat them.
QMap<QString, QStringList> importedChords(const ChordTable& table) {
    QMap<QString, QStringList> chords;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (table.chord(slot) == PatternList::zero())
            continue;
        if (table.name(slot, 3) != table.name(slot, 1) ||
            table.name(slot, 2) != table.name(slot, 0))
            chords.insert(QStringLiteral("rows differ"), {});
        chords.insert(table.chord(slot), {table.name(slot, 1), table.name(slot, 0)});
    }
    return chords;
}

// This test's own Vial layout for a table, as the Vial GUI saves one: a
// 4 x 4 layer 0 with each pad key's single-key output (or a keycode of no
// other key, for a key without one), and a combo per chord of 2 to 4 keys.
// Vial has no Shift layer to import from, so rows 0 are not in it.
QByteArray vialLayout(const ChordTable& table) {
    const FirmwarePlan plan = planFirmware(table);
    const auto keycode = [](const FirmwareOutput& o) -> QString {
        if (o.kind != FirmwareOutput::Key)
            return QStringLiteral("KC_NO");
        const QString k = QString::fromLatin1(o.key->qmk);
        return o.shift ? QStringLiteral("LSFT(%1)").arg(k) : k;
    };
    QStringList keys;
    for (int k = 0; k < 16; ++k) {
        const int single = plan.singleKeyChord(k);
        const QString own = single >= 0 ? keycode(plan.chords[single].plain) : QString();
        keys << (own.isEmpty() || own == QLatin1String("KC_NO") || keys.contains(own)
                     ? QStringLiteral("KC_F%1").arg(13 + k)
                     : own);
    }
    QByteArray text = "{\"version\": 1, \"layout\": [[";
    for (int row = 0; row < 4; ++row) {
        QStringList cells;
        for (int k = row * 4; k < row * 4 + 4; ++k)
            cells << u'"' + keys[k] + u'"';
        text += (row ? ", [" : "[") + cells.join(QStringLiteral(", ")).toUtf8() + "]";
    }
    text += "]],\n\"combo\": [\n";
    QStringList combos;
    for (const FirmwareChord& c : plan.chords) {
        if (c.keys.size() < 2 || c.keys.size() > 4 || c.plain.kind != FirmwareOutput::Key)
            continue;
        QStringList entry;
        for (int i = 0; i < 4; ++i)
            entry << u'"' + (i < c.keys.size() ? keys[c.keys[i]] : QStringLiteral("KC_NO")) + u'"';
        entry << u'"' + keycode(c.plain) + u'"';
        combos << u'[' + entry.join(QStringLiteral(", ")) + u']';
    }
    text += combos.join(QStringLiteral(",\n")).toUtf8() + "\n]}\n";
    return text;
}

// What the Vial layout holds of a table: the plan's chords of one key with
// their own keycode and of 2 to 4 keys, row 1 only.
QMap<QString, QStringList> vialChords(const ChordTable& table) {
    QMap<QString, QStringList> chords;
    const FirmwarePlan plan = planFirmware(table);
    for (const FirmwareChord& c : plan.chords) {
        if (c.keys.size() > 4 || c.plain.kind != FirmwareOutput::Key)
            continue;
        QString why;
        chords.insert(chordPattern(c.keys), {nameOfOutput(c.plain, 1, &why), QString()});
    }
    return chords;
}

struct Imported {
    ToolRun run;
    ChordTable table;
};

Imported importText(const QTemporaryDir& dir, const QString& name, const QByteArray& text,
                    const QStringList& extra = {}) {
    const QString in = dir.filePath(name);
    writeAll(in, text);
    const QString out = dir.filePath(name + QStringLiteral(".cbt"));
    QFile::remove(out);
    Imported result;
    result.run =
        runTool(QStringList{QStringLiteral("import"), in, QStringLiteral("-o"), out} + extra);
    result.table = readTable(readAll(out));
    return result;
}

} // namespace

class ImportTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QString>("format");
        const QList<std::pair<const char*, QByteArray>> tables = {
            {"fixture", fixtureFile(fullFixture())},
            {"first.cbt", exampleTable(QStringLiteral("first.cbt"))},
            {"full.cbt", exampleTable(QStringLiteral("full.cbt"))},
            {"digits-and-punctuation.cbt",
             exampleTable(QStringLiteral("digits-and-punctuation.cbt"))},
        };
        for (const auto& [name, bytes] : tables) {
            QVERIFY(!bytes.isEmpty());
            for (const char* format : {"zmk", "qmk", "kanata", "vial"})
                QTest::addRow("%s, %s", name, format) << bytes << QString::fromLatin1(format);
        }
    }

    // Export then import gives back every chord that export writes, with
    // the names of rows 1 and 0 that type what export made it type; rows 3
    // and 2 repeat them.
    void roundTrip() {
        QFETCH(QByteArray, table);
        QFETCH(QString, format);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("table.cbt"));
        writeAll(source, table);
        const ChordTable original = readTable(table);
        const QString exported = dir.filePath(QStringLiteral("pad.") + format);
        if (format == QLatin1String("vial")) {
            writeAll(exported, vialLayout(original));
        } else {
            const ToolRun run = runTool({"export", source, "--format", format, "-o", exported});
            QVERIFY2(run.exitCode == 0, describe(run));
        }
        const QString back = dir.filePath(QStringLiteral("back.cbt"));
        const ToolRun run = runTool({"import", exported, "--from", format, "-o", back});
        QVERIFY2(run.exitCode == 0, describe(run));
        const QMap<QString, QStringList> expected =
            format == QLatin1String("vial") ? vialChords(original) : plannedChords(original);
        QCOMPARE(importedChords(readTable(readAll(back))), expected);
    }

    // The names come back exactly where the table's are the export's own
    // spelling: every exported row-1 and row-0 name of the full example.
    void roundTripKeepsNames_data() {
        QTest::addColumn<QString>("format");
        for (const char* format : {"zmk", "qmk", "kanata"})
            QTest::newRow(format) << QString::fromLatin1(format);
    }
    void roundTripKeepsNames() {
        QFETCH(QString, format);
        QTemporaryDir dir;
        const QString source = QStringLiteral(CHORDMAP_EXAMPLES_DIR "/full.cbt");
        const QString exported = dir.filePath(QStringLiteral("pad.") + format);
        QCOMPARE(runTool({"export", source, "--format", format, "-o", exported}).exitCode, 0);
        const QString back = dir.filePath(QStringLiteral("back.cbt"));
        QCOMPARE(runTool({"import", exported, "-o", back, "--from", format}).exitCode, 0);
        const ChordTable original = readTable(readAll(source));
        const QMap<QString, QStringList> imported = importedChords(readTable(readAll(back)));
        int compared = 0;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (original.name(slot, 1) == QLatin1String("Num"))
                continue; // no firmware has it
            QCOMPARE(imported.value(original.chord(slot)),
                     (QStringList{original.name(slot, 1), original.name(slot, 0)}));
            ++compared;
        }
        QCOMPARE(compared, 31);
    }

    void formatFromExtension_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("extension");
        QTest::newRow("zmk") << "zmk"
                             << "keymap";
        QTest::newRow("qmk") << "qmk"
                             << "c";
        QTest::newRow("kanata") << "kanata"
                                << "kbd";
    }
    void formatFromExtension() {
        QFETCH(QString, format);
        QFETCH(QString, extension);
        QTemporaryDir dir;
        const QString source = QStringLiteral(CHORDMAP_EXAMPLES_DIR "/first.cbt");
        const QString exported = dir.filePath(QStringLiteral("pad.") + extension);
        QCOMPARE(runTool({"export", source, "-o", exported}).exitCode, 0);
        const QString back = dir.filePath(QStringLiteral("back.cbt"));
        const ToolRun run = runTool({"import", exported, "-o", back});
        QVERIFY2(run.exitCode == 0, describe(run));
        QCOMPARE(importedChords(readTable(readAll(back))),
                 plannedChords(readTable(readAll(source))));
        // Without -o the table goes to standard output.
        const ToolRun toStdout = runTool({"import", exported});
        QCOMPARE(toStdout.exitCode, 0);
        QCOMPARE(toStdout.out, readAll(back));
    }

    // Bad input: a message that names the line, the rest imported where
    // there is a rest, never a hang or a crash (the test's time limit).
    void badInput_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("messages");
        const QByteArray zmkHead = "/ {\n    combos {\n        compatible = \"zmk,combos\";\n";
        const QByteArray ab = "        ab { key-positions = <0 1>; bindings = <&kp A>; };\n";
        QTest::newRow("zmk: a node never closed")
            << "pad.keymap" << zmkHead + ab + "        cd { key-positions = <2 3>;\n"
            << 0 << QStringList{"pad.keymap:1: warning: the node opened here is never closed"};
        QTest::newRow("zmk: a brace too many")
            << "pad.keymap" << zmkHead + ab + "    };\n};\n};\n"
            << 0 << QStringList{"pad.keymap:7: warning: a \"}\" that closes nothing"};
        QTest::newRow("zmk: unterminated comment")
            << "pad.keymap" << zmkHead + ab + "    };\n};\n/* where\nit ends\n"
            << 0 << QStringList{"pad.keymap:7: warning: a comment opened here is never closed"};
        QTest::newRow("zmk: unterminated string")
            << "pad.keymap"
            << zmkHead + ab +
                   "        cd { label = \"cd; key-positions = <2 3>; bindings = <&kp B>; };\n    "
                   "};\n};\n"
            << 0 << QStringList{"pad.keymap:5: warning: a string is not closed on its line"};
        QByteArray chain;
        for (int i = 0; i < 70; ++i)
            chain += "#define D" + QByteArray::number(i) + " D" + QByteArray::number(i + 1) + "\n";
        chain += "#define D70 B\n";
        QTest::newRow("zmk: #define chain deeper than 64")
            << "pad.keymap"
            << chain + zmkHead + ab +
                   "        cd { key-positions = <2 3>; bindings = <&kp D0>; };\n    };\n};\n"
            << 0 << QStringList{"pad.keymap:76: warning: the #define chain of D", "deeper than 64"};
        QTest::newRow("zmk: a combo of no keys")
            << "pad.keymap"
            << zmkHead + ab + "        x { key-positions = <>; bindings = <&kp B>; };\n    };\n};\n"
            << 0 << QStringList{"pad.keymap:5: warning: a combo of no keys; left out"};
        QTest::newRow("zmk: a combo of 17 keys")
            << "pad.keymap"
            << zmkHead + ab +
                   "        x { key-positions = <0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16>; "
                   "bindings = <&kp B>; };\n    };\n};\n"
            << 0
            << QStringList{"pad.keymap:5: warning: a combo of 17 keys, but a chord has 1 to 16"};
        QTest::newRow("zmk: a position out of range")
            << "pad.keymap"
            << zmkHead + ab +
                   "        x { key-positions = <0 99>; bindings = <&kp B>; };\n    };\n};\n"
            << 0
            << QStringList{
                   "pad.keymap:5: warning: a combo of positions outside the 16 pad keys (99)"};
        QTest::newRow("zmk: the same combo, two outputs")
            << "pad.keymap"
            << zmkHead + ab +
                   "        ba { key-positions = <1 0>; bindings = <&kp B>; };\n    };\n};\n"
            << 0
            << QStringList{"pad.keymap:5: warning: keys 0+1 types \"b\" here but \"a\" at line 4"};
        QTest::newRow("zmk: nothing of the pad")
            << "pad.keymap"
            << zmkHead + "        x { key-positions = <20 21>; bindings = <&kp B>; };\n    };\n};\n"
            << 1 << QStringList{"no chord of the 16 pad keys could be imported"};
        QTest::newRow("zmk: what a table cannot hold")
            << "pad.keymap"
            << QByteArray("/ {\n    keymap {\n        compatible = \"zmk,keymap\";\n        base "
                          "{\n            bindings = <&mt LSHIFT A &kp B\n &kp LC(C) &bt BT_SEL "
                          "0>;\n        };\n    };\n};\n")
            << 0
            << QStringList{"pad.keymap:5: warning: key 0 for row 1 (the base layer) cannot be "
                           "read: &mt LSHIFT A (a behavior a table cannot hold); left out",
                           "pad.keymap:6: warning: key 2 for row 1 (the base layer) cannot be "
                           "read: &kp LC(C) (a key with a modifier other than Shift (LC))",
                           "pad.keymap:6: warning: key 3 for row 1 (the base layer) cannot be "
                           "read: &bt BT_SEL 0"};
        QTest::newRow("kanata: a list never closed")
            << "pad.kbd" << QByteArray("(defsrc 1 2 3 4)\n(deflayer base a b c\n") << 0
            << QStringList{"pad.kbd:2: warning: the list opened here is never closed"};
        QTest::newRow("kanata: a parenthesis too many")
            << "pad.kbd" << QByteArray("(defsrc 1 2 3 4)\n(deflayer base a b c d))\n") << 0
            << QStringList{"pad.kbd:2: warning: a \")\" that closes nothing"};
        QTest::newRow("kanata: unterminated comment")
            << "pad.kbd" << QByteArray("(defsrc 1 2 3 4)\n(deflayer base a b c d)\n#| and so\n")
            << 0 << QStringList{"pad.kbd:3: warning: a comment opened here is never closed"};
        QTest::newRow("kanata: unterminated string")
            << "pad.kbd"
            << QByteArray("(defsrc 1 2 3 4)\n(deflayer base a b c d)\n(defalias x \"y)\n") << 0
            << QStringList{"pad.kbd:3: warning: a string opened here is never closed"};
        QTest::newRow("kanata: duplicate chords")
            << "pad.kbd"
            << QByteArray("(defsrc 1 2 3 4)\n(deflayer base (chord g 1) (chord g 2) c "
                          "d)\n(defchords g 50\n  (1 2) x\n  (2 1) y)\n")
            << 0
            << QStringList{"pad.kbd:5: warning: keys 0+1 types \"y\" here but \"x\" at line 4"};
        QTest::newRow("qmk: a brace never closed")
            << "keymap.c"
            << QByteArray("const uint16_t PROGMEM keymaps[][MATRIX_ROWS][MATRIX_COLS] = {\n    [0] "
                          "= LAYOUT_ortho_4x4(KC_A, KC_B, KC_C, KC_D,\n")
            << 1 << QStringList{"keymap.c:1: warning: \"{\" opened here is never closed"};
        QTest::newRow("qmk: a combo of a key on no key")
            << "keymap.c"
            << QByteArray("const uint16_t PROGMEM keymaps[][MATRIX_ROWS][MATRIX_COLS] = {\n    [0] "
                          "= LAYOUT_ortho_4x4(KC_A, KC_B, KC_C, KC_D)\n};\n"
                          "const uint16_t PROGMEM ax[] = {KC_A, KC_X, COMBO_END};\ncombo_t "
                          "key_combos[] = {\n    COMBO(ax, KC_ESC),\n};\n")
            << 0
            << QStringList{
                   "keymap.c:6: warning: the combo's key KC_X is on no key of layer 0; left out"};
        QTest::newRow("vial: not JSON")
            << "pad.vil" << QByteArray("{\"layout\": [[[\"KC_A\"]]],\n\"combo\": [}\n") << 1
            << QStringList{"pad.vil:2: warning: not valid JSON"};
        QTest::newRow("vial: an ambiguous combo")
            << "pad.vil"
            << QByteArray(
                   "{\"layout\": [[[\"KC_A\", \"KC_B\", \"KC_A\", \"KC_C\"]]],\n\"combo\": [\n"
                   "[\"KC_A\", \"KC_B\", \"KC_NO\", \"KC_NO\", \"KC_ESC\"],\n"
                   "[\"KC_B\", \"KC_C\", \"KC_NO\", \"KC_NO\", \"KC_TAB\"]\n]}\n")
            << 0
            << QStringList{"pad.vil:3: warning: combo 0 is ambiguous: KC_A is on 2 keys of layer 0 "
                           "(places 0, 2); left out"};
    }
    void badInput() {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QFETCH(int, exitCode);
        QFETCH(QStringList, messages);
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        writeAll(dir.filePath(name), text);
        const ToolRun run =
            runTool({"import", name, "-o", "out.cbt"}, {}, noDisplayEnvironment(), dir.path());
        QVERIFY2(run.finished && run.exitCode == exitCode, describe(run));
        for (const QString& message : messages)
            QVERIFY2(run.err.contains(message.toUtf8()), describe(run));
        QCOMPARE(QFile::exists(dir.filePath("out.cbt")), exitCode == 0);
    }

    // Includes: a file inside the input's folder is read, one outside it
    // is named and never read, a loop is found and a missing file is left
    // alone.
    void includes() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("config"));
        writeAll(dir.filePath("secret.dtsi"), "#define LETTER Q\n");
        writeAll(dir.filePath("config/letters.dtsi"), "#include \"loop.dtsi\"\n#define LETTER C\n");
        writeAll(dir.filePath("config/loop.dtsi"), "#include \"letters.dtsi\"\n");
        writeAll(
            dir.filePath("config/pad.keymap"),
            "#include <behaviors.dtsi>\n#include \"../secret.dtsi\"\n#include \"letters.dtsi\"\n"
            "#include \"zmk-helpers/helper.h\"\n"
            "/ { combos { compatible = \"zmk,combos\";\n"
            "  c { key-positions = <0 1>; bindings = <&kp LETTER>; };\n}; };\n");
        const ToolRun run =
            runTool({"import", dir.filePath("config/pad.keymap"), "-o", dir.filePath("out.cbt")});
        QVERIFY2(run.exitCode == 0, describe(run));
        QVERIFY2(run.err.contains(":2: warning: #include \"../secret.dtsi\" names a file outside "
                                  "the input's folder; not read"),
                 describe(run));
        QVERIFY2(run.err.contains("loop.dtsi:1: warning: #include \"letters.dtsi\" includes a file "
                                  "that is already being read (an include loop)"),
                 describe(run));
        QVERIFY2(run.err.contains(":4: warning: #include \"zmk-helpers/helper.h\": no such file "
                                  "beside the input; left alone"),
                 describe(run));
        const ChordTable table = readTable(readAll(dir.filePath("out.cbt")));
        QCOMPARE(table.name(0, 1), QStringLiteral("c"));
    }

    // Many combos end with an answer; the chords beyond 32 are counted.
    void manyCombos_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QByteArray zmk = "/ { combos { compatible = \"zmk,combos\";\n";
        QByteArray qmk = "const uint16_t PROGMEM keymaps[][MATRIX_ROWS][MATRIX_COLS] = {\n [0] = "
                         "LAYOUT_ortho_4x4("
                         "KC_A, KC_B, KC_C, KC_D, KC_E, KC_F, KC_G, KC_H, KC_I, KC_J, KC_K, KC_L, "
                         "KC_M, KC_N, KC_O, KC_P)\n};\n";
        QByteArray qmkList = "combo_t key_combos[] = {\n";
        for (int i = 0; i < 100000; ++i) {
            const int a = i % 16, b = (i / 16) % 16;
            zmk += "c" + QByteArray::number(i) + " { key-positions = <" + QByteArray::number(a) +
                   " " + QByteArray::number(b == a ? (a + 1) % 16 : b) +
                   ">; bindings = <&kp X>; };\n";
            qmk += "const uint16_t PROGMEM c" + QByteArray::number(i) + "[] = {KC_" +
                   QByteArray(1, char('A' + a)) + ", KC_" +
                   QByteArray(1, char('A' + (b == a ? (a + 1) % 16 : b))) + ", COMBO_END};\n";
            qmkList += " COMBO(c" + QByteArray::number(i) + ", KC_X),\n";
        }
        zmk += "}; };\n";
        QTest::newRow("zmk") << "pad.keymap" << zmk;
        QTest::newRow("qmk") << "keymap.c" << qmk + qmkList + "};\n";
    }
    void manyCombos() {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        const Imported imported = importText(dir, name, text);
        QVERIFY2(imported.run.exitCode == 0, describe(imported.run));
        QVERIFY2(imported.run.err.contains(
                     "more chords than the table's 32 slots hold, from here on; left out"),
                 describe(imported.run));
        QCOMPARE(importedChords(imported.table).size(), 32);
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such file")
            << QStringList{"import", "missing.keymap"} << 2 << "missing.keymap: ";
        QTest::newRow("a folder") << QStringList{"import", "folder.keymap"} << 2
                                  << "folder.keymap: ";
        QTest::newRow("-o names the input")
            << QStringList{"import", "pad.keymap", "-o", "pad.keymap"} << 2
            << "would overwrite the input";
        QTest::newRow("unknown firmware") << QStringList{"import", "pad.keymap", "--from", "tmk"}
                                          << 2 << "--from is zmk, qmk, kanata or vial";
        QTest::newRow("bad positions") << QStringList{"import", "pad.keymap", "--positions", "1,2"}
                                       << 2 << "--positions needs 16 entries";
        QTest::newRow("bad layer") << QStringList{"import", "pad.keymap", "--layer", "x"} << 2
                                   << "--layer is a layer number";
        QTest::newRow("--format with a keymap")
            << QStringList{"import", "pad.keymap", "--from", "zmk", "--format", "json"} << 2
            << "a keymap takes --from";
        QTest::newRow("standard input needs --from")
            << QStringList{"import", "-", "--positions", "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15"}
            << 2 << "--positions and --layer are for keymaps";
    }
    void refusals() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder.keymap"));
        writeAll(dir.filePath("pad.keymap"), "/ { };\n");
        const ToolRun run = runTool(arguments, {}, noDisplayEnvironment(), dir.path());
        QVERIFY2(run.exitCode == exitCode && run.err.contains(message.toUtf8()), describe(run));
        QCOMPARE(readAll(dir.filePath("pad.keymap")), QByteArray("/ { };\n"));
    }

    // Public keyboard configurations (fixtures/import/SOURCES), each with
    // the chords written down by hand from reading the file: "keys=row1"
    // or "keys=row1/row0", keys as import numbers the pad keys.
    void realKeymaps_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("chords");
        QTest::addColumn<QStringList>("messages");
        // Hummingbird: pad rows Q W E R / A S D F / X C V T / M , . G; the
        // home-row keys are hold-taps; combos make z, b, y and /.
        QTest::newRow("zmk: hummingbird")
            << "zmk/hummingbird.keymap"
            << QStringList{"--positions", "0,1,2,3,10,11,12,13,20,21,22,4,23,24,25,14"}
            << QStringList{"0=q",  "1=w",  "2=e",  "3=r",  "8=x",   "9=c",    "10=v",    "11=t",
                           "12=m", "13=,", "14=.", "15=g", "8+9=z", "9+10=b", "12+13=y", "13+14=/"}
            << QStringList{"hummingbird.keymap:62: warning: key 4 for row 1 (the base layer) "
                           "cannot be read: &hm LGUI A"};
        // Layer 0: A B / C &tog; 0+1 is X on layer 0 (Y only on layer 1),
        // 0+2 is Z on every layer.
        QTest::newRow("zmk: layer-filter-0")
            << "zmk/layer-filter-0.keymap" << QStringList{}
            << QStringList{"0=a", "1=b", "2=c", "0+1=x", "0+2=z"}
            << QStringList{"key 3 for row 1 (the base layer) cannot be read: &tog 1",
                           "1 combos of other layers than 0 and the Shift layer"};
        // A one-key combo on position 1 (Z) where the layer has B: both
        // lines are named, the layer's binding comes first and stays.
        QTest::newRow("zmk: overlapping-combos-0")
            << "zmk/overlapping-combos-0.keymap" << QStringList{}
            << QStringList{"0=a", "1=b", "2=c", "0+1+2=x", "0+2=y"}
            << QStringList{"overlapping-combos-0.keymap:31: warning: key 1 types \"z\" here but "
                           "\"b\" at line 44"};
        // A 4 x 4 board of letters; its only combo starts the bootloader.
        QTest::newRow("qmk: flyaway")
            << "qmk/flyaway/keymap.c" << QStringList{}
            << QStringList{"0=a", "1=b", "2=c",  "3=d",  "4=e",  "5=f",  "6=g",  "7=h",
                           "8=i", "9=k", "10=l", "11=m", "12=n", "13=o", "14=p", "15=q"}
            << QStringList{"flyaway/keymap.c:31: warning: keys 2+3 for row 1 (the base layer) "
                           "cannot be read: QK_BOOTLOADER"};
        // Places 0, 2-5 (Esc W F P B), 13-17 (four mod-taps, G), 36 and 38
        // (BSPC), 11 (BSPC), 23 and 39 (ENT), 40 (SPC). The combo's keys
        // are on three and three keys: it cannot be placed.
        QTest::newRow("qmk: nox_42")
            << "qmk/nox_42/keymap.c"
            << QStringList{"--positions", "0,2,3,4,5,13,14,15,16,17,36,38,11,23,39,40"}
            << QStringList{"0=Esc",  "1=w",    "2=f",    "3=p",      "4=b",      "9=g",
                           "10=Del", "11=Del", "12=Del", "13=Enter", "14=Enter", "15=Space"}
            << QStringList{"nox_42/keymap.c:6: warning: the combo's key KC_BSPC is on 3 keys of "
                           "layer 0 (places 11, 36, 38)",
                           "nox_42/keymap.c:13: warning: key 5 for row 1 (the base layer) cannot "
                           "be read: LGUI_T(KC_A)"};
        // Twelve keys; the combo switches a layer while held.
        QTest::newRow("qmk: quackbox")
            << "qmk/quackbox/keymap.c" << QStringList{}
            << QStringList{"0=Up",   "1=1",     "2=2", "3=5", "4=6",  "5=Left",
                           "6=Down", "7=Right", "8=3", "9=4", "10=7", "11=8"}
            << QStringList{"quackbox/keymap.c:8: warning: keys 4+11 for row 1 (the base layer) "
                           "cannot be read: MO(1)"};
        // ARTSEY on q w e / a s d: 26 letters, Space and a one-shot Shift,
        // which gives every chord its shifted name in row 0.
        QTest::newRow("kanata: artsey")
            << "kanata/artsey.kbd" << QStringList{"--positions", "q,w,e,a,s,d,1,2,3,4,z,x,c,v,r,f"}
            << QStringList{"0=a/A",
                           "1=r/R",
                           "2=t/T",
                           "3=s/S",
                           "4=e/E",
                           "5=y/Y",
                           "0+1+2=Shift/Shift",
                           "3+4+5=Space/Space",
                           "1+2+3=b/B",
                           "1+3=c/C",
                           "0+4+5=d/D",
                           "0+1=f/F",
                           "0+4=g/G",
                           "3+5=h/H",
                           "1+4=i/I",
                           "2+3+4=j/J",
                           "2+4=k/K",
                           "3+4=l/L",
                           "1+2=m/M",
                           "4+5=n/N",
                           "0+3=o/O",
                           "0+1+5=p/P",
                           "2+5=q/Q",
                           "0+2=u/U",
                           "0+2+4=v/V",
                           "2+3=w/W",
                           "0+5=x/X",
                           "1+3+4=z/Z"}
            << QStringList{"artsey.kbd:29: warning: keys 0+1+2+3+4+5 for row 1 (the base layer) "
                           "cannot be read: (layer-switch meta)",
                           "artsey.kbd:61: warning: 7 combos of other layers"};
        // The full Colemak step (layer 4); the chords with m and a digit
        // switch layers and use keys outside the pad.
        QTest::newRow("kanata: colemak")
            << "kanata/colemak.kbd"
            << QStringList{"--layer", "4", "--positions", "e,r,t,y,u,i,o,p,s,d,f,g,j,k,l,;"}
            << QStringList{"0=f", "1=p", "2=g",  "3=j",  "4=l",  "5=u",  "6=y",  "7=;",
                           "8=r", "9=s", "10=t", "11=d", "12=n", "13=e", "14=i", "15=o"}
            << QStringList{
                   "colemak.kbd:57: warning: a combo of positions outside the 16 pad keys (m, 1)"};
        // The Dvorak layer of the author's own configuration: its home row
        // is tap-holds.
        QTest::newRow("kanata: jtroo")
            << "kanata/jtroo.kbd"
            << QStringList{"--layer", "1", "--positions", "1,2,3,4,q,w,e,r,a,s,d,f,z,x,c,v"}
            << QStringList{"0=1", "1=2", "2=3",  "3=4",  "4='",  "5=,",
                           "6=.", "7=p", "12=;", "13=q", "14=j", "15=k"}
            << QStringList{"jtroo.kbd:74: warning: key 8 for row 1 (the base layer) cannot be "
                           "read: (tap-hold 200 200 a @num)"};
        // Matrix places row * 6 + column.
        QTest::newRow("vial: ilosariph")
            << "vial/ilosariph.vil"
            << QStringList{"--positions", "7,8,9,10,13,14,15,16,19,20,21,22,26,27,28,29"}
            << QStringList{"0=q", "1=w", "2=f", "3=p",  "4=a",  "5=r",     "6=s",
                           "7=t", "8=z", "9=x", "10=c", "11=v", "12=Down", "13=Up"}
            << QStringList{};
        // Older QMK names as Vial writes them: KC_LBRACKET, KC_RBRACKET,
        // KC_BSPACE... (places row * 16 + column).
        QTest::newRow("vial: legendofpeanuts")
            << "vial/legendofpeanuts.vil"
            << QStringList{"--positions", "34,35,36,37,50,51,52,53,66,67,68,69,43,44,45,88"}
            << QStringList{"0=q", "1=w", "2=e",  "3=r",  "4=a",  "5=s",  "6=d",  "7=f",
                           "8=z", "9=x", "10=c", "11=v", "12=p", "13=[", "14=]", "15=Del"}
            << QStringList{};
        // Places row * 20 + column; place 13 is no key on this board.
        QTest::newRow("vial: daniellontai")
            << "vial/daniellontai.vil"
            << QStringList{"--positions", "21,22,23,24,41,42,43,44,62,63,64,65,30,31,13,106"}
            << QStringList{"0=1", "1=2", "2=3",  "3=4",  "4=q",  "5=w",  "6=e",     "7=r",
                           "8=s", "9=d", "10=f", "11=g", "12=0", "13=-", "15=Space"}
            << QStringList{};
    }
    void realKeymaps() {
        QFETCH(QString, file);
        QFETCH(QStringList, options);
        QFETCH(QStringList, chords);
        QFETCH(QStringList, messages);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.cbt"));
        const ToolRun run = runTool(
            QStringList{"import", QStringLiteral(CHORDMAP_IMPORT_FIXTURES "/") + file, "-o", out} +
            options);
        QVERIFY2(run.exitCode == 0, describe(run));
        for (const QString& message : messages)
            QVERIFY2(run.err.contains(message.toUtf8()), describe(run));
        QMap<QString, QStringList> expected;
        for (const QString& chord : chords) {
            const QString keys = chord.section(u'=', 0, 0);
            const QString names = chord.section(u'=', 1);
            QList<int> numbers;
            for (const QString& k : keys.split(u'+'))
                numbers << k.toInt();
            const QString shifted =
                names.size() > 1 && names.contains(u'/') ? names.section(u'/', 1) : QString();
            const QString plain =
                names.size() > 1 && names.contains(u'/') ? names.section(u'/', 0, 0) : names;
            expected.insert(chordPattern(numbers), {plain, shifted});
        }
        QCOMPARE(importedChords(readTable(readAll(out))), expected);
    }

    // check --against: a table against the keymap its own export wrote
    // matches; edits to the keymap show as missing, extra and different
    // chords, each with its place.
    void checkAgainst() {
        QTemporaryDir dir;
        const QString table = QStringLiteral(CHORDMAP_EXAMPLES_DIR "/first.cbt");
        const QString keymap = dir.filePath(QStringLiteral("pad.keymap"));
        QCOMPARE(runTool({"export", table, "-o", keymap}).exitCode, 0);
        const ToolRun same = runTool({"check", "--against", keymap, table});
        QVERIFY2(same.exitCode == 0 && same.out.isEmpty(), describe(same));
        QVERIFY2(same.err.contains("every chord matches"), describe(same));

        QByteArray edited = readAll(keymap);
        // first.cbt: e on key 5, t on key 6, Enter on keys 5+6, Space on 9+10.
        QVERIFY(edited.contains("&kp E &kp T"));
        edited.replace("&kp E &kp T", "&kp E &kp X");
        const qsizetype space = edited.indexOf("key-positions = <9 10>;");
        QVERIFY(space > 0);
        edited.replace(space, qstrlen("key-positions = <9 10>;"), "key-positions = <9 14>;");
        writeAll(keymap, edited);
        const ToolRun differs = runTool({"check", "--against", keymap, table});
        QCOMPARE(differs.exitCode, 1);
        QVERIFY2(differs.out.contains("first.cbt:2: error: slot 1 (key 6) types \"t\" in row 1, "
                                      "but the keymap types \"x\""),
                 describe(differs));
        QVERIFY2(differs.out.contains("error: slot 6 (keys 9+10) types \"Space\", but the keymap "
                                      "has no chord of these keys [missing]"),
                 describe(differs));
        QVERIFY2(
            differs.out.contains("error: keys 9+14 types \"Space\" in the keymap, but no slot of"),
            describe(differs));
        QVERIFY2(differs.out.contains("[extra]"), describe(differs));
    }
};

CHORDMAP_CORE_TEST_MAIN(ImportTest)
#include "tst_import.moc"
