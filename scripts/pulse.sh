# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test command: gives the sound tests an output where no sound
# server runs (CI), through a PulseAudio server of its own with a null sink,
# stopped again when the shell exits. A server that already runs (a desktop)
# is used as it is. Everything the server and its clients write stays in
# the given folder, which is removed when the server stops.
# Usage: source scripts/pulse.sh; pulse_start FOLDER; ... (stopped by the EXIT trap)

pulse_pid=""
pulse_dir=""

pulse_stop() {
    if [ -n "$pulse_pid" ]; then
        kill "$pulse_pid" 2>/dev/null || true
        wait "$pulse_pid" 2>/dev/null || true
        pulse_pid=""
    fi
    if [ -n "$pulse_dir" ]; then
        rm -rf "$pulse_dir"
        pulse_dir=""
    fi
}

pulse_start() {
    local dir=$1
    if pactl info >/dev/null 2>&1; then
        echo "== sound: through the PulseAudio server that runs already"
        return 0
    fi
    if ! command -v pulseaudio >/dev/null; then
        echo "== sound: no PulseAudio here; the tests that need an output skip"
        return 0
    fi
    rm -rf "$dir"
    mkdir -p "$dir/home"
    pulse_dir=$(cd "$dir" && pwd)
    # Stopped before whatever else the shell does at exit; an interrupted or
    # terminated run exits through that too.
    eval "set -- $(trap -p EXIT)"
    trap "pulse_stop; ${3:-}" EXIT
    [ -n "$(trap -p INT)" ] || trap 'exit 130' INT
    [ -n "$(trap -p TERM)" ] || trap 'exit 143' TERM
    # -n: no default script, so nothing but the null sink and the socket; no
    # idle exit, the tests come and go. HOME and XDG_* keep its cookie and
    # state inside the folder.
    env HOME="$pulse_dir/home" XDG_CONFIG_HOME="$pulse_dir/home" XDG_RUNTIME_DIR="$pulse_dir" \
        PULSE_RUNTIME_PATH="$pulse_dir/runtime" PULSE_STATE_PATH="$pulse_dir/state" \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --log-target=file:"$pulse_dir/server.log" \
        -L "module-null-sink sink_name=tavlo_null" \
        -L "module-native-protocol-unix socket=$pulse_dir/native auth-anonymous=1" &
    pulse_pid=$!
    # The clients (the tests, FluidSynth in them) find the server and keep
    # their cookie and runtime folder here too.
    export PULSE_SERVER="unix:$pulse_dir/native" PULSE_COOKIE="$pulse_dir/cookie" \
        PULSE_RUNTIME_PATH="$pulse_dir/client"
    local tries
    for tries in $(seq 50); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    if ! pactl info >/dev/null 2>&1; then
        echo "== sound: the PulseAudio server did not start:" >&2
        cat "$pulse_dir/server.log" >&2 || true
        pulse_stop
        unset PULSE_SERVER PULSE_COOKIE PULSE_RUNTIME_PATH
        return 0
    fi
    echo "== sound: a PulseAudio server with a null sink (pid $pulse_pid), stopped at the end"
}
