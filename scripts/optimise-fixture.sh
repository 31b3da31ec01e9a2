#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The chordmap developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Records the trainer's sessions that the optimiser's model check reads, and
# is how tests/optimise/fixtures/typist-progress.json was made: in a
# throwaway HOME and data folder, starts chordmap-practice on
# tests/optimise/fixtures/typist.cbt in Learn mode, lets the scripted typist
# (scripts/optimise-typist.py, a chord-time model with noise, not a person)
# practise for LEARN minutes, closes it with Ctrl+Q, starts it again in
# Words mode on typist-words.txt for WORDS minutes, closes it, and exports
# the table's progress to OUT, rewritten as compact JSON (the same document
# without its indentation, to keep the fixture small). Needs an X display (DISPLAY, for example
# Xvfb), dbus-run-session, at-spi2-core, python3-pyatspi and xdotool.
#     scripts/optimise-fixture.sh build/test/chordmap-practice OUT.json [LEARN] [WORDS]
set -euo pipefail
if [ -z "${CHORDMAP_IN_DBUS_SESSION:-}" ]; then
    export CHORDMAP_IN_DBUS_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi
program=$(realpath "${1:?usage: $0 PROGRAM OUT.json [LEARN] [WORDS]}")
out=$(realpath "${2:?usage: $0 PROGRAM OUT.json [LEARN] [WORDS]}")
learn=${3:-2}
words=${4:-3}
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/../tests/optimise/fixtures
table=$fixtures/typist.cbt
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
export XDG_CACHE_HOME=$home/cache XDG_STATE_HOME=$home/state LC_ALL=C.UTF-8
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb

practise() {
    local mode=$1 minutes=$2
    shift 2
    "$program" --hint-delay 5 --text "$fixtures/typist-words.txt" "$@" "$table" &
    local pid=$!
    sleep 3
    xdotool search --sync --onlyvisible --pid "$pid" windowactivate --sync >/dev/null 2>&1 || true
    /usr/bin/python3 "$here/optimise-typist.py" "$table" "$mode" "$minutes"
    sleep 1
    xdotool key ctrl+q
    wait "$pid"
}

practise learn "$learn"
practise words "$words" --words
"$program" --export-progress "$out" "$table"
/usr/bin/python3 - "$out" <<'EOF'
import json
import sys

with open(sys.argv[1], encoding="utf-8") as f:
    document = json.load(f)
with open(sys.argv[1], "w", encoding="utf-8") as f:
    json.dump(document, f, ensure_ascii=False, separators=(",", ":"))
    f.write("\n")
EOF
echo "wrote $out"
