#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when the folders under src/ include each other in a circle.

Reads every `#include "folder/..."` line under src/, builds the graph of
folders, and names one include on each circle it finds. It also fails when a
file below the state room takes the whole state (`Tavlo&`): such a function
belongs with the handlers, or the lower room would need the state to build.
"""
import collections
import os
import re
import sys

SRC = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
# The rooms that sit below the state room and must not know it.
BELOW_STATE = {"base", "theory", "library", "analysis", "sound", "files", "views", "midi_in", "listen",
               "song"}

include_re = re.compile(r'^\s*#\s*include\s+"([A-Za-z0-9_]+)/[^"]+"')
edges = collections.defaultdict(dict)  # folder -> {folder: "file:line: text"}
state_uses = []
for root, _, names in os.walk(SRC):
    for name in sorted(names):
        path = os.path.join(root, name)
        folder = os.path.relpath(path, SRC).split(os.sep)[0]
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = include_re.match(line)
                if m and m.group(1) != folder:
                    edges[folder].setdefault(m.group(1), f"{os.path.relpath(path, SRC)}:{number}: {line.strip()}")
                if folder in BELOW_STATE and re.search(r"\bTavlo\s*&", line):
                    state_uses.append(f"{os.path.relpath(path, SRC)}:{number}: {line.strip()}")

# Depth-first search; a grey folder met again closes a circle.
colour = {}
circles = []
def visit(node, trail):
    colour[node] = "grey"
    trail.append(node)
    for nxt in sorted(edges.get(node, {})):
        if colour.get(nxt) == "grey":
            circle = trail[trail.index(nxt):] + [nxt]
            circles.append(circle)
        elif nxt not in colour:
            visit(nxt, trail)
    trail.pop()
    colour[node] = "black"

for folder in sorted(edges):
    if folder not in colour:
        visit(folder, [])

status = 0
for circle in circles:
    status = 1
    print("circle: " + " -> ".join(circle))
    for a, b in zip(circle, circle[1:]):
        print(f"  {a} -> {b}: {edges[a][b]}")
for use in state_uses:
    status = 1
    print(f"takes the whole state below the state room: {use}")
if status == 0:
    print("layers: no circle among the folders under src/")
sys.exit(status)
