// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/pattern.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tavlo {
namespace {

struct PatternCase {
    const char* text;
    const char* pattern;
    bool matches;
};

void PrintTo(const PatternCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" ~ \"" << c.pattern << '"';
}

class MatchesPatternTest : public testing::TestWithParam<PatternCase> {};

TEST_P(MatchesPatternTest, Matches) {
    const PatternCase& c = GetParam();
    EXPECT_EQ(MatchesPattern(c.text, c.pattern), c.matches)
        << '"' << c.text << "\" against \"" << c.pattern << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchesPatternTest,
    testing::Values(
        // Plain characters: whole text, any letter case.
        PatternCase{"abc", "abc", true}, PatternCase{"ABC", "abc", true},
        PatternCase{"abcd", "abc", false}, PatternCase{"ab", "abc", false},
        PatternCase{"", "", true}, PatternCase{"a", "", false},
        // "?" takes exactly one character, also a multi-byte one.
        PatternCase{"a", "?", true}, PatternCase{"", "?", false}, PatternCase{"ab", "?", false},
        PatternCase{"R\xC3\xA9", "R?", true},
        PatternCase{"\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89", true},
        // "*" takes any run, also none, and backtracks.
        PatternCase{"", "*", true}, PatternCase{"Gr", "G*r", true},
        PatternCase{"Guitar", "g*R", true}, PatternCase{"Guitars", "G*r", false},
        PatternCase{"abcbc", "*bc", true}, PatternCase{"mississippi", "m*iss*ppi", true},
        PatternCase{"ab", "*?*?*", true}, PatternCase{"a", "*?*?*", false},
        // "#" is one digit.
        PatternCase{"7", "#", true}, PatternCase{"x", "#", false}, PatternCase{"b13", "b##", true},
        PatternCase{"b1", "b##", false},
        // Lists, ranges and negated lists.
        PatternCase{"b", "[abc]", true}, PatternCase{"d", "[abc]", false},
        PatternCase{"q", "[a-z]", true}, PatternCase{"Q", "[a-z]", true},
        PatternCase{"5", "[a-z]", false}, PatternCase{"5", "[0-9x]", true},
        PatternCase{"d", "[!abc]", true}, PatternCase{"A", "[!abc]", false},
        PatternCase{"", "[!abc]", false}, PatternCase{"-", "[a-]", true},
        // Brackets quote the special characters.
        PatternCase{"[", "[[]", true}, PatternCase{"#", "[#]", true},
        PatternCase{"5", "[#]", false}, PatternCase{"*", "[*]", true},
        PatternCase{"x", "[*]", false}, PatternCase{"#5", "[#]5", true},
        PatternCase{"b5", "[#]5", false},
        // A "[" that is never closed stands for itself.
        PatternCase{"[ab", "[ab", true}, PatternCase{"a", "[ab", false},
        // Section headers and file names as the data files use them.
        PatternCase{"[Guitar]", "[[]Guitar]", true}, PatternCase{"song.CFF", "*.cff", true},
        PatternCase{"song.cff.bak", "*.cff", false}));

// Naive backtracking takes exponential time on this; the test only has to end.
TEST(MatchesPattern, ManyStarsDoNotBacktrackExponentially) {
    std::string text(200, 'a');
    std::string pattern;
    for (int k = 0; k < 40; ++k) pattern += "*a";
    EXPECT_FALSE(MatchesPattern(text, pattern + "*b"));
    EXPECT_TRUE(MatchesPattern(text + "b", pattern + "*b"));
}

}  // namespace
}  // namespace tavlo
