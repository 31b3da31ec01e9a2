// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// From a table, a demand and times to the suggested table and its moves.
#include "optimise/optimiser.h"

#include "optimise/anneal.h"
#include "optimise/assignment.h"
#include "table/patternlist.h"
#include "table/testaction.h"

#include <QSet>

#include <algorithm>
#include <bit>

namespace chordmap {

namespace {

bool slotNamed(const ChordTable& table, int slot, const QStringList& names) {
    for (int row = 0; row < kNameRows; ++row) {
        if (!table.name(slot, row).isEmpty() && names.contains(table.name(slot, row)))
            return true;
    }
    return false;
}

int delChordOf(const ChordTable& table, const SlotChords& chords) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (chords[slot] > 0 && table.name(slot, 1) == QLatin1String("Del"))
            return chords[slot];
    }
    return 0;
}

} // namespace

QStringList namesNotInTable(const ChordTable& table, const QStringList& names) {
    QStringList missing;
    for (const QString& name : names) {
        bool found = false;
        for (int slot = 0; slot < kSlotCount && !found; ++slot)
            found = slotNamed(table, slot, {name});
        if (!found)
            missing.append(name);
    }
    return missing;
}

bool isSpecialSlot(const ChordTable& table, int slot) {
    static const QStringList specials = specialNames();
    return specials.contains(table.name(slot, 1));
}

QList<int> chordsUpTo(int maxKeys) {
    QList<int> chords;
    for (int bits = 1; bits < (1 << 16); ++bits) {
        if (std::popcount(unsigned(bits)) <= maxKeys)
            chords.append(bits);
    }
    return chords;
}

OptimiseResult optimiseTable(const ChordTable& table, const Demand& demand, const ChordTimes& times,
                             const OptimiseOptions& options) {
    OptimiseResult result;
    const SlotChords original = slotChordsOf(table);
    const bool transitions = options.transitions.value_or(!times.measured().pairs.isEmpty());
    const CostModel model(demand, times, delChordOf(table, original), transitions);

    // Which slots may move: those the keyboard reaches, other than the
    // kept ones and the specials not unpinned.
    QList<int> movable;
    QList<int> fixedChords;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (original[slot] <= 0)
            continue;
        const bool pinned = isSpecialSlot(table, slot) && !slotNamed(table, slot, options.unpin);
        if (pinned || slotNamed(table, slot, options.keep))
            fixedChords.append(original[slot]);
        else
            movable.append(slot);
    }
    result.movableSlots = int(movable.size());

    const QList<int> candidates = chordsUpTo(options.maxKeys);
    AssignmentProblem problem;
    for (int slot : movable) {
        problem.weights.append(model.slotWeight(slot));
        problem.current.append(original[slot]);
    }
    problem.fixedChords = fixedChords;
    problem.candidates = candidates;
    problem.time = [&model](int chord) { return model.strokeMs(chord); };
    problem.maxMoves = options.maxMoves;
    problem.containment = options.containment;
    const Assignment exact = solveAssignment(problem);
    result.proven = exact.proven;
    result.method = exact.method;
    result.nodes = exact.nodes;

    SlotChords chords = original;
    for (int i = 0; i < movable.size(); ++i)
        chords[movable[i]] = exact.chords[i];

    if (transitions) {
        AnnealProblem annealing;
        annealing.model = &model;
        annealing.start = chords;
        annealing.original = original;
        annealing.movable = movable;
        annealing.candidates = candidates;
        annealing.maxMoves = options.maxMoves;
        annealing.containment = options.containment;
        annealing.seed = options.seed;
        annealing.steps = options.annealSteps;
        const AnnealResult annealed = anneal(annealing);
        // Never worse than the exact optimum on the full cost.
        if (annealed.cost < model.cost(chords))
            chords = annealed.chords;
        result.annealSteps = options.annealSteps;
    }

    result.before = model.cost(original);
    result.after = model.cost(chords);
    result.transitions = transitions;
    result.table = table;
    for (int slot : movable) {
        if (chords[slot] == original[slot])
            continue;
        result.table.chords.set(slot, decodePattern(chords[slot]));
        const quint32 bit = 1u << slot;
        result.moves.append({slot, table.name(slot, 1), table.name(slot, 0), original[slot],
                             chords[slot],
                             model.partCost(original, bit) - model.partCost(chords, bit)});
    }
    std::stable_sort(result.moves.begin(), result.moves.end(),
                     [](const SlotMove& a, const SlotMove& b) { return a.savingMs > b.savingMs; });

    QSet<int> costed;
    for (const SlotChords* t : std::initializer_list<const SlotChords*>{&original, &chords}) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if ((*t)[slot] > 0 && model.slotWeight(slot) > 0)
                costed.insert((*t)[slot]);
        }
    }
    for (int chord : costed)
        (times.isMeasured(chord) ? result.measuredChords : result.modelledChords) += 1;
    result.measuredTransitions = int(times.measured().pairs.size());
    result.restsOnDefaults = times.restsOnDefaults();
    result.untypable = demand.untypable;
    return result;
}

} // namespace chordmap
