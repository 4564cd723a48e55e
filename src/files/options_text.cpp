// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/options_text.h"

namespace tavlo {

namespace {

std::string_view WithoutCarriageReturn(std::string_view line) {
    // Only one CR is dropped, so in "a=b\r\r" the value keeps a CR.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

OptionsText ParseOptionsText(std::string_view text) {
    OptionsText result;
    // Blank lines are counted too, so badLines matches the line numbers an editor shows.
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = WithoutCarriageReturn(text.substr(0, end));
        // A last line without a line break is still read. A text ending in "\n" stops here without
        // an extra empty line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        if (line.empty()) continue;
        const std::size_t equals = line.find('=');
        // "=x" has an empty key and is bad. "k=" gives an empty value and is kept, and a value may
        // hold further "=".
        if (equals == 0 || equals == std::string_view::npos) {
            result.badLines.push_back(number);
            continue;
        }
        result.entries.push_back(
            {std::string(line.substr(0, equals)), std::string(line.substr(equals + 1))});
    }
    return result;
}

std::string FormatOptionsText(const std::vector<OptionEntry>& entries) {
    std::string text;
    // Each line ends in CR LF whatever the file was read with. Bad and blank lines never became
    // entries, so a save drops them.
    for (const OptionEntry& entry : entries) text += entry.key + "=" + entry.value + "\r\n";
    return text;
}

}  // namespace tavlo
