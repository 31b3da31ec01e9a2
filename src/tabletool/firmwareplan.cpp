// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Works out each chord's combo: keys, output, and what cannot be exported.
#include "tabletool/firmwareplan.h"

#include "table/keytable.h"
#include "table/slotuse.h"
#include "table/testaction.h"
#include "tabletool/chordkeys.h"

#include <algorithm>

namespace chordmap {

namespace {

// What the firmware does for `name` in `row`; sets `reason` when Test
// types something the firmware cannot.
FirmwareOutput outputFor(const QString& name, int row, const QList<int>& keytable,
                         std::optional<UnexportedName::Reason>* reason, bool* usesNum) {
    const TestAction action = resolveTestName(name, keytable);
    switch (action.kind) {
    case TestAction::Nothing:
        if (!name.isEmpty())
            *reason = UnexportedName::NoUsKey;
        return {};
    case TestAction::ToggleShift:
        return {FirmwareOutput::ShiftLayer, nullptr, false};
    case TestAction::ToggleNum:
        *usesNum = true;
        return {};
    case TestAction::Press:
        break;
    }
    // A US layout has no key for what Test types with Option held.
    if (action.key.option) {
        *reason = UnexportedName::NeedsOption;
        return {};
    }
    const UsKey* key = usKeyForAppleCode(action.key.keycode);
    if (!key) {
        *reason = UnexportedName::NoUsKey;
        return {};
    }
    // Test reads row 0 only with Shift held, and holds it for the press.
    const bool shift = action.key.shift || row == 0;
    if (key->isModifier())
        return {FirmwareOutput::OneShotModifier, key, shift};
    return {FirmwareOutput::Key, key, shift};
}

} // namespace

int FirmwarePlan::singleKeyChord(int padKey) const {
    for (int i = 0; i < chords.size(); ++i) {
        if (chords[i].keys == QList<int>{padKey})
            return i;
    }
    return -1;
}

FirmwarePlan planFirmware(const ChordTable& table) {
    return planFirmware(table, defaultKeyTable());
}

FirmwarePlan planFirmware(const ChordTable& table, const QList<int>& keytable) {
    FirmwarePlan plan;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (slotUse(table, slot) != SlotUse::Typed)
            continue;
        FirmwareChord chord;
        chord.slot = slot;
        chord.keys = chordKeys(table.chord(slot)).value_or(QList<int>());
        for (int row : {1, 0}) {
            const QString name = table.name(slot, row);
            std::optional<UnexportedName::Reason> reason;
            const FirmwareOutput output = outputFor(name, row, keytable, &reason, &plan.usesNum);
            if (reason)
                plan.unexported.append({slot, row, name, *reason});
            (row == 1 ? chord.plain : chord.shifted) = output;
        }
        chord.name = table.name(slot, 1).isEmpty() ? table.name(slot, 0) : table.name(slot, 1);
        chord.plainName = table.name(slot, 1);
        chord.shiftedName = table.name(slot, 0);
        // A chord that types nothing stays: the exports bind it to nothing,
        // or its keys would type what they type alone.
        if (chord.plain.kind == FirmwareOutput::ShiftLayer)
            plan.hasShiftLayer = true;
        plan.longestChord = std::max(plan.longestChord, static_cast<int>(chord.keys.size()));
        plan.chords.append(chord);
    }
    // Without a way into the Shift layer, row 0 is never typed.
    if (!plan.hasShiftLayer) {
        for (FirmwareChord& chord : plan.chords)
            chord.shifted = {};
    }
    return plan;
}

bool FirmwareChord::typesNothing(bool shifted) const {
    return (shifted ? this->shifted : plain).kind == FirmwareOutput::Nothing;
}

FirmwarePlan typingChords(FirmwarePlan plan) {
    plan.chords.removeIf(
        [](const FirmwareChord& c) { return c.typesNothing(false) && c.typesNothing(true); });
    return plan;
}

QList<std::pair<int, int>> containedChords(const FirmwarePlan& plan) {
    QList<std::pair<int, int>> pairs;
    for (int a = 0; a < plan.chords.size(); ++a) {
        const QList<int>& shorter = plan.chords[a].keys;
        for (int b = 0; b < plan.chords.size(); ++b) {
            const QList<int>& longer = plan.chords[b].keys;
            if (longer.size() <= shorter.size())
                continue;
            const bool inside = std::all_of(shorter.begin(), shorter.end(),
                                            [&](int k) { return longer.contains(k); });
            if (inside)
                pairs.append({a, b});
        }
    }
    return pairs;
}

} // namespace chordmap
