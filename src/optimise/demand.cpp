// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Characters to slots and rows, and a text's shares of them.
#include "optimise/demand.h"

#include "table/keycodes.h"
#include "table/keytable.h"
#include "table/slotuse.h"
#include "table/testaction.h"

namespace chordmap {

namespace {

// The text a name types in a row, as Test's key press types it; "" for
// none (Shift, Num, Del, arrows and other keys without text).
QString typedText(const QString& name, int row, const QList<int>& keytable) {
    const TestAction action = resolveTestName(name, keytable);
    if (action.kind != TestAction::Press)
        return QString();
    KeyTranslation t;
    if (!translateKeycode(action.key.keycode, &t))
        return QString();
    const QString text = (action.key.shift || row == 0) ? t.shiftedText : t.text;
    if (text.size() != 1 && !(text.size() == 2 && text[0].isHighSurrogate()))
        return QString();
    // Enter types a line end, which texts are not counted by.
    if (text == QLatin1String("\r"))
        return QString();
    return text;
}

} // namespace

int shiftSlot(const ChordTable& table) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (table.name(slot, 1) == QLatin1String("Shift") && slotUse(table, slot) == SlotUse::Typed)
            return slot;
    }
    return -1;
}

QHash<QString, TypedAt> typedCharacters(const ChordTable& table) {
    QHash<QString, TypedAt> typed;
    const QList<int> keytable = defaultKeyTable();
    const bool hasShift = shiftSlot(table) >= 0;
    for (const int row : {1, 0}) {
        if (row == 0 && !hasShift)
            break;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (slotUse(table, slot) != SlotUse::Typed)
                continue;
            const QString text = typedText(table.name(slot, row), row, keytable);
            if (!text.isEmpty() && !typed.contains(text))
                typed.insert(text, {slot, row});
        }
    }
    return typed;
}

Demand demandOf(const ChordTable& table, const QList<CharWeight>& characters,
                const QList<PairWeight>& pairs) {
    Demand demand;
    demand.shiftSlot = shiftSlot(table);
    const QHash<QString, TypedAt> typed = typedCharacters(table);
    double typedTotal = 0;
    double allTotal = 0;
    for (const CharWeight& c : characters) {
        allTotal += c.weight;
        if (typed.contains(c.text))
            typedTotal += c.weight;
    }
    for (const CharWeight& c : characters) {
        const auto at = typed.constFind(c.text);
        if (at == typed.cend()) {
            if (c.weight > 0)
                demand.untypable.append({c.text, allTotal > 0 ? c.weight / allTotal : 0});
            continue;
        }
        if (typedTotal <= 0)
            continue;
        auto& share = at->row == 1 ? demand.plain : demand.shifted;
        share[at->slot] += c.weight / typedTotal;
    }
    double pairTotal = 0;
    for (const PairWeight& p : pairs)
        pairTotal += p.weight;
    // Counted pairs are shares of the text's pairs; shipped shares already are.
    const bool counts = pairTotal > 1.0 + 1e-9;
    for (const PairWeight& p : pairs) {
        const auto from = typed.constFind(p.first);
        const auto to = typed.constFind(p.second);
        if (from == typed.cend() || to == typed.cend() || p.weight <= 0)
            continue;
        demand.pairs.append({*from, *to, counts ? p.weight / pairTotal : p.weight});
    }
    return demand;
}

} // namespace chordmap
