#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Listen button recording from a microphone, without a sound card: a
# PulseAudio server of the test's own with a null sink, whose monitor is the
# default input, and a strum rendered by tavlo-name played into it.
# Usage: listen_microphone_test.sh PATH/TO/tavlo-name PATH/TO/tavlo_test_ui
set -u
namer=${1:?usage: listen_microphone_test.sh TAVLO-NAME TAVLO_TEST_UI}
tests=${2:?usage: listen_microphone_test.sh TAVLO-NAME TAVLO_TEST_UI}
if ! command -v pulseaudio >/dev/null || ! command -v paplay >/dev/null; then
    echo "pulseaudio and paplay are needed; skipped"
    exit 0
fi
work=$(mktemp -d)
server=""
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

"$namer" --instrument guitar --wav "$work/c.wav" --patch 25 --arpeggio 25 x32010 >/dev/null ||
    { echo "FAIL: the strum could not be rendered" >&2; exit 1; }
export PULSE_SERVER="unix:$work/pulse.socket"
pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no \
    --load="module-null-sink sink_name=tavlo_test" \
    --load="module-native-protocol-unix socket=$work/pulse.socket" >"$work/pulse.log" 2>&1 &
server=$!
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "FAIL: the sound server did not start" >&2; exit 1; }
TAVLO_LISTEN_STRUM="$work/c.wav" QT_QPA_PLATFORM=offscreen \
    "$tests" --gtest_filter='ListenTest.*'
