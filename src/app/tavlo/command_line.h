// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few options tavlo answers before Qt starts, so they need no display;
// everything else on the command line is Qt's.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tavlo {

// The exit status when an answered option ends the program, nothing when the
// windows should start.
std::optional<int> AnswerWithoutWindows(const std::vector<std::string>& arguments,
                                        std::ostream& out);

}  // namespace tavlo
