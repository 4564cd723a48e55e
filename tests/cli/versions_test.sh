#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each program answers --version with the version CMake's project() sets, and
# tavlo answers --version and --help without a display to open windows on.
# Usage: versions_test.sh VERSION PROGRAM...
set -u
version=${1:?usage: versions_test.sh VERSION PROGRAM...}
shift
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" </dev/null 2>&1; }

for program in "$@"; do
    name=$(basename "$program")
    out=$(no_display "$program" --version)
    status=$?
    [ "$status" -eq 0 ] || fail "$name --version: exit status $status: $out"
    [ "$out" = "$name $version" ] || fail "$name --version printed '$out', expected '$name $version'"
    out=$(no_display "$program" --help)
    status=$?
    [ "$status" -eq 0 ] || fail "$name --help: exit status $status: $out"
    [[ $out == *--version* ]] || fail "$name --help does not name --version: $out"
done

if [ "$failures" -gt 0 ]; then
    echo "versions: $failures failure(s)" >&2
    exit 1
fi
echo "versions: all checks passed"
