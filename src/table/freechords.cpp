// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lists a table's free chords by effort and finds the one to suggest.
#include "table/freechords.h"

#include "table/patternlist.h"

#include <algorithm>
#include <vector>

namespace chordmap {

namespace {

constexpr int kAllChords = 1 << 16;

struct UsedChord {
    int slot;
    int chord;
};

// The slots, in order, whose chord counts as used.
std::vector<UsedChord> usedSlots(const ChordTable& table, int exceptSlot) {
    std::vector<UsedChord> used;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int chord = encodePattern(table.chord(slot));
        if (slot != exceptSlot && chord > 0)
            used.push_back({slot, chord});
    }
    return used;
}

// Which used chord, if any, `free` conflicts with: the lowest such slot.
void findConflict(FreeChord& free, const std::vector<UsedChord>& usedList) {
    for (const auto& [slot, used] : usedList) {
        if (chordContains(free.chord, used)) {
            free.conflict = ChordConflict::Contains;
        } else if (chordContains(used, free.chord)) {
            free.conflict = ChordConflict::ContainedIn;
        } else {
            continue;
        }
        free.conflictSlot = slot;
        return;
    }
}

} // namespace

QList<int> usedChords(const ChordTable& table, int exceptSlot) {
    QList<int> used;
    for (const UsedChord& u : usedSlots(table, exceptSlot))
        used.append(u.chord);
    return used;
}

QList<FreeChord> freeChords(const ChordTable& table, int exceptSlot, int limit,
                            const EffortWeights& weights) {
    const std::vector<UsedChord> used = usedSlots(table, exceptSlot);
    std::vector<bool> taken(kAllChords, false);
    for (const UsedChord& u : used)
        taken[static_cast<size_t>(u.chord)] = true;

    std::vector<FreeChord> all;
    all.reserve(kAllChords);
    for (int chord = 1; chord < kAllChords; ++chord) {
        if (taken[static_cast<size_t>(chord)])
            continue;
        FreeChord free;
        free.chord = chord;
        free.effort = chordEffort(chord, weights);
        findConflict(free, used);
        if (free.conflict != ChordConflict::None)
            free.effort += weights.conflict;
        all.push_back(free);
    }
    // Key 0 is the highest bit, so a larger code has its first differing
    // key earlier on the pad.
    std::stable_sort(all.begin(), all.end(), [](const FreeChord& a, const FreeChord& b) {
        return a.effort != b.effort ? a.effort < b.effort : a.chord > b.chord;
    });
    if (limit > 0 && static_cast<size_t>(limit) < all.size())
        all.resize(static_cast<size_t>(limit));
    return QList<FreeChord>(all.begin(), all.end());
}

int suggestChord(const ChordTable& table, int exceptSlot, int after) {
    const QList<FreeChord> all = freeChords(table, exceptSlot);
    QList<int> clear;
    for (const FreeChord& f : all) {
        if (f.conflict == ChordConflict::None)
            clear.append(f.chord);
    }
    if (clear.isEmpty())
        return 0;
    const qsizetype at = clear.indexOf(after);
    return at < 0 ? clear.first() : clear.at((at + 1) % clear.size());
}

} // namespace chordmap
