// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table as a ZMK keymap: its own sticky behaviors, two layers and a
// combos node.
#include "tabletool/firmwareexport.h"

#include <QMap>
#include <algorithm>

namespace chordmap {

namespace {

// ZMK up to v0.2.1 holds 4 keys per combo and 5 combos per key position
// unless the board's .conf raises CONFIG_ZMK_COMBO_MAX_KEYS_PER_COMBO and
// CONFIG_ZMK_COMBO_MAX_COMBOS_PER_KEY (zmk.dev/docs/config/combos; app/src/
// combo.c initialize_combo()). Later releases size both from the keymap.
constexpr int kZmkKeysPerCombo = 4;
constexpr int kZmkCombosPerKey = 5;

// The export's own sticky behaviors, so that &sl and &sk stay as the rest
// of the user's keymap has them. The sticky layer is used up by any key,
// modifiers too (no ignore-modifiers), and at once (quick-release), so that
// a one-shot Ctrl after Shift does not leave the Shift layer on.
const QString kStickyLayer = QStringLiteral("cm_sl");
const QString kStickyKey = QStringLiteral("cm_sk");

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
        return u'&' + kStickyKey + u' ' + withShift(output.key->zmk);
    case FirmwareOutput::ShiftLayer:
        return u'&' + kStickyLayer + QStringLiteral(" 1");
    }
    return QString();
}

// On the Shift layer, what types nothing ends the layer: &none sends no key,
// and a sticky layer waits for a key (behavior_sticky_key.c listens to
// keycode events only).
QString shiftLayerBinding(const FirmwareOutput& output) {
    return output.kind == FirmwareOutput::Nothing ? QStringLiteral("&to 0") : zmkBinding(output);
}

