// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which chords of the table waited, and which pairs of chords the rule excludes.
#include "optimise/containment.h"

namespace chordmap {

ContainmentRule::ContainmentRule(Containment kind, const QList<int>& tableChords) : m_kind(kind) {
    for (int c : tableChords) {
        if (c > 0)
            m_table.insert(c);
    }
    for (int c : std::as_const(m_table)) {
        for (int d : std::as_const(m_table)) {
            if (c != d && (c & d) == c) {
                m_waited.insert(c);
                break;
            }
        }
    }
}

bool ContainmentRule::excludes(int a, int b) const {
    if (m_kind == Containment::Allowed || !comparableChords(a, b))
        return false;
    if (m_kind == Containment::NoNewPair)
        return !m_table.contains(a) || !m_table.contains(b);
    // The shorter of the two would wait inside the longer.
    const int inner = (a & b) == a ? a : b;
    return !m_waited.contains(inner);
}

} // namespace chordmap
