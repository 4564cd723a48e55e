#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How well the chord library names what players play.

Runs tavlo-name over the voicing tables (tests/data/voicings_*.txt) in each
match mode and prints, per table and mode, the share of voicings whose
player's chord is listed at all and listed first.

    python3 scripts/coverage.py [--namer build/dev/bin/tavlo-name] [--data data]
                                [--misses MODE]

A result names the player's chord when its root is the player's root and its
chord type is the player's, an omission mark such as "(no5)" aside. The bass
suffix is not compared (the tables check it themselves): a re-entrant ukulele
is named with its lowest-sounding string as the bass when its octave marks
(Tavlo.opt in the data folder) are read, and with its G string without them,
and neither is charged for the suffix. A slash name whose bass is no tone of the chord
("Am/G") is the chord with that tone added ("Am7", its seventh in the bass).

The tables are checked first: every name must be known below, every fingered
note must be a tone of the named chord or its slash bass, and a slash bass
must be the lowest played string.
"""

import argparse
import json
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
# Instrument, table, and the open strings as MIDI keys where a string sounds
# above the next one (the ukulele's high G), for a second reading with the
# lowest-sounding string as the bass.
TABLES = [("Guitar", ROOT / "tests/data/voicings_guitar.txt", None),
          ("Ukulele", ROOT / "tests/data/voicings_ukulele.txt", {"Standard": [67, 60, 64, 69]})]
MODES = [("exact", "Match exactly"), ("loose", "Match loosely"),
         ("very-loose", "Match very loosely"), ("bass", "Match bass as root"),
         ("ranked", "Match as players name it")]

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
SHARP_NAMES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]

# The chords a player names, as pitch classes above the root: what the table
# may use, written apart from the library so that the tables are checked
# against music rather than against what the library happens to hold.
PLAYER_CHORDS = {
    "": "1 3 5", "m": "1 b3 5", "5": "1 5", "dim": "1 b3 b5", "aug": "1 3 #5",
    "sus2": "1 2 5", "sus4": "1 4 5", "6": "1 3 5 6", "m6": "1 b3 5 6",
    "7": "1 3 5 b7", "m7": "1 b3 5 b7", "maj7": "1 3 5 7", "m(maj7)": "1 b3 5 7",
    "m7b5": "1 b3 b5 b7", "dim7": "1 b3 b5 6", "7sus4": "1 4 5 b7", "7sus2": "1 2 5 b7",
    "7#5": "1 3 #5 b7", "7b5": "1 3 b5 b7", "maj7#5": "1 3 #5 7", "m7#5": "1 b3 #5 b7",
    "add9": "1 3 5 9", "madd9": "1 b3 5 9", "add11": "1 3 5 11", "madd11": "1 b3 5 11",
    "6/9": "1 3 5 6 9", "m6/9": "1 b3 5 6 9", "9": "1 3 5 b7 9", "maj9": "1 3 5 7 9",
    "m9": "1 b3 5 b7 9", "m(maj9)": "1 b3 5 7 9", "9sus4": "1 4 5 b7 9",
    "7b9": "1 3 5 b7 b9", "7#9": "1 3 5 b7 #9", "7#11": "1 3 5 b7 #11",
    "maj7#11": "1 3 5 7 #11", "11": "1 3 5 b7 9 11", "m11": "1 b3 5 b7 9 11",
    "maj11": "1 3 5 7 9 11", "9#11": "1 3 5 b7 9 #11", "13": "1 3 5 b7 9 13",
    "m13": "1 b3 5 b7 9 13", "maj13": "1 3 5 7 9 13", "7b13": "1 3 5 b7 b13", "maj7b5": "1 3 b5 7", "9#5": "1 3 #5 b7 9",
}

DEGREES = {"1": 0, "2": 2, "3": 4, "4": 5, "5": 7, "6": 9, "7": 11, "9": 2, "11": 5, "13": 9}


def interval_class(name):
    shift = name.count("#") - name.count("b")
    return (DEGREES[name.lstrip("#b")] + shift) % 12


def chord_classes(suffix):
    return frozenset(interval_class(i) for i in PLAYER_CHORDS[suffix].split())


def parse_name(name):
    """'Bbm7/F' -> (10, 'm7', 5); the bass is None without a slash."""
    match = re.fullmatch(r"([A-G])([#b]?)(.*?)(?:/([A-G][#b]?))?", name)
    if not match:
        raise ValueError(f"not a chord name: {name}")
    root = (LETTERS[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]]) % 12
    bass = None
    if match[4]:
        bass = (LETTERS[match[4][0]] + {"#": 1, "b": -1, "": 0}[match[4][1:]]) % 12
    return root, match[3], bass


def strip_omissions(type_name):
    """'9(no5)' -> '9': the omission says which tones a voicing leaves out."""
    return re.sub(r"\(no\d+(?:,\s*no\d+)*\)", "", type_name)


class Voicing:
    def __init__(self, tuning, frets, name, line):
        self.tuning, self.frets, self.name, self.line = tuning, frets, name, line

    def fret_list(self):
        parts = self.frets.split(",") if "," in self.frets else list(self.frets)
        return [None if p == "x" else int(p) for p in parts]


def read_table(path):
    voicings = []
    tuning = None
    for number, raw in enumerate(path.read_text().splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("["):
            tuning = line.strip("[]")
            continue
        fields = line.split()
        if len(fields) != 2 or tuning is None:
            sys.exit(f"{path.name}:{number}: expected FRETS NAME under a [tuning] header")
        voicings.append(Voicing(tuning, fields[0], fields[1], f"{path.name}:{number}"))
    return voicings


def read_tunings(data_dir):
    """{(instrument, tuning): open-string pitch classes} from Instrums.dat."""
    tunings = {}
    strings = {}
    section = None
    text = (data_dir / "Instrums.dat").read_bytes().decode("cp1252")
    for line in text.split("\r\n"):
        fields = line.split("\t")
        if line.startswith("["):
            section = line.strip("[]")
        elif line and section == "Instruments":
            strings[fields[0]] = int(fields[1])
        elif line and section in strings:
            count = strings[section]
            tunings[(section, fields[0])] = [int(f) for f in fields[1:1 + count]]
    return tunings


def read_chord_types(data_dir):
    """Chord type names in listing order (the delivered file is already sorted)."""
    text = (data_dir / "Chords.dat").read_bytes().decode("cp1252")
    lines = text.split("\r\n")
    return [line.split("\t")[0] for line in lines[1:lines.index("")]]


def expected_suffix(voicing):
    """The chord type that names the voicing: a slash bass outside the chord is
    one more tone of it (Am/G is Am7 with its seventh in the bass)."""
    root, suffix, bass = parse_name(voicing.name)
    if bass is None or (bass - root) % 12 in chord_classes(suffix):
        return suffix
    wanted = chord_classes(suffix) | {(bass - root) % 12}
    for name in PLAYER_CHORDS:
        if chord_classes(name) == wanted:
            return name
    return None


def check_table(voicings, tunings, instrument):
    problems = []
    for v in voicings:
        try:
            root, suffix, bass = parse_name(v.name)
        except ValueError as error:
            problems.append(f"{v.line}: {error}")
            continue
        if suffix not in PLAYER_CHORDS:
            problems.append(f"{v.line}: unknown chord type '{suffix}'")
            continue
        notes = tunings.get((instrument, v.tuning))
        frets = v.fret_list()
        if notes is None or len(frets) != len(notes):
            problems.append(f"{v.line}: no tuning {instrument} {v.tuning} for {v.frets}")
            continue
        played = [(notes[s] + f) % 12 for s, f in enumerate(frets) if f is not None]
        allowed = {(root + c) % 12 for c in chord_classes(suffix)}
        if bass is not None:
            allowed.add(bass)
            if played[0] != bass:
                problems.append(f"{v.line}: {v.name} but the lowest string sounds "
                                f"{SHARP_NAMES[played[0]]}")
        for pitch in played:
            if pitch not in allowed:
                problems.append(f"{v.line}: {SHARP_NAMES[pitch]} is not in {v.name}")
        if expected_suffix(v) is None:
            problems.append(f"{v.line}: no chord type for {v.name}")
    return problems


def run_namer(namer, data_dir, strings, mode, voicings, frets=lambda v: v.frets):
    command = [str(namer), "--data", str(data_dir), *strings, "--mode", mode, "--batch", "--json"]
    stdin = "".join(frets(v) + "\n" for v in voicings)
    done = subprocess.run(command, input=stdin, capture_output=True, text=True, check=False)
    lines = done.stdout.splitlines()
    if len(lines) != len(voicings):
        sys.exit(f"tavlo-name printed {len(lines)} lines for {len(voicings)} voicings:"
                 f" {done.stderr.strip()}")
    return [json.loads(line) for line in lines]


def rank_of_player_chord(voicing, output, types):
    """Index of the first result naming the player's chord, or None."""
    root, _, _ = parse_name(voicing.name)
    suffix = expected_suffix(voicing)
    for index, result in enumerate(output.get("results", [])):
        if result["root"] == root and strip_omissions(types[result["chordIndex"]]) == suffix:
            return index
    return None


