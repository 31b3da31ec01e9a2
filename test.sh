#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The chordmap developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs the whole suite headless, then
# builds and runs it again under AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
chordmap_setup "${CHORDMAP_TEST_PACKAGES[@]}"
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(chordmap_jobs)}

echo "== test build"
cmake --workflow --preset test
echo "== sanitizer build (ASan + UBSan)"
cmake --workflow --preset asan
echo "== all tests passed"
