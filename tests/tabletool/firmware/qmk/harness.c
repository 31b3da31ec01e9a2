/* SPDX-FileCopyrightText: 2026 The chordmap developers */
/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The test's model of QMK, run on the host with an exported keymap.c (and
 * its config.h, given with -include): the rules of QMK that decide what the
 * host receives when chords are pressed. Each rule names the QMK file and
 * function it models; the code is this project's own.
 *
 * Standard input: one line per run of chords, chords separated by ';'. A
 * chord is the matrix indexes (row * 4 + column) of its keys separated by
 * ',', optionally followed by "/MS": the milliseconds from one key's press
 * to the next (5 without it). The keys are held 20 ms after the last press
 * and released in the order they went down; the next chord starts 300 ms
 * later, long after COMBO_TERM and well within ONESHOT_TIMEOUT.
 *
 * Standard output: one line per run, what each chord sent, separated by
 * ';': the keys the host received while the chord was typed, joined by
 * '|', as "key:0x08" or "key:0x08+shift" (a key with Shift), "oneshot:0xe0"
 * (a one-shot modifier, with "+shift" when Shift is in it), and at the end
 * "shiftlayer" when the one-shot Shift layer is on once the chord is done.
 * An empty field: nothing reached the host. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include KEYMAP_FILE

#ifndef COMBO_TERM
#define COMBO_TERM 50 /* QMK's default (docs.qmk.fm/features/combo) */
#endif
#ifndef ONESHOT_TIMEOUT
#define ONESHOT_TIMEOUT 0 /* none (quantum/action_util.c) */
#endif

static uint32_t now;
static char typed[512];

static void emit(const char* token) {
    if (typed[0])
        strncat(typed, "|", sizeof typed - strlen(typed) - 1);
    strncat(typed, token, sizeof typed - strlen(typed) - 1);
}

static void emit_key(const char* kind, int usage, bool shift) {
    char token[64];
    snprintf(token, sizeof token, "%s:0x%02x%s", kind, usage, shift ? "+shift" : "");
    emit(token);
}

/* ---- Layers (quantum/action_layer.c): layer 0 is the default layer, the
 * others are bits of the layer state; a key reads the highest layer that
 * is on. */
static uint32_t layer_state;

void layer_on(uint8_t layer) {
    layer_state |= 1u << layer;
}
void layer_off(uint8_t layer) {
    layer_state &= ~(1u << layer);
}
/* layer_state_is(): layer 0 counts as on only when no other layer is. */
bool layer_state_is(uint8_t layer) {
    if (!layer_state)
        return layer == 0;
    return (layer_state & (1u << layer)) != 0;
}
static int highest_layer(void) {
    for (int l = 31; l > 0; --l)
        if (layer_state & (1u << l))
            return l;
    return 0;
}

/* ---- One-shot layer (quantum/action_util.c): the layer and three state
 * bits. set_oneshot_layer() turns the layer on with the given bits;
 * clear_oneshot_layer_state() takes bits away and, when that leaves none,
 * turns the layer off. */
static uint8_t oneshot_layer;
static uint8_t oneshot_bits;
static uint32_t oneshot_time;

void set_oneshot_layer(uint8_t layer, uint8_t state) {
    oneshot_layer = layer;
    oneshot_bits = state & 0x07;
    oneshot_time = now;
    layer_on(layer);
}
void reset_oneshot_layer(void) {
    oneshot_layer = 0;
    oneshot_bits = 0;
    oneshot_time = 0;
}
void clear_oneshot_layer_state(oneshot_fullfillment_t state) {
    const uint8_t before = oneshot_bits;
    oneshot_bits &= (uint8_t)~state;
    if (!oneshot_bits && before != oneshot_bits) {
        layer_off(oneshot_layer);
        reset_oneshot_layer();
    }
}
bool is_oneshot_layer_active(void) {
    return oneshot_bits != 0;
}

/* ---- What reaches the host. tap_code16() sends a key with the modifiers of
 * its keycode (quantum/action.c); add_oneshot_mods() holds modifiers for
 * the next key (quantum/action_util.c), reported here as a key of its own. */
void tap_code16(uint16_t keycode) {
    emit_key("key", keycode & 0xFF, (keycode & CM_QK_LSFT) != 0);
}

