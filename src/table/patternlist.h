// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PatternList: the chord of every slot, compact and fast to search.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace chordmap {

// The chord of every character slot, indexed by slot. Behaves as a growable
// list of strings; ordinary 16-character "0"/"1" patterns are held as bits,
// so that tables of a million lines stay small and lookups stay fast.
class PatternList {
public:
    static const QString& zero(); // "0000000000000000", the chord of no key

    int size() const { return static_cast<int>(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    void clear();
    void reserve(int n) { m_entries.reserve(static_cast<size_t>(n)); }

    // Entry i; i must be in range.
    QString at(int i) const;
    // Entry i, or the chord of no key for a slot without an entry.
    QString value(int i) const { return (i >= 0 && i < size()) ? at(i) : zero(); }

    void append(const QString& s);
    // Stores s at i; a list that is too short grows with the chord of no key.
    void set(int i, const QString& s);

    // Index of the first entry equal to p, -1 when there is none.
    int indexOf(const QString& p) const;

private:
    void forget(std::uint32_t entry, int i);
    void noteFirst(int code, int i);
    static constexpr std::uint32_t kOther = 0x80000000u; // entry is in m_others
    std::vector<std::uint32_t> m_entries;
    std::vector<QString> m_others;
    // First index of each 16-bit pattern, rebuilt on demand.
    mutable std::vector<std::int32_t> m_first;
    mutable bool m_firstValid = false;
};

// Encodes a 16-character "0"/"1" pattern as bits (key k = bit 15 - k);
// returns -1 for any other string.
int encodePattern(QStringView s);
QString decodePattern(int bits);

} // namespace chordmap
