#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the licence's SPDX line at the top of every tracked source file.

    python3 scripts/spdx.py           adds the line where it is missing
    python3 scripts/spdx.py --check   fails, naming each file without it

Sources are the files git tracks: C++ (.cpp, .h), Python, shell scripts,
CMake files, and any other script that starts with a #! line. The line is the
first line, or the second after a #! line. Running it twice changes nothing.
"""
import os
import subprocess
import sys

LICENCE = "GPL-3.0-or-later"
TAG = "SPDX-License-Identifier: " + LICENCE
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

SLASHES = (".cpp", ".h")
HASHES = (".py", ".sh", ".cmake")


def comment_for(path, first_line):
    """The comment marker the file takes, or None when it is no source file."""
    name = os.path.basename(path)
    if path.endswith(SLASHES):
        return "//"
    if path.endswith(HASHES) or name == "CMakeLists.txt" or first_line.startswith("#!"):
        return "#"
    return None


def tracked_files():
    listed = subprocess.run(["git", "ls-files", "-z"], cwd=ROOT, check=True,
                            capture_output=True).stdout
    return [name for name in listed.decode().split("\0") if name]


def read_text(path):
    try:
        with open(path, encoding="utf-8", newline="") as f:
            return f.read()
    except (UnicodeDecodeError, FileNotFoundError, IsADirectoryError):
        return None


def tagged(text, marker):
    """True when the SPDX line stands first, or second after a #! line."""
    lines = text.splitlines()
    at = 1 if lines and lines[0].startswith("#!") else 0
    return len(lines) > at and lines[at].rstrip() == f"{marker} {TAG}"


def with_tag(text, marker):
    lines = text.splitlines(keepends=True)
    newline = "\r\n" if lines and lines[0].endswith("\r\n") else "\n"
    line = f"{marker} {TAG}{newline}"
    if lines and lines[0].startswith("#!"):
        return lines[0] + line + "".join(lines[1:])
    return line + text


def sources():
    """(relative path, text, comment marker) of each tracked source file."""
    for name in tracked_files():
        text = read_text(os.path.join(ROOT, name))
        if text is None:
            continue
        marker = comment_for(name, text.split("\n", 1)[0])
        if marker is not None:
            yield name, text, marker


def main(argv):
    check = argv[1:] == ["--check"]
    if argv[1:] and not check:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    missing = []
    for name, text, marker in sources():
        if tagged(text, marker):
            continue
        missing.append(name)
        if not check:
            with open(os.path.join(ROOT, name), "w", encoding="utf-8", newline="") as f:
                f.write(with_tag(text, marker))
    if check and missing:
        print(f"{len(missing)} source file(s) without '{TAG}' at the top "
              "(python3 scripts/spdx.py adds it):", file=sys.stderr)
        for name in missing:
            print("  " + name, file=sys.stderr)
        return 1
    if not check:
        print(f"SPDX line added to {len(missing)} file(s)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
