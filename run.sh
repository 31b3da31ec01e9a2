#!/usr/bin/env bash
# Installs what is missing, builds chordmap (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
chordmap_setup
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DCHORDMAP_BUILD_TESTS=OFF >/dev/null
cmake --build build/release --target chordmap -j "$(chordmap_jobs)"
exec ./build/release/chordmap "$@"
