#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end checks of tavlo-name --chart: the built binary with the
# delivered data beside it, on Qt's offscreen platform without a display.
# Usage: tavlo_name_chart_test.sh PATH/TO/tavlo-name
set -u

namer=${1:?usage: tavlo_name_chart_test.sh PATH/TO/tavlo-name}
source "$(dirname "$0")/checks.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# The text of every <text> element of an SVG, one per line; fails on XML that does not parse.
svg_texts() {
    python3 -c 'import sys, xml.etree.ElementTree as ET
for e in ET.parse(sys.argv[1]).iter("{http://www.w3.org/2000/svg}text"):
    print("".join(e.itertext()).strip())' "$1"
}

guitar=(--instrument guitar --tuning standard)

# --- one chart, by its frets ---------------------------------------------
run "${guitar[@]}" --chart "$work/c.svg" x32010
expect_status 0 "open C"
expect_line 1 "x32010 = C" "open C: named"
if command -v python3 >/dev/null; then
    texts=$(svg_texts "$work/c.svg") || fail "open C: the SVG does not parse"
    [ "$(sed -n 1p <<<"$texts")" = "C" ] || fail "open C: the chart is not titled C: $texts"
    grep -qx "G" <<<"$texts" || fail "open C: no note name G: $texts"
fi

# --- a sheet of four chords, names and frets mixed -------------------------
run "${guitar[@]}" --chart "$work/sheet.svg" C G7 x02210 F
expect_status 0 "sheet"
expect_line 2 "G7 = 320001" "sheet: G7 is the finder's first grip"
expect_line 3 "x02210 = Am" "sheet: frets named"
if command -v python3 >/dev/null; then
    titles=$(svg_texts "$work/sheet.svg" | grep -xE 'C|G7|Am|F' | tr '\n' ' ')
    # Note names C and F also stand under the strings: the titles come first in each chart.
    for chord in G7 Am; do
        grep -qw "$chord" <<<"$titles" || fail "sheet: no chart titled $chord: $titles"
    done
fi

run "${guitar[@]}" --chart "$work/sheet.pdf" C G7 Am F
expect_status 0 "PDF"
[ "$(head -c 4 "$work/sheet.pdf")" = "%PDF" ] || fail "PDF: not a PDF file"

# --- left-handed: another picture of the same size -----------------------
run "${guitar[@]}" --chart "$work/right.png" 133211
run "${guitar[@]}" --chart "$work/left.png" --left-handed 133211
expect_status 0 "left-handed"
cmp -s "$work/right.png" "$work/left.png" && fail "left-handed: the same picture as right-handed"
run "${guitar[@]}" --chart "$work/big.png" --scale 4 133211
[ "$(stat -c %s "$work/big.png")" -gt "$(stat -c %s "$work/right.png")" ] ||
    fail "--scale 4: not larger than the default"

run --instrument ukulele --chart "$work/uke.png" C
expect_line 1 "C = 0003" "ukulele: its own first grip"

# --- no display, although the environment names a platform that needs one ---
for platform in xcb wayland; do
    QT_QPA_PLATFORM=$platform run "${guitar[@]}" --chart "$work/$platform.png" x32010
    expect_status 0 "QT_QPA_PLATFORM=$platform without a display"
    [ -s "$work/$platform.png" ] || fail "QT_QPA_PLATFORM=$platform: no picture written"
done

# --- refused: nothing written ------------------------------------------------
run "${guitar[@]}" --chart "$work/no.svg" C Hmaj7
expect_refused "a chord that cannot be read"
[ -e "$work/no.svg" ] && fail "a chord that cannot be read: a file was written"
run "${guitar[@]}" --chart "$work/no.svg" C xyz
expect_refused "frets that cannot be read"
run "${guitar[@]}" --chart "$work/c.jpg" C
expect_refused "an unknown ending"
run "${guitar[@]}" --chart "$work/missing/c.png" C
expect_refused "a folder that does not exist"
[[ $err == *"Cannot write"* ]] || fail "a folder that does not exist: $err"
run "${guitar[@]}" --chart "$work/c.svg" --scale 2 C
expect_refused "--scale with an SVG"
run "${guitar[@]}" --left-handed x32010
expect_refused "--left-handed without --chart"
run "${guitar[@]}" --chart "$work/c.png"
expect_refused "no chord"

# --- charts as chord books draw them ----------------------------------------
if command -v python3 >/dev/null; then
    # A typed name keeps its spelling: Bb D F, never A# C## E#.
    run "${guitar[@]}" --chart "$work/bb.svg" Bb
    expect_status 0 "Bb"
    texts=$(svg_texts "$work/bb.svg") || fail "Bb: the SVG does not parse"
    [ "$(sed -n 1p <<<"$texts")" = "Bb" ] || fail "Bb: the chart is not titled Bb: $texts"
    grep -qx "D" <<<"$texts" || fail "Bb: no note name D: $texts"
    grep -q "#" <<<"$texts" && fail "Bb: a sharp among the names: $texts"
    # A barre up the neck starts at its lowest fret, numbered beside the first row.
    run "${guitar[@]}" --chart "$work/a5.svg" 577655
    texts=$(svg_texts "$work/a5.svg")
    grep -qx "5" <<<"$texts" || fail "577655: no fret number 5: $texts"
fi
# Tavlo.opt's LeftHanded=1 mirrors the charts; --right-handed overrides it.
lefty="$work/lefty"
mkdir -p "$lefty"
cp "$(dirname "$namer")"/{Chords.dat,Instrums.dat,Tavlo.ini,Tavlo.opt} "$lefty/"
printf 'LeftHanded=1\r\n' >>"$lefty/Tavlo.opt"
run "${guitar[@]}" --chart "$work/right.png" 133211
run "${guitar[@]}" --chart "$work/left.png" --left-handed 133211
run --data "$lefty" "${guitar[@]}" --chart "$work/opt-left.png" 133211
expect_status 0 "LeftHanded=1"
cmp -s "$work/left.png" "$work/opt-left.png" || fail "LeftHanded=1: not the left-handed chart"
run --data "$lefty" "${guitar[@]}" --chart "$work/opt-right.png" --right-handed 133211
cmp -s "$work/right.png" "$work/opt-right.png" || fail "--right-handed: not the right-handed chart"

finish "tavlo-name --chart"
