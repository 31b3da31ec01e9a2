// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One slot as a value, and as the two lines of text that copy and paste use.
#pragma once

#include "table/chordtable.h"

#include <QString>
#include <array>
#include <optional>

namespace chordmap {

// The chord and the four names of one slot.
struct SlotContent {
    QString chord = PatternList::zero();
    std::array<QString, kNameRows> names; // indexed by name row
    bool operator==(const SlotContent&) const = default;
};

SlotContent slotContent(const ChordTable& table, int slot);
void setSlotContent(ChordTable& table, int slot, const SlotContent& content);

// A slot as text: its pattern line and its name line, each ending in LF,
// exactly as the table file writes them, so that the text also makes sense
// in a text editor.
QString slotText(const SlotContent& content);

// Reads the text that slotText() makes, through the table file's reader:
// one pattern line of 16 characters 0 and 1, then one name line (any line
// end, one at the end or none). Anything else is not a slot: nullopt.
std::optional<SlotContent> readSlotText(const QString& text);

} // namespace chordmap