QString bindingOn(const FirmwareOutput& output, int layer) {
    return layer == 0 ? zmkBinding(output) : shiftLayerBinding(output);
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

QList<int> positionsOf(const FirmwareOptions& options) {
    QList<int> positions;
    for (const QString& p : options.positions)
        positions << p.toInt();
    return positions;
}

int boardWidth(const QList<int>& positions) {
    return *std::max_element(positions.begin(), positions.end()) + 1;
}

// The combo nodes of each pad key.
QMap<int, int> nodesPerKey(const FirmwarePlan& plan) {
    QMap<int, int> count;
    for (const ZmkComboNode& node : zmkComboNodes(plan))
        for (int k : plan.chords[node.chord].keys)
            ++count[k];
    return count;
}

QString headerComment(const FirmwarePlan& plan, const QList<int>& positions) {
    QString out = QStringLiteral("/*\n");
    for (const QString& line : exportNotes(plan))
        out += QStringLiteral(" * ") + line + u'\n';
    const QMap<int, int> perKey = nodesPerKey(plan);
    const int busiest = perKey.isEmpty() ? 0 : *std::max_element(perKey.begin(), perKey.end());
    QStringList settings;
    if (plan.longestChord > kZmkKeysPerCombo)
        settings << QStringLiteral("CONFIG_ZMK_COMBO_MAX_KEYS_PER_COMBO=%1 (the longest chord has "
                                   "%1 keys)")
                        .arg(plan.longestChord);
    if (busiest > kZmkCombosPerKey)
        settings << QStringLiteral("CONFIG_ZMK_COMBO_MAX_COMBOS_PER_KEY=%1 (a key position is in "
                                   "%1 combos)")
                        .arg(busiest);
    if (!settings.isEmpty()) {
        out += QStringLiteral(" *\n * ZMK v0.2.1 and earlier need in the board's .conf:\n");
        for (const QString& s : settings)
            out += QStringLiteral(" *     ") + s + u'\n';
        out += QStringLiteral(" * or they leave combos out. Later releases size these from the "
                              "keymap\n * and mark the settings deprecated.\n");
    }
    if (boardWidth(positions) > 16)
        out += QStringLiteral(" *\n * The pad's 16 keys are at the key positions given; the other "
                              "key positions do nothing\n * (&none) on both layers.\n");
    return out + QStringLiteral(" */\n");
}

QString behaviorsNode(const FirmwarePlan& plan) {
    const bool modifiers = std::any_of(plan.chords.begin(), plan.chords.end(), [](const auto& c) {
        return c.plain.kind == FirmwareOutput::OneShotModifier ||
               c.shifted.kind == FirmwareOutput::OneShotModifier;
    });
    if (!plan.hasShiftLayer && !modifiers)
        return QString();
    // Sticky layers and keys wait this long for the next chord; ZMK's own
    // default is a second (zmk.dev/docs/keymaps/behaviors/sticky-key,
    // release-after-ms).
    QString out = QStringLiteral("    behaviors {\n");
    if (plan.hasShiftLayer)
        out += QStringLiteral("        %1: chordmap_sticky_layer {\n"
                              "            compatible = \"zmk,behavior-sticky-key\";\n"
                              "            #binding-cells = <1>;\n"
                              "            bindings = <&mo>;\n"
                              "            release-after-ms = <%2>;\n"
                              "            quick-release;\n"
                              "        };\n")
                   .arg(kStickyLayer, QString::number(kOneShotTimeoutMs));
    if (modifiers)
        out += QStringLiteral("        %1: chordmap_sticky_key {\n"
                              "            compatible = \"zmk,behavior-sticky-key\";\n"
                              "            #binding-cells = <1>;\n"
                              "            bindings = <&kp>;\n"
                              "            release-after-ms = <%2>;\n"
                              "            ignore-modifiers;\n"
                              "        };\n")
                   .arg(kStickyKey, QString::number(kOneShotTimeoutMs));
    return out + QStringLiteral("    };\n\n");
}

QString layerNode(const FirmwarePlan& plan, const QList<int>& positions, int layer) {
    const int width = boardWidth(positions);
    QStringList bindings(width, QStringLiteral("&none"));
    for (int k = 0; k < 16; ++k) {
        const int chord = plan.singleKeyChord(k);
        const FirmwareOutput output =
            chord < 0 ? FirmwareOutput{}
                      : (layer == 0 ? plan.chords[chord].plain : plan.chords[chord].shifted);
        bindings[positions[k]] = bindingOn(output, layer);
    }
    QString out =
        QStringLiteral("        %1 {\n            display-name = \"%2\";\n"
                       "            bindings = <\n")
            .arg(layer == 0 ? QStringLiteral("base_layer") : QStringLiteral("shift_layer"),
                 layer == 0 ? QStringLiteral("Base") : QStringLiteral("Shift"));
    for (int i = 0; i < width; i += 4)
        out += QStringLiteral("                ") + bindings.mid(i, 4).join(u' ') + u'\n';
    return out + QStringLiteral("            >;\n        };\n");
}

QString comboNode(const FirmwarePlan& plan, const ZmkComboNode& node, const QList<int>& positions,
                  int timeoutMs) {
    const FirmwareChord& chord = plan.chords[node.chord];
    const int layer = node.layers[0];
    const bool both = node.layers.size() == 2;
    const FirmwareOutput& output = layer == 0 ? chord.plain : chord.shifted;
    const QString& name = layer == 0 ? chord.plainName : chord.shiftedName;
    QStringList keyPositions;
    for (int k : chord.keys)
        keyPositions << QString::number(positions[k]);
    QStringList layers;
    for (int l : node.layers)
        layers << QString::number(l);
    const QString comment = chordInWords(chord) +
                            (layer == 0 ? QString() : QStringLiteral(" after Shift")) +
                            QStringLiteral(": ") + typedInWords(output, name) +
                            (both ? QStringLiteral(", after Shift too") : QString());
    return QStringLiteral("\n        %1 { /* %2 */\n"
                          "            timeout-ms = <%3>;\n"
                          "            key-positions = <%4>;\n"
                          "            bindings = <%5>;\n"
                          "            layers = <%6>;\n"
                          "        };\n")
        .arg(nodeName(chord, layer == 0 ? QString() : QStringLiteral("_shift")), comment,
             QString::number(timeoutMs), keyPositions.join(u' '), bindingOn(output, layer),
             layers.join(u' '));
}

} // namespace

QList<ZmkComboNode> zmkComboNodes(const FirmwarePlan& plan) {
    QList<ZmkComboNode> nodes;
    for (int c = 0; c < plan.chords.size(); ++c) {
        const FirmwareChord& chord = plan.chords[c];
        if (chord.keys.size() < 2)
            continue;
        if (!plan.hasShiftLayer)
            nodes << ZmkComboNode{c, {0}};
        else if (bindingOn(chord.plain, 0) == bindingOn(chord.shifted, 1))
            nodes << ZmkComboNode{c, {0, 1}};
        else
            nodes << ZmkComboNode{c, {0}} << ZmkComboNode{c, {1}};
    }
    return nodes;
}

QByteArray zmkKeymap(const FirmwarePlan& plan, const FirmwareOptions& options) {
    const QList<int> positions = positionsOf(options);
    QString out = headerComment(plan, positions) + u'\n';
    out += QStringLiteral("#include <behaviors.dtsi>\n#include <dt-bindings/zmk/keys.h>\n\n/ {\n");
    out += behaviorsNode(plan);
    out += QStringLiteral("    keymap {\n        compatible = \"zmk,keymap\";\n\n");
    out += layerNode(plan, positions, 0);
    if (plan.hasShiftLayer)
        out += u'\n' + layerNode(plan, positions, 1);
    out += QStringLiteral("    };\n\n    combos {\n        compatible = \"zmk,combos\";\n");
    for (const ZmkComboNode& node : zmkComboNodes(plan))
        out += comboNode(plan, node, positions, options.timeoutMs);
    out += QStringLiteral("    };\n};\n");
    return out.toUtf8();
}

} // namespace chordmap
