#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end checks of tavlo-name --listen: strums rendered by the built-in
# synthesizer into WAV files (no sound card), then heard and named.
# Usage: tavlo_name_listen_test.sh PATH/TO/tavlo-name
set -u

namer=${1:?usage: tavlo_name_listen_test.sh PATH/TO/tavlo-name}
source "$(dirname "$0")/checks.sh"

expect_json() {
    if command -v python3 >/dev/null; then
        python3 -c 'import json, sys
for line in sys.stdin.read().splitlines():
    v = json.loads(line)
    if not eval(sys.argv[1]): sys.exit(1)' "$1" <<<"$out" || fail "$2: JSON check '$1' failed: $out"
    fi
}

guitar=(--instrument guitar)

# render FILE FRETS PATCH ARPEGGIO: a strum as a click on the chart sounds it.
render() {
    "$namer" "${guitar[@]}" --wav "$work/$1" --patch "$3" --arpeggio "$4" "$2" >/dev/null 2>&1 ||
        fail "render $2: tavlo-name --wav failed"
}
render c.wav x32010 24 20
render am.wav x02210 24 30
render g7.wav 320001 26 15
render ce.wav 032010 24 25

# wav_with_rate FROM TO RATE: the same samples, played at another rate.
wav_with_rate() {
    cp "$work/$1" "$work/$2"
    printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($3 & 255)) $((($3 >> 8) & 255)) \
        $((($3 >> 16) & 255)) $((($3 >> 24) & 255)))" |
        dd of="$work/$2" bs=1 seek=24 conv=notrunc status=none
}

# --- for people -----------------------------------------------------------
run "${guitar[@]}" --listen "$work/c.wav"
expect_status 0 "C"
expect_line 1 "$work/c.wav: C = C major = C E G, grip x32010" "C: the open C"

run "${guitar[@]}" --listen "$work/am.wav" "$work/g7.wav" "$work/ce.wav"
expect_status 0 "three files"
expect_line 1 "$work/am.wav: Am = A minor = A C E, grip x02210" "Am"
expect_line 2 "$work/g7.wav: G7 = G dominant seventh = G B D F, grip 320001" "G7"
expect_line 3 "$work/ce.wav: C (E) = C major = C E G, grip 032010" "C over E: the bass heard"

# --- for scripts ------------------------------------------------------------
run "${guitar[@]}" --listen --json "$work/c.wav" "$work/ce.wav"
expect_status 0 "JSON"
expect_json 'set(v) == {"file", "notes", "bass", "results", "frets", "tuning_cents"}' "JSON: fields"
expect_json 'v["notes"] == [0, 4, 7] and v["results"][0]["name"].startswith("C")' "JSON: notes, name"
expect_json 'abs(v["tuning_cents"]) <= 5' "JSON: in tune"
[[ $(sed -n 2p <<<"$out") == *'"bass":4,'*'"frets":[0,3,2,0,1,0]'* ]] || fail "JSON: C over E: $out"

# A guitar 12 cents flat: the same samples played a little slower.
wav_with_rate c.wav flat.wav 43795
run "${guitar[@]}" --listen --json "$work/flat.wav"
expect_status 0 "flat"
expect_json 'v["notes"] == [0, 4, 7] and -16 <= v["tuning_cents"] <= -8' "flat: still C, tuning found"

# The ranked names unless --mode says otherwise.
run "${guitar[@]}" --listen --mode exact --json "$work/c.wav"
expect_json 'len(v["results"]) == 1' "--mode exact: only the exact name"

# --- nothing to name ----------------------------------------------------------
head -c 44 "$work/c.wav" >"$work/silence.wav"
head -c 176400 /dev/zero >>"$work/silence.wav"
head -c 44 "$work/c.wav" >"$work/noise.wav"
head -c 176400 /dev/urandom >>"$work/noise.wav"
echo "no sound here" >"$work/text.wav"
run "${guitar[@]}" --listen "$work/silence.wav" "$work/noise.wav" "$work/c.wav" "$work/text.wav" \
    "$work/missing.wav"
expect_status 2 "no chord"
expect_line 1 "$work/silence.wav: no chord heard" "silence"
expect_line 2 "$work/noise.wav: no chord heard" "noise"
expect_line 3 "$work/c.wav: C = C major = C E G, grip x32010" "a good file among bad ones"
[[ $(sed -n 4p <<<"$out") == "$work/text.wav: cannot be read: it is no sound file"* ]] || fail "text: $out"
expect_line 5 "$work/missing.wav: cannot be read: it cannot be opened (No such file or directory)" \
    "missing"

run --listen --json "$work/silence.wav"
expect_status 2 "JSON: no chord"
expect_line 1 "{\"file\":\"$work/silence.wav\",\"error\":\"no chord heard\"}" "JSON: no chord"

wav_with_rate c.wav fast.wav 192000
run --listen /dev/zero "$work/fast.wav"
expect_status 2 "refused"
expect_line 1 "/dev/zero: cannot be read: it is larger than 64 MB" "endless"
expect_line 2 "$work/fast.wav: cannot be read: its sample rate 192000 Hz is outside 8 to 96 kHz" "rate"

# --- the command line ---------------------------------------------------------
run --listen
expect_refused "no files"
run --listen --batch "$work/c.wav"
expect_refused "with --batch"

finish "tavlo-name --listen"
