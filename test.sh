#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole suite headless, then
# builds and runs it again under AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
chordmap_setup
export QT_QPA_PLATFORM=offscreen
jobs=$(chordmap_jobs)

echo "== test build"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DCHORDMAP_WERROR=ON -DCHORDMAP_BUILD_BENCH=ON >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

echo "== sanitizer build (ASan + UBSan)"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DCHORDMAP_WERROR=ON -DCHORDMAP_SANITIZE=ON >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/asan --output-on-failure -j "$jobs"
echo "== all tests passed"
