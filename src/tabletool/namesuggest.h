// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The special name a misspelt name was most likely meant to be.
#pragma once

#include <QString>

namespace chordmap {

// The number of characters a user sees in `name` (grapheme clusters), so
// that an accented letter or an emoji counts as one.
int visibleLength(const QString& name);

// The special name that `name` was most likely meant to be: the same name
// in other letter case, a name other systems use for the same key
// ("Return", "Escape", "BackSpace"), or one at most two typing slips away
// ("Entre"). Empty when nothing is close enough to suggest.
QString nearestSpecialName(const QString& name);

} // namespace chordmap
