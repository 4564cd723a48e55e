// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace tavlo {

// The number a library file holds in a token: the decimal number the token
// begins with (leading blanks skipped, "2.5e1" allowed; a token without one
// reads as 0), rounded to the nearest integer with halves to the even
// neighbour. Nothing when the result does not fit 16 bits.
std::optional<int> TokenNumber(std::string_view token);

}  // namespace tavlo
