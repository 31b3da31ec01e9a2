#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The chordmap developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Practises in a running chordmap-practice window as a user would.

Reads the Target label through AT-SPI (python3-pyatspi) and types it with
`xdotool type`, until a new target unlocks; then types a wrong key on
purpose, checks that the Result says so and that the hint shows, answers
right, and opens the Statistics page. Prints each step; with
PRACTICE_SHOT_DIR set, also takes a screenshot after the miss (ImageMagick's
import). Run it in the same D-Bus session as the program, started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, as scripts/practice-accessibility.sh
starts it (dbus-run-session, then the program, then this script).

    practice-tryout.py [WRONG-KEY] [MAX-PROMPTS]
"""
import os
import subprocess
import sys
import time

from practiceui import application, find, press, showing

# How xdotool names the keys that special names stand for.






def main():
    wrong = sys.argv[1] if len(sys.argv) > 1 else "q"
    most = int(sys.argv[2]) if len(sys.argv) > 2 else 400
    app = application()
    target = find(app, "Target", "label")
    result = find(app, "Result", "label")
    typed = []
    for n in range(most):
        # "Shift+Space" reads "Space, after Shift": the key is the name.
        name = target.description.split(", after Shift")[0]
        press(name)
        typed.append(name)
        time.sleep(0.03)
        if "New target" in result.description:
            print(f"after {n + 1} prompts: {result.description}")
            break
    else:
        sys.exit(f"no target unlocked in {most} prompts")
    print("typed:", " ".join(typed))

    missed = target.description
    if missed == wrong:
        press(missed)
        missed = target.description
    subprocess.run(["xdotool", "type", wrong], check=True)
    time.sleep(0.3)
    print(f"target {missed!r}, pressed {wrong!r}: Result says {result.description!r}")
    shots = os.environ.get("PRACTICE_SHOT_DIR")
    if shots:
        subprocess.run(["import", "-window", "root", os.path.join(shots, "after-miss.png")])
    hint = find(app, "Hint", "label")
    print(f"hint showing: {showing(hint)}; it says {hint.description!r}")
    press(missed)
    time.sleep(0.3)
    print(f"typed {missed!r}: Result says {result.description!r}")

    tab = find(app, "Statistics", "page tab")
    tab.queryAction().doAction(0)
    time.sleep(0.5)
    confusions = find(app, "Top confusions", "list")
    first = confusions.getChildAtIndex(0) if confusions is not None else None
    print("Statistics, top confusion:", first.name if first is not None else None)
    print(f"MISSED={missed} WRONG={wrong}")


if __name__ == "__main__":
    main()
