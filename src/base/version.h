// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's version, set once in CMake's project() and passed to
// version.cpp alone, so a new version rebuilds one file.

namespace tavlo {

extern const char* const kVersion;         // "2.2": the package's and --version's form
extern const char* const kProgramVersion;  // "v2.2": the caption's and the log's form

}  // namespace tavlo
