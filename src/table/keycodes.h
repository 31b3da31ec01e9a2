// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// macOS virtual key codes translated to Qt keys and the text they type.
#pragma once

#include <QString>
#include <Qt>

namespace chordmap {

// Translation of a macOS virtual key code to the Qt key at the same ANSI
// position and the text it types on the US layout.
struct KeyTranslation {
    Qt::Key key = Qt::Key_unknown;
    QString text;                         // without Shift
    QString shiftedText;                  // with Shift
    Qt::Key shiftedKey = Qt::Key_unknown; // with Shift (Key_Exclam for 1, Key_Backtab for Tab)
};
bool translateKeycode(int keycode, KeyTranslation* out);

} // namespace chordmap
