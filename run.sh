#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The chordmap developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds every program (Release) and starts the
# window.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
chordmap_setup
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(chordmap_jobs)}
cmake --preset release >/dev/null
cmake --build --preset release
exec ./build/release/chordmap "$@"
