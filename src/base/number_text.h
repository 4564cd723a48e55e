// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tavlo {

// A number as log lines, captions and message codes show it: a leading blank
// when not negative (" 0", " 12"), a minus sign otherwise ("-1").
std::string NumberText(long long value);

// "True" or "False".
std::string BoolText(bool value);

// The log's text for a choice from a list: "G (list item  7)".
std::string ListChoiceText(const std::string& entry, int index);

}  // namespace tavlo
