#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The chordmap developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the includes that cross between the folders of src/, the arrows that
# run back up (a lower room including a higher one, or a program including
# another program's folder) and the circles between folders and between files.
#
#   scripts/include-structure.py [SRC]     (SRC defaults to src/ beside this script)
#
# Exits 1 when there is an arrow back up or a circle, so that it can guard a
# build; prints every folder arrow with its count either way.
import os
import re
import sys
from collections import defaultdict

# The rooms from the bottom up. A folder may include its own room and any
# room below it; the three programs (window, tabletool, practice) never
# include each other. Folders not listed count as programs of their own.
LEVELS = {
    "table": 0,
    "progress": 1,
    "controls": 1,
    "platform": 1,
    "pad": 1,
    "optimise": 2,
    "app": 2,
    "window": 3,
    "tabletool": 3,
    "practice": 3,
}
PROGRAMS = {"window", "tabletool", "practice"}
# The window's program stands on app as well; app stands on nothing higher.
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path):
    """The folder of a file under src/: its first two parts for practice
    (practice/core, practice/window), else its first part."""
    parts = path.split("/")
    if parts[0] == "practice" and len(parts) > 2:
        return "practice/" + parts[1]
    return parts[0]


def room(folder):
    return folder.split("/")[0]


def unit(path):
    """A file and its header count as one unit: foo.cpp and foo.h."""
    return os.path.splitext(path)[0]


def find_cycles(graph):
    """Strongly connected components with more than one member."""
    index, low, on, stack, out = {}, {}, set(), [], []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in graph.get(v, ()):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on.discard(w)
                comp.append(w)
                if w == v:
                    break
            if len(comp) > 1:
                out.append(sorted(comp))

    sys.setrecursionlimit(10000)
    for v in sorted(graph):
        if v not in index:
            visit(v)
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src")
    files = []
    for top, _, names in os.walk(src):
        for n in names:
            if n.endswith((".cpp", ".h")):
                files.append(os.path.relpath(os.path.join(top, n), src))
    known = set(files)
    arrows = defaultdict(int)
    units = defaultdict(set)
    for f in files:
        with open(os.path.join(src, f), encoding="utf-8", errors="replace") as fh:
            text = fh.read()
        for target in INCLUDE.findall(text):
            if target not in known:
                continue
            if unit(target) != unit(f):
                units[unit(f)].add(unit(target))
            a, b = folder_of(f), folder_of(target)
            if a != b:
                arrows[(a, b)] += 1
    back = []
    for (a, b), n in sorted(arrows.items()):
        ra, rb = room(a), room(b)
        up = LEVELS.get(rb, 9) > LEVELS.get(ra, 9)
        crossing = ra != rb and ra in PROGRAMS and rb in PROGRAMS
        mark = " BACK UP" if (up or crossing) else ""
        if mark:
            back.append((a, b))
        print(f"{a} -> {b}: {n}{mark}")
    folder_graph = defaultdict(set)
    for a, b in arrows:
        folder_graph[a].add(b)
    folder_cycles = find_cycles(folder_graph)
    unit_cycles = find_cycles(units)
    print(f"folder arrows: {len(arrows)}, includes across folders: {sum(arrows.values())}")
    print(f"arrows back up: {len(back)}")
    print(f"circles between folders: {len(folder_cycles)}")
    for c in folder_cycles:
        print("  " + " <-> ".join(c))
    print(f"circles between files (a .cpp and its .h as one): {len(unit_cycles)}")
    for c in unit_cycles:
        print("  " + " <-> ".join(c))
    return 1 if back or folder_cycles or unit_cycles else 0


if __name__ == "__main__":
    sys.exit(main())
