#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The chordmap developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A scripted typist for a running chordmap-practice window.

Reads what to type from the Target label through AT-SPI (python3-pyatspi)
and types it with xdotool, keeping MINUTES of practice. Each keystroke
comes a chord's time after the one before, the chord being the one TABLE
gives the character. A chord's time is the synthetic user of
bench/bench_optimise: each column of the pad is one finger and each row a
reach; a key costs its row's reach (top 40 ms, home 0, below 10, bottom 60)
and its finger's slowness (index and middle 0, ring 30, little 80) on top
of 180 ms; every further finger adds 30 ms; two keys under one finger add
40 ms when neighbours, 150 ms when not. That time is scaled once per chord
by a log-normal quirk of 10 % (seeded), and again at every keystroke by a
fresh log-normal noise of 10 %. The typist never misses. In Learn mode
(MODE learn) the label says the target; in Words mode (MODE words) it says
"WORD, next: X; then ...", and X is typed.

scripts/optimise-fixture.sh runs it; that is how the fixture in
tests/optimise/fixtures was made.

    optimise-typist.py TABLE MODE MINUTES [SEED]
"""
import math
import random
import re
import sys
import time

from practiceui import application, find, press

REACH = [40, 0, 10, 60]
FINGER = [0, 0, 30, 80]


def table_chords(path):
    """The row-1 name of each slot of a .cbt table, to its 16-key chord."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    marker = lines.index("<Char>")
    chords = {}
    for slot in range(32):
        fields = lines[marker + 1 + slot].split("\t")
        if len(fields) > 2 and fields[2] and "1" in lines[slot]:
            chords.setdefault(fields[2], lines[slot])
    return chords


def chord_ms(chord):
    """The synthetic user's time for a chord (16 characters of 0 and 1)."""
    t = 180.0
    rows_of = [[] for _ in range(4)]
    for k in range(16):
        if chord[k] == "1":
            t += REACH[k // 4] + FINGER[k % 4]
            rows_of[k % 4].append(k // 4)
    fingers = sum(1 for rows in rows_of if rows)
    t += 30 * max(0, fingers - 1)
    for rows in rows_of:
        for a, b in zip(rows, rows[1:]):
            t += 40 if b - a == 1 else 150
    return t





def next_target(label, mode):
    spoken = label.description
    if mode == "words":
        found = re.search(r", next: (.*?); then", spoken)
        return found.group(1) if found else ""
    return spoken


def main():
    table, mode, minutes = sys.argv[1], sys.argv[2], float(sys.argv[3])
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 2027
    chords = table_chords(table)
    quirks = random.Random(seed)
    base = {name: chord_ms(c) * math.exp(quirks.gauss(0, 0.10)) for name, c in sorted(chords.items())}
    noise = random.Random(seed + 1)
    target = find(application(), "Target", "label")
    start = time.monotonic()
    last = start
    typed = 0
    while time.monotonic() - start < minutes * 60:
        delay = math.exp(noise.gauss(0, 0.10))
        name = None
        # The label is read well after the keystroke before has been taken
        # in, and before this one is due.
        time.sleep(max(0.0, last + 0.08 - time.monotonic()))
        name = next_target(target, mode)
        if name not in base:
            sys.exit(f"nothing to type for {name!r}")
        due = last + base[name] * delay / 1000
        time.sleep(max(0.0, due - time.monotonic()))
        press(name)
        last = time.monotonic()
        typed += 1
    print(f"{mode}: {typed} keystrokes in {(time.monotonic() - start) / 60:.1f} min")
    for name in sorted(base):
        print(f"  {name}: {base[name]:.0f} ms")


if __name__ == "__main__":
    main()
