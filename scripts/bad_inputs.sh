#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Feeds tavlo-name, which reads the data files with the program's own readers,
# one bad input at a time and prints what became of it, as a Markdown table.
#   bash scripts/bad_inputs.sh build/dev/bin/tavlo-name
set -uo pipefail
namer=$(realpath "${1:?usage: bad_inputs.sh PATH/TO/tavlo-name}")
cd "$(dirname "$0")/.."
data=$PWD/data
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

fresh() {
    rm -rf "$work/d" && mkdir "$work/d"
    cp "$data/Chords.dat" "$data/Instrums.dat" "$data/Tavlo.ini" "$work/d/"
}

# Runs the namer on C major and prints one table row.
row() {
    local what=$1
    shift
    local out status
    out=$(timeout 20 "$namer" --data "$work/d" "$@" 2>&1 | tr '\n|' ' /' | tr -cd '\40-\176' |
        sed "s|$work/d/||g; s|$work/||g; s| (data folder d)||" | cut -c1-160)
    status=${PIPESTATUS[0]}
    [ "$status" = 124 ] && out="(still running after 20 s)"
    printf '| %s | %s | %s |\n' "$what" "$status" "${out% }"
}

lines() { printf '%s\r\n' "$@"; }

echo "| input | exit status | what tavlo-name says |"
echo "|---|---|---|"
fresh; row "the delivered files" x32010

for file in Chords.dat Instrums.dat Tavlo.ini; do
    fresh; rm "$work/d/$file"; row "$file missing" x32010
    fresh; : > "$work/d/$file"; row "$file empty" x32010
    fresh; head -c 300 "$data/$file" > "$work/d/$file"; row "$file cut after 300 bytes" x32010
    fresh; head -c 4096 /dev/urandom > "$work/d/$file"; row "$file random bytes" x32010
    fresh; tr -d '\r' < "$data/$file" > "$work/d/$file"; row "$file with LF line ends only" x32010
    fresh; rm "$work/d/$file"; mkfifo "$work/d/$file"; row "$file a named pipe" x32010
    fresh; rm "$work/d/$file"; mkdir "$work/d/$file"; row "$file a folder" x32010
    fresh; head -c 17000000 /dev/zero | tr '\0' ' ' > "$work/d/$file"; row "$file of 17 MB" x32010
done

fresh; { lines "[Chords]"; for i in $(seq 1 101); do lines "T$i	type $i	1	3	5	b7	9	"; done; lines "[End]"; } > "$work/d/Chords.dat"
row "Chords.dat with 101 chord types" x32010
fresh; sed 's/^Guitar\t 6\t 17/Guitar\t 6\t 70000/' "$data/Instrums.dat" > "$work/d/Instrums.dat"
row "Instrums.dat with a fret count of 70000" x32010
fresh; lines "[Chords]" "	major	1	3	5			" "x	odd	1	3	##5			" "[End]" > "$work/d/Chords.dat"
row "Chords.dat with the interval ##5" x32010
fresh; lines "[Chords]" "	major	1	3	5			" "L	lyd	1	3	#4			" "7	dom	1	3	5	b7		" "[End]" > "$work/d/Chords.dat"
row "Chords.dat with the type 1 3 #4 after 1 3 5, C E F# fingered" 000 --notes "C E F#"

fresh; cp tests/data/chord_c_major.cff "$work/c.cff"; row "a chord file" --cff "$work/c.cff"
fresh; printf 'hello\r\n' > "$work/bad.cff"; row "a chord file without its header" --cff "$work/bad.cff"
fresh; sed 's/Guitar/Sitar/' tests/data/chord_c_major.cff > "$work/sitar.cff"
row "a chord file for an instrument not in Instrums.dat" --cff "$work/sitar.cff"
fresh; head -c 60 tests/data/chord_c_major.cff > "$work/cut.cff"; row "a chord file cut after 60 bytes" --cff "$work/cut.cff"
