// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Key names read back from firmware files: the other spellings each
// firmware accepts for the exports' keys, and what a table calls a key.
#include "tabletool/import/keynames.h"

#include "table/keytable.h"
#include "table/testaction.h"

#include <QCoreApplication>
#include <QHash>

namespace chordmap {

namespace {

// Another name of a key the exports know: the export's own spelling of it,
// and whether the name means the key with Shift held. The lists hold what
// the firmware accepts for the same key, checked name by name against the
// firmware's key lists by the tests.
struct Alias {
    const char* name;
    const char* exported;
    bool shift;
};

// ZMK's names of dt-bindings/zmk/keys.h.
constexpr Alias kZmkAliases[] = {
    {"NUMBER_1", "N1", false},
    {"EXCLAMATION", "N1", true},
    {"EXCL", "N1", true},
    {"NUMBER_2", "N2", false},
    {"AT_SIGN", "N2", true},
    {"AT", "N2", true},
    {"NUMBER_3", "N3", false},
    {"HASH", "N3", true},
    {"POUND", "N3", true},
    {"NUMBER_4", "N4", false},
    {"DOLLAR", "N4", true},
    {"DLLR", "N4", true},
    {"NUMBER_5", "N5", false},
    {"PERCENT", "N5", true},
    {"PRCNT", "N5", true},
    {"NUMBER_6", "N6", false},
    {"CARET", "N6", true},
    {"NUMBER_7", "N7", false},
    {"AMPERSAND", "N7", true},
    {"AMPS", "N7", true},
    {"NUMBER_8", "N8", false},
    {"ASTERISK", "N8", true},
    {"ASTRK", "N8", true},
    {"STAR", "N8", true},
    {"NUMBER_9", "N9", false},
    {"LEFT_PARENTHESIS", "N9", true},
    {"LPAR", "N9", true},
    {"NUMBER_0", "N0", false},
    {"RIGHT_PARENTHESIS", "N0", true},
    {"RPAR", "N0", true},
    {"RETURN", "RET", false},
    {"ENTER", "RET", false},
    {"ESCAPE", "ESC", false},
    {"BACKSPACE", "BSPC", false},
    {"UNDERSCORE", "MINUS", true},
    {"UNDER", "MINUS", true},
    {"PLUS", "EQUAL", true},
    {"LEFT_BRACKET", "LBKT", false},
    {"LEFT_BRACE", "LBKT", true},
    {"LBRC", "LBKT", true},
    {"RIGHT_BRACKET", "RBKT", false},
    {"RIGHT_BRACE", "RBKT", true},
    {"RBRC", "RBKT", true},
    {"BACKSLASH", "BSLH", false},
    {"PIPE", "BSLH", true},
    {"SEMICOLON", "SEMI", false},
    {"COLON", "SEMI", true},
    {"SINGLE_QUOTE", "SQT", false},
    {"APOSTROPHE", "SQT", false},
    {"APOS", "SQT", false},
    {"DOUBLE_QUOTES", "SQT", true},
    {"DQT", "SQT", true},
    {"TILDE", "GRAVE", true},
    {"LESS_THAN", "COMMA", true},
    {"LT", "COMMA", true},
    {"PERIOD", "DOT", false},
    {"GREATER_THAN", "DOT", true},
    {"GT", "DOT", true},
    {"SLASH", "FSLH", false},
    {"QUESTION", "FSLH", true},
    {"QMARK", "FSLH", true},
    {"RIGHT_ARROW", "RIGHT", false},
    {"LEFT_ARROW", "LEFT", false},
    {"DOWN_ARROW", "DOWN", false},
    {"UP_ARROW", "UP", false},
    {"LEFT_CONTROL", "LCTRL", false},
    {"LEFT_SHIFT", "LSHFT", false},
    {"LSHIFT", "LSHFT", false},
    {"LEFT_ALT", "LALT", false},
    {"LEFT_GUI", "LGUI", false},
    {"LEFT_WIN", "LGUI", false},
    {"LWIN", "LGUI", false},
    {"LEFT_COMMAND", "LGUI", false},
    {"LCMD", "LGUI", false},
    {"LEFT_META", "LGUI", false},
    {"LMETA", "LGUI", false},
};

// QMK's basic keycodes and the US ANSI shifted names.
constexpr Alias kQmkAliases[] = {
    {"KC_EXLM", "KC_1", true},
    {"KC_EXCLAIM", "KC_1", true},
    {"KC_AT", "KC_2", true},
    {"KC_HASH", "KC_3", true},
    {"KC_DLR", "KC_4", true},
    {"KC_DOLLAR", "KC_4", true},
    {"KC_PERC", "KC_5", true},
    {"KC_PERCENT", "KC_5", true},
    {"KC_CIRC", "KC_6", true},
    {"KC_CIRCUMFLEX", "KC_6", true},
    {"KC_AMPR", "KC_7", true},
    {"KC_AMPERSAND", "KC_7", true},
    {"KC_ASTR", "KC_8", true},
    {"KC_ASTERISK", "KC_8", true},
    {"KC_LPRN", "KC_9", true},
    {"KC_LEFT_PAREN", "KC_9", true},
    {"KC_RPRN", "KC_0", true},
    {"KC_RIGHT_PAREN", "KC_0", true},
    {"KC_ENTER", "KC_ENT", false},
    {"KC_ESCAPE", "KC_ESC", false},
    {"KC_BACKSPACE", "KC_BSPC", false},
    {"KC_SPACE", "KC_SPC", false},
    {"KC_MINUS", "KC_MINS", false},
    {"KC_UNDS", "KC_MINS", true},
    {"KC_UNDERSCORE", "KC_MINS", true},
    {"KC_EQUAL", "KC_EQL", false},
    {"KC_PLUS", "KC_EQL", true},
    {"KC_LEFT_BRACKET", "KC_LBRC", false},
    {"KC_LCBR", "KC_LBRC", true},
    {"KC_LEFT_CURLY_BRACE", "KC_LBRC", true},
    {"KC_RIGHT_BRACKET", "KC_RBRC", false},
    {"KC_RCBR", "KC_RBRC", true},
    {"KC_RIGHT_CURLY_BRACE", "KC_RBRC", true},
    {"KC_BACKSLASH", "KC_BSLS", false},
    {"KC_PIPE", "KC_BSLS", true},
    {"KC_SEMICOLON", "KC_SCLN", false},
    {"KC_COLN", "KC_SCLN", true},
    {"KC_COLON", "KC_SCLN", true},
    {"KC_QUOTE", "KC_QUOT", false},
    {"KC_DQT", "KC_QUOT", true},
    {"KC_DQUO", "KC_QUOT", true},
    {"KC_DOUBLE_QUOTE", "KC_QUOT", true},
    {"KC_GRAVE", "KC_GRV", false},
    {"KC_TILD", "KC_GRV", true},
    {"KC_TILDE", "KC_GRV", true},
    {"KC_COMMA", "KC_COMM", false},
    {"KC_LT", "KC_COMM", true},
    {"KC_LABK", "KC_COMM", true},
    {"KC_LEFT_ANGLE_BRACKET", "KC_COMM", true},
    {"KC_GT", "KC_DOT", true},
    {"KC_RABK", "KC_DOT", true},
    {"KC_RIGHT_ANGLE_BRACKET", "KC_DOT", true},
    {"KC_SLASH", "KC_SLSH", false},
    {"KC_QUES", "KC_SLSH", true},
    {"KC_QUESTION", "KC_SLSH", true},
    {"KC_RIGHT", "KC_RGHT", false},
    {"KC_LEFT_CTRL", "KC_LCTL", false},
    {"KC_LEFT_SHIFT", "KC_LSFT", false},
    {"KC_LEFT_ALT", "KC_LALT", false},
    {"KC_LOPT", "KC_LALT", false},
    {"KC_LEFT_GUI", "KC_LGUI", false},
    {"KC_LCMD", "KC_LGUI", false},
    {"KC_LWIN", "KC_LGUI", false},
};

// QMK's names before its 2022 keycode rename, which Vial still writes into
// its .vil files (QMK's quantum/keycode_legacy.h kept them for a while).
constexpr Alias kQmkLegacyAliases[] = {
    {"KC_BSPACE", "KC_BSPC", false},   {"KC_SCOLON", "KC_SCLN", false},
    {"KC_LBRACKET", "KC_LBRC", false}, {"KC_RBRACKET", "KC_RBRC", false},
    {"KC_BSLASH", "KC_BSLS", false},   {"KC_LSHIFT", "KC_LSFT", false},
    {"KC_LCTRL", "KC_LCTL", false},
};

// Kanata's key names (parser/src/keys/mod.rs), ASCII spellings only.
constexpr Alias kKanataAliases[] = {
    {"KeyA", "a", false},
    {"KeyB", "b", false},
    {"KeyC", "c", false},
    {"KeyD", "d", false},
    {"KeyE", "e", false},
    {"KeyF", "f", false},
    {"KeyG", "g", false},
    {"KeyH", "h", false},
    {"KeyI", "i", false},
    {"KeyJ", "j", false},
    {"KeyK", "k", false},
    {"KeyL", "l", false},
    {"KeyM", "m", false},
    {"KeyN", "n", false},
    {"KeyO", "o", false},
    {"KeyP", "p", false},
    {"KeyQ", "q", false},
    {"KeyR", "r", false},
    {"KeyS", "s", false},
    {"KeyT", "t", false},
    {"KeyU", "u", false},
    {"KeyV", "v", false},
    {"KeyW", "w", false},
    {"KeyX", "x", false},
    {"KeyY", "y", false},
    {"KeyZ", "z", false},
    {"Digit1", "1", false},
    {"Digit2", "2", false},
    {"Digit3", "3", false},
    {"Digit4", "4", false},
    {"Digit5", "5", false},
    {"Digit6", "6", false},
    {"Digit7", "7", false},
    {"Digit8", "8", false},
    {"Digit9", "9", false},
    {"Digit0", "0", false},
    {"Enter", "ret", false},
    {"return", "ret", false},
    {"ent", "ret", false},
    {"enter", "ret", false},
    {"Escape", "esc", false},
    {"Backspace", "bspc", false},
    {"bks", "bspc", false},
    {"Tab", "tab", false},
    {"Space", "spc", false},
    {"-", "min", false},
    {"Minus", "min", false},
    {"=", "eql", false},
    {"Equal", "eql", false},
    {"[", "lbrc", false},
    {"{", "lbrc", false},
    {"BracketLeft", "lbrc", false},
    {"]", "rbrc", false},
    {"}", "rbrc", false},
    {"BracketRight", "rbrc", false},
    {"\\", "bksl", false},
    {"yen", "bksl", false},
    {"Backslash", "bksl", false},
    {";", "scln", false},
    {"Semicolon", "scln", false},
    {"'", "apos", false},
    {"Quote", "apos", false},
    {"apo", "apos", false},
    {"`", "grv", false},
    {"grave", "grv", false},
    {"Backquote", "grv", false},
    {",", "comm", false},
    {"Comma", "comm", false},
    {"Period", ".", false},
    {"Slash", "/", false},
    {"F1", "f1", false},
    {"F2", "f2", false},
    {"F3", "f3", false},
    {"F4", "f4", false},
    {"F5", "f5", false},
    {"F6", "f6", false},
    {"F7", "f7", false},
    {"F8", "f8", false},
    {"F9", "f9", false},
    {"F10", "f10", false},
    {"F11", "f11", false},
    {"F12", "f12", false},
    {"right", "rght", false},
    {"ArrowRight", "rght", false},
    {"ArrowLeft", "left", false},
    {"lft", "left", false},
    {"ArrowDown", "down", false},
    {"ArrowUp", "up", false},
    {"ControlLeft", "lctl", false},
    {"lctrl", "lctl", false},
    {"ctl", "lctl", false},
    {"ShiftLeft", "lsft", false},
    {"lshift", "lsft", false},
    {"lshft", "lsft", false},
    {"shft", "lsft", false},
    {"sft", "lsft", false},
    {"AltLeft", "lalt", false},
    {"alt", "lalt", false},
    {"MetaLeft", "lmet", false},
    {"lmeta", "lmet", false},
    {"met", "lmet", false},
};

template <std::size_t N>
QHash<QString, std::pair<const UsKey*, bool>> aliasHash(KeySpelling spelling,
                                                        const Alias (&aliases)[N]) {
    QHash<QString, std::pair<const UsKey*, bool>> hash;
    for (const Alias& alias : aliases) {
        if (const UsKey* key = usKeyNamed(spelling, QString::fromLatin1(alias.exported)))
            hash.insert(QString::fromLatin1(alias.name), {key, alias.shift});
    }
    return hash;
}

// Left Shift on the HID keyboard page: a chord that holds it is the
// table's Shift.
constexpr int kShiftUsage = 0xE1;

} // namespace

std::optional<NamedKey> firmwareKeyNamed(KeySpelling spelling, const QString& name) {
    if (const UsKey* key = usKeyNamed(spelling, name))
        return NamedKey{key, false};
    static const auto zmk = aliasHash(KeySpelling::Zmk, kZmkAliases);
    static const auto qmk = [] {
        auto hash = aliasHash(KeySpelling::Qmk, kQmkAliases);
        hash.insert(aliasHash(KeySpelling::Qmk, kQmkLegacyAliases));
        return hash;
    }();
    static const auto kanata = aliasHash(KeySpelling::Kanata, kKanataAliases);
    const auto& hash = spelling == KeySpelling::Zmk   ? zmk
                       : spelling == KeySpelling::Qmk ? qmk
                                                      : kanata;
    const auto it = hash.constFind(name);
    if (it == hash.constEnd())
        return std::nullopt;
    return NamedKey{it->first, it->second};
}

QList<FirmwareKeyAlias> firmwareKeyAliases(KeySpelling spelling) {
    QList<FirmwareKeyAlias> list;
    const auto add = [&](const auto& aliases) {
        for (const Alias& alias : aliases)
            list.append({QString::fromLatin1(alias.name), QString::fromLatin1(alias.exported),
                         alias.shift});
    };
    if (spelling == KeySpelling::Zmk)
        add(kZmkAliases);
    else if (spelling == KeySpelling::Qmk) {
        add(kQmkAliases);
        add(kQmkLegacyAliases);
    } else
        add(kKanataAliases);
    return list;
}

namespace {

// The special name that presses the key with Apple key code `code`: the
// last of the names for it, since older spellings ("Crtl") come first.
QString specialNameOfKeycode(int code) {
    QString found;
    for (const QString& name : specialNames()) {
        if (specialKeycode(name) == code)
            found = name;
    }
    return found;
}

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::Import", text);
}

// How a key with or without Shift reads in a message: "LS(N1)"-like but
// in words the user knows from the firmware.
QString keyWords(const FirmwareOutput& output) {
    QString key = QString::fromLatin1(output.key ? output.key->qmk : "");
    if (key.startsWith(QLatin1String("KC_")))
        key = key.mid(3);
    return output.shift ? tr("Shift+%1").arg(key) : key;
}

} // namespace

