#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The chordmap developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads what a screen reader gets from a running chordmap-practice window.

Prints the accessible name, role, whether it shows and the description of
the labels Target, Result and Session summary and of the buttons Open,
Recent tables, Show hint and End session, as an AT-SPI client
(python3-pyatspi) sees them. Run it inside the same D-Bus session as the
program, which needs QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1;
scripts/practice-accessibility.sh does both. Exits with 1 when any of them
is missing or the Target has no description.
"""
import sys
import time

import pyatspi

WANTED = ("Target", "Result", "Session summary", "Open", "Recent tables", "Show hint",
          "End session")


def find_application(name, tries=50):
    for _ in range(tries):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def walk(node, found):
    if node is None:
        return
    if node.name in WANTED and node.name not in found:
        found[node.name] = node
    for child in node:
        walk(child, found)


def main():
    app_name = sys.argv[1] if len(sys.argv) > 1 else "chordmap-practice"
    app = find_application(app_name)
    if app is None:
        print(f"no application named {app_name} on the accessibility bus")
        return 1
    found = {}
    walk(app, found)
    status = 0
    for name in WANTED:
        node = found.get(name)
        if node is None:
            print(f"{name}: not found")
            status = 1
            continue
        showing = node.getState().contains(pyatspi.STATE_SHOWING)
        print(f"{name}: role={node.getRoleName()!r} showing={showing} "
              f"description={node.description!r}")
        if name == "Target" and not node.description:
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
