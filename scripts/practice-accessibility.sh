#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The chordmap developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows what a screen reader reads from chordmap-practice: starts the program
# on TABLE in a D-Bus session of its own with Qt's accessibility on, reads
# the labels and buttons through AT-SPI (python3-pyatspi), presses a wrong
# key with xdotool and reads them again, then ends the session with Alt+E
# and reads its summary. Needs an X display (DISPLAY, for example Xvfb) and
# the packages python3-pyatspi, at-spi2-core and xdotool.
#     scripts/practice-accessibility.sh build/test/chordmap-practice TABLE.cbt
set -euo pipefail
if [ -z "${CHORDMAP_IN_DBUS_SESSION:-}" ]; then
    export CHORDMAP_IN_DBUS_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi
program=${1:?usage: $0 PROGRAM TABLE [WRONG-KEY]}
table=${2:?usage: $0 PROGRAM TABLE [WRONG-KEY]}
wrong=${3:-x}
here=$(cd "$(dirname "$0")" && pwd)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
"$program" "$table" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
sleep 2
echo "== at the start"
/usr/bin/python3 "$here/practice-accessibility.py"
xdotool key "$wrong"
sleep 0.5
echo "== after pressing $wrong"
/usr/bin/python3 "$here/practice-accessibility.py"
xdotool key alt+e
sleep 0.5
echo "== after Alt+E (End session)"
/usr/bin/python3 "$here/practice-accessibility.py"