void add_oneshot_mods(uint8_t mods) {
    int usage = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if ((mods & (1 << bit)) && bit != 1) {
            usage = 0xE0 + bit;
            break;
        }
    }
    emit_key("oneshot", usage ? usage : 0xE1, (mods & 0x02) != 0);
}

static bool is_modifier_keycode(uint16_t keycode) {
    return keycode >= KC_LCTL && keycode <= 0xE7;
}

/* quantum/action.c process_action(): a press of any key but a plain
 * modifier uses up a one-shot layer (ONESHOT_OTHER_KEY_PRESSED), before the
 * key's own action; then the keycode does what it does. OSL() turns its
 * layer on at the press and takes ONESHOT_PRESSED away at the release
 * (ACT_LAYER_TAP, OP_ONESHOT); OSM() holds its modifiers for the next key
 * (ACT_LMODS_TAP, MODS_ONESHOT); a basic keycode, with or without S(), is
 * sent at its press (ACT_LMODS). */
static void process_action(uint16_t keycode, bool pressed) {
    if (is_oneshot_layer_active() && pressed && !is_modifier_keycode(keycode))
        clear_oneshot_layer_state(ONESHOT_OTHER_KEY_PRESSED);
    if ((keycode & 0xFFE0) == CM_QK_OSL) {
        if (pressed)
            set_oneshot_layer(keycode & 0x1F, ONESHOT_START);
        else
            clear_oneshot_layer_state(ONESHOT_PRESSED);
        return;
    }
    if ((keycode & 0xFFE0) == CM_QK_OSM) {
        if (pressed) {
            const uint8_t five = keycode & 0x1F;
            add_oneshot_mods((uint8_t)((five & 0x10) ? (five & 0x0F) << 4 : five & 0x0F));
        }
        return;
    }
    if (keycode == KC_NO || keycode >= SAFE_RANGE)
        return;
    if (pressed)
        tap_code16(keycode);
}

/* quantum/action.c process_record(): the keymap's process_record_user()
 * sees the key first (through process_record_quantum()). When it returns
 * false for a press while a one-shot layer is on, the one-shot layer is
 * switched off (clear_oneshot_layer_state(ONESHOT_OTHER_KEY_PRESSED)) and
 * nothing else happens; when it returns true, process_action() runs. */
static void process_record(uint16_t keycode, bool pressed) {
    keyrecord_t record = {{pressed}};
    if (!process_record_user(keycode, &record)) {
        if (is_oneshot_layer_active() && pressed)
            clear_oneshot_layer_state(ONESHOT_OTHER_KEY_PRESSED);
        return;
    }
    process_action(keycode, pressed);
}

/* The keycode at a key: the highest layer that is on at its press, and the
 * same layer for its release (quantum/action_layer.c, the action cache of
 * layer_switch_get_action()/store_or_get_action()). */
static int pressed_layer[16];

static uint16_t keycode_at(int key, int layer) {
    return keymaps[layer][key / 4][key % 4];
}

static void process_key(int key, bool pressed) {
    if (pressed)
        pressed_layer[key] = highest_layer();
    process_record(keycode_at(key, pressed_layer[key]), pressed);
}

/* ---- Combos (quantum/process_keycode/process_combo.c). */
#define COMBO_COUNT_MAX 64
#define KEY_BUFFER_MAX 32

static const size_t combo_count = sizeof key_combos / sizeof key_combos[0];

typedef struct {
    uint32_t down; /* keys of the combo that are down, by index in its list */
    bool active;   /* fired, some of its keys still down */
    bool disabled;
} combo_state_t;
static combo_state_t combos[COMBO_COUNT_MAX];

typedef struct {
    int key;          /* matrix index; -1 once taken by a combo */
    uint16_t keycode; /* the keycode combos match it by */
    int combo;        /* the combo it fires, -1 for none */
} queued_t;
static queued_t queued[KEY_BUFFER_MAX];
static int queued_count;

static int ready[COMBO_COUNT_MAX]; /* fully pressed combos, in order */
static int ready_count;

static bool timer_running;
static uint32_t timer;

