// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table as a QMK keymap for a 4 x 4 board: keymap.c, with the lines of
// rules.mk and config.h in its first comment or as files of their own.
#include "tabletool/firmwareexport.h"

#include <QSet>
#include <algorithm>

namespace chordmap {

namespace {

// The keycodes of the pad keys on both layers, in pad key order. A custom
// keycode (CM_KEYn) stands where the base layer cannot hold the chord's own.
struct PadKeycodes {
    QStringList base;
    QStringList shift;
    QList<bool> custom;
};

// The chords that are combos: two keys or more, every one that Test
// reaches, those that type nothing included.
QList<const FirmwareChord*> combosOf(const FirmwarePlan& plan) {
    QList<const FirmwareChord*> combos;
    for (const FirmwareChord& chord : plan.chords) {
        if (chord.keys.size() >= 2)
            combos << &chord;
    }
    return combos;
}

QString withShift(const char* key, bool shift) {
    const QString name = QString::fromLatin1(key);
    return shift ? QStringLiteral("S(%1)").arg(name) : name;
}

// A keycode of a layer for `output`.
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

// A pad key may keep the plain keycode it types on its own only when that
// is an unshifted key no other pad key has: combos are matched by keycode
// (docs.qmk.fm/features/combo). A single-key chord is always the key's own
// binding, since a one-key combo fires only once per combo term
// (github.com/qmk/qmk_firmware/issues/25197).
bool keepsOwnKeycode(const FirmwareOutput& output) {
    return output.kind == FirmwareOutput::Key && !output.shift && !output.key->isModifier();
}

bool inCombo(const FirmwarePlan& plan, int padKey) {
    return std::any_of(plan.chords.begin(), plan.chords.end(), [&](const FirmwareChord& c) {
        return c.keys.size() >= 2 && c.keys.contains(padKey);
    });
}

PadKeycodes padKeycodes(const FirmwarePlan& plan) {
    PadKeycodes keys;
    QSet<QString> taken;
    for (int k = 0; k < 16; ++k) {
        const int chord = plan.singleKeyChord(k);
        keys.shift << (chord >= 0 ? keycodeOf(plan.chords[chord].shifted)
                                  : QStringLiteral("KC_NO"));
        const bool typesAlone = chord >= 0 && !plan.chords[chord].typesNothing(false);
        // A key that types nothing alone and is in no combo needs no
        // keycode of its own: KC_NO sends nothing and uses Shift up.
        if (!typesAlone && !inCombo(plan, k)) {
            keys.base << QStringLiteral("KC_NO");
            keys.custom << false;
            continue;
        }
        const QString own = typesAlone && keepsOwnKeycode(plan.chords[chord].plain)
                                ? keycodeOf(plan.chords[chord].plain)
                                : QString();
        const bool custom = own.isEmpty() || taken.contains(own);
        keys.base << (custom ? QStringLiteral("CM_KEY%1").arg(k) : own);
        keys.custom << custom;
        taken.insert(own);
    }
    return keys;
}

// The settings of config.h, one #define a line.
QStringList configLines(const FirmwarePlan& plan, const FirmwareOptions& options) {
    QStringList lines{QStringLiteral("#define COMBO_TERM %1").arg(options.timeoutMs),
                      // COMBO_TERM otherwise restarts at every key of a combo
                      // (quantum/process_keycode/process_combo.c,
                      // process_combo()); the chord must go down within it
                      // from its first key, as everywhere else.
                      QStringLiteral("#define COMBO_STRICT_TIMER"),
                      QStringLiteral("#define COMBO_ONLY_FROM_LAYER 0"),
                      QStringLiteral("#define ONESHOT_TIMEOUT %1").arg(kOneShotTimeoutMs)};
    // QMK's combos hold at most 8 keys unless EXTRA_LONG_COMBOS raises it to
    // 16 (docs.qmk.fm/features/combo, "Customizable key releases" and
    // process_combo.h, MAX_COMBO_LENGTH).
    if (plan.longestChord > 8)
        lines << QStringLiteral("#define EXTRA_LONG_COMBOS");
    return lines;
}

const QString kRulesLine = QStringLiteral("COMBO_ENABLE = yes");

// The first comment of keymap.c: the notes, and the settings as lines to
// copy when they are not files of their own.
QString headerComment(const FirmwarePlan& plan, const FirmwareOptions& options, bool folder) {
    QString out = QStringLiteral("/*\n");
    for (const QString& line : exportNotes(plan))
        out += QStringLiteral(" * ") + line + u'\n';
    out += QStringLiteral(" *\n");
    if (folder) {
        out += QStringLiteral(" * rules.mk and config.h beside this file switch combos on and set "
                              "their timing.\n");
    } else {
        out += QStringLiteral(" * rules.mk needs:\n *     ") + kRulesLine +
               QStringLiteral("\n * config.h needs:\n");
        for (const QString& line : configLines(plan, options))
            out += QStringLiteral(" *     ") + line + u'\n';
    }
    return out + QStringLiteral(" */\n");
}

QString layerEnum(const FirmwarePlan& plan) {
    return plan.hasShiftLayer ? QStringLiteral("enum chordmap_layers { CM_BASE, CM_SHIFT };\n")
                              : QStringLiteral("enum chordmap_layers { CM_BASE };\n");
}

// The custom keycodes: CM_KEYn of the pad keys, CM_SLOTn of the combos,
// and CM_KEYCODES_END after them.
QString keycodeEnum(const PadKeycodes& keys, const QList<const FirmwareChord*>& combos) {
    QStringList names;
    for (int k = 0; k < 16; ++k) {
        if (keys.custom[k])
            names << keys.base[k];
    }
    for (const FirmwareChord* chord : combos)
        names << QStringLiteral("CM_SLOT%1").arg(chord->slot);
    names << QStringLiteral("CM_KEYCODES_END");
    QString out = QStringLiteral("enum chordmap_keycodes {\n    %1 = SAFE_RANGE,\n").arg(names[0]);
    for (const QString& name : names.mid(1))
        out += QStringLiteral("    %1,\n").arg(name);
    return out + QStringLiteral("};\n");
}

// One layer in the layout macro, the pad keys at their places.
QString layout(const QStringList& keycodes, const QList<int>& places) {
    QStringList ordered(16);
    for (int k = 0; k < 16; ++k)
        ordered[places[k]] = keycodes[k];
    QString text = QStringLiteral("LAYOUT_ortho_4x4(\n");
    for (int row = 0; row < 4; ++row)
        text += QStringLiteral("        ") + ordered.mid(row * 4, 4).join(QStringLiteral(", ")) +
                (row < 3 ? QStringLiteral(",\n") : QStringLiteral(")"));
    return text;
}

QString keymapsArray(const FirmwarePlan& plan, const PadKeycodes& keys, const QList<int>& places) {
    QString out = QStringLiteral("const uint16_t PROGMEM keymaps[][MATRIX_ROWS][MATRIX_COLS] = {\n"
                                 "    [CM_BASE] = %1,\n")
                      .arg(layout(keys.base, places));
    if (plan.hasShiftLayer)
        out += QStringLiteral("    [CM_SHIFT] = %1,\n").arg(layout(keys.shift, places));
    return out + QStringLiteral("};\n");
}

// What a combo types, for its comment.
QString comboComment(const FirmwarePlan& plan, const FirmwareChord& chord) {
    QString text =
        chordInWords(chord) + QStringLiteral(": ") + typedInWords(chord.plain, chord.plainName);
    if (plan.hasShiftLayer)
        text += QStringLiteral("; after Shift, ") + typedInWords(chord.shifted, chord.shiftedName);
    return text;
}

QString comboArrays(const FirmwarePlan& plan, const PadKeycodes& keys,
                    const QList<const FirmwareChord*>& combos) {
    QString out;
    for (const FirmwareChord* chord : combos) {
        QStringList keycodes;
        for (int k : chord->keys)
            keycodes << keys.base[k];
        out += QStringLiteral("const uint16_t PROGMEM slot%1_combo[] = {%2, COMBO_END}; /* %3 */\n")
                   .arg(QString::number(chord->slot), keycodes.join(QStringLiteral(", ")),
                        comboComment(plan, *chord));
    }
    out += QStringLiteral("\ncombo_t key_combos[] = {\n");
    for (const FirmwareChord* chord : combos)
        out += QStringLiteral("    COMBO(slot%1_combo, CM_SLOT%1),\n").arg(chord->slot);
    if (combos.isEmpty())
        out += QStringLiteral("    /* no chord of two or more keys */\n");
    return out + QStringLiteral("};\n");
}

// The helpers of the Shift layer. It goes on when the Shift chord's key
// is released: QMK's process_record() (quantum/action.c) switches a one-shot
// layer off again when process_record_user() returns false for a key press,
// as it does for every key of this keymap.
QString shiftHelpers() {
    return QStringLiteral(
        "/* True once the Shift chord is down: the Shift layer goes on at its release. */\n"
        "static bool chordmap_shift_pending;\n\n"
        "/* The Shift layer for the next chord only, as the OSL key gives it. */\n"
        "static void chordmap_released(void) {\n"
        "    if (!chordmap_shift_pending)\n"
        "        return;\n"
        "    chordmap_shift_pending = false;\n"
        "    set_oneshot_layer(CM_SHIFT, ONESHOT_START);\n"
        "    clear_oneshot_layer_state(ONESHOT_PRESSED);\n"
        "}\n\n"
        "/* True when the Shift layer is on; every chord uses it up, one that\n"
        " * types nothing too. */\n"
        "static bool chordmap_take_shift(void) {\n"
        "    if (!layer_state_is(CM_SHIFT))\n"
        "        return false;\n"
        "    reset_oneshot_layer();\n"
        "    layer_off(CM_SHIFT);\n"
        "    return true;\n"
        "}\n");
}

QString modBits(const FirmwareOutput& output) {
    QString bits = QStringLiteral("MOD_BIT(%1)").arg(QString::fromLatin1(output.key->qmk));
    if (output.shift)
        bits += QStringLiteral(" | MOD_BIT(KC_LSFT)");
    return bits;
}

// The statement that does `output` at a key press; "" for nothing.
QString statementOf(const FirmwareOutput& output) {
    switch (output.kind) {
    case FirmwareOutput::Nothing:
        return QString();
    case FirmwareOutput::Key:
        return QStringLiteral("tap_code16(%1);").arg(keycodeOf(output));
    case FirmwareOutput::OneShotModifier:
        return QStringLiteral("add_oneshot_mods(%1);").arg(modBits(output));
    case FirmwareOutput::ShiftLayer:
        return QStringLiteral("chordmap_shift_pending = true;");
    }
    return QString();
}

// True when a combo does something else after Shift than without it.
bool asksForShift(const FirmwarePlan& plan, const FirmwareChord& chord) {
    return plan.hasShiftLayer && statementOf(chord.plain) != statementOf(chord.shifted);
}

// The body of a combo's case: its output, or the one that the Shift
// layer's state picks.
QString comboBody(const FirmwarePlan& plan, const FirmwareChord& chord) {
    const QString plain = statementOf(chord.plain);
    const QString shifted = statementOf(chord.shifted);
    if (!asksForShift(plan, chord))
        return plain.isEmpty() ? QString() : QStringLiteral("        %1\n").arg(plain);
    if (!plain.isEmpty() && !shifted.isEmpty())
        return QStringLiteral(
                   "        if (shifted)\n            %1\n        else\n            %2\n")
            .arg(shifted, plain);
    if (!shifted.isEmpty())
        return QStringLiteral("        if (shifted)\n            %1\n").arg(shifted);
    return QStringLiteral("        if (!shifted)\n            %1\n").arg(plain);
}

QString recordCase(const QString& keycode, const QString& comment, const QString& body) {
    return QStringLiteral("    case %1: /* %2 */\n%3        break;\n").arg(keycode, comment, body);
}

// process_record_user(): every custom keycode does its work at the press
// and is handled (false). Single keys read the Shift layer's own keycodes
// while it is on, so they only ever need their plain output here; every
// combo uses the Shift layer up, one that types nothing too.
QString processRecordUser(const FirmwarePlan& plan, const PadKeycodes& keys,
                          const QList<const FirmwareChord*>& combos) {
    QString cases;
    for (int k = 0; k < 16; ++k) {
        if (!keys.custom[k])
            continue;
        const int chord = plan.singleKeyChord(k);
        const QString comment =
            chord >= 0 ? chordInWords(plan.chords[chord]) : QStringLiteral("pad key %1").arg(k);
        const QString plain = chord >= 0 ? statementOf(plan.chords[chord].plain) : QString();
        cases +=
            recordCase(keys.base[k], comment,
                       plain.isEmpty() ? QString() : QStringLiteral("        %1\n").arg(plain));
    }
    for (const FirmwareChord* chord : combos)
        cases += recordCase(QStringLiteral("CM_SLOT%1").arg(chord->slot), chordInWords(*chord),
                            comboBody(plan, *chord));
    QString out =
        QStringLiteral("bool process_record_user(uint16_t keycode, keyrecord_t *record) {\n"
                       "    if (keycode < SAFE_RANGE || keycode >= CM_KEYCODES_END)\n"
                       "        return true;\n"
                       "    if (!record->event.pressed) {\n");
    if (plan.hasShiftLayer)
        out += QStringLiteral("        chordmap_released();\n");
    out += QStringLiteral("        return false;\n    }\n");
    // A combo that does something else after Shift asks which layer is on.
    const bool asks = std::any_of(combos.begin(), combos.end(),
                                  [&](const FirmwareChord* c) { return asksForShift(plan, *c); });
    if (plan.hasShiftLayer)
        out += asks ? QStringLiteral("    const bool shifted = chordmap_take_shift();\n")
                    : QStringLiteral("    chordmap_take_shift();\n");
    out += QStringLiteral("    switch (keycode) {\n") + cases +
           QStringLiteral("    }\n    return false;\n}\n");
    return out;
}

QList<int> placesOf(const FirmwareOptions& options) {
    QList<int> places;
    for (const QString& p : options.positions)
        places << p.toInt();
    return places;
}

QByteArray keymapFile(const FirmwarePlan& plan, const FirmwareOptions& options, bool folder) {
    const PadKeycodes keys = padKeycodes(plan);
    const QList<const FirmwareChord*> combos = combosOf(plan);
    QString out = headerComment(plan, options, folder);
    out += QStringLiteral("\n#include QMK_KEYBOARD_H\n\n") + layerEnum(plan) + u'\n';
    out += keycodeEnum(keys, combos) + u'\n';
    out += keymapsArray(plan, keys, placesOf(options)) + u'\n';
    out += comboArrays(plan, keys, combos) + u'\n';
    if (plan.hasShiftLayer)
        out += shiftHelpers() + u'\n';
    out += processRecordUser(plan, keys, combos);
    return out.toUtf8();
}

} // namespace

QByteArray qmkKeymap(const FirmwarePlan& plan, const FirmwareOptions& options) {
    return keymapFile(plan, options, false);
}

QList<FirmwareFile> qmkKeymapFolder(const FirmwarePlan& plan, const FirmwareOptions& options) {
    QString config = QStringLiteral("/* Written by chordmap-table with keymap.c: the settings its "
                                    "combos and Shift layer need. */\n#pragma once\n\n");
    config += configLines(plan, options).join(u'\n') + u'\n';
    const QString rules =
        QStringLiteral("# Written by chordmap-table with keymap.c.\n") + kRulesLine + u'\n';
    return {{QStringLiteral("keymap.c"), keymapFile(plan, options, true)},
            {QStringLiteral("rules.mk"), rules.toUtf8()},
            {QStringLiteral("config.h"), config.toUtf8()}};
}

} // namespace chordmap
