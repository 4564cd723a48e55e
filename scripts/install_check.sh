#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a built tree into a temporary prefix and checks it as a user gets
# it: the files, the desktop entry and the AppStream metainfo through their
# validators, the man pages against --help, and tavlo-name run from an empty
# home, which must keep its files there and write nothing into the prefix.
# Usage: scripts/install_check.sh BUILD_DIR
set -uo pipefail
build=${1:?usage: install_check.sh BUILD_DIR}
prefix=$(mktemp -d)
home=$(mktemp -d)
trap 'rm -rf "$prefix" "$home"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install" >&2; exit 1; }

id=org.tavlo.Tavlo
shared=$prefix/share/tavlo
for file in bin/tavlo bin/tavlo-name \
    share/tavlo/{Chords.dat,Instrums.dat,Tavlo.ini,Tavlo.opt,Tavlo.Hlp} \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/256x256/apps/$id.png \
    share/man/man1/tavlo.1.gz share/man/man1/tavlo-name.1.gz \
    share/doc/tavlo/copyright share/doc/tavlo/changelog.gz; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for program in tavlo tavlo-name; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program cannot be run"
done

# Every picture the help shows lies where the help looks for it.
for picture in $(grep -o 'src="[^"]*"' "$shared/Tavlo.Hlp" | sed 's/^src="//; s/"$//'); do
    [ -f "$shared/$picture" ] || fail "the help's picture $picture is not installed"
done

python3 - "$prefix/share/icons/hicolor/256x256/apps/$id.png" <<'PY' || fail "the icon is no 256x256 PNG"
import struct, sys
head = open(sys.argv[1], "rb").read(24)
assert head[:8] == b"\x89PNG\r\n\x1a\n" and head[12:16] == b"IHDR"
assert struct.unpack(">II", head[16:24]) == (256, 256)
PY

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "appstreamcli validate --no-net"

# Each option --help lists is described in the man page (roff writes \- for -).
# The page is read once: piping it into grep -q would let grep's early exit
# kill the writer, which pipefail reports as a missing option.
for program in tavlo tavlo-name; do
    man_page=$(zcat "$prefix/share/man/man1/$program.1.gz" | sed 's/\\//g')
    for option in $("$prefix/bin/$program" --help | grep -oE '^ +--[a-z-]+' | tr -d ' '); do
        grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$man_page" ||
            fail "$program.1 does not describe $option"
    done
done

# tavlo-name from an empty home, as a new user runs it.
before=$(cd "$prefix" && find . -printf '%p %s %T@\n' | sort)
out=$(cd "$home" && env -u XDG_DATA_HOME HOME="$home" "$prefix/bin/tavlo-name" x32010 2>&1)
[ "$(head -1 <<<"$out")" = "C" ] || fail "tavlo-name from an empty home: $out"
user=$home/.local/share/tavlo
for file in Chords.dat Instrums.dat Tavlo.ini Tavlo.opt; do
    cmp -s "$shared/$file" "$user/$file" || fail "$file was not copied into $user"
done
# An edited library stays as the user left it.
printf 'edited\r\n' >>"$user/Chords.dat"
cp "$user/Chords.dat" "$home/edited"
(cd "$home" && env -u XDG_DATA_HOME HOME="$home" "$prefix/bin/tavlo-name" x32010 >/dev/null 2>&1)
cmp -s "$home/edited" "$user/Chords.dat" || fail "the user's Chords.dat was overwritten"
after=$(cd "$prefix" && find . -printf '%p %s %T@\n' | sort)
[ "$before" = "$after" ] || fail "tavlo-name wrote into the installed tree"

if [ "$failures" -gt 0 ]; then
    echo "installed tree: $failures failure(s)" >&2
    exit 1
fi
echo "installed tree: all checks passed"
