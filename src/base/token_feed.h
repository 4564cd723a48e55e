// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/token_reader.h"

namespace tavlo {

// Feeds the tokens of a library file to its parser, up to "[End]" or the end
// of the text: a token that begins with "[" to parser.Header(token), any other
// to parser.Data(token, line). Returns the first error that Data reports.
// True when the token matches the pattern "[[]End]": "[End]" in any letter
// case. Compared directly, since the reader asks this of every token.
inline bool IsEndHeader(std::string_view token) {
    constexpr std::string_view kEnd = "[end]";
    if (token.size() != kEnd.size()) return false;
    for (std::size_t k = 0; k < kEnd.size(); ++k) {
        char c = token[k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kEnd[k]) return false;
    }
    return true;
}

template <class Parser>
std::optional<std::string> FeedTokens(std::string_view text, Parser& parser) {
    TokenReader reader(text);
    while (!reader.AtEnd()) {
        std::string token = reader.ReadToken();
        if (IsEndHeader(token)) break;
        if (!token.empty() && token[0] == '[') {
            parser.Header(token);
        } else if (auto error = parser.Data(token, reader.TokenLine())) {
            return error;
        }
    }
    return std::nullopt;
}

}  // namespace tavlo
