// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of "Tavlo.opt": one "key=value" per line. The key ends at the
// first "=", so values may hold any character but a line break.

#include <string>
#include <string_view>
#include <vector>

#include "files/options_state.h"

namespace tavlo {

struct OptionsText {
    std::vector<OptionEntry> entries;
    std::vector<int> badLines;  // 1-based numbers of lines with no key
};

// Blank lines are skipped; CR LF and LF both end a line.
OptionsText ParseOptionsText(std::string_view text);

// Every entry as "key=value" and CR LF.
std::string FormatOptionsText(const std::vector<OptionEntry>& entries);

}  // namespace tavlo
