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

import pyatspi

# How xdotool names the keys that special names stand for.
KEYSYMS = {"Enter": "Return", "Tab": "Tab", "Space": "space", "Del": "BackSpace",
           "Esc": "Escape", "Up": "Up", "Down": "Down", "Left": "Left", "Right": "Right"}
KEYSYMS.update({f"F{i}": f"F{i}" for i in range(1, 13)})


def application(name="chordmap-practice"):
    for _ in range(50):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    sys.exit(f"no application named {name} on the accessibility bus")


def find(node, name, role=None):
    if node is None:
        return None
    if node.name == name and (role is None or node.getRoleName() == role):
        return node
    for child in node:
        hit = find(child, name, role)
        if hit is not None:
            return hit
    return None


def showing(node):
    return node is not None and node.getState().contains(pyatspi.STATE_SHOWING)


def type_target(name):
    if name in KEYSYMS:
        subprocess.run(["xdotool", "key", KEYSYMS[name]], check=True)
    else:
        subprocess.run(["xdotool", "type", "--delay", "0", name], check=True)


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
        type_target(name)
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
        type_target(missed)
        missed = target.description
    subprocess.run(["xdotool", "type", wrong], check=True)
    time.sleep(0.3)
    print(f"target {missed!r}, pressed {wrong!r}: Result says {result.description!r}")
    shots = os.environ.get("PRACTICE_SHOT_DIR")
    if shots:
        subprocess.run(["import", "-window", "root", os.path.join(shots, "after-miss.png")])
    hint = find(app, "Hint", "label")
    print(f"hint showing: {showing(hint)}; it says {hint.description!r}")
    type_target(missed)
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
