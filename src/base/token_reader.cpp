// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/token_reader.h"

namespace tavlo {

namespace {

bool IsTokenEnd(char c) {
    return c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string TokenReader::ReadToken() {
    std::string token;
    while (pos_ < text_.size()) {
        // Ordinary characters are taken in one run up to the next TAB or line end.
        std::size_t end = pos_;
        while (end < text_.size() && !IsTokenEnd(text_[end])) ++end;
        token.append(text_.substr(pos_, end - pos_));
        pos_ = end;
        if (pos_ >= text_.size()) break;
        char c = text_[pos_++];
        if (c == '\t') {
            tokenLine_ = line_;
            return token;
        }
        if (c == '\n' && pos_ >= 2 && text_[pos_ - 2] == '\r') {
            continue;  // the second half of CR LF: the CR already ended the token
        }
        if (c == '\r' || c == '\n') {
            // A lone LF ends the line as CR LF does, so a file saved with LF
            // line ends keeps its empty lines, which the readers count on.
            tokenLine_ = line_++;
            return token;
        }
    }
    tokenLine_ = line_;
    return "[End]";
}

std::string TokenText(std::string_view text) {
    std::string token(text);
    for (char& c : token) {
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    }
    return token;
}

}  // namespace tavlo
