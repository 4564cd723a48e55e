#include "library/library_names.h"

namespace tavlo {

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::optional<std::string> StoredNameFault(std::string_view name) {
    if (!name.empty() && name.front() == '[') {
        return "A name cannot begin with \"[\": Tavlo would read it back as a section header. "
               "Please type another name.";
    }
    for (char c : name) {
        if (IsControl(c)) {
            return "A name cannot hold a TAB or a line break. Please type another name.";
        }
    }
    return std::nullopt;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (LowerAscii(a[k]) != LowerAscii(b[k])) return false;
    }
    return true;
}

}  // namespace tavlo
