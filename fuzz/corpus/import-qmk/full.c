/*
 * Written by chordmap-table. Each chord types what the window's Test types for it,
 * with the host set to the US layout: name row 1, and row 0 after the Shift chord.
 * Num has no meaning on the keyboard: in the window it only changes the captions of the pad,
 * so chords named Num are left without a binding.
 *
 * rules.mk needs:
 *     COMBO_ENABLE = yes
 * config.h needs:
 *     #define COMBO_TERM 50
 *     #define COMBO_ONLY_FROM_LAYER 0
 *     #define ONESHOT_TIMEOUT 2000
 */

#include QMK_KEYBOARD_H

enum chordmap_layers { CM_BASE, CM_SHIFT };

enum chordmap_keycodes {
    CM_SLOT1 = SAFE_RANGE,
    CM_SLOT6,
    CM_SLOT9,
    CM_SLOT10,
    CM_SLOT15,
    CM_SLOT16,
    CM_SLOT21,
    CM_SLOT23,
    CM_SLOT24,
    CM_SLOT25,
    CM_SLOT26,
    CM_SLOT27,
    CM_SLOT28,
    CM_SLOT29,
    CM_SLOT30,
};

const uint16_t PROGMEM keymaps[][MATRIX_ROWS][MATRIX_COLS] = {
    [CM_BASE] = LAYOUT_ortho_4x4(
        KC_U, KC_R, KC_D, KC_M,
        KC_I, KC_E, KC_T, KC_N,
        KC_S, KC_A, KC_O, KC_H,
        KC_W, KC_L, KC_C, KC_F),
    [CM_SHIFT] = LAYOUT_ortho_4x4(
        S(KC_U), S(KC_R), S(KC_D), S(KC_M),
        S(KC_I), S(KC_E), S(KC_T), S(KC_N),
        S(KC_S), S(KC_A), S(KC_O), S(KC_H),
        S(KC_W), S(KC_L), S(KC_C), S(KC_F)),
};

const uint16_t PROGMEM slot1_combo[] = {KC_I, KC_E, COMBO_END};
const uint16_t PROGMEM slot6_combo[] = {KC_U, KC_R, COMBO_END};
const uint16_t PROGMEM slot9_combo[] = {KC_S, KC_A, COMBO_END};
const uint16_t PROGMEM slot10_combo[] = {KC_T, KC_N, COMBO_END};
const uint16_t PROGMEM slot15_combo[] = {KC_D, KC_M, COMBO_END};
const uint16_t PROGMEM slot16_combo[] = {KC_O, KC_H, COMBO_END};
const uint16_t PROGMEM slot21_combo[] = {KC_E, KC_T, COMBO_END};
const uint16_t PROGMEM slot23_combo[] = {KC_A, KC_O, COMBO_END};
const uint16_t PROGMEM slot24_combo[] = {KC_R, KC_D, COMBO_END};
const uint16_t PROGMEM slot25_combo[] = {KC_W, KC_L, COMBO_END};
const uint16_t PROGMEM slot26_combo[] = {KC_L, KC_C, COMBO_END};
const uint16_t PROGMEM slot27_combo[] = {KC_C, KC_F, COMBO_END};
const uint16_t PROGMEM slot28_combo[] = {KC_U, KC_I, COMBO_END};
const uint16_t PROGMEM slot29_combo[] = {KC_R, KC_E, COMBO_END};
const uint16_t PROGMEM slot30_combo[] = {KC_D, KC_T, COMBO_END};

combo_t key_combos[] = {
    COMBO(slot1_combo, CM_SLOT1),
    COMBO(slot6_combo, CM_SLOT6),
    COMBO(slot9_combo, CM_SLOT9),
    COMBO(slot10_combo, CM_SLOT10),
    COMBO(slot15_combo, CM_SLOT15),
    COMBO(slot16_combo, CM_SLOT16),
    COMBO(slot21_combo, CM_SLOT21),
    COMBO(slot23_combo, CM_SLOT23),
    COMBO(slot24_combo, CM_SLOT24),
    COMBO(slot25_combo, CM_SLOT25),
    COMBO(slot26_combo, CM_SLOT26),
    COMBO(slot27_combo, CM_SLOT27),
    COMBO(slot28_combo, CM_SLOT28),
    COMBO(slot29_combo, CM_SLOT29),
    COMBO(slot30_combo, CM_SLOT30),
};

