#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end checks of tavlo-name --voicings: the built binary with the
# delivered data beside it.
# Usage: tavlo_name_voicings_test.sh PATH/TO/tavlo-name
set -u

namer=${1:?usage: tavlo_name_voicings_test.sh PATH/TO/tavlo-name}
source "$(dirname "$0")/checks.sh"

# Reads the JSON object with python3 when it is at hand and runs CHECK on it
# as `v`; CHECK must be true.
expect_json() {
    if command -v python3 >/dev/null; then
        python3 -c 'import json, sys
v = json.loads(sys.stdin.read())
sys.exit(0 if eval(sys.argv[1]) else 1)' "$1" <<<"$out" || fail "$2: JSON check '$1' failed: $out"
    fi
}

guitar=(--instrument guitar --tuning standard)

# --- for people: the best grips first ------------------------------------
run "${guitar[@]}" --voicings C --limit 2
expect_status 0 "C"
[[ $(sed -n 1p <<<"$out") == "C: "*" grips, the first 2" ]] || fail "C: heading: $out"
expect_line 2 "x32010   fingers x32010" "C: the open C first, with its fingering"

run "${guitar[@]}" --voicings "C E G" --limit 1
expect_status 0 "notes"
expect_line 2 "x32010   fingers x32010" "notes: the same chord as its name"

# Symbols as players write them, and Tavlo's own names with the bass: the
# first line says what was read.
run "${guitar[@]}" --voicings CM7 --limit 1
expect_status 0 "CM7"
[[ $(sed -n 1p <<<"$out") == "CM7: Cmaj7, "*" grips, the first 1" ]] || fail "CM7: heading: $out"
run "${guitar[@]}" --voicings "C E G Bb" --limit 1
[[ $(sed -n 1p <<<"$out") == "C E G Bb: C7, "*" grips, the first 1" ]] || fail "notes: heading: $out"
run "${guitar[@]}" --voicings "Bb7(#9)" --limit 1
expect_status 0 "Bb7(#9)"
[[ $(sed -n 1p <<<"$out") == "Bb7(#9): Bb7#9, "* ]] || fail "Bb7(#9): heading: $out"
run "${guitar[@]}" --voicings "C (E)" --limit 1 --json
expect_json 'v["voicings"][0]["frets"][0] in (0, 12)' "C (E): E in the bass"
run "${guitar[@]}" --voicings "C7b9#9" --limit 1
expect_status 0 "C7b9#9"
[[ $(sed -n 1p <<<"$out") == "C7b9#9: C E G Bb Db D# (no chord type of Chords.dat has these notes), "* ]] ||
    fail "C7b9#9: the notes are not named: $out"

run "${guitar[@]}" --voicings C7 --limit 40
[[ $out == *$'\n'"x32310 "*" fingers x32410, without 5"$'\n'* ]] || fail "C7: the left-out fifth is not named: $out"

# --- for scripts: one JSON object ----------------------------------------
run "${guitar[@]}" --voicings C --limit 3 --json
expect_status 0 "JSON"
expect_json 'v["chord"] == "C" and len(v["voicings"]) == 3' "JSON: chord and limit"
expect_json 'v["voicings"][0] == {"frets": [-1, 3, 2, 0, 1, 0], "fingering": [-1, 3, 2, 0, 1, 0], "fingers": 3, "span": 3, "missing": []}' \
    "JSON: the first grip in full"

run "${guitar[@]}" --voicings F --limit 1 --json
expect_json 'v["voicings"][0]["fingering"] == [1, 3, 4, 2, 1, 1]' "JSON: the barre F's fingering"

run "${guitar[@]}" --voicings Cmaj7 --json
expect_json 'len(v["voicings"]) > 100' "JSON: every grip without --limit"
expect_json 'len({tuple(g["frets"]) for g in v["voicings"]}) == len(v["voicings"])' "JSON: no grip twice"

run "${guitar[@]}" --voicings D --bass F# --json
# The lowest sounding pitch of every grip is an F#: E A D G B E are 4 9 14 19 23 28.
expect_json 'v["voicings"] and all(min(p + f for p, f in zip([4, 9, 14, 19, 23, 28], g["frets"]) if f >= 0) % 12 == 6 for g in v["voicings"])' \
    "--bass: F# lowest"
run "${guitar[@]}" --voicings D/F# --limit 1 --json
expect_json 'v["chord"] == "D/F#" and v["voicings"][0]["frets"][0] == 2' "slash chord"

run "${guitar[@]}" --voicings C --span 3 --json
expect_json 'all(g["span"] <= 3 for g in v["voicings"])' "--span 3"

run "${guitar[@]}" --capo 2 --voicings D --limit 1 --json
expect_json 'v["voicings"][0]["frets"] == [-1, 5, 4, 2, 3, 2]' "capo: frets from the nut"

run --instrument ukulele --voicings C --limit 1 --json
expect_json 'v["voicings"][0]["frets"] == [0, 0, 0, 3]' "ukulele"

run --notes "D A D G A D" --voicings D --limit 1 --json
expect_json 'v["voicings"][0]["frets"] == [0, 0, 4, 2, 0, 0]' "--notes: D in DADGAD"

# --- refused ------------------------------------------------------------------
run "${guitar[@]}" --voicings Hmaj7
expect_refused "unknown root"
[[ $err == *"is not a chord name"* ]] || fail "unknown root: unclear error: $err"
run "${guitar[@]}" --voicings Cxyz
expect_refused "unknown chord type"
run "${guitar[@]}" --voicings "C E X"
expect_refused "bad note"
run "${guitar[@]}" --voicings C --bass X
expect_refused "bad bass"
run "${guitar[@]}" --voicings D/F# --bass G
expect_refused "two basses"
run "${guitar[@]}" --voicings C --span 7
expect_refused "span too wide"
run "${guitar[@]}" --voicings C --limit 0
expect_refused "limit 0"
run "${guitar[@]}" --bass E x32010
expect_refused "--bass without --voicings"
run "${guitar[@]}" --voicings C x32010
expect_refused "frets with --voicings"

finish "tavlo-name --voicings"
