// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tavlo {

// Naturals and sharps only: 0 "C" .. 11 "B"; octaves are reduced; a negative
// pitch (a string not played) gives "!".
std::string LookupNoteName(int pitch);

}  // namespace tavlo
