#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The chordmap developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Practises in a running chordmap-practice window as a new learner would.

Reads the Target label through AT-SPI (python3-pyatspi) and types it with
xdotool at a learner's pace: about CPM chords a minute with a log-normal
spread (sigma 0.25), a target after Shift taking two chords' time, and
right at the first keystroke with probability RIGHT; otherwise a wrong
letter first, then the right one. Stops after MINUTES. Prints each unlock
with the minutes and prompts it took, and the figures line now and then;
with PRACTICE_SHOT_DIR set, takes a screenshot (ImageMagick's import) at
the start, at each of the first unlocks and at the end. Run it in the same
D-Bus session as the program, started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
(see scripts/practice-accessibility.sh).

    practice-learner.py [RIGHT] [CPM] [MINUTES]
"""
import math
import os
import random
import re
import subprocess
import sys
import time

from practiceui import application, find, press






def shot(name):
    folder = os.environ.get("PRACTICE_SHOT_DIR")
    if folder:
        subprocess.run(["import", "-window", "root", os.path.join(folder, name + ".png")])


def main():
    right = float(sys.argv[1]) if len(sys.argv) > 1 else 0.88
    cpm = float(sys.argv[2]) if len(sys.argv) > 2 else 85
    minutes = float(sys.argv[3]) if len(sys.argv) > 3 else 10
    rng = random.Random(21)
    app = application()
    target = find(app, "Target", "label")
    result = find(app, "Result", "label")
    figures = find(app, "Speed and accuracy", "label")
    shot("start")
    start = time.monotonic()
    last = start
    prompts = misses = 0
    unlocked = None
    while time.monotonic() - start < minutes * 60:
        spoken = target.description
        shifted = ", after Shift" in spoken
        name = spoken.split(", after Shift")[0]
        if not name:
            break
        chords = 2 if shifted or (len(name) == 1 and name.isupper()) else 1
        if rng.random() >= right:
            wrong = rng.choice([c for c in "etaoinshrdlu" if c != name])
            due = last + chords * 60 / cpm * math.exp(rng.gauss(0, 0.25) - 0.03125) / 2
            time.sleep(max(0, due - time.monotonic()))
            press(wrong)
            misses += 1
        due = last + chords * 60 / cpm * math.exp(rng.gauss(0, 0.25) - 0.03125)
        time.sleep(max(0, due - time.monotonic()))
        press(name, shift=shifted)
        last = time.monotonic()
        prompts += 1
        time.sleep(0.02)
        line = figures.description
        found = re.search(r"(\d+) of (\d+) targets unlocked", line)
        count = int(found.group(1)) if found else None
        if unlocked is not None and count is not None and count > unlocked:
            print(f"{(last - start) / 60:5.2f} min, prompt {prompts}: target {count} unlocked "
                  f"({result.description})", flush=True)
            if count <= 10:
                shot(f"unlocked-{count}")
        unlocked = count if count is not None else unlocked
        if prompts % 100 == 0:
            print(f"{(last - start) / 60:5.2f} min, prompt {prompts}: {line}", flush=True)
    elapsed = (time.monotonic() - start) / 60
    print(f"done: {prompts} prompts in {elapsed:.1f} min, {misses} missed "
          f"({100 * (prompts - misses) / max(1, prompts):.0f} % right); {figures.description}")
    shot("end")


if __name__ == "__main__":
    main()
