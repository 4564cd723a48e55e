// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace tavlo {

// Semitones of each major-scale degree 0..15; entry 0 (no degree) is -1.
const std::array<int, 16>& IntervalLookupTable();
// The name shown for each semitone distance 0..23.
const std::array<const char*, 24>& IntervalTable();
// The listing order of chord types: patterns matched with MatchesPattern.
const std::array<const char*, 24>& IntervalSortTable();

// "b3" -> 3, "#11" -> 18, "" -> -1. Degrees above 15 count as no degree.
int LookupIntervalSemitones(std::string_view intervalName);

}  // namespace tavlo
