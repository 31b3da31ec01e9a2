// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <cstdint>

namespace chordmap {

// A colour as the program stores it: 24 bits, 0xRRGGBB.
using color = std::int32_t;

inline QColor toQColor(color c) {
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

inline color fromQColor(const QColor& c) {
    return (c.red() << 16) | (c.green() << 8) | c.blue();
}

} // namespace chordmap
