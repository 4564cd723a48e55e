#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end checks of tavlo-name --song: the built binary with the
# delivered data beside it, on the test songs.
# Usage: tavlo_name_song_test.sh PATH/TO/tavlo-name
set -u

namer=${1:?usage: tavlo_name_song_test.sh PATH/TO/tavlo-name}
source "$(dirname "$0")/checks.sh"
songs="$(cd "$(dirname "$0")/../data/songs" && pwd)"

# Runs CHECK on each JSON line of the output as `v` (a list); CHECK must be true.
expect_json() {
    if command -v python3 >/dev/null; then
        python3 -c 'import json, sys
v = [json.loads(line) for line in sys.stdin.read().splitlines()]
sys.exit(0 if eval(sys.argv[1]) else 1)' "$1" <<<"$out" || fail "$2: JSON check '$1' failed: $out"
    fi
}

guitar=(--instrument guitar --tuning standard)

# --- for people: the distinct chords and their grips ----------------------
run "${guitar[@]}" --song "$songs/amazing_grace.cho"
expect_status 0 "text"
expect_line 1 "Amazing Grace: key G" "text: title and key"
[[ $out == *$'\n'"C    x32010"* ]] || fail "text: the define's C: $out"
[[ $out == *"1 chord not read: H7"* ]] || fail "text: the unread chord: $out"

run "${guitar[@]}" --song --capo auto "$songs/eb_folk.cho"
expect_line 1 "Capo Song: key Eb, capo 3" "capo auto"
[[ $out == *"C shape, sounds Eb"* ]] || fail "capo auto: shapes: $out"

# --- for scripts: one line per file ---------------------------------------
run "${guitar[@]}" --song --json "$songs/amazing_grace.cho"
expect_status 0 "JSON"
expect_json 'v[0]["title"] == "Amazing Grace" and v[0]["key"] == "G" and v[0]["capo"] == 0 and v[0]["transpose"] == 0' \
    "JSON: the song"
expect_json 'v[0]["chords"][0] == {"symbol": "G", "line": 11, "root": 7, "bass": None, "notes": [7, 11, 2], "frets": v[0]["chords"][0]["frets"], "fingers": v[0]["chords"][0]["fingers"]}' \
    "JSON: the first chord"
expect_json 'len(v[0]["chords"]) == 18 and v[0]["unread"] == ["H7"]' "JSON: every occurrence, the chorus recalled once"
expect_json '[c for c in v[0]["chords"] if c["symbol"] == "C"][0]["frets"] == [-1, 3, 2, 0, 1, 0]' "JSON: the define"
expect_json '[c for c in v[0]["chords"] if c["symbol"] == "C"][0]["fingers"] == [0, 3, 2, 0, 1, 0]' "JSON: the define's fingers"
expect_json 'all(c["notes"] == [] and c["frets"] == [] and c["root"] is None for c in v[0]["chords"] if c["symbol"] in ("N.C.", "H7"))' \
    "JSON: N.C. and an unread chord have no notes or frets"
expect_json 'all(len(c["frets"]) in (0, 6) and len(c["fingers"]) == len(c["frets"]) for c in v[0]["chords"])' \
    "JSON: a fret and a finger per string"

run "${guitar[@]}" --song --json --transpose 3 "$songs/amazing_grace.cho"
expect_json 'v[0]["key"] == "Bb" and v[0]["transpose"] == 3 and [c["symbol"] for c in v[0]["chords"][:4]] == ["Bb", "Bb7", "Eb", "Bb"]' \
    "--transpose: spelled in Bb"
expect_json '[c for c in v[0]["chords"] if c["symbol"] == "F7"][0]["notes"] == [5, 9, 0, 3]' "--transpose: F7's notes"

run "${guitar[@]}" --song --json --capo 2 "$songs/oh_susanna.txt"
expect_json 'v[0]["capo"] == 2 and v[0]["key"] == "C" and all(f == -1 or f >= 2 for c in v[0]["chords"] for f in c["frets"])' \
    "--capo: frets from the nut, none below the capo"

# --- every file gets its line; a file that is no song is refused ----------
head -c 2000000 /dev/zero | tr '\0' 'a' >"$work/big.cho"
printf '{title: x}\n\0\0\0' >"$work/binary.cho"
run "${guitar[@]}" --song --json "$songs/eb_folk.cho" "$work/missing.cho" "$work/big.cho" "$work/binary.cho"
expect_status 2 "errors"
expect_json 'len(v) == 4 and v[0]["title"] == "Capo Song"' "errors: one line per file"
expect_json 'v[1]["file"].endswith("missing.cho") and "cannot be read" in v[1]["error"]' "errors: missing"
expect_json '"larger than 1 MB" in v[2]["error"] and "not a text file" in v[3]["error"]' "errors: limits"

run "${guitar[@]}" --song "$songs/latin1.cho"
expect_status 0 "Latin-1"
[[ $err == *"not UTF-8"* ]] || fail "Latin-1: no note: $err"

run --song
expect_refused "no files"
run --song --transpose 12 "$songs/eb_folk.cho"
expect_refused "--transpose out of range"
run --transpose 2 x32010
expect_refused "--transpose without --song"

# The songbook page, where tavlo-name is built with the charts.
run --help
if [[ $out == *"--pdf OUT.pdf"* ]]; then
    run "${guitar[@]}" --song "$songs/amazing_grace.cho" --pdf "$work/grace.pdf"
    expect_status 0 "--pdf"
    [ "$(head -c 5 "$work/grace.pdf")" = "%PDF-" ] || fail "--pdf: no PDF written"
    run --song "$songs/amazing_grace.cho" "$songs/eb_folk.cho" --pdf "$work/two.pdf"
    expect_refused "--pdf with two songs"
fi

finish "tavlo-name --song"
