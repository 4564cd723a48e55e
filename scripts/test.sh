#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks formatting, the layers of src/ and the licence line of every source
# file; builds and tests the core alone (no Qt); builds everything, windows
# included, with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test, the offscreen window tests too; then builds everything with
# warnings as errors, runs every test, checks the tree it installs and builds
# and checks the Debian package from that build. The sound tests play into a
# PulseAudio null sink where no sound server runs; each ctest run writes
# build/*/ctest-junit.xml, from which .ci/run lists the skipped tests.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/deps.sh test

echo "== formatting"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

echo "== layers"
python3 scripts/check_layers.py

echo "== licence lines"
python3 scripts/spdx.py --check

rm -f build/{core,sanitize,test}/ctest-junit.xml
source scripts/pulse.sh
pulse_start build/pulse

echo "== core without Qt"
cmake -S . -B build/core -DCMAKE_BUILD_TYPE=Debug -DTAVLO_CORE_ONLY=ON -DTAVLO_SANITIZE=OFF \
    -DTAVLO_BENCH=OFF -DTAVLO_WERROR=ON >/dev/null
cmake --build build/core -j"$jobs"
ctest --test-dir build/core --output-on-failure --output-junit ctest-junit.xml -j"$jobs"

echo "== everything, with the windows, with sanitizers"
# The window tests run on Qt's offscreen platform (tests/ui sets it too), and
# the leak check covers them like every other test: no report is suppressed.
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DTAVLO_CORE_ONLY=OFF -DTAVLO_SANITIZE=ON \
    -DTAVLO_BENCH=OFF -DTAVLO_WERROR=ON >/dev/null
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
    ctest --test-dir build/sanitize --output-on-failure --output-junit ctest-junit.xml -j"$jobs"

# MIDI input is tested through a JACK server on its dummy driver, which needs
# no sound card, in the plain build (the sanitizer build's JACK test skips:
# JACK's own library is not ours to check for leaks). The server gets a name
# of its own so that no other server is used or disturbed, and stops however
# the script ends (any EXIT trap set before this block still runs after it).
export JACK_DEFAULT_SERVER=tavlo-test-$$
jackd --no-realtime -n "$JACK_DEFAULT_SERVER" -d dummy -r 48000 -p 256 >/dev/null 2>&1 &
jack_pid=$!
jack_exit_trap=$(trap -p EXIT | sed -E "s/^trap -- '(.*)' EXIT$/\1/")
trap "kill $jack_pid 2>/dev/null; wait $jack_pid 2>/dev/null; ${jack_exit_trap:-true}" EXIT
jack_wait -w -t 20 >/dev/null 2>&1 || echo "JACK did not start: the MIDI input test will be skipped" >&2

echo "== everything, with the windows"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLO_WERROR=ON >/dev/null
cmake --build build/test -j"$jobs"
ctest --test-dir build/test --output-on-failure --output-junit ctest-junit.xml -j"$jobs"

echo "== installed tree"
bash scripts/install_check.sh build/test

echo "== Debian package"
bash scripts/package_check.sh build/test
