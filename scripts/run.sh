#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tavlo and starts it with the delivered data files.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh run
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTAVLO_BENCH=OFF -DTAVLO_TESTS=OFF >/dev/null
cmake --build build/release --target tavlo tavlo-name -j"$(nproc)"
exec build/release/bin/tavlo "$@"