QString nameOfOutput(const FirmwareOutput& output, int row, QString* why) {
    const bool shiftRow = row == 0;
    switch (output.kind) {
    case FirmwareOutput::Nothing:
        return QString();
    case FirmwareOutput::ShiftLayer:
        return QStringLiteral("Shift");
    case FirmwareOutput::OneShotModifier:
    case FirmwareOutput::Key:
        break;
    }
    const UsKey* key = output.key;
    if (key->usage == kShiftUsage)
        return QStringLiteral("Shift");
    // Test holds Shift for every name of row 0, and for no special name of
    // row 1: anything else has no name that types it.
    const QString special = specialNameOfKeycode(key->appleKeycode);
    if (!special.isEmpty() || key->isModifier()) {
        if (output.shift != shiftRow || special.isEmpty()) {
            *why = shiftRow ? tr("%1 after the Shift chord has no name in row 0, which Test "
                                 "always types with Shift held")
                                  .arg(keyWords(output))
                            : tr("%1 has no name in row 1").arg(keyWords(output));
            return QString();
        }
        return special;
    }
    if (shiftRow && !output.shift) {
        *why = tr("%1 after the Shift chord has no name in row 0, which Test always types with "
                  "Shift held")
                   .arg(keyWords(output));
        return QString();
    }
    const QString name = QString(QChar(output.shift ? key->shifted : key->plain));
    // The name must type the same key again, by the table's own rules.
    const TestAction action = resolveTestName(name, defaultKeyTable());
    if (action.kind != TestAction::Press || action.key.keycode != key->appleKeycode ||
        (action.key.shift || shiftRow) != output.shift || action.key.option) {
        *why = tr("%1 has no name that Test types the same way").arg(keyWords(output));
        return QString();
    }
    return name;
}

} // namespace chordmap
