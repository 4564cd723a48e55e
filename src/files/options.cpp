// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/options.h"

#include <algorithm>
#include <charconv>

namespace tavlo {

namespace {

// The one test of key identity that lookup, listing and replacement share, so they agree. It is
// exact and case-sensitive.
bool SameKey(const OptionEntry& entry, std::string_view key) {
    return entry.key == key;
}

// Only ASCII A to Z are folded; every other byte, UTF-8 included, stays as it is.
std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace

// The search runs backwards, so with lines a=1 then a=2 the result is "2". The pointer points into
// entries, so any change to the vector makes it invalid.
const std::string* FindOption(const OptionsState& options, std::string_view key) {
    auto it = std::find_if(options.entries.rbegin(), options.entries.rend(),
                           [&](const OptionEntry& e) { return SameKey(e, key); });
    return it == options.entries.rend() ? nullptr : &it->value;
}

void SetOption(OptionsState& options, std::string_view key, std::string value) {
    // This is a one-item list, so it takes SetOptionList's placement.
    SetOptionList(options, key, {std::move(value)});
}

std::vector<std::string> OptionList(const OptionsState& options, std::string_view key) {
    std::vector<std::string> values;
    for (const OptionEntry& entry : options.entries) {
        if (SameKey(entry, key)) values.push_back(entry.value);
    }
    return values;
}

void SetOptionList(OptionsState& options, std::string_view key,
                   const std::vector<std::string>& values) {
    auto& entries = options.entries;
    auto first = std::find_if(entries.begin(), entries.end(),
                              [&](const OptionEntry& e) { return SameKey(e, key); });
    // The index is taken before erasing. Every erased line sits at or after it, so it still marks
    // the same spot. With x, k, y, k the place is 1, the erase leaves x, y, and the insert gives
    // x, k, y. For an absent key the place is the old size, that is, the end.
    const auto place = first - entries.begin();
    std::erase_if(entries, [&](const OptionEntry& e) { return SameKey(e, key); });
    std::vector<OptionEntry> lines;
    // An empty values list leaves the key with no lines at all.
    for (const std::string& value : values) lines.push_back({std::string(key), value});
    entries.insert(entries.begin() + std::min<std::ptrdiff_t>(place, std::ssize(entries)),
                   lines.begin(), lines.end());
}

std::optional<bool> BoolOptionValue(std::string_view text) {
    // The match ignores case, so "TRUE" and "False" count, but " 1" with a blank does not.
    const std::string lower = LowerAscii(text);
    if (lower == "1" || lower == "true") return true;
    if (lower == "0" || lower == "false") return false;
    return std::nullopt;
}

std::optional<int> IntOptionValue(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // from_chars takes no leading '+' or blanks. Trailing text such as "12 " fails the ptr check,
    // and a value beyond int gives an error.
    if (text.empty() || error != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

std::string BoolOptionText(bool value) {
    // These are the digits that BoolOptionValue reads back.
    return value ? "1" : "0";
}

}  // namespace tavlo
