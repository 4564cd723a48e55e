#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/pattern.h"
#include "library/token_reader.h"

namespace tavlo {

// Feeds the tokens of a library file to its parser, up to "[End]" or the end
// of the text: a token that begins with "[" to parser.Header(token), any other
// to parser.Data(token, line). Returns the first error that Data reports.
template <class Parser>
std::optional<std::string> FeedTokens(std::string_view text, Parser& parser) {
    TokenReader reader(text);
    while (!reader.AtEnd()) {
        std::string token = reader.ReadToken();
        if (MatchesPattern(token, "[[]End]")) break;
        if (!token.empty() && token[0] == '[') {
            parser.Header(token);
        } else if (auto error = parser.Data(token, reader.TokenLine())) {
            return error;
        }
    }
    return std::nullopt;
}

}  // namespace tavlo
