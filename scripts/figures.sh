#!/usr/bin/env bash
# Measures the figures the README gives, in one run on this machine:
#   - start to the main window with all four views, beside a bare Qt window;
#   - a fingerboard press until every open view has been redrawn;
#   - peak memory at idle with all four views and the synthesizer loaded;
#   - the chord scan per match mode, beside the plain bound in ../shared/perf.
# Needs xvfb-run (package xvfb) and /usr/bin/time (package time). Where no
# sound server runs, a PulseAudio null sink (package pulseaudio) gives the
# synthesizer an output that keeps real time, as a sound card does.
#   bash scripts/figures.sh [BUILD_FOLDER]     (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target tavlo tavlo_view_harness tavlo_bench >/dev/null

if command -v pulseaudio >/dev/null && ! pactl info >/dev/null 2>&1; then
    pulseaudio --daemonize=yes --exit-idle-time=-1 -n --load="module-null-sink sink_name=figures" \
        --load="module-native-protocol-unix" 2>/dev/null || true
    sleep 1
fi
xvfb() { xvfb-run -a -s "-screen 0 1280x1024x24" "$@" 2>/dev/null; }

echo "== load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== start and press"
xvfb "$build/bin/tavlo_view_harness" startup 15
xvfb "$build/bin/tavlo_view_harness" press 500

echo "== peak memory, idle for 15 s with all four views open"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$build/bin/tavlo" "$build"/bin/*.dat "$build/bin/Tavlo.ini" "$build/bin/Tavlo.Hlp" "$folder/"
# The keyboard and notation windows' lines of the workspace: open them too.
sed -i 's/^#FALSE#,0,5700\r$/#TRUE#,0,5700\r/; s/^#FALSE#,9900,5700\r$/#TRUE#,9900,5700\r/' \
    "$folder/Tavlo.ini"
cat > "$folder/idle.sh" <<'INNER'
/usr/bin/time -v -o "$1/time.txt" "$1/tavlo" &
sleep 15
kill "$(pgrep -f "^$1/tavlo")"
wait
grep "Maximum resident" "$1/time.txt"
INNER
xvfb bash "$folder/idle.sh" "$folder"

echo "== chord scan per match mode, and the plain bound"
mkdir -p build
g++ -O2 -std=c++17 -o build/chordbench ../shared/perf/chordbench.cpp
"$build/bin/tavlo_bench" --benchmark_filter=Scan
build/chordbench ../shared/perf/corpus.txt 3
echo "== load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
