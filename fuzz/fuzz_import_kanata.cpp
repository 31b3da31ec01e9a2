// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to chordmap-table's reader of a kanata configuration and
// checks the table it makes (fuzz/keymapcheck.h). Any input must end with an
// answer, without a crash, a hang or a table file that reads back otherwise.
//
// Run from the build folder, seeded with the examples in the source:
//   fuzz/fuzz_import_kanata -max_len=16384 <new corpus folder> <source>/fuzz/corpus/import-kanata

#include "keymapcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chordmap::fuzzing::checkReader(chordmap::readKanataConfig, data, size);
    return 0;
}