static int combo_length(size_t c) {
    int n = 0;
    while (key_combos[c].keys[n] != COMBO_END)
        ++n;
    return n;
}
static int combo_index_of(size_t c, uint16_t keycode) {
    for (int i = 0; key_combos[c].keys[i] != COMBO_END; ++i)
        if (key_combos[c].keys[i] == keycode)
            return i;
    return -1;
}
static bool all_down(size_t c) {
    return combos[c].down == (1u << combo_length(c)) - 1;
}

/* The keycode combos match a key by: with COMBO_ONLY_FROM_LAYER, that
 * layer's keycode, whatever layer is on (process_combo()). */
static uint16_t combo_keycode(int key) {
#ifdef COMBO_ONLY_FROM_LAYER
    return keycode_at(key, COMBO_ONLY_FROM_LAYER);
#else
    return keycode_at(key, highest_layer());
#endif
}

/* clear_combos(): every combo that has not fired starts again. */
static void clear_combos(void) {
    for (size_t c = 0; c < combo_count; ++c)
        if (!combos[c].active)
            combos[c] = (combo_state_t){0};
}

static void drop_ready(int c) {
    for (int i = 0; i < ready_count; ++i) {
        if (ready[i] == c) {
            combos[c].disabled = true;
            memmove(&ready[i], &ready[i + 1], (size_t)(ready_count - i - 1) * sizeof ready[0]);
            --ready_count;
            return;
        }
    }
}

/* dump_key_buffer(): the held presses are processed in order. A press that
 * completes a fired combo sends the combo's keycode; a press no combo took
 * is an ordinary key press, read on the layer that is on now. */
static void dump_key_buffer(void) {
    for (int i = 0; i < queued_count; ++i) {
        if (queued[i].combo >= 0)
            process_record(key_combos[queued[i].combo].keycode, true);
        else if (queued[i].key >= 0)
            process_key(queued[i].key, true);
    }
    queued_count = 0;
}

/* apply_combo(): the combo's last key in the buffer sends its keycode, the
 * combo's other keys are dropped from the buffer. */
static void apply_combo(int c) {
    if (combos[c].disabled)
        return;
    uint32_t seen = 0;
    for (int i = 0; i < queued_count; ++i) {
        const int index = combo_index_of((size_t)c, queued[i].keycode);
        if (index < 0 || queued[i].key < 0)
            continue;
        seen |= 1u << index;
        if (seen == (1u << combo_length((size_t)c)) - 1) {
            queued[i].combo = c;
            combos[c].active = true;
            break;
        }
        queued[i].key = -1;
    }
}

/* apply_combos(): every fully pressed combo fires, then the buffer is
 * dumped and the other combos start again. */
static void apply_combos(void) {
    while (ready_count) {
        const int c = ready[0];
        apply_combo(c);
        drop_ready(c);
    }
    dump_key_buffer();
    clear_combos();
}

/* Of two overlapping fully pressed combos the one with fewer keys is
 * dropped, the earlier one on a tie (overlaps()). */
static bool overlap(size_t a, size_t b) {
    for (int i = 0; key_combos[a].keys[i] != COMBO_END; ++i)
        if (combo_index_of(b, key_combos[a].keys[i]) >= 0)
            return true;
    return false;
}

/* process_single_combo() for one combo; true when the key belongs to it. */
static bool process_single_combo(size_t c, uint16_t keycode, bool pressed) {
    const int index = combo_index_of(c, keycode);
    if (index < 0)
        return false;
    combo_state_t* combo = &combos[c];
    bool part = !combo->disabled;
    if (pressed && part) {
        if (!combo->active)
            combo->down |= 1u << index;
        if (all_down(c)) {
            /* A combo whose keys took longer than COMBO_TERM since the timer
             * was last set is not taken. */
            if (timer_running && now - timer > COMBO_TERM) {
                combo->disabled = true;
                return true;
            }
            bool dropped = false;
            for (int i = 0; i < ready_count && !dropped; ++i) {
                const int other = ready[i];
                if (!overlap((size_t)other, c))
                    continue;
                if (combo_length(c) < combo_length((size_t)other)) {
                    combo->disabled = true;
                    dropped = true;
                } else {
                    drop_ready(other);
                    --i;
                }
            }
            if (!dropped)
                ready[ready_count++] = (int)c;
        }
        return true;
    }
    /* A release (or a press of a key of a combo already left out). */
    if (!combo->active && all_down(c)) {
        if (combo->disabled) {
            drop_ready((int)c);
            part = false;
        }
    } else if (combo->active && (combo->down & (1u << index))) {
        combo->down &= ~(1u << index);
        if (!combo->down) {
            process_record(key_combos[c].keycode, false); /* release_combo() */
            combo->active = false;
        }
        return true;
    } else {
        part = false;
    }
    combo->down &= ~(1u << index);
    return part;
}

