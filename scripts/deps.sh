#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that Tavlo needs to build, run or test.
# Usage: scripts/deps.sh run|test
set -euo pipefail

build=(cmake make g++ pkg-config qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev fonts-liberation)
# Sound: the built-in synthesizer, its General MIDI SoundFont, external MIDI ports.
build+=(libfluidsynth-dev timgm6mb-soundfont librtmidi-dev)
# MIDI input through a JACK server when one runs. The three go in together:
# apt would otherwise swap JACK's library and take RtMidi away with it.
build+=(jackd2 libjack-jackd2-dev)
# Hearing a strum: FFTW and libsndfile (opened at run time), the microphone.
build+=(libfftw3-dev libsndfile1-dev qt6-multimedia-dev)
test=(libgtest-dev googletest libbenchmark-dev clang-format)
# The installed tree's checks, and cpack -G DEB (dpkg-shlibdeps, file).
test+=(desktop-file-utils appstream dpkg-dev file)
# The package's own check (lintian, objdump), and a sound server of the test
# command's own where none runs, so the sound tests play instead of skipping.
test+=(lintian binutils pulseaudio pulseaudio-utils)

case "${1:-run}" in
    run) wanted=("${build[@]}") ;;
    test) wanted=("${build[@]}" "${test[@]}") ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
