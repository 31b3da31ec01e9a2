// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of macOS key codes with their Qt keys and US-layout text.
#include "table/keycodes.h"

#include <QCoreApplication>

#include <array>

namespace chordmap {

namespace {

// Qt swaps Command and Control on macOS (Command becomes Key_Control) unless
// the application asks it not to.
enum class Swap { None, CommandKey, ControlKey };

struct Entry {
    int code;
    Qt::Key key;
    Qt::Key shiftedKey;
    const char* text;
    const char* shiftedText;
    Swap swap = Swap::None;
};

// macOS virtual key codes, named by their position on an ANSI keyboard, with
// what that key types on the US layout. Control characters follow X11: the
// keys that have one (Return, Tab, Backspace, Escape, Delete) carry it as text.
constexpr std::array kEntries{
    Entry{0, Qt::Key_A, Qt::Key_A, "a", "A"},
    Entry{1, Qt::Key_S, Qt::Key_S, "s", "S"},
    Entry{2, Qt::Key_D, Qt::Key_D, "d", "D"},
    Entry{3, Qt::Key_F, Qt::Key_F, "f", "F"},
    Entry{4, Qt::Key_H, Qt::Key_H, "h", "H"},
    Entry{5, Qt::Key_G, Qt::Key_G, "g", "G"},
    Entry{6, Qt::Key_Z, Qt::Key_Z, "z", "Z"},
    Entry{7, Qt::Key_X, Qt::Key_X, "x", "X"},
    Entry{8, Qt::Key_C, Qt::Key_C, "c", "C"},
    Entry{9, Qt::Key_V, Qt::Key_V, "v", "V"},
    Entry{11, Qt::Key_B, Qt::Key_B, "b", "B"},
    Entry{12, Qt::Key_Q, Qt::Key_Q, "q", "Q"},
    Entry{13, Qt::Key_W, Qt::Key_W, "w", "W"},
    Entry{14, Qt::Key_E, Qt::Key_E, "e", "E"},
    Entry{15, Qt::Key_R, Qt::Key_R, "r", "R"},
    Entry{16, Qt::Key_Y, Qt::Key_Y, "y", "Y"},
    Entry{17, Qt::Key_T, Qt::Key_T, "t", "T"},
    Entry{18, Qt::Key_1, Qt::Key_Exclam, "1", "!"},
    Entry{19, Qt::Key_2, Qt::Key_At, "2", "@"},
    Entry{20, Qt::Key_3, Qt::Key_NumberSign, "3", "#"},
    Entry{21, Qt::Key_4, Qt::Key_Dollar, "4", "$"},
    Entry{22, Qt::Key_6, Qt::Key_AsciiCircum, "6", "^"},
    Entry{23, Qt::Key_5, Qt::Key_Percent, "5", "%"},
    Entry{24, Qt::Key_Equal, Qt::Key_Plus, "=", "+"},
    Entry{25, Qt::Key_9, Qt::Key_ParenLeft, "9", "("},
    Entry{26, Qt::Key_7, Qt::Key_Ampersand, "7", "&"},
    Entry{27, Qt::Key_Minus, Qt::Key_Underscore, "-", "_"},
    Entry{28, Qt::Key_8, Qt::Key_Asterisk, "8", "*"},
    Entry{29, Qt::Key_0, Qt::Key_ParenRight, "0", ")"},
    Entry{30, Qt::Key_BracketRight, Qt::Key_BraceRight, "]", "}"},
    Entry{31, Qt::Key_O, Qt::Key_O, "o", "O"},
    Entry{32, Qt::Key_U, Qt::Key_U, "u", "U"},
    Entry{33, Qt::Key_BracketLeft, Qt::Key_BraceLeft, "[", "{"},
    Entry{34, Qt::Key_I, Qt::Key_I, "i", "I"},
    Entry{35, Qt::Key_P, Qt::Key_P, "p", "P"},
    Entry{36, Qt::Key_Return, Qt::Key_Return, "\r", "\r"},
    Entry{37, Qt::Key_L, Qt::Key_L, "l", "L"},
    Entry{38, Qt::Key_J, Qt::Key_J, "j", "J"},
    Entry{39, Qt::Key_Apostrophe, Qt::Key_QuoteDbl, "'", "\""},
    Entry{40, Qt::Key_K, Qt::Key_K, "k", "K"},
    Entry{41, Qt::Key_Semicolon, Qt::Key_Colon, ";", ":"},
    Entry{42, Qt::Key_Backslash, Qt::Key_Bar, "\\", "|"},
    Entry{43, Qt::Key_Comma, Qt::Key_Less, ",", "<"},
    Entry{44, Qt::Key_Slash, Qt::Key_Question, "/", "?"},
    Entry{45, Qt::Key_N, Qt::Key_N, "n", "N"},
    Entry{46, Qt::Key_M, Qt::Key_M, "m", "M"},
    Entry{47, Qt::Key_Period, Qt::Key_Greater, ".", ">"},
    // Shift+Tab is Backtab, which types nothing (as ISO_Left_Tab on X11).
    Entry{48, Qt::Key_Tab, Qt::Key_Backtab, "\t", ""},
    Entry{49, Qt::Key_Space, Qt::Key_Space, " ", " "},
    Entry{50, Qt::Key_QuoteLeft, Qt::Key_AsciiTilde, "`", "~"},
    Entry{51, Qt::Key_Backspace, Qt::Key_Backspace, "\b", "\b"},
    Entry{53, Qt::Key_Escape, Qt::Key_Escape, "\x1b", "\x1b"},
    Entry{54, Qt::Key_Meta, Qt::Key_Meta, "", "", Swap::CommandKey}, // right Command
    Entry{55, Qt::Key_Meta, Qt::Key_Meta, "", "", Swap::CommandKey},
    Entry{56, Qt::Key_Shift, Qt::Key_Shift, "", ""},
    Entry{57, Qt::Key_CapsLock, Qt::Key_CapsLock, "", ""},
    Entry{58, Qt::Key_Alt, Qt::Key_Alt, "", ""},
    Entry{59, Qt::Key_Control, Qt::Key_Control, "", "", Swap::ControlKey},
    Entry{60, Qt::Key_Shift, Qt::Key_Shift, "", ""},                       // right Shift
    Entry{61, Qt::Key_Alt, Qt::Key_Alt, "", ""},                           // right Option
    Entry{62, Qt::Key_Control, Qt::Key_Control, "", "", Swap::ControlKey}, // right Control
    Entry{96, Qt::Key_F5, Qt::Key_F5, "", ""},
    Entry{97, Qt::Key_F6, Qt::Key_F6, "", ""},
    Entry{98, Qt::Key_F7, Qt::Key_F7, "", ""},
    Entry{99, Qt::Key_F3, Qt::Key_F3, "", ""},
    Entry{100, Qt::Key_F8, Qt::Key_F8, "", ""},
    Entry{101, Qt::Key_F9, Qt::Key_F9, "", ""},
    Entry{103, Qt::Key_F11, Qt::Key_F11, "", ""},
    Entry{109, Qt::Key_F10, Qt::Key_F10, "", ""},
    Entry{111, Qt::Key_F12, Qt::Key_F12, "", ""},
    Entry{115, Qt::Key_Home, Qt::Key_Home, "", ""},
    Entry{116, Qt::Key_PageUp, Qt::Key_PageUp, "", ""},
    Entry{117, Qt::Key_Delete, Qt::Key_Delete, "\x7f", "\x7f"}, // forward delete
    Entry{118, Qt::Key_F4, Qt::Key_F4, "", ""},
    Entry{119, Qt::Key_End, Qt::Key_End, "", ""},
    Entry{120, Qt::Key_F2, Qt::Key_F2, "", ""},
    Entry{121, Qt::Key_PageDown, Qt::Key_PageDown, "", ""},
    Entry{122, Qt::Key_F1, Qt::Key_F1, "", ""},
    Entry{123, Qt::Key_Left, Qt::Key_Left, "", ""},
    Entry{124, Qt::Key_Right, Qt::Key_Right, "", ""},
    Entry{125, Qt::Key_Down, Qt::Key_Down, "", ""},
    Entry{126, Qt::Key_Up, Qt::Key_Up, "", ""},
};

Qt::Key platformKey(Qt::Key key, Swap swap) {
#ifdef Q_OS_MACOS
    if (!QCoreApplication::testAttribute(Qt::AA_MacDontSwapCtrlAndMeta)) {
        if (swap == Swap::CommandKey)
            return Qt::Key_Control;
        if (swap == Swap::ControlKey)
            return Qt::Key_Meta;
    }
#else
    Q_UNUSED(swap);
#endif
    return key;
}

} // namespace

bool translateKeycode(int keycode, KeyTranslation* out) {
    for (const Entry& e : kEntries) {
        if (e.code != keycode)
            continue;
        if (out) {
            out->key = platformKey(e.key, e.swap);
            out->shiftedKey = platformKey(e.shiftedKey, e.swap);
            out->text = QString::fromLatin1(e.text);
            out->shiftedText = QString::fromLatin1(e.shiftedText);
        }
        return true;
    }
    return false;
}

} // namespace chordmap