/* process_combo(): true when the event goes on to process_record(). A press
 * of a key that belongs to a combo is held in the buffer and (re)starts the
 * combo timer: at every such press, or with COMBO_STRICT_TIMER only at the
 * first. Any other event first fires the fully pressed combos, or, when
 * there are none, dumps the buffer and stops the timer. */
static bool process_combo(int key, bool pressed) {
    const uint16_t keycode = combo_keycode(key);
    bool is_combo_key = false;
    for (size_t c = 0; c < combo_count; ++c)
        is_combo_key |= process_single_combo(c, keycode, pressed);
    if (pressed && is_combo_key) {
#ifdef COMBO_STRICT_TIMER
        if (!timer_running) {
            timer_running = true;
            timer = now;
        }
#else
        timer_running = true;
        timer = now;
#endif
        if (queued_count < KEY_BUFFER_MAX)
            queued[queued_count++] = (queued_t){key, keycode, -1};
    } else if (ready_count) {
        apply_combos();
    } else {
        dump_key_buffer();
        timer_running = false;
        clear_combos();
    }
    return !is_combo_key;
}

/* combo_task(), every scan: once the timer is past COMBO_TERM, the fully
 * pressed combos fire, or the held keys are dumped as they are. */
static void combo_task(void) {
    if (timer_running && now - timer > COMBO_TERM) {
        timer_running = false;
        if (ready_count)
            apply_combos();
        else {
            dump_key_buffer();
            clear_combos();
        }
    }
}

/* quantum/action.c action_exec(): a one-shot layer that has been on for
 * ONESHOT_TIMEOUT is switched off at the next key event. */
static void key_event(int key, bool pressed) {
    if (ONESHOT_TIMEOUT > 0 && is_oneshot_layer_active() && !(oneshot_bits & ONESHOT_TOGGLED) &&
        now - oneshot_time >= ONESHOT_TIMEOUT)
        clear_oneshot_layer_state(ONESHOT_OTHER_KEY_PRESSED);
    if (process_combo(key, pressed))
        process_key(key, pressed);
}

static void wait_ms(uint32_t ms) {
    for (uint32_t i = 0; i < ms; ++i) {
        ++now;
        combo_task();
    }
}

static void chord(const int* keys, int count, uint32_t gap) {
    typed[0] = 0;
    for (int i = 0; i < count; ++i) {
        if (i)
            wait_ms(gap);
        key_event(keys[i], true);
    }
    wait_ms(20);
    for (int i = 0; i < count; ++i)
        key_event(keys[i], false);
    wait_ms(300);
    if (layer_state & 0x02)
        emit("shiftlayer");
}

int main(void) {
    char line[2048];
    now = 1000;
    while (fgets(line, sizeof line, stdin)) {
        const char* sep = "";
        char* rest = line;
        for (char* part = strsep(&rest, ";\n"); part; part = strsep(&rest, ";\n")) {
            if (!*part)
                continue;
            uint32_t gap = 5;
            char* slash = strchr(part, '/');
            if (slash) {
                *slash = 0;
                gap = (uint32_t)atoi(slash + 1);
            }
            int keys[16];
            int count = 0;
            for (char* k = strtok(part, ","); k && count < 16; k = strtok(NULL, ","))
                keys[count++] = atoi(k);
            chord(keys, count, gap);
            printf("%s%s", sep, typed);
            sep = ";";
        }
        printf("\n");
        fflush(stdout);
        /* Each run starts from a keyboard at rest. */
        wait_ms(ONESHOT_TIMEOUT + 10);
        layer_state = 0;
        reset_oneshot_layer();
    }
    return 0;
}
