// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 0xRRGGBB colour type of the controls, and its QColor.
#pragma once

#include <QColor>
#include <cstdint>

namespace chordmap {

// A colour as the program stores it: 24 bits, 0xRRGGBB.
using color = std::int32_t;

inline QColor toQColor(color c) {
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

} // namespace chordmap
