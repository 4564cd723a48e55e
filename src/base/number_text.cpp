// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/number_text.h"

namespace tavlo {

// 5 gives " 5" and -3 gives "-3": std::to_string already writes the minus, so only values from
// zero up get the blank.
std::string NumberText(long long value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::string ListChoiceText(const std::string& entry, int index) {
    return entry + " (list item " + NumberText(index) + ")";
}

}  // namespace tavlo
