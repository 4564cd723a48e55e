#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end checks of tavlo-name: the built binary with the delivered data
# beside it, and a small data folder of its own for the JSON escaping.
# Usage: tavlo_name_test.sh PATH/TO/tavlo-name
set -u

namer=${1:?usage: tavlo_name_test.sh PATH/TO/tavlo-name}
source "$(dirname "$0")/checks.sh"

# run_stdin INPUT ARGS...
run_stdin() {
    local input=$1
    shift
    printf '%s' "$input" | "$namer" "$@" >"$work/out" 2>"$work/err"
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

expect_contains() { [[ $out == *"$1"* ]] || fail "$2: output lacks '$1': $out"; }

# Every line must be one JSON value, when a JSON reader is at hand.
expect_json_lines() {
    if command -v python3 >/dev/null; then
        python3 -c 'import json, sys
for line in sys.stdin:
    json.loads(line)' <<<"$out" || fail "$1: output is not JSON lines: $out"
    fi
}

# --- naming for people: C major in the first position --------------------
run --instrument guitar --tuning standard x32010
expect_status 0 "C major"
expect_line 1 "C" "C major: selected name"
expect_line 2 "C = C major = C E G" "C major: status line"

# The workspace's instrument (a guitar in standard tuning) serves by default,
# and frets above 9 are written apart.
run x 3 5 5 5 3
expect_status 0 "C major barre"
expect_line 1 "C" "C major barre"
run "x 10 12 12 11 10"
expect_line 1 "Gm" "G minor at the tenth fret"

# C, D and E fit no three-note chord: a loose match fills in the fifth.
run --mode loose x3xx30
expect_status 0 "loose C"
expect_line 1 "Cadd9" "loose C"
expect_contains "Missing intervals:  5" "loose C"

# --- recognition options, checked by the names they give ----------------
# Each row: options; frets; the selected name; the status line; the result
# names in list order, joined by ";" (a final ";..." means only the start of
# a longer list is given). The names come from the delivered chord library.
recognition_cases=(
    "|x35543|Cm|Cm = C minor = C Eb G|Cm"
    "--sharps|x35543|Cm|Cm = C minor = C D# G|Cm"
    "|x13331|Bb|Bb = Bb major = Bb D F|Bb"
    "--sharps|x13331|A#|A# = A# major = A# D F|A#"
    "|032010|C (E)|C (E) = C major = C E G|C (E)"
    "--hide-bass|032010|C|C = C major = C E G|C"
    "--mode loose|032010|C (E)|C (E) = C major = C E G|C (E)"
    "--mode bass|032010|Em7#5|Em7#5 = E minor seventh sharp fifth = E G B# D|Em7#5"
    "--mode bass|x32010|C|C = C major = C E G|C"
    "--mode loose|x32010|C|C = C major = C E G|C"
    "--mode very-loose|x32010|C|C = C major = C E G|C;C6;Cmaj7;C7;Cadd9;Cadd11;Cadd#11;Dbdim(maj7) (C);..."
    "--mode ranked|33301x|Csus4 (G)|Csus4 (G) = C suspended fourth = C F G|Csus4 (G);G7sus4;G7sus4(no5);..."
    "--capo 2|x24442|B|B = B major = B D# F#|B"
    "--capo 5|577655|A|A = A major = A C# E|A"
)
for row in "${recognition_cases[@]}"; do
    IFS="|" read -r options frets name statusLine names <<<"$row"
    what="${options:-no options} $frets"
    # shellcheck disable=SC2086
    run $options "$frets"
    expect_status 0 "$what"
    expect_line 1 "$name" "$what: selected name"
    expect_line 2 "$statusLine" "$what: status line"
    # shellcheck disable=SC2086
    run --json $options "$frets"
    listed=$(grep -o '"name":"[^"]*"' <<<"$out" | sed 's/^"name":"//; s/"$//' | paste -sd';')
    if [[ $names == *";..." ]]; then
        [[ $listed == "${names%...}"* ]] || fail "$what: the list starts '$listed', expected '$names'"
    else
        [ "$listed" = "$names" ] || fail "$what: the list is '$listed', expected '$names'"
    fi
done
# The bass as root leaves the seventh out of E G C: the text says so.
run --mode bass 032010
expect_contains "Missing intervals:  b7" "--mode bass: missing seventh"

# Nothing to name is no error.
run xxxxxx
expect_status 0 "silence"
expect_line 1 "Cannot resolve chord name" "silence"

# --- JSON for scripts ------------------------------------------------------
run --json x32010
expect_status 0 "json"
expect_json_lines "json"
[[ $out == '{"results":[{"name":"C","description":"C major","root":0,"chordIndex":'* ]] ||
    fail "json: shape of the first result: $out"
expect_contains '"selected":0,"status":"C = C major = C E G ","missing":"","noteNames":["","C","E","G","C","E"]}' "json"

# --- batch: one JSON line per input line, bad lines reported in place ------
run --json x32010
single=$out
run_stdin $'x32010\nx3201\r\n022000\n\nx 3 2 0 1 99\n' --batch
expect_status 2 "batch"
expect_json_lines "batch"
[ "$(wc -l <<<"$out")" -eq 5 ] || fail "batch: expected 5 lines: $out"
expect_line 1 "$single" "batch: a batch line equals --json"
expect_line 2 '{"error":"expected 6 frets, one per string from the lowest, got 5"}' "batch: short line"
[[ $(sed -n 3p <<<"$out") == '{"results":[{"name":"Em"'* ]] || fail "batch: line after an error: $out"
expect_line 4 '{"error":"no frets given"}' "batch: empty line"
expect_line 5 '{"error":"fret 99 on string 6 lies beyond the last fret (17)"}' "batch: fret beyond"

run_stdin $'x32010\n022000\n' --batch
expect_status 0 "clean batch"

# --- bad input: status 2, nothing on standard output -----------------------
run --instrument banjoo x32010
expect_refused "unknown instrument"
[[ $err == *'unknown instrument "banjoo"'* ]] || fail "unknown instrument: message: $err"
run --instrument guitar --tuning nonesuch x32010
expect_refused "unknown tuning"
run x3201
expect_refused "too few frets"
run x3201x0x
expect_refused "too many frets"
run 18 x x x x x
expect_refused "fret beyond the neck"
run --capo 2 x32010
expect_refused "fret below the capo"
run --capo 13 x32010
expect_refused "capo beyond 12"
run --mode fuzzy x32010
expect_refused "unknown mode"
run --frobnicate x32010
expect_refused "unknown option"
run --tuning standard --notes "E A D G B E" x32010
expect_refused "--tuning with --notes"
run --data "$work/nowhere" x32010
expect_refused "missing data files"
[[ $err == *Tavlo.ini* ]] || fail "missing data files: the file is not named: $err"
run_stdin $'x32010\n' --batch --data "$work/nowhere"
expect_refused "batch without data files"

run --help
expect_status 0 "help"
[[ $out == Usage:* ]] || fail "help: no usage"

# --- --notes: strings of its own, and texts escaped as JSON --------------
# A chord type named with a quote, described with a backslash, a control
# character and a Windows-1252 letter, on three strings tuned C E G.
mkdir -p "$work/data"
printf '[Chords]\r\nq"\tback\\slash\001 caf\351\t1\t3\t5\t\t\t\r\n\r\n[Modes]\r\nion\tMajor\t1\t\t2\t\t3\t4\t\t5\t\t6\t\t7\r\n\r\n[End]\r\n' \
    >"$work/data/Chords.dat"
run --data "$work/data" --notes "C E G" --json 000
expect_status 0 "escaping"
expect_json_lines "escaping"
expect_contains '{"name":"Cq\"","description":"C back\\slash\u0001 café","root":0,"chordIndex":0}' "escaping"
run --data "$work/data" --notes "C,E,G" 24 24 24
expect_status 0 "frets up to 24 without an instrument"
run --data "$work/data" --notes "C E G" 25 24 24
expect_refused "fret 25 without an instrument"

# --- --wav: the fingering sounded into a WAV file ---------------------------
# wav_field FILE OFFSET SIZE: a little-endian number from the file's header.
wav_field() { od -An -t"u$3" -j"$2" -N"$3" "$1" | tr -d ' '; }

run --wav "$work/c.wav" --patch 24 --arpeggio 100 --seconds 1 x32010
expect_status 0 "wav"
expect_line 1 "C" "wav: the naming is printed as usual"
if [ -f "$work/c.wav" ]; then
    [ "$(head -c 4 "$work/c.wav")" = "RIFF" ] || fail "wav: no RIFF header"
    [ "$(wav_field "$work/c.wav" 22 2)" = 2 ] || fail "wav: not stereo"
    [ "$(wav_field "$work/c.wav" 24 4)" = 44100 ] || fail "wav: not 44.1 kHz"
    [ "$(wav_field "$work/c.wav" 34 2)" = 16 ] || fail "wav: not 16-bit"
    # Five strings 100 ms apart, held a second from the press, then the decay.
    frames=$(($(wav_field "$work/c.wav" 40 4) / 4))
    [ "$frames" -ge 44100 ] || fail "wav: only $frames frames"
else
    fail "wav: no file written"
fi

# The release waits for the whole arpeggio: 6 x 1000 ms outlasts --seconds 1.
run --wav "$work/slow.wav" --arpeggio 1000 --seconds 1 000000
expect_status 0 "wav with a long arpeggio"
frames=$(($(wav_field "$work/slow.wav" 40 4) / 4))
[ "$frames" -ge $((6 * 44100)) ] || fail "wav: the arpeggio was cut short ($frames frames)"

run --wav "$work/muted.wav" xxxxxx
expect_refused "wav of a fingering that sounds nothing"
[ ! -e "$work/muted.wav" ] || fail "wav: a file was left for a silent fingering"

# Both played strings sound B9, above G9, MIDI's highest key: nothing can be sent.
run --wav "$work/high.wav" --notes "B6 B8 B8" "x 12 12"
expect_refused "wav of notes above the highest MIDI key"
[[ $err == *"G9"* ]] || fail "wav above the highest key: the reason is not given: $err"
[ ! -e "$work/high.wav" ] || fail "wav: a file was left although no note can sound"

run --wav "$work/no such folder/c.wav" x32010
expect_refused "wav into a missing folder"

run --wav "$work" x32010
expect_refused "wav onto a folder"

run --wav "$work/x.wav" --batch
expect_refused "wav with batch"
for bad in "--patch 128" "--patch x" "--arpeggio 1001" "--seconds 0" "--seconds 61" "--seconds 1.2345"; do
    # shellcheck disable=SC2086
    run --wav "$work/bad.wav" $bad x32010
    expect_refused "wav $bad"
done
run --patch 3 x32010
expect_refused "--patch without --wav"
[ -z "$(find "$work" -name '*.part*')" ] || fail "wav: a temporary file was left behind"

# --- --cff: chords stored in chord files ----------------------------------
golden=$(cd "$(dirname "$0")/../data" && pwd)
cff="$work/cff"
mkdir -p "$cff"
# C major seventh sharp ninth, a chord type the delivered library lacks.
printf '[Chord File Format (cff) v2.0]\r\n\r\n[Chord]\r\nCmaj7#9\r\nmaj7#9\tmajor seventh sharp ninth\r\n1\t3\t5\t7\t#9\t\r\n-1\t 3\t 2\t 4\t 4\t 3\r\n\r\n[Instrument]\r\nGuitar\t 0\t 6\t 17\r\n\r\n[Tuning]\r\nStandard\t 4\t 9\t 2\t 7\t 11\t 4\r\n' \
    >"$cff/new_type.cff"
sed 's/\t 6\t 17/\t 8\t 17/' "$golden/chord_c_major.cff" >"$cff/eight_strings.cff"
printf 'just some text\r\n' >"$cff/notes.cff"
library_before=$(cksum <"$(dirname "$namer")/Chords.dat")

run --cff "$golden/chord_c_major.cff"
expect_status 0 "cff C major"
expect_line 1 "$golden/chord_c_major.cff: C = C major = C E G" "cff C major"

run --cff --json "$golden/chord_c_major.cff" "$cff/notes.cff" "$cff/eight_strings.cff" \
    "$cff/missing.cff" "$golden/chord_g7_fourths.cff"
expect_status 2 "cff with bad files"
expect_json_lines "cff with bad files"
[ "$(wc -l <<<"$out")" -eq 5 ] || fail "cff: one line per file: $out"
[[ $(sed -n 1p <<<"$out") == '{"file":"'"$golden"'/chord_c_major.cff","record":{"Description":"Open C – café version","ChordName":"C",'* ]] ||
    fail "cff: first record: $(sed -n 1p <<<"$out")"
[[ $(sed -n 1p <<<"$out") == *'"Intervals":["1","3","5","","",""],"InstrumentName":"Guitar","Capo":0,"StringCount":6,"FretCount":17,"TuningName":"Standard","TuningNotes":[4,9,2,7,11,4],"Frets":[-1,3,2,0,1,0]},"results":[{"name":"C"'* ]] ||
    fail "cff: record fields: $(sed -n 1p <<<"$out")"
[[ $(sed -n 2p <<<"$out") == '{"file":"'"$cff"'/notes.cff","error":"not a chord file'* ]] ||
    fail "cff: not a chord file: $(sed -n 2p <<<"$out")"
[[ $(sed -n 3p <<<"$out") == *'"error":"This chord cannot be opened: its instrument has 8 strings'* ]] ||
    fail "cff: refused import: $(sed -n 3p <<<"$out")"
[[ $(sed -n 4p <<<"$out") == *'"error":"'"$cff"'/missing.cff: No such file or directory"}' ]] ||
    fail "cff: missing file: $(sed -n 4p <<<"$out")"
[[ $(sed -n 5p <<<"$out") == *'"TuningName":"All fourths"'*'"results":[{"name":"G7"'* ]] ||
    fail "cff: a tuning the library lacks: $(sed -n 5p <<<"$out")"

run --cff --json "$cff/new_type.cff" "$cff/new_type.cff"
expect_status 0 "cff chord type from the file"
[[ $(sed -n 1p <<<"$out") == *'"results":[{"name":"Cmaj7#9"'* ]] || fail "cff: chord type from the file: $out"
[ "$(sed -n 1p <<<"$out")" = "$(sed -n 2p <<<"$out")" ] || fail "cff: the second file sees the library as it was"
[ "$(cksum <"$(dirname "$namer")/Chords.dat")" = "$library_before" ] || fail "cff: the library was saved"

# A chord type without its root is refused, naming the "1"; a file that
# names no chord (every interval -1, as Tavlo saves an unnamed grip) opens.
printf '[Chord File Format (cff) v2.0]\r\n\r\n[Chord]\r\nCm7\r\nm7\tminor seventh\r\nb3\t5\tb7\t\t\t\r\n-1\t 3\t 5\t 3\t 4\t 3\r\n\r\n[Instrument]\r\nGuitar\t 0\t 6\t 17\r\n\r\n[Tuning]\r\nStandard\t 4\t 9\t 2\t 7\t 11\t 4\r\n' \
    >"$cff/rootless.cff"
run --cff "$cff/rootless.cff"
expect_status 2 "cff chord type without its root"
expect_contains 'its chord type "m7" has no root, the interval "1"' "cff chord type without its root"
run --cff "$golden/chord_unnamed.cff"
expect_status 0 "cff naming no chord"
# A 22-fret guitar in other letters opens on our Guitar.
sed 's/^Guitar\t 0\t 6\t 17/guitar\t 0\t 6\t 22/' "$golden/chord_c_major.cff" >"$cff/long_guitar.cff"
run --cff "$cff/long_guitar.cff"
expect_status 0 "cff long neck in other letters"
expect_line 1 "$cff/long_guitar.cff: C = C major = C E G" "cff long neck in other letters"
# A friend's 12-fret ukulele keeps our high G: 2000 has the C as its bass.
printf '[Chord File Format (cff) v2.0]\r\n\r\n[Chord]\r\n...\r\n\t\r\n-1\t-1\t-1\t-1\t-1\t-1\r\n 2\t 0\t 0\t 0\t-1\t-1\r\n\r\n[Instrument]\r\nUkulele\t 0\t 4\t 12\r\n\r\n[Tuning]\r\nStandard\t 7\t 0\t 4\t 9\t 0\t 0\r\n' \
    >"$cff/friends_ukulele.cff"
run --cff "$cff/friends_ukulele.cff"
expect_status 0 "cff a friend's ukulele"
[[ $(sed -n 1p <<<"$out") == "$cff/friends_ukulele.cff: Am (C) = "* ]] ||
    fail "cff a friend's ukulele keeps the high G: $out"

run --cff --mode loose --hide-bass --sharps --json "$golden/chord_c_major.cff"
expect_status 0 "cff with recognition options"
run --cff
expect_refused "cff without files"
run --cff --batch x.cff
expect_refused "cff with batch"
run --cff --capo 2 "$golden/chord_c_major.cff"
expect_refused "cff with a capo"

# --- octave marks: Tavlo.opt beside the data files, and "'" in --notes ----
run --instrument ukulele 0003
expect_line 1 "C" "ukulele with the delivered marks"
run --instrument ukulele 2010
expect_line 1 "F (C)" "ukulele F over its lowest string"
run --notes "G' C E A" 0003
expect_line 1 "C" "--notes with a raised G"
run --notes "G C E A" 0003
expect_line 1 "C (G)" "--notes without marks"
run --notes "G''' C E A" 0003
expect_refused "three octaves up"
run --notes "G4 C4 E4 A4" 0003
expect_line 1 "C" "--notes with octave numbers: the G above the C"
run --notes "G3 C4 E4 A4" 0003
expect_line 1 "C (G)" "--notes with octave numbers: the G below"
run --notes "G4 C E A" 0003
expect_refused "octave numbers on some notes only"
# The octave number goes with the letter: Cb4 is B3, below the E, and B#3 is
# C4, above the A3.
run --notes "Cb4 E4 A4" 000
expect_line 1 "B7sus4(no5)" "--notes Cb4 is B3, the bass"
run --notes "B#3 A3 E4" 000
expect_line 1 "Am" "--notes B#3 is C4, above the A3"
marks="$work/marks"
mkdir -p "$marks"
cp "$(dirname "$namer")"/{Chords.dat,Instrums.dat,Tavlo.ini} "$marks"
run --data "$marks" --instrument ukulele 0003
expect_line 1 "C (G)" "no Tavlo.opt, no marks"
printf 'OctaveMarks=Ukulele\tStandard\t10\r\n' >"$marks/Tavlo.opt"
run --data "$marks" --instrument ukulele 0003
expect_line 1 "C (G)" "marks for the wrong number of strings are ignored"

finish "tavlo-name"
