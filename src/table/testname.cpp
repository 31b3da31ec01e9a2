// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/testname.h"

#include <QHash>

namespace chordmap {

int specialKeycode(const QString& name) {
    static const QHash<QString, int> codes = {
        {QStringLiteral("Enter"), 36},
        {QStringLiteral("Del"), 51},
        {QStringLiteral("Tab"), 48},
        {QStringLiteral("Space"), 49},
        {QStringLiteral("Up"), 126},
        {QStringLiteral("Down"), 125},
        {QStringLiteral("Left"), 123},
        {QStringLiteral("Right"), 124},
        {QStringLiteral("Esc"), 53},
        // "Crtl" and "AltL" are what older tables use; the Keys page lists
        // "Ctrl", "Alt" and "Cmd".
        {QStringLiteral("Crtl"), 59},
        {QStringLiteral("AltL"), 58},
        {QStringLiteral("Ctrl"), 59},
        {QStringLiteral("Alt"), 58},
        {QStringLiteral("Cmd"), 55},
        {QStringLiteral("F1"), 122},
        {QStringLiteral("F2"), 120},
        {QStringLiteral("F3"), 99},
        {QStringLiteral("F4"), 118},
        {QStringLiteral("F5"), 96},
        {QStringLiteral("F6"), 97},
        {QStringLiteral("F7"), 98},
        {QStringLiteral("F8"), 100},
        {QStringLiteral("F9"), 101},
        {QStringLiteral("F10"), 109},
        {QStringLiteral("F11"), 103},
        {QStringLiteral("F12"), 111},
    };
    return codes.value(name, -1);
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
