/* SPDX-FileCopyrightText: 2026 The chordmap developers */
/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Runs an exported keymap.c on the host. The file is included here, so that
 * the sizes of its arrays are known. Each line of standard input is a run
 * of chords separated by ';', each chord the matrix indexes of its keys
 * (row * 4 + column) separated by ','. For each line the harness prints
 * what every chord typed, in the same order and form: "key:0x08",
 * "key:0x08+shift", "oneshot:0xe0", "shiftlayer", or nothing. It stands in
 * for the few parts of QMK the keymap relies on: combos matched by the
 * base layer's keycodes, one-shot layers and modifiers, and keys that
 * reach process_record_user first. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include KEYMAP_FILE

static bool shift_layer_on;
static char typed[256];

static void emit(const char *kind, int usage, bool shift) {
    char token[64];
    snprintf(token, sizeof token, "%s%s:0x%02x%s", typed[0] ? "|" : "", kind, usage,
             shift ? "+shift" : "");
    strncat(typed, token, sizeof typed - strlen(typed) - 1);
}

void tap_code16(uint16_t keycode) {
    emit("key", keycode & 0xFF, (keycode & CM_QK_LSFT) != 0);
}

void add_oneshot_mods(uint8_t mods) {
    int usage = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if ((mods & (1 << bit)) && bit != 1) {
            usage = 0xE0 + bit;
            break;
        }
    }
    emit("oneshot", usage, (mods & 0x02) != 0);
}

void set_oneshot_layer(uint8_t layer, uint8_t state) {
    (void)state;
    if (layer == 1) {
        shift_layer_on = true;
        strncat(typed, typed[0] ? "|shiftlayer" : "shiftlayer", sizeof typed - strlen(typed) - 1);
    }
}

void clear_oneshot_layer_state(oneshot_fullfillment_t state) {
    (void)state;
}

void reset_oneshot_layer(void) {}

bool layer_state_is(uint8_t layer) {
    return layer == 1 ? shift_layer_on : !shift_layer_on;
}

void layer_off(uint8_t layer) {
    if (layer == 1)
        shift_layer_on = false;
}

/* What QMK itself does with a keycode that process_record_user lets through. */
static void default_action(uint16_t keycode) {
    if ((keycode & 0xFFE0) == CM_QK_OSL) {
        set_oneshot_layer(keycode & 0x1F, ONESHOT_START);
        return;
    }
    if ((keycode & 0xFFE0) == CM_QK_OSM) {
        add_oneshot_mods(keycode & 0x0F);
        shift_layer_on = false;
        return;
    }
    if (keycode != KC_NO)
        tap_code16(keycode);
    shift_layer_on = false; /* any other key uses the one-shot layer up */
}

static void press(uint16_t keycode) {
    keyrecord_t record = {{true}};
    if (process_record_user(keycode, &record))
        default_action(keycode);
    record.event.pressed = false;
    process_record_user(keycode, &record);
}

static void chord(const int *keys, int count) {
    typed[0] = 0;
    if (count == 1) {
        press(keymaps[shift_layer_on ? 1 : 0][keys[0] / 4][keys[0] % 4]);
        return;
    }
    const size_t combos = sizeof key_combos / sizeof key_combos[0];
    for (size_t c = 0; c < combos; ++c) {
        int length = 0;
        while (key_combos[c].keys[length] != COMBO_END)
            ++length;
        if (length != count)
            continue;
        int found = 0;
        for (int i = 0; i < count; ++i) {
            const uint16_t base = keymaps[0][keys[i] / 4][keys[i] % 4];
            for (int j = 0; j < length; ++j)
                found += key_combos[c].keys[j] == base;
        }
        if (found == count) {
            press(key_combos[c].keycode);
            return;
        }
    }
    strcpy(typed, "no combo");
}

int main(void) {
    char line[1024];
    while (fgets(line, sizeof line, stdin)) {
        shift_layer_on = false;
        char *rest = line;
        const char *sep = "";
        for (char *part = strsep(&rest, ";\n"); part; part = strsep(&rest, ";\n")) {
            if (!*part)
                continue;
            int keys[16];
            int count = 0;
            for (char *k = strtok(part, ","); k && count < 16; k = strtok(NULL, ","))
                keys[count++] = atoi(k);
            chord(keys, count);
            printf("%s%s", sep, typed);
            sep = ";";
        }
        printf("\n");
    }
    return 0;
}
