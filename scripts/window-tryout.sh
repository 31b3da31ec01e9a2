#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The chordmap developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Edits a table in the chordmap window as a user would, with the mouse and
# the keyboard (xdotool), and takes a screenshot after each step
# (ImageMagick's import) into OUTDIR: two letters swapped by dragging a list
# column onto another, the swap undone with Ctrl+Z, a slot copied into two
# others and both pastes undone, a suggested chord defined with Set and
# given a name. Needs an X display (DISPLAY, for example Xvfb at 1280x800)
# with no window manager, so that the window opens at the top left, and the
# packages xdotool and imagemagick. Works on a copy of examples/first.cbt.
#     scripts/window-tryout.sh build/release/chordmap OUTDIR
set -euo pipefail
program=${1:?usage: $0 PROGRAM OUTDIR}
out=${2:?usage: $0 PROGRAM OUTDIR}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
cp "$here/../examples/first.cbt" "$home/first.cbt"
HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config QT_QPA_PLATFORM=xcb \
    "$program" "$home/first.cbt" &
pid=$!
sleep 2
shot() { sleep 0.6; import -window root "$out/$1.png"; echo "$out/$1.png"; }
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }
# Screen places with the window at the top left: list 0 row 3 is y 90,
# list 1 rows 0 and 3 are y 170 and 210; columns start at x 334, 40 apart.
shot 01-start
# The column of "e" (slot 0) dragged onto that of "t" (slot 1).
xdotool mousemove 334 74 mousedown 1
for x in 340 350 360 370 374; do xdotool mousemove $x 74; sleep 0.1; done
xdotool mouseup 1
shot 02-swapped-by-drag
xdotool key ctrl+z
shot 03-swap-undone
# Slot 2 ("a") copied, pasted into slots 10 and 11, both pastes undone.
click 415 90
xdotool key ctrl+c
click 415 170
xdotool key ctrl+v
click 455 170
xdotool key ctrl+v
shot 04-pasted-twice
xdotool key ctrl+z
shot 05-one-paste-undone
xdotool key ctrl+z
shot 06-both-undone
# Slot 8: Edit > Suggest chord twice (Alt+E, G), Define, Set, then a name.
click 334 210
xdotool key alt+e g
shot 07-suggested
xdotool key alt+e g
shot 08-next-suggestion
click 45 464   # Define
click 164 466  # Set
click 233 462  # Edit
click 334 210
xdotool type s
xdotool key Return
shot 09-defined-and-named
