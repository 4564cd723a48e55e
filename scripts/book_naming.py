#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How well the ranked naming names a published chord book.

Runs tavlo-name in "Match as players name it" (and, for comparison, "Match
loosely") over the chord book's grips (a TSV per instrument: key, suffix,
book_rank, s1..s6, name; see its README) and prints per instrument the share
of grips whose chord is named first and listed at all, and the share of
status lines with a double sharp or double flat.

    python3 scripts/book_naming.py [--namer build/dev/bin/tavlo-name]
                                   [--data data] [--book DIR] [--misses]

A result names the book's chord when its root is the book's root and its
tones are the chord's; a name that says what it leaves out ("C7(no5)")
counts as its full chord. A slash chord is its triad with the bass added.
"""

import argparse
import json
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
BOOKS = [("Guitar", "guitar.tsv"), ("Ukulele", "ukulele.tsv")]
LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
SUFFIX_TONES = {
    "major": "0 4 7", "minor": "0 3 7", "dim": "0 3 6", "dim7": "0 3 6 9", "aug": "0 4 8",
    "sus2": "0 2 7", "sus4": "0 5 7", "7sus4": "0 5 7 10", "6": "0 4 7 9", "69": "0 2 4 7 9",
    "7": "0 4 7 10", "7b5": "0 4 6 10", "aug7": "0 4 8 10", "9": "0 2 4 7 10",
    "9b5": "0 2 4 6 10", "aug9": "0 2 4 8 10", "7b9": "0 1 4 7 10", "7#9": "0 3 4 7 10",
    "11": "0 2 4 5 7 10", "9#11": "0 2 4 6 7 10", "13": "0 2 4 7 9 10", "maj7": "0 4 7 11",
    "maj7b5": "0 4 6 11", "maj7#5": "0 4 8 11", "maj9": "0 2 4 7 11", "maj11": "0 2 4 5 7 11",
    "maj13": "0 2 4 7 9 11", "m6": "0 3 7 9", "m69": "0 2 3 7 9", "m7": "0 3 7 10",
    "m7b5": "0 3 6 10", "m9": "0 2 3 7 10", "m9b5": "0 2 3 6 10", "m11": "0 2 3 5 7 10",
    "mmaj7": "0 3 7 11", "mmaj7b5": "0 3 6 11", "mmaj9": "0 2 3 7 11",
    "mmaj11": "0 2 3 5 7 11", "add9": "0 2 4 7", "madd9": "0 2 3 7", "7b9#5": "0 1 4 8 10",
    "13b9": "0 1 4 7 9 10", "13b5b9": "0 1 4 6 9 10", "b13b9": "0 1 4 7 8 10",
    "b13#9": "0 3 4 7 8 10", "alt": "0 4 6", "7sg": "0 4 7 10",
}
DEGREE = {"1": 0, "2": 2, "3": 4, "4": 5, "5": 7, "6": 9, "7": 11}


def note(text):
    return (LETTERS[text[0]] + text.count("#") - text[1:].count("b")) % 12


def interval(name):
    digits = name.lstrip("#b")
    degree = int(digits)
    simple = str(degree - 7 if degree > 7 else degree)
    return (DEGREE[simple] + name.count("#") - name.count("b")) % 12


def read_types(data_dir):
    """Per chord index: the tones of the type, an omission such as (no5) put back."""
    text = (data_dir / "Chords.dat").read_bytes().decode("cp1252")
    lines = text.split("\r\n")
    types = []
    for line in lines[1:lines.index("")]:
        fields = line.split("\t")
        tones = {interval(f) for f in fields[2:] if f}
        for left_out in re.findall(r"no(\d+)", fields[0]):
            tones.add(interval(left_out))
        types.append(frozenset(tones))
    return types


def expected(row):
    """(root, pitch classes above it) of the book's chord."""
    root = note(row["key"])
    suffix = row["suffix"]
    if "/" in suffix:
        quality, bass = suffix.split("/")
        tones = {0, 3 if quality == "m" else 4, 7} | {(note(bass) - root) % 12}
        return root, frozenset(tones)
    return root, frozenset(int(t) for t in SUFFIX_TONES[suffix].split())


def read_book(path):
    lines = path.read_text().splitlines()
    header = lines[0].split("\t")
    rows = [dict(zip(header, line.split("\t"))) for line in lines[1:] if line.strip()]
    for row in rows:
        frets = [int(row[k]) for k in header if re.fullmatch(r"s\d", k) and row.get(k, "") != ""]
        row["frets"] = ",".join("x" if f < 0 else str(f) for f in frets)
    return rows


def run(namer, data_dir, instrument, mode, rows):
    command = [str(namer), "--data", str(data_dir), "--instrument", instrument, "--mode", mode,
               "--batch", "--json"]
    stdin = "".join(row["frets"] + "\n" for row in rows)
    done = subprocess.run(command, input=stdin, capture_output=True, text=True, check=False)
    outputs = [json.loads(line) for line in done.stdout.splitlines()]
    if len(outputs) != len(rows):
        sys.exit(f"tavlo-name printed {len(outputs)} lines for {len(rows)}: {done.stderr}")
    return outputs


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--namer", default=ROOT / "build/dev/bin/tavlo-name", type=pathlib.Path)
    parser.add_argument("--data", default=ROOT / "data", type=pathlib.Path)
    parser.add_argument("--book", default=ROOT.parent / "shared/data/chord-book",
                        type=pathlib.Path)
    parser.add_argument("--misses", action="store_true", help="list grips not named first")
    args = parser.parse_args()
    if not (args.book / "guitar.tsv").exists():
        args.book = pathlib.Path("/work/shared/data/chord-book")
    types = read_types(args.data)
    for instrument, file_name in BOOKS:
        rows = read_book(args.book / file_name)
        print(f"{instrument}: {len(rows)} grips ({args.book / file_name})")
        for mode in ("ranked", "loose"):
            outputs = run(args.namer, args.data, instrument, mode, rows)
            first = listed = doubles = 0
            misses = []
            for row, output in zip(rows, outputs):
                want = expected(row)
                found = [(r["root"], types[r["chordIndex"]]) for r in output.get("results", [])]
                first += bool(found) and found[0] == want
                listed += want in found
                doubles += bool(re.search(r"##|[A-G]bb", output.get("status", "")))
                if found and found[0] != want:
                    names = [r["name"] for r in output["results"][:3]]
                    misses.append(f"  {row['frets']:<14} {row['name']:<10} {names}")
            n = len(rows)
            print(f"  {mode:<7} first {100 * first / n:5.1f}%  listed {100 * listed / n:5.1f}%"
                  f"  status lines with a double accidental {100 * doubles / n:4.1f}%")
            if args.misses and mode == "ranked":
                print("\n".join(misses))
    return 0


if __name__ == "__main__":
    sys.exit(main())
