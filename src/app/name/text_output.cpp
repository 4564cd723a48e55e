// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/name/text_output.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace tavlo::name {

namespace {

// Characters as a terminal counts them: UTF-8 continuation bytes add none.
std::size_t DisplayWidth(std::string_view text) {
    // Counts every byte that is not of the form 10xxxxxx, so a character of several bytes counts
    // once: "C♯" is four bytes but has width 2.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The core ends the status line with the blank that follows every note name.
std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Pads every name but the selected one to the widest of them plus three blanks, so the
// descriptions start in one column; with "Am7" and "C6" the width is 3, Am7 gets three blanks and
// C6 gets 3 - 2 + 3 = 4.
std::string OtherNames(const NamingResult& result) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < result.results.size(); ++i) {
        if (static_cast<int>(i) != result.selected) {
            width = std::max(width, DisplayWidth(result.results[i].name));
        }
    }
    std::string out;
    for (std::size_t i = 0; i < result.results.size(); ++i) {
        if (static_cast<int>(i) == result.selected) continue;
        const NamedChord& chord = result.results[i];
        out += "  " + chord.name + std::string(width - DisplayWidth(chord.name) + 3, ' ') +
               chord.description + "\n";
    }
    // When the selected name is the only one, no heading is written either.
    return out.empty() ? out : "Other names:\n" + out;
}

}  // namespace

std::string ResultText(const NamingResult& result) {
    std::string out;
    // A selected index of -1 or past the end writes no name line; the status line is written
    // anyway.
    if (result.selected >= 0 && result.selected < static_cast<int>(result.results.size())) {
        out += result.results[static_cast<std::size_t>(result.selected)].name + "\n";
    }
    out += std::string(TrimEnd(result.status)) + "\n";
    if (!result.missing.empty()) out += result.missing + "\n";
    return out + OtherNames(result);
}

}  // namespace tavlo::name
