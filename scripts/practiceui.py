# SPDX-FileCopyrightText: 2026 The chordmap developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the scripts that drive chordmap-practice share: finding the program
and its widgets on the accessibility bus (python3-pyatspi) and pressing keys
with xdotool, by the names the trainer gives its targets."""
import subprocess
import sys
import time

import pyatspi

# How xdotool names the keys that the trainer's special names stand for.
KEYSYMS = {"Enter": "Return", "Tab": "Tab", "Space": "space", "Del": "BackSpace",
           "Esc": "Escape", "Up": "Up", "Down": "Down", "Left": "Left", "Right": "Right"}
KEYSYMS.update({f"F{i}": f"F{i}" for i in range(1, 13)})


def application(name="chordmap-practice", tries=100):
    """The program's accessible application; waits up to tries × 0.2 s."""
    for _ in range(tries):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    sys.exit(f"no application named {name} on the accessibility bus")


def find(node, name, role=None):
    """The first accessible below node with this name (and role)."""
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


def press(name, shift=False):
    """Types what a target named name asks for: a special name as its key,
    with Shift held when shift is set, anything else as its text (which
    already holds its capitals)."""
    if shift:
        subprocess.run(["xdotool", "key", "shift+" + KEYSYMS.get(name, name)], check=True)
    elif name in KEYSYMS:
        subprocess.run(["xdotool", "key", KEYSYMS[name]], check=True)
    else:
        subprocess.run(["xdotool", "type", "--delay", "0", name], check=True)
