// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/library_names.h"

namespace tavlo {

namespace {

// Only A to Z are folded, so bytes outside ASCII, such as those of a UTF-8 letter, must match
// exactly.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsControl(char c) {
    // Reading the byte as unsigned keeps bytes above 0x7F, as in UTF-8 names, from counting as
    // control characters where char is signed.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::optional<std::string> StoredNameFault(std::string_view name) {
    // An empty name passes both tests and is returned as storable.
    if (!name.empty() && name.front() == '[') {
        return "A name cannot begin with \"[\": Tavlo would read it back as a section header. "
               "Please type another name.";
    }
    for (char c : name) {
        // Every control byte is refused, not only TAB and the line breaks.
        if (IsControl(c)) {
            return "A name cannot hold a TAB or a line break. Please type another name.";
        }
    }
    return std::nullopt;
}

std::optional<std::string> InstrumentNameFault(std::string_view name) {
    if (auto fault = StoredNameFault(name)) return fault;
    // The comparison ignores case, so "END" or "instruments" is refused as well.
    if (SameNameIgnoringCase(name, "Instruments") || SameNameIgnoringCase(name, "End")) {
        return "An instrument cannot be named \"Instruments\" or \"End\": Tavlo would read "
               "its tunings back as a section of the instruments file. Please type another name.";
    }
    return std::nullopt;
}

std::string InstrumentListName(std::span<const Instrument> table, std::size_t index) {
    const Instrument& shown = table[index];
    bool namesake = false;
    bool sameFrets = false;
    // Namesakes are found by exact comparison here, case counting. With two "Guitar" entries of 22
    // and 24 frets, the first lists as "Guitar (22 frets)"; if both had 22 frets, as "Guitar (6
    // strings, 22 frets)" for six strings.
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (k == index || table[k].Name != shown.Name) continue;
        namesake = true;
        sameFrets = sameFrets || table[k].FretCount == shown.FretCount;
    }
    if (!namesake) return shown.Name;
    const std::string frets = std::to_string(shown.FretCount) + " frets)";
    if (!sameFrets) return shown.Name + " (" + frets;
    return shown.Name + " (" + std::to_string(shown.StringCount) + " strings, " + frets;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (LowerAscii(a[k]) != LowerAscii(b[k])) return false;
    }
    return true;
}

}  // namespace tavlo
