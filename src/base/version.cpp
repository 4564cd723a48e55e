// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/version.h"

#ifndef TAVLO_VERSION
#error "TAVLO_VERSION comes from CMake's project(VERSION)"
#endif

namespace tavlo {

const char* const kVersion = TAVLO_VERSION;
// Literal concatenation: a TAVLO_VERSION of "2.2" makes "v2.2" at compile time.
const char* const kProgramVersion = "v" TAVLO_VERSION;

}  // namespace tavlo
