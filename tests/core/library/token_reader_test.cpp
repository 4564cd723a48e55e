// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/token_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/token_number.h"

namespace tavlo {
namespace {

// Reads tokens until AtEnd turns true, so an "[End]" appears in the list only where ReadToken
// returned it while AtEnd was still false.
std::vector<std::string> AllTokens(std::string_view text) {
    TokenReader reader(text);
    std::vector<std::string> tokens;
    while (!reader.AtEnd()) tokens.push_back(reader.ReadToken());
    return tokens;
}

struct TokenCase {
    const char* what;
    std::string text;
    std::vector<std::string> tokens;
};

// Each row pairs a text with every token it yields: CR LF, a lone LF and a lone CR each end one
// line, and an unterminated remainder gives "[End]" in place of its partial token.
TEST(TokenReader, SplitsAtTabsAndLineEnds) {
    const std::vector<TokenCase> cases = {
        {"CR LF ends a line once", "a\tb\r\nc\r\n", {"a", "b", "c", "[End]"}},
        {"an empty line is one empty token", "a\r\n\r\nb\r\n", {"a", "", "b", "[End]"}},
        {"LF alone ends a line like CR LF", "a\tb\nc\n", {"a", "b", "c"}},
        {"an empty LF line is one empty token", "a\n\nb\n", {"a", "", "b"}},
        {"two empty LF lines", "a\n\n\nb\n", {"a", "", "", "b"}},
        {"empty fields between tabs", "\t\tx\r\n", {"", "", "x", "[End]"}},
        {"a lone CR ends a line", "a\rb\r", {"a", "b"}},
        {"a partial last token is dropped", "a\tpartial", {"a", "[End]"}},
        {"a last line without line end", "[End]", {"[End]"}},
    };
    for (const auto& c : cases) {
        // The case's own description follows the failure, so a failing row names itself.
        EXPECT_EQ(AllTokens(c.text), c.tokens) << c.what;
    }
}

// AtEnd is already true after "x", yet every further ReadToken still returns "[End]" rather than
// failing.
TEST(TokenReader, KeepsReturningEndAtTheEnd) {
    TokenReader reader("x\t");
    EXPECT_EQ(reader.ReadToken(), "x");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadToken(), "[End]");
    EXPECT_EQ(reader.ReadToken(), "[End]");
}

TEST(TokenReader, NamesTheLineOfEachToken) {
    for (std::string text : {"a\tb\r\n\r\nc\r\nd", "a\tb\n\nc\nd"}) {
        TokenReader reader(text);
        std::vector<int> lines;
        while (!reader.AtEnd()) {
            reader.ReadToken();
            // TokenLine is asked right after each ReadToken, so it names the line of the token
            // just read.
            lines.push_back(reader.TokenLine());
        }
        EXPECT_EQ(lines, (std::vector<int>{1, 1, 2, 3, 4}));
    }
}

TEST(TokenText, TurnsTabsAndLineEndsIntoBlanks) {
    // Each tab, CR and LF becomes one blank, so CR LF turns into two blanks; all other characters
    // stay.
    EXPECT_EQ(TokenText("a\tb\r\nc"), "a b  c");
    EXPECT_EQ(TokenText("C# [low]"), "C# [low]");
}

TEST(TokenNumber, ReadsTheLeadingNumberRoundedHalfToEven) {
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {" 6", 6},
        {"-1", -1},
        {"  17", 17},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"1.5", 2},
        {".5", 0},
        {"2.51", 3},
        {"1e3", 1000},
        {"1e", 1},
        {"+4", 4},
        {"32767", 32767},
        {"-32768", -32768},
        {"32767.5", std::nullopt},
        {"32768", std::nullopt},
        {"-32769", std::nullopt},
        {"1e9", std::nullopt},
        {"1e-999", 0},
        {std::string(400, '9'), std::nullopt},
    };
    for (const auto& [token, expected] : cases) {
        // The token is printed in quotes, so an empty or blank token is visible in a failure.
        EXPECT_EQ(TokenNumber(token), expected) << '"' << token << '"';
    }
}

}  // namespace
}  // namespace tavlo
