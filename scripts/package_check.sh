#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a built tree (cpack -G DEB, no new build) and
# checks it as a distribution would: its control fields and Depends, its file
# list against the tree cmake --install writes, lintian, the versions the
# programs, the metainfo, the man pages and the changelog give, and the
# unpacked tavlo-name run from an empty home.
# Usage: scripts/package_check.sh BUILD_DIR
# Everything it writes stays in BUILD_DIR/package and BUILD_DIR/package-check.
set -uo pipefail
build=$(cd "${1:?usage: package_check.sh BUILD_DIR}" && pwd)
out=$build/package
work=$build/package-check
rm -rf "$work"
mkdir -p "$work/root" "$work/tree" "$work/home"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "FAIL: no project version in $build/CMakeCache.txt" >&2; exit 1; }
arch=$(dpkg --print-architecture)
deb=$out/tavlo_${version}_${arch}.deb
rm -f "$deb"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; echo "FAIL: cpack -G DEB" >&2; exit 1; }
[ -f "$deb" ] || { echo "FAIL: cpack wrote no $deb" >&2; exit 1; }
echo "package: $deb"

# ---- control fields ----
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tavlo ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project's is $version"
depends=$(field Depends)
echo "Depends: $depends"
# One alternative group of Depends names the package.
depends_on() {
    tr ',' '\n' <<<"$depends" | tr '|' '\n' | sed 's/(.*)//; s/ //g' | grep -qx "$1"
}
# The packages that hold the libraries the programs open at run time, found
# from the names the programs carry, so a renamed library is caught too:
# FluidSynth is opened with dlopen, and the SoundFont and the Qt platform
# plugins are files no linker sees.
dpkg-deb -x "$deb" "$work/root"
bin=$work/root/usr/bin
# The package that holds a file, under its own path or the one before /usr merged.
owner() { { dpkg -S "$1" || dpkg -S "${1#/usr}"; } 2>/dev/null | head -1 | cut -d: -f1; }
fluid_soname=$(grep -aoE 'libfluidsynth\.so\.[0-9]+' "$bin/tavlo" | head -1)
fluid_path=$(ldconfig -p | awk -v n="$fluid_soname" '$1 == n { print $NF; exit }')
fluid_package=$(owner "$(readlink -f "${fluid_path:-/nonexistent}")")
[ -n "$fluid_package" ] || fail "no installed package holds ${fluid_soname:-FluidSynth}"
for package in "$fluid_package" qt6-qpa-plugins timgm6mb-soundfont; do
    depends_on "$package" || fail "Depends does not name $package"
done
# Every library the programs link, through the package that holds it.
for program in "$bin"/*; do
    for library in $(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }'); do
        path=$(ldconfig -p | awk -v n="$library" '$1 == n { print $NF; exit }')
        package=$(owner "$(readlink -f "${path:-/nonexistent}")")
        case "$package" in libc6 | libgcc-s1 | libstdc++6 | "") continue ;; esac
        depends_on "$package" || fail "$(basename "$program") links $library, but Depends does not name $package"
    done
done

# ---- the file list, against the installed tree ----
cmake --install "$build" --prefix "$work/tree/usr" >/dev/null || fail "cmake --install"
list() { (cd "$1" && find . \( -type f -o -type l \) | sort); }
if ! diff <(list "$work/root") <(list "$work/tree") >"$work/files.diff"; then
    fail "the package's files differ from the installed tree (< package, > tree):"
    cat "$work/files.diff" >&2
fi

# ---- lintian: no error and no warning ----
lintian_out=$(lintian --fail-on error,warning "$deb" 2>&1)
lintian_status=$?
grep -v '^running with root privileges is not recommended' <<<"$lintian_out"
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors or warnings"

# ---- one version everywhere, shown without a display ----
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" "$@" 2>&1; }
[ "$(no_display "$bin/tavlo" --version)" = "tavlo $version" ] ||
    fail "tavlo --version without a display: $(no_display "$bin/tavlo" --version)"
[ "$(no_display "$bin/tavlo-name" --version)" = "tavlo-name $version" ] ||
    fail "tavlo-name --version: $(no_display "$bin/tavlo-name" --version)"
share=$work/root/usr/share
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}\"" \
    "$share/metainfo/org.tavlo.Tavlo.metainfo.xml" || fail "the metainfo has no dated release $version"
[ "$(zcat "$share/doc/tavlo/changelog.gz" | head -1 | cut -d' ' -f1-2)" = "tavlo ($version)" ] ||
    fail "the changelog does not start with $version"
for page in tavlo tavlo-name; do
    zcat "$share/man/man1/$page.1.gz" | head -1 | grep -q "\"Tavlo $version\"" ||
        fail "$page.1 does not name Tavlo $version"
done

# ---- one licence ----
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
    "$share/metainfo/org.tavlo.Tavlo.metainfo.xml" || fail "the metainfo's licence"
grep -q '^License: GPL-3+$' "$share/doc/tavlo/copyright" || fail "the copyright file's licence"

# ---- the unpacked tavlo-name, as a new user runs it ----
named=$(cd "$work/home" && env -u XDG_DATA_HOME HOME="$work/home" "$bin/tavlo-name" x32010 2>&1)
[ "$(head -1 <<<"$named")" = "C" ] || fail "the unpacked tavlo-name from an empty home: $named"

if [ "$failures" -gt 0 ]; then
    echo "package: $failures failure(s)" >&2
    exit 1
fi
echo "package: all checks passed"
