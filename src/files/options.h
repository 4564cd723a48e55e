// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and changing Tavlo's own options in the state. A plain option is
// one key; a list option repeats its key, one line per item.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/options_state.h"

namespace tavlo {

// The value of the last line with this key, as a hand edit appended last wins.
const std::string* FindOption(const OptionsState& options, std::string_view key);
// Replaces the first line with this key and drops any later ones; a new key
// goes at the end.
void SetOption(OptionsState& options, std::string_view key, std::string value);

std::vector<std::string> OptionList(const OptionsState& options, std::string_view key);
// The list takes the place of the key's first line, or the end.
void SetOptionList(OptionsState& options, std::string_view key,
                   const std::vector<std::string>& values);

// Whole-text conversions; nothing when the text is not exactly a value.
std::optional<bool> BoolOptionValue(std::string_view text);
std::optional<int> IntOptionValue(std::string_view text);
std::string BoolOptionText(bool value);

}  // namespace tavlo
