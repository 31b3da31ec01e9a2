// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole optimisation: which slots may move, the exact search, the annealing and the moves.
#pragma once

#include "optimise/assignment.h"
#include "optimise/cost.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace chordmap {

struct OptimiseOptions {
    int maxMoves = -1; // -1: no limit
    QStringList keep;  // names whose slots never move
    QStringList unpin; // Shift, Num or special names that may move after all
    Containment containment = Containment::NoNewWait;
    // Transitions in the cost; unset: when any transition was measured.
    std::optional<bool> transitions;
    quint64 seed = 1;
    int maxKeys = 4; // the largest chord a move may bring in
    int annealSteps = 60000;
};

// One slot whose chord changes.
struct SlotMove {
    int slot = -1;
    QString plainName;   // row 1
    QString shiftedName; // row 0
    int from = 0;
    int to = 0;
    // How much the parts of the cost that touch this slot fall, ms per character.
    double savingMs = 0;
};

struct OptimiseResult {
    ChordTable table;  // the suggested table
    double before = 0; // ms per character, the input table
    double after = 0;
    QList<SlotMove> moves; // largest saving first
    // What the figures rest on.
    int measuredChords = 0;      // chords with a measured time, of those the cost uses
    int modelledChords = 0;      // chords the cost uses whose time is modelled
    int measuredTransitions = 0; // measured pairs, in all
    bool restsOnDefaults = false;
    bool transitions = false;
    bool proven = true; // the exact part ran to its end
    Assignment::Method method = Assignment::Method::ChordSet;
    qint64 nodes = 0;
    int annealSteps = 0; // 0: no annealing
    QList<CharWeight> untypable;
    int movableSlots = 0;
};

// The names no slot of `table` holds, in the order given.
QStringList namesNotInTable(const ChordTable& table, const QStringList& names);

// True for a slot that stays unless its name is unpinned: Shift, Num and
// the other names Test takes whole (Space, Enter, Del, Tab, arrows, ...).
bool isSpecialSlot(const ChordTable& table, int slot);

// Every chord of 1 to `maxKeys` keys.
QList<int> chordsUpTo(int maxKeys);

OptimiseResult optimiseTable(const ChordTable& table, const Demand& demand, const ChordTimes& times,
                             const OptimiseOptions& options);

} // namespace chordmap
