// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavlo {

// Splits the text of the two library files into tokens: TAB and CR end a
// token (also an empty one), LF ends a non-empty token and, when it does not
// follow a CR, ends the line as CR LF does. At the end of the text it returns
// "[End]".
class TokenReader {
  public:
    explicit TokenReader(std::string_view text) : text_(text) {}
    std::string ReadToken();
    bool AtEnd() const { return pos_ >= text_.size(); }
    int Line() const { return line_; }            // 1-based line of the next character
    int TokenLine() const { return tokenLine_; }  // line of the token last returned

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int tokenLine_ = 1;
};

// A text as the library files store it in one token: TAB and line ends, which
// would end the token early, become blanks.
std::string TokenText(std::string_view text);

}  // namespace tavlo
