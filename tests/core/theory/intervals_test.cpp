// SPDX-License-Identifier: GPL-3.0-or-later
#include "theory/intervals.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/pattern.h"
#include "state/theory_tables.h"
#include "support/app_dir.h"

namespace tavlo {
namespace {

struct SemitoneCase {
    const char* name;
    int semitones;
};

// Names are printed in quotes, so an empty or blank-led name is visible in the output.
void PrintTo(const SemitoneCase& c, std::ostream* out) {
    *out << '"' << c.name << '"';
}

class LookupIntervalSemitonesTest : public testing::TestWithParam<SemitoneCase> {};

TEST_P(LookupIntervalSemitonesTest, Counts) {
    EXPECT_EQ(LookupIntervalSemitones(GetParam().name), GetParam().semitones);
}

// Accidentals add or subtract, and the degree adds its semitones. For example, "b3" is 4 - 1 = 3,
// "#11" is 17 + 1 = 18, "bb7" is 11 - 2 = 9, "#-3" is 1 + -1 = 0, and "015" reads as degree 15,
// giving 24.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookupIntervalSemitonesTest,
    testing::Values(SemitoneCase{"1", 0}, SemitoneCase{"b3", 3}, SemitoneCase{"B3", 3},
                    SemitoneCase{"#11", 18}, SemitoneCase{"bb7", 9}, SemitoneCase{"13", 21},
                    SemitoneCase{"8", 12}, SemitoneCase{"15", 24}, SemitoneCase{"b15", 23},
                    // Only accidentals: their count alone.
                    SemitoneCase{"#", 1}, SemitoneCase{"bb", -2}, SemitoneCase{"#b#", 1},
                    // No degree counts as -1 on top of the accidentals.
                    SemitoneCase{"", -1}, SemitoneCase{"0", -1}, SemitoneCase{"b0", -2},
                    SemitoneCase{"x", -1}, SemitoneCase{"bx5", -2}, SemitoneCase{"#-3", 0},
                    // The number is what the rest begins with.
                    SemitoneCase{" 5", 7}, SemitoneCase{"5th", 7}, SemitoneCase{"#9x", 15},
                    // Degrees past the table are no degree, however long.
                    SemitoneCase{"16", -1}, SemitoneCase{"#16", 0}, SemitoneCase{"015", 24},
                    SemitoneCase{"99999999999999999999999", -1}));

TEST(IntervalTable, EveryNameCountsItsOwnDistance) {
    const auto& names = IntervalTable();
    // The table is indexed by semitones, so each name must count back to its own index.
    for (std::size_t semitones = 0; semitones < names.size(); ++semitones) {
        EXPECT_EQ(LookupIntervalSemitones(names[semitones]), static_cast<int>(semitones))
            << names[semitones];
    }
    // The tritone slot holds "b5", and slot 8 holds "#5".
    EXPECT_STREQ(names[6], "b5");
    EXPECT_STREQ(names[8], "#5");
}

// The rank of a name: the first sort entry that matches it, or -1.
int Rank(const std::string& name) {
    // The patterns are tried in table order, so the first match wins when more than one fits.
    const auto& patterns = IntervalSortTable();
    for (std::size_t rank = 0; rank < patterns.size(); ++rank) {
        if (MatchesPattern(name, patterns[rank])) return static_cast<int>(rank);
    }
    return -1;
}

// Letter case is ignored, so "b3" and "B3" share rank 2. The empty name matches the first pattern.
// "1", "8" and "#" match none.
TEST(IntervalSortTable, RanksNamesInListingOrder) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 0},   {"3", 1},   {"b3", 2},   {"B3", 2},  {"2", 3},    {"5", 6},
        {"b5", 7}, {"B5", 7},  {"#5", 8},   {"7", 10},  {"b7", 11},  {"bb7", 12},
        {"9", 13}, {"#9", 15}, {"#11", 18}, {"13", 20}, {"#13", 22}, {"14", 23},
        {"1", -1}, {"#4", -1}, {"b6", -1},  {"8", -1},  {"55", -1},  {"#", -1}};
    for (const auto& [name, rank] : cases) EXPECT_EQ(Rank(name), rank) << '"' << name << '"';
}

// The builders are run one after another; each writes its own line, in call order.
TEST(IntervalTables, BuildersLogTheirNamesInOrder) {
    test::TavloFixture f;
    f.EnableLog();
    CreateIntervalLookupTable(f.tavlo);
    CreateIntervalTable(f.tavlo);
    CreateIntervalSortTable(f.tavlo);
    EXPECT_EQ(f.LogLines(),
              (std::vector<std::string>{"Creating IntervalLookupTable", "Creating IntervalTable",
                                        "Creating IntervalSortTable"}));
    // Entry 0 of the lookup table is -1.
    EXPECT_EQ(IntervalLookupTable()[0], -1);
}

}  // namespace
}  // namespace tavlo
