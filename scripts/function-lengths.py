#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The chordmap developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the longest functions of the C++ files below a folder, longest first.
# A function is a definition (at namespace level or inside a class) whose
# body runs to the closing brace at the indentation of its first line; its
# length counts the lines from its first line to that brace. Lambdas count
# as part of the function that holds them.
#
#   scripts/function-lengths.py [FOLDER] [--most N] [--over LINES]
#
# With --over, exits 1 when a function is longer than LINES.
import argparse
import os
import re
import sys

START = re.compile(r"^[A-Za-z_~][^;]*\)\s*(const\s*)?(override\s*)?(noexcept\s*)?(->[^{]*)?\{\s*$")
SKIP = re.compile(r"^(namespace|class|struct|enum|union|extern|template\s*<[^>]*>\s*(class|struct))\b")


KEYWORDS = re.compile(r"^(if|for|while|switch|else|do|return|catch|case|default|public|private|protected)\b")


def functions(path):
    with open(path, encoding="utf-8", errors="replace") as fh:
        lines = fh.read().split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        body = line.lstrip()
        indent = line[: len(line) - len(body)]
        if not body or SKIP.match(body) or KEYWORDS.match(body) or not START.match(body[:1] + ")" + "{"):
            i += 1
            continue
        # A signature may span lines: join the more indented lines that
        # follow until one opens the body.
        j = i
        head = body
        while not head.rstrip().endswith("{") and j + 1 < len(lines) and j - i < 6:
            if head.rstrip().endswith((";", "}")) or not lines[j + 1].startswith(indent + " "):
                break
            j += 1
            head += " " + lines[j].strip()
        if START.match(head) and "=" not in head.split("(")[0]:
            k = j + 1
            while k < len(lines) and lines[k] != indent + "}":
                k += 1
            name = head.split("(")[0].split()[-1]
            yield name, i + 1, k - i + 1
            i = k + 1
            continue
        i += 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", nargs="?", default="src/tabletool")
    parser.add_argument("--most", type=int, default=10)
    parser.add_argument("--over", type=int)
    args = parser.parse_args()
    found = []
    for top, _, names in os.walk(args.folder):
        for n in sorted(names):
            if n.endswith(".cpp"):
                path = os.path.join(top, n)
                for name, line, length in functions(path):
                    found.append((length, f"{path}:{line}", name))
    found.sort(reverse=True)
    for length, where, name in found[: args.most]:
        print(f"{length:4d}  {name}  {where}")
    if args.over is not None:
        over = [f for f in found if f[0] > args.over]
        print(f"functions over {args.over} lines: {len(over)}")
        return 1 if over else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
