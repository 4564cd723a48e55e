#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test; then builds
# the core alone (no Qt) with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs its tests again.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/deps.sh test

echo "== formatting"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

echo "== core without Qt, with sanitizers"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DTAVLO_CORE_ONLY=ON -DTAVLO_SANITIZE=ON \
    -DTAVLO_BENCH=OFF -DTAVLO_WERROR=ON >/dev/null
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/sanitize --output-on-failure -j"$jobs"

echo "== everything, with the windows"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLO_WERROR=ON >/dev/null
cmake --build build/test -j"$jobs"
ctest --test-dir build/test --output-on-failure -j"$jobs"
