// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/pattern.h"

#include <utility>
#include <vector>

namespace tavlo {

namespace {

// Texts are UTF-8, and "?" stands for one character, so both sides are
// compared as code points. A byte that starts no valid sequence counts as one
// character of its own, so no input is ever refused.
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead >= 0xF5 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : 0;
        if (i + static_cast<std::size_t>(extra) >= text.size()) extra = 0;
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra && valid; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            extra = 0;
            cp = lead;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Letters compare without regard to case: ASCII and the Latin-1 letters that
// Windows-1252 files can hold.
char32_t FoldCase(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

enum class TokenKind { AnyRun, AnyOne, Digit, Literal, List };

struct Token {
    TokenKind kind = TokenKind::Literal;
    char32_t literal = 0;
    bool negated = false;
    std::vector<std::pair<char32_t, char32_t>> ranges;  // folded, inclusive
};

// Parses "[...]" starting after the "[" at position i; returns the position
// after the "]", or 0 when the list is not closed (the "[" is then literal).
std::size_t ParseList(const std::vector<char32_t>& p, std::size_t i, Token& token) {
    token.kind = TokenKind::List;
    if (i < p.size() && p[i] == U'!') {
        token.negated = true;
        ++i;
    }
    std::size_t start = i;
    while (i < p.size() && p[i] != U']') ++i;
    if (i >= p.size()) return 0;
    for (std::size_t k = start; k < i; ++k) {
        char32_t low = FoldCase(p[k]);
        if (k + 2 < i && p[k + 1] == U'-') {
            char32_t high = FoldCase(p[k + 2]);
            token.ranges.emplace_back(low, high);
            k += 2;
        } else {
            token.ranges.emplace_back(low, low);
        }
    }
    return i + 1;
}

std::vector<Token> Parse(const std::vector<char32_t>& p) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < p.size();) {
        Token token;
        char32_t c = p[i];
        if (c == U'*') {
            token.kind = TokenKind::AnyRun;
            ++i;
            // Neighbouring stars mean no more than one; merging them keeps
            // the backtracking below linear in their number.
            if (!tokens.empty() && tokens.back().kind == TokenKind::AnyRun) continue;
        } else if (c == U'?') {
            token.kind = TokenKind::AnyOne;
            ++i;
        } else if (c == U'#') {
            token.kind = TokenKind::Digit;
            ++i;
        } else if (c == U'[') {
            std::size_t after = ParseList(p, i + 1, token);
            if (after == 0) {
                token = Token{TokenKind::Literal, c, false, {}};
                ++i;
            } else {
                i = after;
            }
        } else {
            token.literal = FoldCase(c);
            ++i;
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

bool InRanges(const Token& token, char32_t folded) {
    for (auto [low, high] : token.ranges) {
        if (folded >= low && folded <= high) return true;
    }
    return false;
}

bool MatchesOne(const Token& token, char32_t c) {
    switch (token.kind) {
        case TokenKind::AnyOne:
            return true;
        case TokenKind::Digit:
            return c >= U'0' && c <= U'9';
        case TokenKind::Literal:
            return FoldCase(c) == token.literal;
        case TokenKind::List:
            return InRanges(token, FoldCase(c)) != token.negated;
        case TokenKind::AnyRun:
            break;
    }
    return false;
}

}  // namespace

bool MatchesPattern(std::string_view text, std::string_view pattern) {
    const std::vector<char32_t> t = CodePoints(text);
    const std::vector<Token> p = Parse(CodePoints(pattern));
    // Every token but "*" takes exactly one character, so on a mismatch it is
    // enough to let the most recent "*" take one more character: an earlier
    // star could gain nothing that the later one cannot.
    std::size_t ti = 0, pi = 0;
    std::size_t starToken = p.size(), starText = 0;
    while (ti < t.size()) {
        if (pi < p.size() && p[pi].kind == TokenKind::AnyRun) {
            starToken = pi++;
            starText = ti;
        } else if (pi < p.size() && MatchesOne(p[pi], t[ti])) {
            ++pi;
            ++ti;
        } else if (starToken < p.size()) {
            pi = starToken + 1;
            ti = ++starText;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi].kind == TokenKind::AnyRun) ++pi;
    return pi == p.size();
}

}  // namespace tavlo
