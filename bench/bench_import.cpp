// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// chordmap-table import of a full-size keymap (about 100 KB) in each format,
// as the user runs it: a whole process, against a bare Qt Core program.
#include "benchsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using namespace chordmap::bench;

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};

// A 48-key ZMK keymap with layers, defines, hold-taps and combos, as people
// write them, grown to `bytes`.
QByteArray zmkKeymap(qsizetype bytes) {
    QByteArray text = "/*\n * A generated board for the import benchmark.\n */\n\n"
                      "#include <behaviors.dtsi>\n#include <dt-bindings/zmk/keys.h>\n\n"
                      "#define BASE 0\n#define SYM 1\n#define TIMEOUT 40\n"
                      "#define COMBO(NAME, BINDING, KEYS) combo_##NAME { timeout-ms = <TIMEOUT>; "
                      "key-positions = <KEYS>; bindings = <BINDING>; layers = <BASE>; };\n\n"
                      "/ {\n    keymap {\n        compatible = \"zmk,keymap\";\n";
    for (int layer = 0; layer < 6; ++layer) {
        text += "        layer_" + QByteArray::number(layer) + " {\n            bindings = <\n";
        for (int k = 0; k < 48; ++k)
            text += (k % 5 == 4 ? QByteArray("&mt LSHFT ") : QByteArray("&kp ")) +
                    kLetters[(k + layer) % 26] + (k % 12 == 11 ? "\n" : " ");
        text += "            >;\n        };\n";
    }
    text += "    };\n\n    combos {\n        compatible = \"zmk,combos\";\n";
    for (int i = 0; text.size() < bytes - 20; ++i)
        text += "        COMBO(c" + QByteArray::number(i) + ", &kp " + kLetters[i % 26] + ", " +
                QByteArray::number(i % 16) + " " + QByteArray::number((i / 16 + i + 1) % 16) +
                ")\n";
    text += "    };\n};\n";
    return text;
}

QByteArray qmkKeymap(qsizetype bytes) {
    QByteArray text = "#include QMK_KEYBOARD_H\n\nenum layers { _BASE, _SYM };\n\n"
                      "const uint16_t PROGMEM keymaps[][MATRIX_ROWS][MATRIX_COLS] = {\n";
    for (int layer = 0; layer < 6; ++layer) {
        text += "    [" + QByteArray::number(layer) + "] = LAYOUT(\n        ";
        for (int k = 0; k < 48; ++k)
            text +=
                (k < 26 ? QByteArray("KC_") + kLetters[k] : "KC_F" + QByteArray::number(k - 25)) +
                (k == 47 ? "\n    ),\n" : ", ");
    }
    text += "};\n\n";
    QByteArray list = "combo_t key_combos[] = {\n";
    for (int i = 0; text.size() + list.size() < bytes - 10; ++i) {
        const QByteArray name = "combo_" + QByteArray::number(i);
        text += "const uint16_t PROGMEM " + name + "[] = {KC_" + kLetters[i % 16] + ", KC_" +
                kLetters[(i / 16 + i + 1) % 16] + ", COMBO_END};\n";
        list += "    COMBO(" + name + ", KC_" + kLetters[i % 26] + "),\n";
    }
    return text + "\n" + list + "};\n";
}

QByteArray kanataConfig(qsizetype bytes) {
    const QByteArray keys = "1 2 3 4 q w e r a s d f z x c v";
    QByteArray text = "(defcfg)\n(defsrc " + keys + ")\n(deflayer base";
    for (const QByteArray& k : keys.split(' '))
        text += " (chord g " + k + ")";
    text += ")\n(defchords g 50\n";
    const QList<QByteArray> names = keys.split(' ');
    for (int i = 0; text.size() < bytes - 10; ++i)
        text += "  (" + names[i % 16] + " " + names[(i / 16 + i + 1) % 16] + ") " +
                QByteArray(kLetters[i % 26]).toLower() + "\n";
    return text + ")\n";
}

QByteArray vialLayout(qsizetype bytes) {
    QByteArray text = "{\"version\": 1, \"layout\": [";
    for (int layer = 0; layer < 40; ++layer) {
        text += layer ? ", [" : "[";
        for (int row = 0; row < 4; ++row) {
            text += row ? ", [" : "[";
            for (int col = 0; col < 12; ++col)
                text +=
                    QByteArray(col ? ", " : "") + "\"KC_" + kLetters[(row * 12 + col) % 26] + "\"";
            text += "]";
        }
        text += "]";
    }
    text += "], \"combo\": [";
    for (int i = 0; text.size() < bytes - 10; ++i)
        text += QByteArray(i ? ", " : "") + "[\"KC_" + kLetters[i % 12] + "\", \"KC_" +
                kLetters[12 + i % 12] + "\", \"KC_NO\", \"KC_NO\", \"KC_ESC\"]";
    return text + "]}\n";
}

} // namespace

int main(int argc, char** argv) {
    using namespace chordmap::bench;
    QCoreApplication app(argc, argv);
    const int runs = intArg(argc, argv, "--runs", 21);
    QTemporaryDir dir;
    const QString tool = QStringLiteral(CHORDMAP_TABLE_EXE);
    const auto medianRun = [&](const QStringList& arguments) {
        std::vector<double> samples;
        for (int i = 0; i < runs; ++i)
            samples.push_back(processMs(arguments, 1));
        return median(samples);
    };
    const double bare = medianRun({QStringLiteral(BENCH_BAREAPP_EXE)});
    std::printf("bare Qt Core process: %.2f ms (median of %d)\n", bare, runs);
    constexpr qsizetype kSize = 100 * 1024;
    const struct {
        const char* format;
        const char* name;
        QByteArray bytes;
    } keymaps[] = {{"zmk", "board.keymap", zmkKeymap(kSize)},
                   {"qmk", "keymap.c", qmkKeymap(kSize)},
                   {"kanata", "board.kbd", kanataConfig(kSize)},
                   {"vial", "board.vil", vialLayout(kSize)}};
    for (const auto& keymap : keymaps) {
        const QString in = dir.filePath(QLatin1String(keymap.name));
        writeFile(in, keymap.bytes);
        const QString out = dir.filePath(QStringLiteral("out.cbt"));
        const double ms =
            medianRun({tool, QStringLiteral("import"), in, QStringLiteral("-o"), out});
        std::printf("import of a %.0f KB %-6s keymap  %6.2f ms as a process (%.2fx the bare "
                    "process; target < 50 ms: %s)\n",
                    keymap.bytes.size() / 1024.0, keymap.format, ms, ratio(ms, bare),
                    ms < 50 ? "met" : "NOT met");
    }
    return 0;
}