def lowest_first(voicing, keys, names):
    """--notes and frets with the lowest-sounding played string moved first."""
    frets = voicing.fret_list()
    played = [s for s, f in enumerate(frets) if f is not None]
    low = min(played, key=lambda s: keys[s] + frets[s])
    order = [low] + [s for s in range(len(frets)) if s != low]
    notes = " ".join(SHARP_NAMES[names[s]] for s in order)
    return notes, ",".join("x" if frets[s] is None else str(frets[s]) for s in order)


def runs(instrument, voicings, true_bass, tunings):
    """(voicings, tavlo-name arguments, frets) for each batch run."""
    for tuning in sorted({v.tuning for v in voicings}):
        group = [v for v in voicings if v.tuning == tuning]
        if true_bass is None:
            yield group, ["--instrument", instrument, "--tuning", tuning], lambda v: v.frets
            continue
        keys, names = true_bass[tuning], tunings[(instrument, tuning)]
        by_notes = {}
        for v in group:
            by_notes.setdefault(lowest_first(v, keys, names)[0], []).append(v)
        for notes, part in by_notes.items():
            yield part, ["--notes", notes], lambda v: lowest_first(v, keys, names)[1]


def measure(namer, data_dir, batches, types, mode):
    """(listed, first, misses) for one mode."""
    listed = first = 0
    misses = []
    for group, strings, frets in batches:
        outputs = run_namer(namer, data_dir, strings, mode, group, frets)
        for v, output in zip(group, outputs):
            if "error" in output:
                sys.exit(f"{v.line}: tavlo-name: {output['error']}")
            rank = rank_of_player_chord(v, output, types)
            listed += rank is not None
            first += rank == 0
            if rank != 0:
                shown = [r["name"] for r in output.get("results", [])][:4]
                misses.append(f"{v.line}: {v.tuning} {v.frets} {v.name}: "
                              f"{'not listed' if rank is None else f'listed {rank + 1}.'}"
                              f" {shown}")
    return listed, first, misses


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--namer", default=ROOT / "build/dev/bin/tavlo-name", type=pathlib.Path)
    parser.add_argument("--data", default=ROOT / "data", type=pathlib.Path)
    parser.add_argument("--misses", choices=[m for m, _ in MODES],
                        help="also list the voicings not named first in this mode")
    args = parser.parse_args()
    if not args.namer.exists():
        sys.exit(f"no tavlo-name at {args.namer}: build it or pass --namer")
    tunings = read_tunings(args.data)
    types = read_chord_types(args.data)
    print(f"{len(types)} chord types in {args.data / 'Chords.dat'}", flush=True)
    failed = False
    for instrument, path, octaves in TABLES:
        voicings = read_table(path)
        problems = check_table(voicings, tunings, instrument)
        if problems:
            print("\n".join(problems), file=sys.stderr)
            failed = True
            continue
        readings = [("", None)]
        if octaves is not None:
            readings.append((", lowest-sounding string as the bass", octaves))
        for label, true_bass in readings:
            print(f"\n{instrument}: {len(voicings)} voicings ({path.name}){label}")
            print(f"  {'mode':<24} {'listed':>8} {'first':>8}")
            for mode, text in MODES:
                batches = list(runs(instrument, voicings, true_bass, tunings))
                listed, first, misses = measure(args.namer, args.data, batches, types, mode)
                n = len(voicings)
                print(f"  {text:<24} {100 * listed / n:7.1f}% {100 * first / n:7.1f}%")
                if mode == args.misses:
                    for miss in misses:
                        print("    " + miss)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
