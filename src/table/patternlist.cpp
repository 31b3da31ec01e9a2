// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Patterns held as bits, and their encoding and decoding.
#include "table/patternlist.h"

#include <algorithm>

namespace chordmap {

namespace {
constexpr int kPatternLength = 16;
constexpr std::size_t kCodeCount = 1u << kPatternLength;
} // namespace

const QString& PatternList::zero() {
    static const QString s = QStringLiteral("0000000000000000");
    return s;
}

int encodePattern(QStringView s) {
    if (s.size() != kPatternLength)
        return -1;
    // Without branches per character: random tables defeat prediction.
    unsigned bits = 0;
    unsigned bad = 0;
    for (int k = 0; k < kPatternLength; ++k) {
        const unsigned c = s[k].unicode();
        bad |= (c | 1u) ^ u'1'; // zero only for '0' and '1'
        bits = (bits << 1) | (c & 1u);
    }
    return bad ? -1 : static_cast<int>(bits);
}

QString decodePattern(int bits) {
    QString s(kPatternLength, u'0');
    QChar* out = s.data();
    for (int k = 0; k < kPatternLength; ++k) {
        if (bits & (1 << (kPatternLength - 1 - k)))
            out[k] = u'1';
    }
    return s;
}

void PatternList::clear() {
    // Give the memory back: a big table may be followed by a small one.
    std::vector<std::uint32_t>().swap(m_entries);
    std::vector<QString>().swap(m_others);
    m_firstValid = false;
}

QString PatternList::at(int i) const {
    const std::uint32_t e = m_entries[static_cast<std::size_t>(i)];
    if (e & kOther)
        return m_others[e & ~kOther];
    return decodePattern(static_cast<int>(e));
}

void PatternList::noteFirst(int code, int i) {
    if (!m_firstValid)
        return;
    std::int32_t& first = m_first[static_cast<std::size_t>(code)];
    if (first < 0 || first > i)
        first = i;
}

// Entry i is about to stop holding `entry`.
void PatternList::forget(std::uint32_t entry, int i) {
    if (entry & kOther) {
        const std::uint32_t o = entry & ~kOther;
        // The string is no longer referenced; drop its text, and its slot when it is the last.
        if (o + 1 == m_others.size())
            m_others.pop_back();
        else
            m_others[o] = QString();
        return;
    }
    if (!m_firstValid || m_first[entry] != i)
        return;
    // The first occurrence moves to the next entry with the same code, if any.
    const auto from = m_entries.begin() + i + 1;
    const auto next = std::find(from, m_entries.end(), entry);
    m_first[entry] =
        next == m_entries.end() ? -1 : static_cast<std::int32_t>(next - m_entries.begin());
}

void PatternList::append(const QString& s) {
    const int i = size();
    const int code = encodePattern(s);
    if (code >= 0) {
        m_entries.push_back(static_cast<std::uint32_t>(code));
        noteFirst(code, i);
    } else {
        m_entries.push_back(kOther | static_cast<std::uint32_t>(m_others.size()));
        m_others.push_back(s);
    }
}

void PatternList::set(int i, const QString& s) {
    if (i < 0)
        return;
    if (i >= size()) {
        const int old = size();
        m_entries.resize(static_cast<std::size_t>(i) + 1, 0);
        noteFirst(0, old);
    }
    std::uint32_t& e = m_entries[static_cast<std::size_t>(i)];
    const int code = encodePattern(s);
    if (code < 0 && (e & kOther)) {
        m_others[e & ~kOther] = s;
        return;
    }
    if (code >= 0 && e == static_cast<std::uint32_t>(code))
        return;
    const std::uint32_t old = e;
    if (code >= 0) {
        e = static_cast<std::uint32_t>(code);
        forget(old, i);
        noteFirst(code, i);
    } else {
        forget(old, i);
        // forget() may have shortened m_others, so the index is taken after it.
        m_entries[static_cast<std::size_t>(i)] =
            kOther | static_cast<std::uint32_t>(m_others.size());
        m_others.push_back(s);
    }
}

int PatternList::indexOf(const QString& p) const {
    const int code = encodePattern(p);
    if (code >= 0) {
        if (!m_firstValid) {
            m_first.assign(kCodeCount, -1);
            for (std::size_t i = m_entries.size(); i-- > 0;) {
                const std::uint32_t e = m_entries[i];
                if (!(e & kOther))
                    m_first[e] = static_cast<std::int32_t>(i);
            }
            m_firstValid = true;
        }
        return m_first[static_cast<std::size_t>(code)];
    }
    // Odd strings are rare: look for them among the odd ones first, and walk
    // the entries only when one of them matches.
    if (std::none_of(m_others.begin(), m_others.end(), [&](const QString& o) { return o == p; }))
        return -1;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const std::uint32_t e = m_entries[i];
        if ((e & kOther) && m_others[e & ~kOther] == p)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace chordmap
