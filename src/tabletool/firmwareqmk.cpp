// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table as a QMK keymap.c for a 4 x 4 board.
#include "tabletool/firmwareexport.h"

#include <QSet>

namespace chordmap {

namespace {

QString withShift(const char* key, bool shift) {
    const QString name = QString::fromLatin1(key);
    return shift ? QStringLiteral("S(%1)").arg(name) : name;
}

QString modBits(const FirmwareOutput& output) {
    QString bits = QStringLiteral("MOD_BIT(%1)").arg(QString::fromLatin1(output.key->qmk));
    if (output.shift)
        bits += QStringLiteral(" | MOD_BIT(KC_LSFT)");
    return bits;
}

// A keycode of the layer for `output`.
QString keycodeOf(const FirmwareOutput& output) {
    switch (output.kind) {
    case FirmwareOutput::Nothing:
        return QStringLiteral("KC_NO");
    case FirmwareOutput::Key:
        return withShift(output.key->qmk, output.shift);
    case FirmwareOutput::OneShotModifier: {
        QString mods = QStringLiteral("MOD_") + QString::fromLatin1(output.key->qmk).mid(3);
        if (output.shift)
            mods += QStringLiteral(" | MOD_LSFT");
        return QStringLiteral("OSM(%1)").arg(mods);
    }
    case FirmwareOutput::ShiftLayer:
        return QStringLiteral("OSL(CM_SHIFT)");
    }
    return QString();
}

// The statement that does `output` from process_record_user.
QString statementOf(const FirmwareOutput& output) {
    switch (output.kind) {
    case FirmwareOutput::Nothing:
        return QString();
    case FirmwareOutput::Key:
        return QStringLiteral("tap_code16(%1);").arg(keycodeOf(output));
    case FirmwareOutput::OneShotModifier:
        return QStringLiteral("add_oneshot_mods(%1);").arg(modBits(output));
    case FirmwareOutput::ShiftLayer:
        return QStringLiteral("chordmap_shift_next();");
    }
    return QString();
}

// A pad key may keep the plain keycode it types on its own only when that
// is an unshifted key no other pad key has: combos are matched by keycode
// (docs.qmk.fm/features/combo). A single-key chord is always the key's own
// binding, since a one-key combo fires only once per combo term
// (github.com/qmk/qmk_firmware/issues/25197).
bool keepsOwnKeycode(const FirmwareOutput& output) {
    return output.kind == FirmwareOutput::Key && !output.shift && !output.key->isModifier();
}

} // namespace

QByteArray qmkKeymap(const FirmwarePlan& plan, const FirmwareOptions& options) {
    QList<int> places;
    for (const QString& p : options.positions)
        places << p.toInt();

    // The base layer's keycode of every pad key; own keycodes where needed.
    QStringList baseKeycodes(16);
    QStringList shiftKeycodes(16, QStringLiteral("KC_NO"));
    QStringList customKeys;
    QSet<QString> taken;
    for (int k = 0; k < 16; ++k) {
        const int chord = plan.singleKeyChord(k);
        if (chord >= 0 && plan.hasShiftLayer)
            shiftKeycodes[k] = keycodeOf(plan.chords[chord].shifted);
        const QString own = chord >= 0 && keepsOwnKeycode(plan.chords[chord].plain)
                                ? keycodeOf(plan.chords[chord].plain)
                                : QString();
        if (!own.isEmpty() && !taken.contains(own)) {
            baseKeycodes[k] = own;
            taken.insert(own);
        } else {
            baseKeycodes[k] = QStringLiteral("CM_KEY%1").arg(k);
            customKeys << baseKeycodes[k];
        }
    }
    QList<const FirmwareChord*> combos;
    for (const FirmwareChord& chord : plan.chords) {
        if (chord.keys.size() >= 2)
            combos << &chord;
    }

    QString out = QStringLiteral("/*\n");
    for (const QString& line : exportNotes(plan))
        out += QStringLiteral(" * ") + line + u'\n';
    out += QStringLiteral(" *\n * rules.mk needs:\n *     COMBO_ENABLE = yes\n"
                          " * config.h needs:\n *     #define COMBO_TERM %1\n"
                          " *     #define COMBO_ONLY_FROM_LAYER 0\n"
                          " *     #define ONESHOT_TIMEOUT %2\n")
               .arg(options.timeoutMs)
               .arg(kOneShotTimeoutMs);
    // QMK's combos hold at most 8 keys unless EXTRA_LONG_COMBOS raises it to
    // 16 (docs.qmk.fm/features/combo, "Customizable key releases" and
    // process_combo.h, MAX_COMBO_LENGTH).
    if (plan.longestChord > 8)
        out += QStringLiteral(" *     #define EXTRA_LONG_COMBOS\n");
    out += QStringLiteral(" */\n\n#include QMK_KEYBOARD_H\n\n");
    out += QStringLiteral("enum chordmap_layers { CM_BASE, CM_SHIFT };\n\n");

    QStringList ownCodes = customKeys;
    for (const FirmwareChord* chord : combos)
        ownCodes << QStringLiteral("CM_SLOT%1").arg(chord->slot);
    if (!ownCodes.isEmpty()) {
        out += QStringLiteral("enum chordmap_keycodes {\n    %1 = SAFE_RANGE,\n").arg(ownCodes[0]);
        for (int i = 1; i < ownCodes.size(); ++i)
            out += QStringLiteral("    %1,\n").arg(ownCodes[i]);
        out += QStringLiteral("};\n\n");
    }

    const auto layout = [&](const QStringList& keycodes) {
        QStringList ordered(16);
        for (int k = 0; k < 16; ++k)
            ordered[places[k]] = keycodes[k];
        QString text = QStringLiteral("LAYOUT_ortho_4x4(\n");
        for (int row = 0; row < 4; ++row)
            text += QStringLiteral("        ") +
                    ordered.mid(row * 4, 4).join(QStringLiteral(", ")) +
                    (row < 3 ? QStringLiteral(",\n") : QStringLiteral(")"));
        return text;
    };
    out += QStringLiteral("const uint16_t PROGMEM keymaps[][MATRIX_ROWS][MATRIX_COLS] = {\n");
    out += QStringLiteral("    [CM_BASE] = ") + layout(baseKeycodes) + QStringLiteral(",\n");
    out +=
        QStringLiteral("    [CM_SHIFT] = ") + layout(shiftKeycodes) + QStringLiteral(",\n};\n\n");

    for (const FirmwareChord* chord : combos) {
        QStringList keys;
        for (int k : chord->keys)
            keys << baseKeycodes[k];
        out += QStringLiteral("const uint16_t PROGMEM slot%1_combo[] = {%2, COMBO_END};\n")
                   .arg(QString::number(chord->slot), keys.join(QStringLiteral(", ")));
    }
    out += QStringLiteral("\ncombo_t key_combos[] = {\n");
    for (const FirmwareChord* chord : combos)
        out += QStringLiteral("    COMBO(slot%1_combo, CM_SLOT%1),\n").arg(chord->slot);
    if (combos.isEmpty())
        out += QStringLiteral("    /* no chord of two or more keys */\n");
    out += QStringLiteral("};\n\n");

    out += QStringLiteral(
        "/* The Shift layer for the next chord only, as the OSL key gives it. */\n"
        "static void chordmap_shift_next(void) {\n"
        "    set_oneshot_layer(CM_SHIFT, ONESHOT_START);\n"
        "    clear_oneshot_layer_state(ONESHOT_PRESSED);\n"
        "}\n\n"
        "/* True when the Shift layer is on; a chord uses it up, as a key would. */\n"
        "static bool chordmap_take_shift(void) {\n"
        "    if (!layer_state_is(CM_SHIFT))\n"
        "        return false;\n"
        "    reset_oneshot_layer();\n"
        "    layer_off(CM_SHIFT);\n"
        "    return true;\n"
        "}\n\n");
    out += QStringLiteral("bool process_record_user(uint16_t keycode, keyrecord_t *record) {\n"
                          "    switch (keycode) {\n");
    for (const QString& custom : customKeys) {
        const int k = custom.mid(6).toInt();
        const int chord = plan.singleKeyChord(k);
        const QString statement = chord >= 0 ? statementOf(plan.chords[chord].plain) : QString();
        out += QStringLiteral("    case %1:\n").arg(custom);
        if (!statement.isEmpty())
            out += QStringLiteral("        if (record->event.pressed) {\n            %1\n        "
                                  "}\n")
                       .arg(statement);
        out += QStringLiteral("        return false;\n");
    }
    for (const FirmwareChord* chord : combos) {
        const QString plain = statementOf(chord->plain);
        const QString shifted = plan.hasShiftLayer ? statementOf(chord->shifted) : QString();
        out +=
            QStringLiteral("    case CM_SLOT%1: /* %2 */\n        if (record->event.pressed) {\n")
                .arg(QString::number(chord->slot), commentSafe(chord->name));
        if (plan.hasShiftLayer)
            out += QStringLiteral("            if (chordmap_take_shift()) {\n                %1\n"
                                  "            } else {\n                %2\n            }\n")
                       .arg(shifted.isEmpty() ? QStringLiteral("/* nothing */") : shifted,
                            plain.isEmpty() ? QStringLiteral("/* nothing */") : plain);
        else if (!plain.isEmpty())
            out += QStringLiteral("            %1\n").arg(plain);
        out += QStringLiteral("        }\n        return false;\n");
    }
    out += QStringLiteral("    }\n    return true;\n}\n");
    if (!plan.hasShiftLayer)
        out.replace(QStringLiteral("static void chordmap_shift_next"),
                    QStringLiteral("__attribute__((unused)) static void chordmap_shift_next"))
            .replace(QStringLiteral("static bool chordmap_take_shift"),
                     QStringLiteral("__attribute__((unused)) static bool chordmap_take_shift"));
    return out.toUtf8();
}

} // namespace chordmap
