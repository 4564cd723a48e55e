// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace tavlo {

// True when the whole text matches the pattern, letters compared without
// regard to case. "?" is any one character, "*" any run (also none), "#" one
// digit, "[list]" one character of the list (ranges "a-z" allowed, so "[[]"
// matches "[" and "[#]" matches "#"), "[!list]" one character not in it.
bool MatchesPattern(std::string_view text, std::string_view pattern);

}  // namespace tavlo
