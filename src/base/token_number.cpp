// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/token_number.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tavlo {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i;
}

// The longest prefix of text that reads as a decimal number, in the form
// std::from_chars takes; empty when there is none.
std::string LeadingNumber(std::string_view text, bool& negativeExponent) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string number;
    // A plus sign is read but left out, since std::from_chars does not accept one: "+7" becomes
    // "7".
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') number += '-';
        ++i;
    }
    std::size_t start = i;
    i = SkipDigits(text, i);
    number += text.substr(start, i - start);
    bool digits = i > start;
    if (i < text.size() && text[i] == '.') {
        std::size_t end = SkipDigits(text, i + 1);
        digits = digits || end > i + 1;
        number += text.substr(i, end - i);
        i = end;
    }
    // A sign or point without any digit, as in "-." or "+", is no number, so the token reads as 0.
    if (!digits) return {};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
        std::size_t end = SkipDigits(text, j);
        // The exponent is kept only when digits follow: "3e" and "3e-" read as "3". The flag
        // records a minus, so an underflow can become 0.
        if (end > j) {
            negativeExponent = text[i + 1] == '-';
            number += 'e';
            number += text.substr(i + 1, end - i - 1);
        }
    }
    return number;
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, rest 0.5, odd
// floor) gives -2.
double RoundHalfToEven(double value) {
    double lower = std::floor(value);
    double rest = value - lower;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(lower, 2.0) != 0.0)) return lower + 1.0;
    return lower;
}

}  // namespace

std::optional<int> TokenNumber(std::string_view token) {
    bool negativeExponent = false;
    std::string number = LeadingNumber(token, negativeExponent);
    // A token without a number reads as 0; nothing is returned only for values that do not fit.
    if (number.empty()) return 0;
    double value = 0.0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Too small to tell from zero, or too large for any integer.
        if (negativeExponent) return 0;
        return std::nullopt;
    }
    if (error != std::errc()) return 0;
    double rounded = RoundHalfToEven(value);
    // The signed 16-bit range: 32767.5 rounds up to the even 32768 and so gives nothing.
    if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return static_cast<int>(rounded);
}

}  // namespace tavlo
