// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The table that the firmware tests export, and what Test types for each of
// its chords, worked out from the table core alone.

#include "table/chords.h"
#include "table/keytable.h"
#include "table/slotuse.h"
#include "table/testaction.h"
#include "table/textformat.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace chordmap::testing {

struct FixtureSlot {
    QList<int> keys;
    QString row1;
    QString row0;
};

// 32 fixture: single keys, chords of 2 to 6 keys, the Shift chord (slot 3),
// row-0 names, special names, Num on two keys (slot 12, a chord that types
// nothing), a name with no US key (slot 9), one with an empty row 0 (slot
// 29) and a chord that a lower slot already has (slot 31).
inline QList<FixtureSlot> fullFixture() {
    return {
        {{0}, "e", "E"},
        {{1}, "t", "T"},
        {{2}, "a", "a"},
        {{3}, "Shift", "Shift"},
        {{0, 1}, "o", "O"},
        {{0, 1, 2}, "Enter", "Enter"},
        {{4, 5, 6, 7}, "Tab", "Tab"},
        {{8, 9, 10, 11, 12}, "Del", "Del"},
        {{0, 5, 10, 15, 3, 6}, "Esc", "Esc"},
        {{4}, QString::fromUtf8("é"), QString::fromUtf8("É")},
        {{5}, "#", "#"},
        {{6}, "Ctrl", "Ctrl"},
        {{3, 7}, "Num", "Num"},
        {{1, 2}, "1", "1"},
        {{2, 3}, "Up", "Up"},
        {{8}, "F5", "F5"},
        {{4, 8}, "Cmd", "Cmd"},
        {{5, 9}, "Alt", "Alt"},
        {{9}, "{", "{"},
        {{10}, "~", "~"},
        {{10, 11}, "Left", "Left"},
        {{12, 13}, "Right", "Right"},
        {{11}, "Down", "Down"},
        {{13, 14}, "Space", "Space"},
        {{12}, "F12", "F12"},
        {{13}, "'", "\""},
        {{14}, "z", "Z"},
        {{15}, "/", "?"},
        {{14, 15}, "Crtl", "Crtl"},
        {{0, 4}, "AltL", ""},
        {{1, 5, 9}, "m", "m"},
        {{0, 1}, "x", "X"},
    };
}

inline QString chordPattern(const QList<int>& keys) {
    QString chord(16, u'0');
    for (int k : keys)
        chord[k] = u'1';
    return chord;
}

inline QByteArray fixtureFile(const QList<FixtureSlot>& fixture) {
    QByteArray text;
    for (const FixtureSlot& s : fixture)
        text += chordPattern(s.keys).toUtf8() + '\n';
    for (qsizetype i = fixture.size(); i < 32; ++i)
        text += QByteArray(16, '0') + '\n';
    text += "<Char>\n";
    for (int i = 0; i < 32; ++i) {
        const FixtureSlot s = i < fixture.size() ? fixture[i] : FixtureSlot{};
        text += ("\t\t" + s.row1 + '\t' + s.row0).toUtf8() + '\n';
    }
    return text;
}

// The HID usage (Keyboard/Keypad page) of the US key at each Apple key
// code that Test presses, from the USB HID usage tables.
inline int hidUsageOfAppleKey(int code) {
    static const QMap<int, int> usages = {
        {0, 0x04},   {11, 0x05},  {8, 0x06},   {2, 0x07},   {14, 0x08},  {3, 0x09},   {5, 0x0A},
        {4, 0x0B},   {34, 0x0C},  {38, 0x0D},  {40, 0x0E},  {37, 0x0F},  {46, 0x10},  {45, 0x11},
        {31, 0x12},  {35, 0x13},  {12, 0x14},  {15, 0x15},  {1, 0x16},   {17, 0x17},  {32, 0x18},
        {9, 0x19},   {13, 0x1A},  {7, 0x1B},   {16, 0x1C},  {6, 0x1D},   {18, 0x1E},  {19, 0x1F},
        {20, 0x20},  {21, 0x21},  {23, 0x22},  {22, 0x23},  {26, 0x24},  {28, 0x25},  {25, 0x26},
        {29, 0x27},  {36, 0x28},  {53, 0x29},  {51, 0x2A},  {48, 0x2B},  {49, 0x2C},  {27, 0x2D},
        {24, 0x2E},  {33, 0x2F},  {30, 0x30},  {42, 0x31},  {41, 0x33},  {39, 0x34},  {50, 0x35},
        {43, 0x36},  {47, 0x37},  {44, 0x38},  {122, 0x3A}, {120, 0x3B}, {99, 0x3C},  {118, 0x3D},
        {96, 0x3E},  {97, 0x3F},  {98, 0x40},  {100, 0x41}, {101, 0x42}, {109, 0x43}, {103, 0x44},
        {111, 0x45}, {124, 0x4F}, {123, 0x50}, {125, 0x51}, {126, 0x52}, {59, 0xE0},  {56, 0xE1},
        {58, 0xE2},  {55, 0xE3},
    };
    return usages.value(code, -1);
}

// What a binding does, in one form for all firmware: "key:0x08",
// "key:0x08+shift", "oneshot:0xe0", "oneshot:0xe0+shift", "shiftlayer", or
// "" for nothing.
inline QString typedToken(const QString& kind, int usage, bool shift) {
    return QStringLiteral("%1:0x%2%3")
        .arg(kind)
        .arg(usage, 2, 16, QLatin1Char('0'))
        .arg(shift ? QStringLiteral("+shift") : QString());
}

// What Test does with the name in `row` of a typed slot, in that form.
inline QString testTyped(const ChordTable& table, int slot, int row) {
    const QList<int> keytable = defaultKeyTable();
    if (!testTypes(table, slot, row, keytable))
        return QString();
    const TestAction action = resolveTestName(table.name(slot, row), keytable);
    if (action.kind == TestAction::ToggleShift)
        return QStringLiteral("shiftlayer");
    if (action.kind != TestAction::Press || action.key.option)
        return QString();
    const int usage = hidUsageOfAppleKey(action.key.keycode);
    const bool shift = action.key.shift || row == 0;
    return typedToken(usage >= 0xE0 ? QStringLiteral("oneshot") : QStringLiteral("key"), usage,
                      shift);
}

// The typed fixture of a table and their pad keys.
inline QMap<int, QList<int>> typedChords(const ChordTable& table) {
    QMap<int, QList<int>> chords;
    for (int slot = 0; slot < 32; ++slot) {
        if (slotUse(table, slot) != SlotUse::Typed)
            continue;
        QList<int> keys;
        for (int k = 0; k < 16; ++k) {
            if (patternBit(table.chord(slot), k))
                keys << k;
        }
        chords.insert(slot, keys);
    }
    return chords;
}

// The slot whose row-1 name Test reads as Shift, -1 for none.
inline int shiftSlot(const ChordTable& table) {
    for (int slot = 0; slot < 32; ++slot) {
        if (slotUse(table, slot) == SlotUse::Typed && table.name(slot, 1) == QLatin1String("Shift"))
            return slot;
    }
    return -1;
}

} // namespace chordmap::testing
