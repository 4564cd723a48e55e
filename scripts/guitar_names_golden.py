#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes tests/data/guitar_names_golden.txt: every name, in order, that
tavlo-name gives each voicing of tests/data/voicings_guitar.txt in each match
mode. The file pins the scan on tunings without octave marks; regenerate it
only for a change that means to rename guitar chords.

    python3 scripts/guitar_names_golden.py --namer build/dev/bin/tavlo-name
"""

import argparse
import json
import pathlib
import subprocess

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "tests/data/voicings_guitar.txt"
GOLDEN = ROOT / "tests/data/guitar_names_golden.txt"
MODES = ["exact", "loose", "very-loose", "bass"]


def read_table():
    tuning, rows = None, []
    for line in TABLE.read_text().splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("["):
            tuning = line[1:-1]
            continue
        rows.append((tuning, line.split()[0]))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--namer", default=str(ROOT / "build/dev/bin/tavlo-name"))
    parser.add_argument("--data", default=str(ROOT / "data"))
    args = parser.parse_args()
    rows = read_table()
    out = ["# tuning\tfrets\tmode\tnames in scan order, joined by \" | \"\n"]
    for tuning in dict.fromkeys(t for t, _ in rows):
        frets = [f for t, f in rows if t == tuning]
        for mode in MODES:
            run = subprocess.run(
                [args.namer, "--data", args.data, "--instrument", "Guitar", "--tuning", tuning,
                 "--mode", mode, "--batch"],
                input="\n".join(frets) + "\n", capture_output=True, text=True, check=True)
            for fret_text, line in zip(frets, run.stdout.splitlines()):
                names = [r["name"] for r in json.loads(line)["results"]]
                out.append(f"{tuning}\t{fret_text}\t{mode}\t{' | '.join(names)}\n")
    GOLDEN.write_text("".join(out))


if __name__ == "__main__":
    main()
