#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the figures the README gives, in one run on this machine:
#   - start to the main window with all four views, beside the same-work
#     floor (../shared/perf/hello5.cpp) and a bare Qt window;
#   - a fingerboard press until every open view has been redrawn;
#   - peak memory at idle with all four views and the synthesizer loaded;
#   - processor time at idle over 20 s, of Tavlo and of the sound server, and
#     the first note's hand-over once the synthesizer has rested;
#   - the chord scan per match mode, beside the plain bound in ../shared/perf.
# Needs xvfb-run (package xvfb), /usr/bin/time (package time) and the XCB
# headers (package libxcb1-dev) for the start timer. Where no
# sound server runs, a PulseAudio null sink (package pulseaudio) gives the
# synthesizer an output that keeps real time, as a sound card does.
#   bash scripts/figures.sh [BUILD_FOLDER]     (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target tavlo tavlo_view_harness tavlo_bench \
    tavlo_sound_bench >/dev/null
mkdir -p build
g++ -O2 -std=c++20 -o build/start_timer bench/start/start_timer.cpp -lxcb
g++ -O2 -fPIC -o build/hello5 ../shared/perf/hello5.cpp $(pkg-config --cflags --libs Qt6Widgets)

if command -v pulseaudio >/dev/null && ! pactl info >/dev/null 2>&1; then
    pulseaudio --daemonize=yes --exit-idle-time=-1 -n --load="module-null-sink sink_name=figures" \
        --load="module-native-protocol-unix" 2>/dev/null || true
    sleep 1
fi
xvfb() { xvfb-run -a -s "-screen 0 1280x1024x24" "$@" 2>/dev/null; }

echo "== load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
# A folder of Tavlo's own with the delivered files, all four views open.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$build/bin/tavlo" "$build/bin/libtavlo-microphone.so" "$build"/bin/*.dat "$build/bin/Tavlo.ini" "$build/bin/Tavlo.opt" \
    "$build/bin/Tavlo.Hlp" "$folder/"
# The keyboard and notation windows' lines of the workspace: open them too.
sed -i 's/^#FALSE#,0,5700\r$/#TRUE#,0,5700\r/; s/^#FALSE#,9900,5700\r$/#TRUE#,9900,5700\r/' \
    "$folder/Tavlo.ini"
title="Tavlo v$(sed -n 's/^project(Tavlo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"

echo "== start: launch to the main window mapped, beside the same-work floor, medians"
xvfb build/start_timer 15 QtHelloTavloRef5 build/hello5 "$title" "$folder/tavlo"
echo "== where Tavlo's start goes (one start, ms since main() began)"
cat > "$folder/phases.sh" <<'INNER'
TAVLO_START_PHASES=1 "$1/tavlo" 2>"$1/phases.txt" &
sleep 4
kill "$(pgrep -f "^$1/tavlo")"
wait
grep "^start phase" "$1/phases.txt"
INNER
xvfb bash "$folder/phases.sh" "$folder"
echo "== start and press, in one process, beside a bare Qt window"
xvfb "$build/bin/tavlo_view_harness" startup 15
xvfb "$build/bin/tavlo_view_harness" press 500

echo "== idle: processor time over 20 s, from 5 s after the start (no note sounded)"
cat > "$folder/idle_cpu.sh" <<'INNER'
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
"$1/tavlo" &
sleep 5
tavlo=$(pgrep -f "^$1/tavlo")
server=$(pgrep -x pulseaudio | head -1)
t0=$(ticks "$tavlo"); s0=$([ -n "$server" ] && ticks "$server" || echo 0)
sleep 20
t1=$(ticks "$tavlo"); s1=$([ -n "$server" ] && ticks "$server" || echo 0)
hz=$(getconf CLK_TCK)
awk -v t=$((t1 - t0)) -v s=$((s1 - s0)) -v hz="$hz" 'BEGIN {
    printf "Tavlo %.1f%% of a core, sound server %.1f%%\n", 100 * t / hz / 20, 100 * s / hz / 20 }'
kill "$tavlo"
wait
INNER
xvfb bash "$folder/idle_cpu.sh" "$folder"
echo "== the first note after quiet: the output opened again and the note handed over"
"$build/bin/tavlo_sound_bench" --benchmark_filter=FirstNoteAfterQuiet

echo "== peak memory, idle for 15 s with all four views open"
cat > "$folder/idle.sh" <<'INNER'
/usr/bin/time -v -o "$1/time.txt" "$1/tavlo" &
sleep 15
kill "$(pgrep -f "^$1/tavlo")"
wait
grep "Maximum resident" "$1/time.txt"
INNER
xvfb bash "$folder/idle.sh" "$folder"

echo "== chord scan per match mode, and the plain bound: four rounds, alternated (take the fastest)"
g++ -O2 -std=c++17 -o build/chordbench ../shared/perf/chordbench.cpp
for round in 1 2 3 4; do
    echo "-- round $round"
    "$build/bin/tavlo_bench" --benchmark_filter=Scan
    build/chordbench ../shared/perf/corpus.txt 7
done
echo "== load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
