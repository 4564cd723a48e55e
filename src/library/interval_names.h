// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace tavlo {

// True for an interval name that a chord type or a mode may hold: a name the
// chord-tone spelling can write ("b3", "#11", "bb7", "B3" for "b3"), or one
// of the interval table's own names ("8", "#13"). Runs of accidentals such as
// "##5" or "bbb3" and degrees the spelling has no letter for ("#3", "b4",
// "15") are refused, since every note of such a type would be named "?".
bool IsKnownIntervalName(std::string_view name);

}  // namespace tavlo
