#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds one libFuzzer target and runs it for a while at the lowest priority.
#   bash scripts/fuzz.sh <target> [seconds]     e.g. bash scripts/fuzz.sh fuzz_chords 600
# Targets: every fuzz/fuzz_*.cpp. The corpus lives in build/fuzz/corpus/<target>
# and starts from the delivered data, the test fixtures and the inputs kept
# from earlier findings (tests/data/fuzz/<target>). Findings land in
# build/fuzz/findings/<target>.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: bash scripts/fuzz.sh <target> [seconds]}
seconds=${2:-600}

CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLO_FUZZ=ON \
    -DTAVLO_CORE_ONLY=ON -DTAVLO_TESTS=OFF -DTAVLO_BENCH=OFF >/dev/null
cmake --build build/fuzz -j2 --target "$target"  # the run below is what keeps to the lowest priority

corpus=build/fuzz/corpus/$target
findings=build/fuzz/findings/$target
mkdir -p "$corpus" "$findings"
case $target in
    fuzz_instruments) seeds=(data/Instrums.dat tests/data/instruments_*.dat) ;;
    fuzz_chords) seeds=(data/Chords.dat tests/data/chords_*.dat) ;;
    fuzz_workspace) seeds=(data/Tavlo.ini tests/data/workspace_*.ini) ;;
    fuzz_chordfile) seeds=(tests/data/chord_*.cff) ;;
    fuzz_midifile) seeds=(tests/data/midi_*.mid) ;;
    fuzz_recording) seeds=(tests/data/recording_*) ;;
    fuzz_song) seeds=(tests/data/songs/*) ;;
    *) seeds=() ;;
esac
for seed in "${seeds[@]}"; do cp -n "$seed" "$corpus/" 2>/dev/null || true; done
if [ -d "tests/data/fuzz/$target" ]; then cp -n "tests/data/fuzz/$target"/* "$corpus/" 2>/dev/null || true; fi

# One process, so that a shared machine keeps its other core.
nice -n 19 "build/fuzz/bin/$target" "$corpus" -dict=fuzz/readers.dict \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$findings/" -print_final_stats=1
