#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end checks of tavlo-name --midi: the built binary with the
# delivered data beside it, over MIDI files of the test data.
# Usage: tavlo_name_midi_test.sh PATH/TO/tavlo-name TEST-DATA-FOLDER
set -u

namer=${1:?usage: tavlo_name_midi_test.sh PATH/TO/tavlo-name TEST-DATA-FOLDER}
data=${2:?usage: tavlo_name_midi_test.sh PATH/TO/tavlo-name TEST-DATA-FOLDER}
source "$(dirname "$0")/checks.sh"

# Reads each JSON line with python3 when it is at hand and runs CHECK on the
# list of them as `v`; CHECK must be true.
expect_json() {
    if command -v python3 >/dev/null; then
        python3 -c 'import json, sys
v = [json.loads(line) for line in sys.stdin if line.strip()]
sys.exit(0 if eval(sys.argv[1]) else 1)' "$1" <<<"$out" || fail "$2: JSON check '$1' failed: $out"
    fi
}

guitar=(--instrument guitar --tuning standard)
# E A D G struck once a bar, 4/4 at 120 a minute.
struck=$work/struck.mid
# The same chords arpeggiated under the pedal in 3/4 on a track of their
# own, a drum track beside them, 60 a minute from bar 3.
pedal=$work/pedal.mid
cp "$data/midi_struck.mid" "$struck"
cp "$data/midi_pedal_two_tracks.mid" "$pedal"
before=$(cd "$work" && ls -l --time-style=+%s.%N ./*.mid && md5sum ./*.mid)

# --- for people: one line per chord ---------------------------------------
run "${guitar[@]}" --midi "$struck"
expect_status 0 "struck"
expect_line 1 "$struck: 4 chords" "struck: heading"
expect_line 2 "  bar 1 beat 1  0.000 s  E           022100" "struck: E"
expect_line 3 "  bar 2 beat 1  2.000 s  A           x02220" "struck: A"
expect_line 5 "  bar 4 beat 1  6.000 s  G           320003" "struck: G"

# --- for scripts: one JSON line per file -----------------------------------
run "${guitar[@]}" --midi --json "$struck" "$pedal"
expect_status 0 "two files"
expect_json 'len(v) == 2 and [c["results"][c["selected"]]["name"] for f in v for c in f["chords"]] == ["E", "A", "D", "G"] * 2' \
    "every bar's chord named"
expect_json 'v[0]["chords"][0]["keys"] == [40, 47, 52, 56, 59, 64] and v[0]["chords"][0]["frets"] == [0, 2, 2, 1, 0, 0]' \
    "keys and the grip that plays them"
expect_json '[c["bar"] for c in v[1]["chords"]] == [1, 2, 3, 4] and [c["seconds"] for c in v[1]["chords"]] == [0, 1.5, 3, 6]' \
    "bars of 3/4 and the tempo change"
expect_json 'all(c["exact"] for f in v for c in f["chords"]) and v[1]["file"].endswith("pedal.mid")' "exact grips"

# --- the mode and the landing time ------------------------------------------
run "${guitar[@]}" --midi --json --mode exact --landing 0 "$struck"
expect_status 0 "exact mode"
expect_json 'len(v[0]["chords"]) == 4' "a landing time of 0"
run "${guitar[@]}" --midi --landing 2001 "$struck"
expect_refused "landing time too long"
run "${guitar[@]}" --landing 100 x32010
expect_refused "--landing without --midi"
run "${guitar[@]}" --midi --batch "$struck"
expect_refused "--midi with --batch"
run "${guitar[@]}" --midi
expect_refused "no files"

# --- files that cannot be read: each gets its line, the others go on -------
head -c 40 "$struck" >"$work/cut.mid"
printf 'RIFF....' >"$work/wave.mid"
run "${guitar[@]}" --midi "$work/cut.mid" "$struck" "$work/missing.mid" "$work/wave.mid"
expect_status 2 "unreadable files"
expect_line 1 "$work/cut.mid: the file ends inside track 1" "cut file"
expect_line 2 "$struck: 4 chords" "a good file after a bad one"
expect_line 7 "$work/missing.mid: cannot be read" "missing file"
expect_line 8 "$work/wave.mid: not a Standard MIDI File" "not MIDI"
run "${guitar[@]}" --midi --json "$work/wave.mid"
expect_json 'v == [{"file": v[0]["file"], "error": "not a Standard MIDI File"}]' "error as JSON"

rm -f "$work/cut.mid" "$work/wave.mid"
after=$(cd "$work" && ls -l --time-style=+%s.%N ./*.mid && md5sum ./*.mid)
[ "$before" = "$after" ] || fail "reading changed the folder of the MIDI files"

finish "tavlo-name --midi"
