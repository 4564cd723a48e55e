#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists the tests that skipped in the test command's runs, and why.

Reads the JUnit files ctest writes (--output-junit) and prints, per build
folder, each skipped test with the reason its output gives: GoogleTest's
GTEST_SKIP() message, else ctest's own.
Usage: scripts/skipped_tests.py JUNIT_FILE...
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

# GoogleTest writes the reason on the line(s) between the test's location and
# "[  SKIPPED ]": "file.cpp:160: Skipped\nno sound output here: ...".
GTEST_REASON = re.compile(r":\d+: Skipped\n(.*?)\n\s*\[  SKIPPED \]", re.S)


def reason(case):
    output = "".join(node.text or "" for node in case.iter("system-out"))
    found = GTEST_REASON.search(output)
    if found and found.group(1).strip():
        return " ".join(found.group(1).split())
    skipped = case.find("skipped")
    message = skipped.get("message", "") if skipped is not None else ""
    return message or "no reason given"


def skipped_cases(path):
    for case in ET.parse(path).getroot().iter("testcase"):
        if case.find("skipped") is not None or case.get("status") in ("notrun", "skipped"):
            yield case.get("name"), reason(case)


def main(paths):
    total = 0
    for path in paths:
        if not os.path.exists(path):
            continue
        folder = os.path.dirname(path) or "."
        cases = list(skipped_cases(path))
        total += len(cases)
        print(f"== skipped in {folder}: {len(cases)}")
        for name, why in cases:
            print(f"  {name}: {why}")
    if total == 0:
        print("== no test skipped")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
