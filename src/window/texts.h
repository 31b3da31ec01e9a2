// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help page's text and the Keys page's list of key names.
#pragma once

#include <QString>

namespace chordmap {

// The help page's text and the list of key names on the Keys page.
QString helpText();
QString keyNamesText();

} // namespace chordmap
