// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The special names and their key codes, and what Test types for a name.
#include "table/testaction.h"

#include <QHash>

namespace chordmap {

namespace {

struct SpecialName {
    const char* name;
    int keycode;
};

// The names that press a key of their own, with its key code.
constexpr SpecialName kSpecialNames[] = {
    {"Enter", 36},
    {"Del", 51},
    {"Tab", 48},
    {"Space", 49},
    {"Up", 126},
    {"Down", 125},
    {"Left", 123},
    {"Right", 124},
    {"Esc", 53},
    // "Crtl" and "AltL" are what older tables use; the Keys page lists
    // "Ctrl", "Alt" and "Cmd".
    {"Crtl", 59},
    {"AltL", 58},
    {"Ctrl", 59},
    {"Alt", 58},
    {"Cmd", 55},
    {"F1", 122},
    {"F2", 120},
    {"F3", 99},
    {"F4", 118},
    {"F5", 96},
    {"F6", 97},
    {"F7", 98},
    {"F8", 100},
    {"F9", 101},
    {"F10", 109},
    {"F11", 103},
    {"F12", 111},
};

} // namespace

int specialKeycode(const QString& name) {
    static const QHash<QString, int> codes = [] {
        QHash<QString, int> hash;
        for (const SpecialName& special : kSpecialNames)
            hash.insert(QString::fromLatin1(special.name), special.keycode);
        return hash;
    }();
    return codes.value(name, -1);
}

QStringList specialNames() {
    QStringList names;
    for (const SpecialName& special : kSpecialNames)
        names << QString::fromLatin1(special.name);
    names << QStringLiteral("Shift") << QStringLiteral("Num");
    return names;
}

TestAction resolveTestName(const QString& name, const QList<int>& keytable) {
    if (name.isEmpty())
        return {};
    if (name == QLatin1String("Shift"))
        return {TestAction::ToggleShift, {}};
    if (name == QLatin1String("Num"))
        return {TestAction::ToggleNum, {}};
    const int code = specialKeycode(name);
    if (code >= 0)
        return {TestAction::Press, {code, false, false}};
    if (const auto key = lookupKey(keytable, name))
        return {TestAction::Press, *key};
    return {};
}

} // namespace chordmap
