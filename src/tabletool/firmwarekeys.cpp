// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The US keys with their Apple code, HID usage and firmware names.
#include "tabletool/firmwarekeys.h"

#include <QSet>
#include <iterator>

namespace chordmap {

namespace {

// Apple key code, HID usage (Keyboard/Keypad page), the names in ZMK, QMK
// and kanata, and the characters of a US layout.
constexpr UsKey kKeys[] = {
    {0, 0x04, "A", "KC_A", "a", u'a', u'A'},
    {11, 0x05, "B", "KC_B", "b", u'b', u'B'},
    {8, 0x06, "C", "KC_C", "c", u'c', u'C'},
    {2, 0x07, "D", "KC_D", "d", u'd', u'D'},
    {14, 0x08, "E", "KC_E", "e", u'e', u'E'},
    {3, 0x09, "F", "KC_F", "f", u'f', u'F'},
    {5, 0x0A, "G", "KC_G", "g", u'g', u'G'},
    {4, 0x0B, "H", "KC_H", "h", u'h', u'H'},
    {34, 0x0C, "I", "KC_I", "i", u'i', u'I'},
    {38, 0x0D, "J", "KC_J", "j", u'j', u'J'},
    {40, 0x0E, "K", "KC_K", "k", u'k', u'K'},
    {37, 0x0F, "L", "KC_L", "l", u'l', u'L'},
    {46, 0x10, "M", "KC_M", "m", u'm', u'M'},
    {45, 0x11, "N", "KC_N", "n", u'n', u'N'},
    {31, 0x12, "O", "KC_O", "o", u'o', u'O'},
    {35, 0x13, "P", "KC_P", "p", u'p', u'P'},
    {12, 0x14, "Q", "KC_Q", "q", u'q', u'Q'},
    {15, 0x15, "R", "KC_R", "r", u'r', u'R'},
    {1, 0x16, "S", "KC_S", "s", u's', u'S'},
    {17, 0x17, "T", "KC_T", "t", u't', u'T'},
    {32, 0x18, "U", "KC_U", "u", u'u', u'U'},
    {9, 0x19, "V", "KC_V", "v", u'v', u'V'},
    {13, 0x1A, "W", "KC_W", "w", u'w', u'W'},
    {7, 0x1B, "X", "KC_X", "x", u'x', u'X'},
    {16, 0x1C, "Y", "KC_Y", "y", u'y', u'Y'},
    {6, 0x1D, "Z", "KC_Z", "z", u'z', u'Z'},
    {18, 0x1E, "N1", "KC_1", "1", u'1', u'!'},
    {19, 0x1F, "N2", "KC_2", "2", u'2', u'@'},
    {20, 0x20, "N3", "KC_3", "3", u'3', u'#'},
    {21, 0x21, "N4", "KC_4", "4", u'4', u'$'},
    {23, 0x22, "N5", "KC_5", "5", u'5', u'%'},
    {22, 0x23, "N6", "KC_6", "6", u'6', u'^'},
    {26, 0x24, "N7", "KC_7", "7", u'7', u'&'},
    {28, 0x25, "N8", "KC_8", "8", u'8', u'*'},
    {25, 0x26, "N9", "KC_9", "9", u'9', u'('},
    {29, 0x27, "N0", "KC_0", "0", u'0', u')'},
    {36, 0x28, "RET", "KC_ENT", "ret", u'\n', u'\n'},
    {53, 0x29, "ESC", "KC_ESC", "esc", 0, 0},
    {51, 0x2A, "BSPC", "KC_BSPC", "bspc", 0, 0},
    {48, 0x2B, "TAB", "KC_TAB", "tab", u'\t', u'\t'},
    {49, 0x2C, "SPACE", "KC_SPC", "spc", u' ', u' '},
    {27, 0x2D, "MINUS", "KC_MINS", "min", u'-', u'_'},
    {24, 0x2E, "EQUAL", "KC_EQL", "eql", u'=', u'+'},
    {33, 0x2F, "LBKT", "KC_LBRC", "lbrc", u'[', u'{'},
    {30, 0x30, "RBKT", "KC_RBRC", "rbrc", u']', u'}'},
    {42, 0x31, "BSLH", "KC_BSLS", "bksl", u'\\', u'|'},
    {41, 0x33, "SEMI", "KC_SCLN", "scln", u';', u':'},
    {39, 0x34, "SQT", "KC_QUOT", "apos", u'\'', u'"'},
    {50, 0x35, "GRAVE", "KC_GRV", "grv", u'`', u'~'},
    {43, 0x36, "COMMA", "KC_COMM", "comm", u',', u'<'},
    {47, 0x37, "DOT", "KC_DOT", ".", u'.', u'>'},
    {44, 0x38, "FSLH", "KC_SLSH", "/", u'/', u'?'},
    {122, 0x3A, "F1", "KC_F1", "f1", 0, 0},
    {120, 0x3B, "F2", "KC_F2", "f2", 0, 0},
    {99, 0x3C, "F3", "KC_F3", "f3", 0, 0},
    {118, 0x3D, "F4", "KC_F4", "f4", 0, 0},
    {96, 0x3E, "F5", "KC_F5", "f5", 0, 0},
    {97, 0x3F, "F6", "KC_F6", "f6", 0, 0},
    {98, 0x40, "F7", "KC_F7", "f7", 0, 0},
    {100, 0x41, "F8", "KC_F8", "f8", 0, 0},
    {101, 0x42, "F9", "KC_F9", "f9", 0, 0},
    {109, 0x43, "F10", "KC_F10", "f10", 0, 0},
    {103, 0x44, "F11", "KC_F11", "f11", 0, 0},
    {111, 0x45, "F12", "KC_F12", "f12", 0, 0},
    {124, 0x4F, "RIGHT", "KC_RGHT", "rght", 0, 0},
    {123, 0x50, "LEFT", "KC_LEFT", "left", 0, 0},
    {125, 0x51, "DOWN", "KC_DOWN", "down", 0, 0},
    {126, 0x52, "UP", "KC_UP", "up", 0, 0},
    {59, 0xE0, "LCTRL", "KC_LCTL", "lctl", 0, 0},
    {56, 0xE1, "LSHFT", "KC_LSFT", "lsft", 0, 0},
    {58, 0xE2, "LALT", "KC_LALT", "lalt", 0, 0},
    {55, 0xE3, "LGUI", "KC_LGUI", "lmet", 0, 0},
};

} // namespace

const UsKey* usKeyForAppleCode(int appleKeycode) {
    for (const UsKey& key : kKeys) {
        if (key.appleKeycode == appleKeycode)
            return &key;
    }
    return nullptr;
}

const UsKey* usKeyNamed(KeySpelling spelling, const QString& name) {
    for (const UsKey& key : kKeys) {
        const char* spelt = spelling == KeySpelling::Zmk   ? key.zmk
                            : spelling == KeySpelling::Qmk ? key.qmk
                                                           : key.kanata;
        if (name == QLatin1String(spelt))
            return &key;
    }
    return nullptr;
}

bool isKanataSourceName(const QString& name) {
    // Kanata's names for the keys of a full-size US keyboard, in the short
    // forms of its key list.
    static const QSet<QString> names = [] {
        QSet<QString> set;
        for (const char* n :
             {"grv",  "min",  "eql",  "bspc", "tab",  "lbrc", "rbrc", "bksl", "caps",  "scln",
              "apos", "ret",  "lsft", "comm", ".",    "/",    "rsft", "lctl", "lmet",  "lalt",
              "spc",  "ralt", "rmet", "rctl", "menu", "esc",  "ins",  "del",  "home",  "end",
              "pgup", "pgdn", "up",   "down", "left", "rght", "prnt", "slck", "pause", "nlck",
              "kp0",  "kp1",  "kp2",  "kp3",  "kp4",  "kp5",  "kp6",  "kp7",  "kp8",   "kp9",
              "kp/",  "kp*",  "kp-",  "kp+",  "kp.",  "kprt", "[",    "]",    ";",     "'",
              "`",    "=",    "-",    ",",    "\\"})
            set.insert(QString::fromLatin1(n));
        for (char c = 'a'; c <= 'z'; ++c)
            set.insert(QString(QLatin1Char(c)));
        for (char c = '0'; c <= '9'; ++c)
            set.insert(QString(QLatin1Char(c)));
        for (int f = 1; f <= 24; ++f)
            set.insert(QStringLiteral("f%1").arg(f));
        return set;
    }();
    return names.contains(name);
}

} // namespace chordmap
