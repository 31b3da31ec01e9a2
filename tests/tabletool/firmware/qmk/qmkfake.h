/* SPDX-FileCopyrightText: 2026 The chordmap developers */
/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Test-only stand-in for the QMK names a chordmap-table keymap.c uses,
 * enough to compile it on the host and run it in harness.c, the test's
 * model of QMK. Basic keycodes are the usages of the Keyboard/Keypad page of
 * the USB HID usage tables, as QMK numbers them (the firmware facts list
 * qmk-keycodes.txt has every value; the test compares them); the encodings
 * of S(), OSL() and OSM() follow QMK's 16-bit keycode ranges
 * (quantum/keycodes.h: QK_LSFT 0x0200, QK_ONE_SHOT_LAYER 0x5280,
 * QK_ONE_SHOT_MOD 0x52A0). */
#pragma once

#include <stdbool.h>
#include <stdint.h>

#define PROGMEM
#define MATRIX_ROWS 4
#define MATRIX_COLS 4

#define LAYOUT_ortho_4x4(k0, k1, k2, k3, k4, k5, k6, k7, k8, k9, k10, k11, k12, k13, k14, k15)     \
    {                                                                                              \
        {k0, k1, k2, k3}, {k4, k5, k6, k7}, {k8, k9, k10, k11}, {                                  \
            k12, k13, k14, k15                                                                     \
        }                                                                                          \
    }

#define KC_NO 0x0000
#define KC_A 0x0004
#define KC_B 0x0005
#define KC_C 0x0006
#define KC_D 0x0007
#define KC_E 0x0008
#define KC_F 0x0009
#define KC_G 0x000A
#define KC_H 0x000B
#define KC_I 0x000C
#define KC_J 0x000D
#define KC_K 0x000E
#define KC_L 0x000F
#define KC_M 0x0010
#define KC_N 0x0011
#define KC_O 0x0012
#define KC_P 0x0013
#define KC_Q 0x0014
#define KC_R 0x0015
#define KC_S 0x0016
#define KC_T 0x0017
#define KC_U 0x0018
#define KC_V 0x0019
#define KC_W 0x001A
#define KC_X 0x001B
#define KC_Y 0x001C
#define KC_Z 0x001D
#define KC_1 0x001E
#define KC_2 0x001F
#define KC_3 0x0020
#define KC_4 0x0021
#define KC_5 0x0022
#define KC_6 0x0023
#define KC_7 0x0024
#define KC_8 0x0025
#define KC_9 0x0026
#define KC_0 0x0027
#define KC_ENT 0x0028
#define KC_ESC 0x0029
#define KC_BSPC 0x002A
#define KC_TAB 0x002B
#define KC_SPC 0x002C
#define KC_MINS 0x002D
#define KC_EQL 0x002E
#define KC_LBRC 0x002F
#define KC_RBRC 0x0030
#define KC_BSLS 0x0031
#define KC_SCLN 0x0033
#define KC_QUOT 0x0034
#define KC_GRV 0x0035
#define KC_COMM 0x0036
#define KC_DOT 0x0037
#define KC_SLSH 0x0038
#define KC_F1 0x003A
#define KC_F2 0x003B
#define KC_F3 0x003C
#define KC_F4 0x003D
#define KC_F5 0x003E
#define KC_F6 0x003F
#define KC_F7 0x0040
#define KC_F8 0x0041
#define KC_F9 0x0042
#define KC_F10 0x0043
#define KC_F11 0x0044
#define KC_F12 0x0045
#define KC_RGHT 0x004F
#define KC_LEFT 0x0050
#define KC_DOWN 0x0051
#define KC_UP 0x0052
#define KC_LCTL 0x00E0
#define KC_LSFT 0x00E1
#define KC_LALT 0x00E2
#define KC_LGUI 0x00E3

/* Shift held with a basic keycode. */
#define CM_QK_LSFT 0x0200
#define S(kc) (CM_QK_LSFT | (kc))

/* Five-bit modifier sets of OSM(), and 8-bit HID modifier masks. */
#define MOD_LCTL 0x01
#define MOD_LSFT 0x02
#define MOD_LALT 0x04
#define MOD_LGUI 0x08
#define MOD_BIT(code) ((uint8_t)(1 << ((code)&0x07)))

#define CM_QK_OSL 0x5280
#define CM_QK_OSM 0x52A0
#define OSL(layer) (CM_QK_OSL | (layer))
#define OSM(mods) (CM_QK_OSM | (mods))

#define SAFE_RANGE 0x7E40
#define COMBO_END 0

typedef struct {
    bool pressed;
} keyevent_t;
typedef struct {
    keyevent_t event;
} keyrecord_t;

typedef struct {
    const uint16_t* keys;
    uint16_t keycode;
} combo_t;
#define COMBO(ck, ca)                                                                              \
    { .keys = &(ck)[0], .keycode = (ca) }

/* The state bits of a one-shot layer (quantum/action_util.h). */
typedef enum {
    ONESHOT_PRESSED = 0x01,
    ONESHOT_OTHER_KEY_PRESSED = 0x02,
    ONESHOT_START = 0x03,
    ONESHOT_TOGGLED = 0x04
} oneshot_fullfillment_t;

void tap_code16(uint16_t keycode);
void add_oneshot_mods(uint8_t mods);
void set_oneshot_layer(uint8_t layer, uint8_t state);
void clear_oneshot_layer_state(oneshot_fullfillment_t state);
void reset_oneshot_layer(void);
bool is_oneshot_layer_active(void);
bool layer_state_is(uint8_t layer);
void layer_on(uint8_t layer);
void layer_off(uint8_t layer);
