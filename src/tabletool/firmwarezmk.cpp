// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table as a ZMK keymap: two layers and a combos node.
#include "tabletool/firmwareexport.h"

#include <algorithm>

namespace chordmap {

namespace {

QString zmkBinding(const FirmwareOutput& output) {
    const auto withShift = [&](const char* name) {
        const QString key = QString::fromLatin1(name);
        return output.shift ? QStringLiteral("LS(%1)").arg(key) : key;
    };
    switch (output.kind) {
    case FirmwareOutput::Nothing:
        return QStringLiteral("&none");
    case FirmwareOutput::Key:
        return QStringLiteral("&kp ") + withShift(output.key->zmk);
    case FirmwareOutput::OneShotModifier:
        return QStringLiteral("&sk ") + withShift(output.key->zmk);
    case FirmwareOutput::ShiftLayer:
        return QStringLiteral("&sl 1");
    }
    return QString();
}

// A devicetree node name: the slot, then the name's letters and digits.
QString nodeName(const FirmwareChord& chord, const QString& suffix) {
    QString name = QStringLiteral("slot%1").arg(chord.slot);
    QString word;
    for (const QChar c : chord.name) {
        if (c.unicode() < 0x80 && c.isLetterOrNumber())
            word += c.toLower();
    }
    if (!word.isEmpty())
        name += u'_' + word.left(16);
    return name + suffix;
}

QString layerBindings(const FirmwarePlan& plan, const QList<int>& positions, bool shifted) {
    const int width = *std::max_element(positions.begin(), positions.end()) + 1;
    QStringList bindings(width, QStringLiteral("&none"));
    for (int k = 0; k < 16; ++k) {
        const int chord = plan.singleKeyChord(k);
        if (chord >= 0)
            bindings[positions[k]] =
                zmkBinding(shifted ? plan.chords[chord].shifted : plan.chords[chord].plain);
    }
    QString text;
    for (int i = 0; i < width; i += 4)
        text += QStringLiteral("                ") + bindings.mid(i, 4).join(u' ') + u'\n';
    return text;
}

} // namespace

QByteArray zmkKeymap(const FirmwarePlan& plan, const FirmwareOptions& options) {
    QList<int> positions;
    for (const QString& p : options.positions)
        positions << p.toInt();

    QString out = QStringLiteral("/*\n");
    for (const QString& line : exportNotes(plan))
        out += QStringLiteral(" * ") + line + u'\n';
    out += QStringLiteral(
               " *\n"
               " * Combos of more than 4 keys need CONFIG_ZMK_COMBO_MAX_KEYS_PER_COMBO in the\n"
               " * board's .conf on ZMK releases that still have that setting (the longest\n"
               " * chord here has %1 keys).\n"
               " */\n\n")
               .arg(plan.longestChord);
    out += QStringLiteral("#include <behaviors.dtsi>\n#include <dt-bindings/zmk/keys.h>\n\n");
    // Sticky layers and keys wait this long for the next chord; ZMK's own
    // default is a second (zmk.dev/docs/keymaps/behaviors/sticky-key,
    // release-after-ms). &sk LS(LCTRL) needs ignore-modifiers, which is on
    // by default.
    out += QStringLiteral("&sl {\n    release-after-ms = <%1>;\n};\n\n&sk {\n    "
                          "release-after-ms = <%1>;\n};\n\n")
               .arg(kOneShotTimeoutMs);
    out += QStringLiteral("/ {\n    keymap {\n        compatible = \"zmk,keymap\";\n\n");
    out += QStringLiteral("        base_layer {\n            bindings = <\n") +
           layerBindings(plan, positions, false) + QStringLiteral("            >;\n        };\n");
    if (plan.hasShiftLayer)
        out += QStringLiteral("\n        shift_layer {\n            bindings = <\n") +
               layerBindings(plan, positions, true) +
               QStringLiteral("            >;\n        };\n");
    out += QStringLiteral("    };\n\n    combos {\n        compatible = \"zmk,combos\";\n");
    for (const FirmwareChord& chord : plan.chords) {
        if (chord.keys.size() < 2)
            continue;
        QStringList keyPositions;
        for (int k : chord.keys)
            keyPositions << QString::number(positions[k]);
        const auto combo = [&](const FirmwareOutput& output, int layer, const QString& suffix) {
            if (output.kind == FirmwareOutput::Nothing)
                return;
            out += QStringLiteral("\n        %1 {\n"
                                  "            timeout-ms = <%2>;\n"
                                  "            key-positions = <%3>;\n"
                                  "            bindings = <%4>;\n"
                                  "            layers = <%5>;\n"
                                  "        };\n")
                       .arg(nodeName(chord, suffix), QString::number(options.timeoutMs),
                            keyPositions.join(u' '), zmkBinding(output), QString::number(layer));
        };
        combo(chord.plain, 0, QString());
        if (plan.hasShiftLayer)
            combo(chord.shifted, 1, QStringLiteral("_shift"));
    }
    out += QStringLiteral("    };\n};\n");
    return out.toUtf8();
}

} // namespace chordmap
