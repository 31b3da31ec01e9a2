// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which names of a table can be practised, and the keystroke each expects.
#include "progress/target.h"

#include "progress/records.h"

#include "table/slotuse.h"
#include "table/testaction.h"
#include "table/typedletters.h"

#include <QHash>

namespace chordmap {

namespace {

const QString kShiftName = QStringLiteral("Shift");

// The Qt key of each special name that is a target. Ctrl, Alt and Cmd are
// left out: a lone modifier press is also how every shifted keystroke
// begins, so it cannot be scored.
int specialQtKey(const QString& name) {
    static const QHash<QString, int> keys = {
        {QStringLiteral("Enter"), Qt::Key_Return}, {QStringLiteral("Del"), Qt::Key_Backspace},
        {QStringLiteral("Tab"), Qt::Key_Tab},      {QStringLiteral("Space"), Qt::Key_Space},
        {QStringLiteral("Up"), Qt::Key_Up},        {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Left"), Qt::Key_Left},    {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Esc"), Qt::Key_Escape},   {QStringLiteral("F1"), Qt::Key_F1},
        {QStringLiteral("F2"), Qt::Key_F2},        {QStringLiteral("F3"), Qt::Key_F3},
        {QStringLiteral("F4"), Qt::Key_F4},        {QStringLiteral("F5"), Qt::Key_F5},
        {QStringLiteral("F6"), Qt::Key_F6},        {QStringLiteral("F7"), Qt::Key_F7},
        {QStringLiteral("F8"), Qt::Key_F8},        {QStringLiteral("F9"), Qt::Key_F9},
        {QStringLiteral("F10"), Qt::Key_F10},      {QStringLiteral("F11"), Qt::Key_F11},
        {QStringLiteral("F12"), Qt::Key_F12},
    };
    return keys.value(name, 0);
}

bool isModifierName(const QString& name) {
    return specialKeycode(name) >= 0 && specialQtKey(name) == 0;
}

bool isVisibleText(const QString& text) {
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace

QString Target::key() const {
    // The same key as the target's TargetRecord.
    return targetKey(name, row, chord);
}

QString shiftChordOf(const ChordTable& table) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The name first: it is cheap to compare, and rarely Shift.
        if (table.name(slot, 1) == kShiftName && slotUse(table, slot) == SlotUse::Typed)
            return table.chord(slot);
    }
    return QString();
}

QList<Target> practiceTargets(const ChordTable& table, const QList<int>& keytable) {
    QList<Target> targets;
    const QString shiftChord = shiftChordOf(table);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (const int row : {1, 0}) {
            if (row == 0 && shiftChord.isEmpty())
                continue;
            if (!testTypes(table, slot, row, keytable))
                continue;
            const QString name = table.name(slot, row);
            const TestAction action = resolveTestName(name, keytable);
            if (action.kind != TestAction::Press || isModifierName(name))
                continue;
            Target t;
            t.name = name;
            t.chord = table.chord(slot);
            t.shiftChord = row == 0 ? shiftChord : QString();
            t.slot = slot;
            t.row = row;
            t.qtKey = specialQtKey(name);
            if (!t.isSpecial()) {
                t.text = strokeText(action.key, row == 0);
                // A key that types nothing visible cannot be told by its text.
                if (!isVisibleText(t.text))
                    continue;
            }
            targets.append(t);
        }
    }
    return targets;
}

bool keystrokeMatches(const Target& target, int qtKey, const QString& text,
                      Qt::KeyboardModifiers modifiers) {
    if (target.isSpecial()) {
        // Shift+Tab arrives as its own key, Backtab.
        if (qtKey == Qt::Key_Backtab) {
            qtKey = Qt::Key_Tab;
            modifiers |= Qt::ShiftModifier;
        }
        // After the Shift chord the keyboard sends the special with Shift
        // held: the plain key is another keystroke.
        if (target.row == 0 && !(modifiers & Qt::ShiftModifier))
            return false;
        if (target.qtKey == Qt::Key_Return)
            return qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter;
        return qtKey == target.qtKey;
    }
    return !text.isEmpty() && text == target.text;
}

bool isModifierKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

QString describeKeystroke(int qtKey, const QString& text) {
    if (isVisibleText(text) && qtKey != Qt::Key_Space)
        return text;
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("Enter");
    case Qt::Key_Space:
        return QStringLiteral("Space");
    case Qt::Key_Backspace:
        return QStringLiteral("Del");
    case Qt::Key_Escape:
        return QStringLiteral("Esc");
    case Qt::Key_Up:
        return QStringLiteral("Up");
    case Qt::Key_Down:
        return QStringLiteral("Down");
    case Qt::Key_Left:
        return QStringLiteral("Left");
    case Qt::Key_Right:
        return QStringLiteral("Right");
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QStringLiteral("Tab");
    default:
        break;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F35)
        return QStringLiteral("F%1").arg(qtKey - Qt::Key_F1 + 1);
    if (qtKey == 0 || qtKey == Qt::Key_unknown)
        return QStringLiteral("?");
    return QStringLiteral("key 0x%1").arg(qtKey, 0, 16);
}

} // namespace chordmap
