// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the translations of the programs' texts for the user's locale.
#pragma once

namespace chordmap {

// Loads the translation of the programs' texts for the user's locale, and
// Qt's own (the command-line help, the standard buttons), when they are
// installed; without them the texts stay English. Looks for
// chordmap_<locale>.qm in the "chordmap/translations" folder of the data
// folders, beside an installed program (../share/chordmap/translations)
// and in the build tree. Call once the application object exists.
void installTranslations();

} // namespace chordmap
