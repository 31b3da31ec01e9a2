/*
 * Written by chordmap-table. Each chord types what the window's Test types for it,
 * with the host set to the US layout: name row 1, and row 0 after the Shift chord.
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
    CM_KEY0 = SAFE_RANGE,
    CM_KEY1,
    CM_KEY2,
    CM_KEY3,
    CM_KEY8,
    CM_KEY11,
    CM_KEY12,
    CM_KEY13,
    CM_KEY14,
    CM_KEY15,
    CM_SLOT6,
    CM_SLOT7,
};

const uint16_t PROGMEM keymaps[][MATRIX_ROWS][MATRIX_COLS] = {
    [CM_BASE] = LAYOUT_ortho_4x4(
        CM_KEY0, CM_KEY1, CM_KEY2, CM_KEY3,
        KC_I, KC_E, KC_T, KC_N,
        CM_KEY8, KC_A, KC_O, CM_KEY11,
        CM_KEY12, CM_KEY13, CM_KEY14, CM_KEY15),
    [CM_SHIFT] = LAYOUT_ortho_4x4(
        KC_NO, KC_NO, KC_NO, KC_NO,
        KC_NO, KC_NO, KC_NO, KC_NO,
        KC_NO, KC_NO, KC_NO, KC_NO,
        KC_NO, KC_NO, KC_NO, KC_NO),
};

const uint16_t PROGMEM slot6_combo[] = {KC_A, KC_O, COMBO_END};
const uint16_t PROGMEM slot7_combo[] = {KC_E, KC_T, COMBO_END};

combo_t key_combos[] = {
    COMBO(slot6_combo, CM_SLOT6),
    COMBO(slot7_combo, CM_SLOT7),
};

/* The Shift layer for the next chord only, as the OSL key gives it. */
__attribute__((unused)) static void chordmap_shift_next(void) {
    set_oneshot_layer(CM_SHIFT, ONESHOT_START);
    clear_oneshot_layer_state(ONESHOT_PRESSED);
}

/* True when the Shift layer is on; a chord uses it up, as a key would. */
__attribute__((unused)) static bool chordmap_take_shift(void) {
    if (!layer_state_is(CM_SHIFT))
        return false;
    reset_oneshot_layer();
    layer_off(CM_SHIFT);
    return true;
}

bool process_record_user(uint16_t keycode, keyrecord_t *record) {
    switch (keycode) {
    case CM_KEY0:
        return false;
    case CM_KEY1:
        return false;
    case CM_KEY2:
        return false;
    case CM_KEY3:
        return false;
    case CM_KEY8:
        return false;
    case CM_KEY11:
        return false;
    case CM_KEY12:
        return false;
    case CM_KEY13:
        return false;
    case CM_KEY14:
        return false;
    case CM_KEY15:
        return false;
    case CM_SLOT6: /* Space */
        if (record->event.pressed) {
            tap_code16(KC_SPC);
        }
        return false;
    case CM_SLOT7: /* Enter */
        if (record->event.pressed) {
            tap_code16(KC_ENT);
        }
        return false;
    }
    return true;
}
