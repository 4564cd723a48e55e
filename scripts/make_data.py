#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the delivered data files data/Instrums.dat, data/Chords.dat,
data/Tavlo.ini and data/Tavlo.opt (the octave marks) in the program's own format: Windows-1252, CR LF line ends,
chord types already in listing order, so that loading and saving them again
gives the same bytes.

Run from anywhere: python3 scripts/make_data.py
Measure what the chord library names with python3 scripts/coverage.py.
"""

import pathlib
import sys

DATA = pathlib.Path(__file__).resolve().parent.parent / "data"

# ---------------------------------------------------------------------------
# Instruments. Notes are pitch classes (C = 0) of the open strings, lowest-
# numbered string first, as players read a tuning (ukulele: G C E A). Unused
# strings of smaller instruments are written as 0.

GUITAR_DOTS = (3, 5, 7, 9, 12, 15, 17)
FOLK_DOTS = (3, 5, 7, 10, 12, 15, 17)  # mandolin family, banjo, ukulele

# row: name, string count, fret count, dot frets, [(tuning name, notes)]
INSTRUMENTS = [
    ("Guitar", 6, 17, GUITAR_DOTS, [
        ("Standard", (4, 9, 2, 7, 11, 4)),         # E A D G B E
        ("Drop D", (2, 9, 2, 7, 11, 4)),           # D A D G B E
        ("Open G", (2, 7, 2, 7, 11, 2)),           # D G D G B D
        ("Open D", (2, 9, 2, 6, 9, 2)),            # D A D F# A D
        ("Open E", (4, 11, 4, 8, 11, 4)),          # E B E G# B E
        ("DADGAD", (2, 9, 2, 7, 9, 2)),            # D A D G A D
        ("Half step down", (3, 8, 1, 6, 10, 3)),   # Eb Ab Db Gb Bb Eb
        ("Drop C", (0, 7, 0, 5, 9, 2)),            # C G C F A D
        ("Open C", (0, 7, 0, 7, 0, 4)),            # C G C G C E
        ("Open A", (4, 9, 4, 9, 1, 4)),            # E A E A C# E
        ("Open D minor", (2, 9, 2, 5, 9, 2)),      # D A D F A D
        ("Double drop D", (2, 9, 2, 7, 11, 2)),    # D A D G B D
        ("Whole step down", (2, 7, 0, 5, 9, 2)),   # D G C F A D
    ]),
    ("Bass (4 strings)", 4, 17, GUITAR_DOTS, [
        ("Standard", (4, 9, 2, 7, 0, 0)),          # E A D G
        ("Drop D", (2, 9, 2, 7, 0, 0)),            # D A D G
        ("Half step down", (3, 8, 1, 6, 0, 0)),    # Eb Ab Db Gb
    ]),
    ("Bass (5 strings)", 5, 17, GUITAR_DOTS, [
        ("Standard", (11, 4, 9, 2, 7, 0)),         # B E A D G
        ("High C", (4, 9, 2, 7, 0, 0)),            # E A D G C
    ]),
    ("Ukulele", 4, 15, FOLK_DOTS, [
        ("Standard", (7, 0, 4, 9, 0, 0)),          # G C E A
        ("D tuning", (9, 2, 6, 11, 0, 0)),         # A D F# B
    ]),
    ("Baritone ukulele", 4, 17, FOLK_DOTS, [
        ("Standard", (2, 7, 11, 4, 0, 0)),         # D G B E
    ]),
    ("Mandolin", 4, 17, FOLK_DOTS, [
        ("Standard", (7, 2, 9, 4, 0, 0)),          # G D A E
        ("Cross A", (9, 4, 9, 4, 0, 0)),           # A E A E
        ("Open G", (7, 2, 7, 11, 0, 0)),           # G D G B
    ]),
    ("Mandola", 4, 17, FOLK_DOTS, [
        ("Standard", (0, 7, 2, 9, 0, 0)),          # C G D A
    ]),
    ("Tenor banjo", 4, 17, FOLK_DOTS, [
        ("Standard", (0, 7, 2, 9, 0, 0)),          # C G D A
        ("Irish", (7, 2, 9, 4, 0, 0)),             # G D A E
        ("Chicago", (2, 7, 11, 4, 0, 0)),          # D G B E
    ]),
    ("Banjo (5 strings)", 5, 17, FOLK_DOTS, [
        ("Open G", (7, 2, 7, 11, 2, 0)),           # g D G B D
        ("Double C", (7, 0, 7, 0, 2, 0)),          # g C G C D
        ("Open D", (6, 2, 6, 9, 2, 0)),            # f# D F# A D
        ("Sawmill", (7, 2, 7, 0, 2, 0)),           # g D G C D
        ("Drop C", (7, 0, 7, 11, 2, 0)),           # g C G B D
    ]),
    ("Balalaika", 3, 17, GUITAR_DOTS, [
        ("Academic", (4, 4, 9, 0, 0, 0)),          # E E A
        ("Folk", (7, 11, 2, 0, 0, 0)),             # G B D
    ]),
    ("Irish bouzouki", 4, 17, GUITAR_DOTS, [
        ("GDAD", (7, 2, 9, 2, 0, 0)),
        ("GDAE", (7, 2, 9, 4, 0, 0)),
        ("ADAD", (9, 2, 9, 2, 0, 0)),
    ]),
    ("Cavaquinho", 4, 17, GUITAR_DOTS, [
        ("Standard", (2, 7, 11, 2, 0, 0)),         # D G B D
        ("Guitar (DGBE)", (2, 7, 11, 4, 0, 0)),    # D G B E
    ]),
    ("Charango", 5, 17, GUITAR_DOTS, [
        ("Standard", (7, 0, 4, 9, 4, 0)),          # G C E A E
    ]),
    ("Tres cubano", 3, 17, GUITAR_DOTS, [
        ("Standard", (7, 0, 4, 0, 0, 0)),          # G C E
        ("A", (9, 2, 6, 0, 0, 0)),                 # A D F#
    ]),
    ("Tenor guitar", 4, 17, GUITAR_DOTS, [
        ("Standard", (0, 7, 2, 9, 0, 0)),          # C G D A
        ("Chicago", (2, 7, 11, 4, 0, 0)),          # D G B E
    ]),
    ("Guitalele", 6, 17, GUITAR_DOTS, [
        ("Standard", (9, 2, 7, 0, 4, 9)),          # A D G C E A
    ]),
    ("Resonator guitar", 6, 17, GUITAR_DOTS, [
        ("Open G", (7, 11, 2, 7, 11, 2)),          # G B D G B D
        ("Open D", (2, 9, 2, 6, 9, 2)),            # D A D F# A D
    ]),
]

# ---------------------------------------------------------------------------
# Chord types: name (the suffix after the root), description, intervals.

CHORDS = [
    ("5", "power chord", "1 5"),
    ("", "major", "1 3 5"),
    ("m", "minor", "1 b3 5"),
    ("dim", "diminished", "1 b3 b5"),
    ("aug", "augmented", "1 3 #5"),
    ("(b5)", "major flat fifth", "1 3 b5"),
    ("sus2", "suspended second", "1 2 5"),
    ("sus4", "suspended fourth", "1 4 5"),
    ("6", "major sixth", "1 3 5 6"),
    ("m6", "minor sixth", "1 b3 5 6"),
    ("7", "dominant seventh", "1 3 5 b7"),
    ("maj7", "major seventh", "1 3 5 7"),
    ("m7", "minor seventh", "1 b3 5 b7"),
    ("m(maj7)", "minor major seventh", "1 b3 5 7"),
    ("m7b5", "half-diminished seventh", "1 b3 b5 b7"),
    ("dim7", "diminished seventh", "1 b3 b5 bb7"),
    ("dim(maj7)", "diminished major seventh", "1 b3 b5 7"),
    ("7sus4", "seventh suspended fourth", "1 4 5 b7"),
    ("7sus2", "seventh suspended second", "1 2 5 b7"),
    ("maj7sus4", "major seventh suspended fourth", "1 4 5 7"),
    ("maj7sus2", "major seventh suspended second", "1 2 5 7"),
    ("7#5", "seventh sharp fifth", "1 3 #5 b7"),
    ("7b5", "seventh flat fifth", "1 3 b5 b7"),
    ("maj7#5", "major seventh sharp fifth", "1 3 #5 7"),
    ("maj7b5", "major seventh flat fifth", "1 3 b5 7"),
    ("m7#5", "minor seventh sharp fifth", "1 b3 #5 b7"),
    ("7(no5)", "seventh without fifth", "1 3 b7"),
    ("m7(no5)", "minor seventh without fifth", "1 b3 b7"),
    ("maj7(no5)", "major seventh without fifth", "1 3 7"),
    ("add9", "major added ninth", "1 3 5 9"),
    ("madd9", "minor added ninth", "1 b3 5 9"),
    ("add11", "major added eleventh", "1 3 5 11"),
    ("madd11", "minor added eleventh", "1 b3 5 11"),
    ("add#11", "major added sharp eleventh", "1 3 5 #11"),
    ("sus4add9", "suspended fourth added ninth", "1 4 5 9"),
    ("6sus4", "sixth suspended fourth", "1 4 5 6"),
    ("aug(add9)", "augmented added ninth", "1 3 #5 9"),
    ("6/9", "six nine", "1 3 5 6 9"),
    ("m6/9", "minor six nine", "1 b3 5 6 9"),
    ("9", "dominant ninth", "1 3 5 b7 9"),
    ("maj9", "major ninth", "1 3 5 7 9"),
    ("m9", "minor ninth", "1 b3 5 b7 9"),
    ("m(maj9)", "minor major ninth", "1 b3 5 7 9"),
    ("m9b5", "half-diminished ninth", "1 b3 b5 b7 9"),
    ("9sus4", "ninth suspended fourth", "1 4 5 b7 9"),
    ("9#5", "ninth sharp fifth", "1 3 #5 b7 9"),
    ("9b5", "ninth flat fifth", "1 3 b5 b7 9"),
    ("maj9#5", "major ninth sharp fifth", "1 3 #5 7 9"),
    ("7b9", "seventh flat ninth", "1 3 5 b7 b9"),
    ("7#9", "seventh sharp ninth", "1 3 5 b7 #9"),
    ("7#5b9", "seventh sharp fifth flat ninth", "1 3 #5 b7 b9"),
    ("7#5#9", "seventh sharp fifth sharp ninth", "1 3 #5 b7 #9"),
    ("7b5b9", "seventh flat fifth flat ninth", "1 3 b5 b7 b9"),
    ("7b5#9", "seventh flat fifth sharp ninth", "1 3 b5 b7 #9"),
    ("m7b9", "minor seventh flat ninth", "1 b3 5 b7 b9"),
    ("7sus4b9", "seventh suspended fourth flat ninth", "1 4 5 b7 b9"),
    ("dim7(add9)", "diminished seventh added ninth", "1 b3 b5 bb7 9"),
    ("m11(no9)", "minor eleventh without ninth", "1 b3 5 b7 11"),
    ("11(no9)", "dominant eleventh without ninth", "1 3 5 b7 11"),
    ("7#11", "seventh sharp eleventh", "1 3 5 b7 #11"),
    ("maj7#11", "major seventh sharp eleventh", "1 3 5 7 #11"),
    ("13(no9)", "dominant thirteenth without ninth", "1 3 5 b7 13"),
    ("m13(no9)", "minor thirteenth without ninth", "1 b3 5 b7 13"),
    ("maj13(no9)", "major thirteenth without ninth", "1 3 5 7 13"),
    ("7b13", "seventh flat thirteenth", "1 3 5 b7 b13"),
    ("11", "dominant eleventh", "1 3 5 b7 9 11"),
    ("m11", "minor eleventh", "1 b3 5 b7 9 11"),
    ("maj11", "major eleventh", "1 3 5 7 9 11"),
    ("m11b5", "half-diminished eleventh", "1 b3 b5 b7 9 11"),
    ("9#11", "ninth sharp eleventh", "1 3 5 b7 9 #11"),
    ("maj9#11", "major ninth sharp eleventh", "1 3 5 7 9 #11"),
    ("7b9#11", "seventh flat ninth sharp eleventh", "1 3 5 b7 b9 #11"),
    ("7b9b13", "seventh flat ninth flat thirteenth", "1 3 5 b7 b9 b13"),
    ("7#9b13", "seventh sharp ninth flat thirteenth", "1 3 5 b7 #9 b13"),
    ("13", "dominant thirteenth", "1 3 5 b7 9 13"),
    ("maj13", "major thirteenth", "1 3 5 7 9 13"),
    ("m13", "minor thirteenth", "1 b3 5 b7 9 13"),
    ("13sus4", "thirteenth suspended fourth", "1 4 5 b7 9 13"),
    ("13b9", "thirteenth flat ninth", "1 3 5 b7 b9 13"),
    ("13#9", "thirteenth sharp ninth", "1 3 5 b7 #9 13"),
    ("13#11", "thirteenth sharp eleventh", "1 3 b7 9 #11 13"),
    ("9b13", "ninth flat thirteenth", "1 3 5 b7 9 b13"),
    ("m(maj11)", "minor major eleventh", "1 b3 5 7 9 11"),
    # The shells players finger: a fifth (or a third) left out, named after
    # the chord they stand for, with the mark of the tone a player knows is
    # missing; the description names every tone left out. Each has notes of
    # its own: a shell with the notes of a type above (9#11 without its fifth
    # is 9b5, 11 without its third is 9sus4) is not added again.
    ("7sus4(no5)", "seventh suspended fourth without fifth", "1 4 b7"),
    ("9(no5)", "dominant ninth without fifth", "1 3 b7 9"),
    ("maj9(no5)", "major ninth without fifth", "1 3 7 9"),
    ("m9(no5)", "minor ninth without fifth", "1 b3 b7 9"),
    ("m(maj9)(no5)", "minor major ninth without fifth", "1 b3 7 9"),
    ("7b9(no5)", "seventh flat ninth without fifth", "1 3 b7 b9"),
    ("7#9(no5)", "seventh sharp ninth without fifth", "1 3 b7 #9"),
    ("6/9(no5)", "six nine without fifth", "1 3 6 9"),
    ("m6/9(no5)", "minor six nine without fifth", "1 b3 6 9"),
    ("11(no3)", "dominant eleventh without third and fifth", "1 b7 9 11"),
    ("m11(no5)", "minor eleventh without fifth and ninth", "1 b3 b7 11"),
    ("13(no5)", "dominant thirteenth without fifth and ninth", "1 3 b7 13"),
    ("m13(no5)", "minor thirteenth without fifth and ninth", "1 b3 b7 13"),
    ("maj13(no5)", "major thirteenth without fifth and ninth", "1 3 7 13"),
]

# ---------------------------------------------------------------------------
# Modes: tag, name, the degree at each semitone 0..11 ("" = not in the mode).

MODES = [
    ("ION", "Ionian (major)", "1 - 2 - 3 4 - 5 - 6 - 7"),
    ("DOR", "Dorian", "1 - 2 b3 - 4 - 5 - 6 b7 -"),
    ("PHR", "Phrygian", "1 b2 - b3 - 4 - 5 b6 - b7 -"),
    ("LYD", "Lydian", "1 - 2 - 3 - #4 5 - 6 - 7"),
    ("MIX", "Mixolydian", "1 - 2 - 3 4 - 5 - 6 b7 -"),
    ("AEO", "Aeolian (natural minor)", "1 - 2 b3 - 4 - 5 b6 - b7 -"),
    ("LOC", "Locrian", "1 b2 - b3 - 4 b5 - b6 - b7 -"),
    ("HMI", "Harmonic minor", "1 - 2 b3 - 4 - 5 b6 - - 7"),
    ("MMI", "Melodic minor", "1 - 2 b3 - 4 - 5 - 6 - 7"),
    ("PMA", "Major pentatonic", "1 - 2 - 3 - - 5 - 6 - -"),
    ("PMI", "Minor pentatonic", "1 - - b3 - 4 - 5 - - b7 -"),
    ("BLU", "Blues", "1 - - b3 - 4 b5 5 - - b7 -"),
    ("BMA", "Major blues", "1 - 2 b3 3 - - 5 - 6 - -"),
    ("WHT", "Whole tone", "1 - 2 - 3 - #4 - #5 - b7 -"),
    ("DHW", "Diminished (half-whole)", "1 b2 - #2 3 - #4 5 - 6 b7 -"),
    ("DWH", "Diminished (whole-half)", "1 - 2 b3 - 4 b5 - #5 6 - 7"),
    ("PDO", "Phrygian dominant", "1 b2 - - 3 4 - 5 b6 - b7 -"),
    ("LDO", "Lydian dominant", "1 - 2 - 3 - #4 5 - 6 b7 -"),
    ("ALT", "Altered", "1 b2 - #2 3 - #4 - b6 - b7 -"),
    ("HMA", "Harmonic major", "1 - 2 - 3 4 - 5 b6 - - 7"),
    ("HUN", "Hungarian minor", "1 - 2 b3 - - #4 5 b6 - - 7"),
    ("DHA", "Double harmonic", "1 b2 - - 3 4 - 5 b6 - - 7"),
]

# ---------------------------------------------------------------------------
# The workspace of a first run, line by line.

def workspace_lines(major_index):
    t, f = "#TRUE#", "#FALSE#"
    return [
        "0",               # CurrentInstrument: guitar
        "0",               # CurrentCapo
        "0",               # CurrentTuning: standard
        "0",               # TemplateKey: C
        "0",               # Template.Root: C
        str(major_index),  # Template.ChordIndex: the major triad
        "0",               # TemplateModeIndex: Ionian
        f"{t},0,1800",     # fingerboard window, below the main window
        f"{f},0,0",        # reserved
        f"{t},9900,1800",  # chord diagram window, beside the fingerboard
        f"{f},0,5700",     # keyboard window, closed
        f"{f},9900,5700",  # notation window, closed
        "0,0,0,9360,570",  # reserved, main window left, top, width, height
        "-1", "-1", "-1", "-1",  # diagram: tuning, played notes, capo, chord position
        "5",               # DiagramRange
        "0",               # TemplateMode: TemplateChord
        "0",               # BassMode: ShowBass
        "0",               # ScanMatchMode: match exactly
        f,                 # EnharmonicEquivalents
        f,                 # NoModeFlag
        f,                 # reserved
        "25",              # PatchIndex: steel-string guitar
        "40",              # ArpeggioValue
        t, t,              # sound strings, sound chords
    ] + [""] * 17 + [t] * 9

# ---------------------------------------------------------------------------

DEGREE_SEMITONES = [-1, 0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23, 24]
SORT_ORDER = ["", "3", "b3", "2", "b2", "4", "5", "b5", "#5", "6", "7", "b7",
              "bb7", "9", "b9", "#9", "10", "11", "#11", "12", "13", "b13", "#13", "14"]


def semitones(name):
    accidentals = 0
    rest = name
    while rest and rest[0] in "bB#":
        accidentals += -1 if rest[0] in "bB" else 1
        rest = rest[1:]
    if not rest:
        return accidentals
    return accidentals + DEGREE_SEMITONES[int(rest)]


def number_text(n):
    return f" {n}" if n >= 0 else str(n)


def sort_key(intervals):
    padded = intervals + [""] * (6 - len(intervals))
    return (len(intervals),) + tuple(SORT_ORDER.index(i) for i in padded[1:6])


def check(condition, what):
    if not condition:
        sys.exit("make_data: " + what)


def chord_rows():
    rows = []
    seen = {}
    for name, description, text in CHORDS:
        intervals = text.split()
        check(2 <= len(intervals) <= 6 and intervals[0] == "1", f"bad intervals for '{name}'")
        check(all(i in SORT_ORDER for i in intervals[1:]), f"unsortable interval in '{name}'")
        classes = frozenset(semitones(i) % 12 for i in intervals)
        check(len(classes) == len(intervals), f"repeated pitch class in '{name}'")
        check(classes not in seen, f"'{name}' has the notes of '{seen.get(classes)}'")
        seen[classes] = name
        rows.append((name, description, intervals))
    check(len(rows) <= 100, "more than 100 chord types")
    rows.sort(key=lambda row: sort_key(row[2]))  # stable, as the program sorts
    return rows


def mode_rows():
    rows = []
    for tag, name, text in MODES:
        slots = ["" if s == "-" else s for s in text.split()]
        check(len(slots) == 12, f"mode '{name}' needs 12 slots")
        for s, degree in enumerate(slots):
            check(degree == "" or semitones(degree) == s, f"mode '{name}' slot {s}")
        rows.append((tag, name, slots))
    check(len(rows) <= 25, "more than 25 modes")
    return rows


def write(name, lines):
    text = "".join(line + "\r\n" for line in lines)
    (DATA / name).write_bytes(text.encode("cp1252"))


def instruments_lines():
    check(len(INSTRUMENTS) <= 25, "more than 25 instruments")
    lines = ["[Instruments]"]
    for name, strings, frets, dots, _ in INSTRUMENTS:
        check(3 <= strings <= 6 and 1 <= frets <= 17, f"bad size for '{name}'")
        flags = [1 if k + 1 in dots and k + 1 <= frets else 0 for k in range(20)]
        lines.append("\t".join([name, number_text(strings), number_text(frets)] +
                               [number_text(d) for d in flags]))
    lines.append("")
    for name, strings, _, _, tunings in INSTRUMENTS:
        lines.append(f"[{name}]")
        for tuning, notes in tunings:
            check(all(0 <= n <= 11 for n in notes) and not any(notes[strings:]),
                  f"bad notes in '{name}' {tuning}")
            lines.append("\t".join([tuning] + [number_text(n) for n in notes]))
        lines.append("")
    lines.append("[End]")
    return lines


# Re-entrant tunings: (instrument, tuning, octaves each string sounds above
# the rising rule, lowest string first). The ukulele's G and its D tuning's A
# sit an octave up, between the third and the first string; the five-string
# banjo's short drone (string 0 here) sounds a third or fourth above its top D,
# two octaves above the rule; the charango's G C E courses lie above its A.
OCTAVE_MARKS = [
    ("Ukulele", "Standard", [1, 0, 0, 0]),
    ("Ukulele", "D tuning", [1, 0, 0, 0]),
    ("Banjo (5 strings)", "Open G", [2, 0, 0, 0, 0]),
    ("Banjo (5 strings)", "Double C", [2, 0, 0, 0, 0]),
    ("Banjo (5 strings)", "Open D", [2, 0, 0, 0, 0]),
    ("Banjo (5 strings)", "Sawmill", [2, 0, 0, 0, 0]),
    ("Banjo (5 strings)", "Drop C", [2, 0, 0, 0, 0]),
    ("Charango", "Standard", [1, 1, 1, 0, 0]),
]


def options_lines():
    """Tavlo.opt: the octave marks, as OctaveMarks=<instrument>TAB<tuning>TAB<digits>."""
    tunings = {(name, tuning): strings for name, strings, _, _, rows in INSTRUMENTS
               for tuning, _ in rows}
    lines = []
    for name, tuning, octaves in OCTAVE_MARKS:
        check(tunings.get((name, tuning)) == len(octaves), f"no such tuning '{name}' {tuning}")
        check(all(0 <= o <= 2 for o in octaves), f"bad octave marks for '{name}' {tuning}")
        lines.append(f"OctaveMarks={name}\t{tuning}\t" + "".join(str(o) for o in octaves))
    return lines


def main():
    chords = chord_rows()
    modes = mode_rows()
    lines = ["[Chords]"]
    lines += ["\t".join([n, d] + i + [""] * (6 - len(i))) for n, d, i in chords]
    lines += ["", "[Modes]"]
    lines += ["\t".join([t, n] + s) for t, n, s in modes]
    lines += ["", "[End]"]
    write("Chords.dat", lines)
    write("Instrums.dat", instruments_lines())
    major = next(k for k, row in enumerate(chords) if row[0] == "")
    ws = workspace_lines(major)
    check(len(ws) == 54, "the workspace needs 54 lines")
    write("Tavlo.ini", ws)
    write("Tavlo.opt", options_lines())
    print(f"{len(INSTRUMENTS)} instruments, {len(chords)} chord types, {len(modes)} modes,"
          f" major triad at {major}")


if __name__ == "__main__":
    main()
