// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The containment rule every search keeps: which two chords may not both be in a result.
#pragma once

#include <QList>
#include <QSet>

namespace chordmap {

// A chord whose keys are all keys of another chord of the table makes the
// firmware wait for its timeout before it types it: it cannot tell the
// shorter chord from the start of the longer one. Such a chord "waits".
enum class Containment {
    // The default: no chord of the result waits unless the same chord
    // already waited in the table as given. A move may bring in a chord
    // that holds chords which waited before (in a table with every single
    // key, each of them lies inside the table's pairs already), but a chord
    // brought in never lies inside another, and a chord that did not wait
    // is never made to.
    NoNewWait,
    // Stricter: a chord brought in may neither hold nor lie inside any
    // other chord of the result; only the table's own chords stand beside
    // each other as they did. Kept for comparison in the benchmark.
    NoNewPair,
    // No rule (--allow-contained).
    Allowed,
};

// True when one of two different chords holds every key of the other.
inline bool comparableChords(int a, int b) {
    return a != b && ((a & b) == a || (a & b) == b);
}

class ContainmentRule {
public:
    // `tableChords`: every chord of the table as given, fixed slots included.
    ContainmentRule(Containment kind, const QList<int>& tableChords);

    // True when no pair of chords is ever excluded.
    bool none() const { return m_kind == Containment::Allowed; }
    // True when chords `a` and `b` may not both be in a result.
    bool excludes(int a, int b) const;
    // True when `chord` waited in the table as given.
    bool waited(int chord) const { return m_waited.contains(chord); }

private:
    Containment m_kind;
    QSet<int> m_table;
    QSet<int> m_waited;
};

} // namespace chordmap