/* The Shift layer for the next chord only, as the OSL key gives it. */
static void chordmap_shift_next(void) {
    set_oneshot_layer(CM_SHIFT, ONESHOT_START);
    clear_oneshot_layer_state(ONESHOT_PRESSED);
}

/* True when the Shift layer is on; a chord uses it up, as a key would. */
static bool chordmap_take_shift(void) {
    if (!layer_state_is(CM_SHIFT))
        return false;
    reset_oneshot_layer();
    layer_off(CM_SHIFT);
    return true;
}

bool process_record_user(uint16_t keycode, keyrecord_t *record) {
    switch (keycode) {
    case CM_SLOT1: /* b */
        if (record->event.pressed) {
            if (chordmap_take_shift()) {
                tap_code16(S(KC_B));
            } else {
                tap_code16(KC_B);
            }
        }
        return false;
    case CM_SLOT6: /* g */
        if (record->event.pressed) {
            if (chordmap_take_shift()) {
                tap_code16(S(KC_G));
            } else {
                tap_code16(KC_G);
            }
        }
        return false;
    case CM_SLOT9: /* j */
        if (record->event.pressed) {
            if (chordmap_take_shift()) {
                tap_code16(S(KC_J));
            } else {
                tap_code16(KC_J);
            }
        }
        return false;
    case CM_SLOT10: /* k */
        if (record->event.pressed) {
            if (chordmap_take_shift()) {
                tap_code16(S(KC_K));
            } else {
                tap_code16(KC_K);
            }
        }
        return false;
    case CM_SLOT15: /* p */
        if (record->event.pressed) {
            if (chordmap_take_shift()) {
                tap_code16(S(KC_P));
            } else {
                tap_code16(KC_P);
            }
        }
        return false;
    case CM_SLOT16: /* q */
        if (record->event.pressed) {
            if (chordmap_take_shift()) {
                tap_code16(S(KC_Q));
            } else {
                tap_code16(KC_Q);
            }
        }
        return false;
    case CM_SLOT21: /* v */
        if (record->event.pressed) {
            if (chordmap_take_shift()) {
                tap_code16(S(KC_V));
            } else {
                tap_code16(KC_V);
            }
        }
        return false;
    case CM_SLOT23: /* x */
        if (record->event.pressed) {
            if (chordmap_take_shift()) {
                tap_code16(S(KC_X));
            } else {
                tap_code16(KC_X);
            }
        }
        return false;
    case CM_SLOT24: /* y */
        if (record->event.pressed) {
            if (chordmap_take_shift()) {
                tap_code16(S(KC_Y));
            } else {
                tap_code16(KC_Y);
            }
        }
        return false;
    case CM_SLOT25: /* z */
        if (record->event.pressed) {
            if (chordmap_take_shift()) {
                tap_code16(S(KC_Z));
            } else {
                tap_code16(KC_Z);
            }
        }
        return false;
    case CM_SLOT26: /* Space */
        if (record->event.pressed) {
            if (chordmap_take_shift()) {
                tap_code16(S(KC_SPC));
            } else {
                tap_code16(KC_SPC);
            }
        }
        return false;
    case CM_SLOT27: /* Enter */
        if (record->event.pressed) {
            if (chordmap_take_shift()) {
                tap_code16(S(KC_ENT));
            } else {
                tap_code16(KC_ENT);
            }
        }
        return false;
    case CM_SLOT28: /* Del */
        if (record->event.pressed) {
            if (chordmap_take_shift()) {
                tap_code16(S(KC_BSPC));
            } else {
                tap_code16(KC_BSPC);
            }
        }
        return false;
    case CM_SLOT29: /* Tab */
        if (record->event.pressed) {
            if (chordmap_take_shift()) {
                tap_code16(S(KC_TAB));
            } else {
                tap_code16(KC_TAB);
            }
        }
        return false;
    case CM_SLOT30: /* Shift */
        if (record->event.pressed) {
            if (chordmap_take_shift()) {
                chordmap_shift_next();
            } else {
                chordmap_shift_next();
            }
        }
        return false;
    }
    return true;
}
