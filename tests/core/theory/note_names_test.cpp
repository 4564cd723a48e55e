// SPDX-License-Identifier: GPL-3.0-or-later
#include "theory/note_names.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "state/theory_tables.h"
#include "support/app_dir.h"
#include "theory/pitch_names.h"

namespace tavlo {
namespace {

// The interval spellings, row by interval, column by root in the order of
// kRootSpellings.
// clang-format off
const std::array<std::array<const char*, 18>, 16> kIntervalSpellings = {{
    {"1",   "C",   "C#",  "Db",  "D",   "D#",  "Eb",  "E",   "F",   "F#",  "Gb",  "G",   "G#",  "Ab",  "A",   "A#",  "Bb",  "B"},
    {"b2",  "Db",  "D",   "Ebb", "Eb",  "E",   "Fb",  "F",   "Gb",  "G",   "Abb", "Ab",  "A",   "Bbb", "Bb",  "B",   "Cb",  "C"},
    {"2",   "D",   "D#",  "Eb",  "E",   "E#",  "F",   "F#",  "G",   "G#",  "Ab",  "A",   "A#",  "Bb",  "B",   "B#",  "C",   "C#"},
    {"#2",  "D#",  "D##", "E",   "E#",  "E##", "F#",  "F##", "G#",  "G##", "A",   "A#",  "A##", "B",   "B#",  "B##", "C#",  "C##"},
    {"b3",  "Eb",  "E",   "Fb",  "F",   "F#",  "Gb",  "G",   "Ab",  "A",   "Bbb", "Bb",  "B",   "Cb",  "C",   "C#",  "Db",  "D"},
    {"3",   "E",   "E#",  "F",   "F#",  "F##", "G",   "G#",  "A",   "A#",  "Bb",  "B",   "B#",  "C",   "C#",  "C##", "D",   "D#"},
    {"4",   "F",   "F#",  "Gb",  "G",   "G#",  "Ab",  "A",   "Bb",  "B",   "Cb",  "C",   "C#",  "Db",  "D",   "D#",  "Eb",  "E"},
    {"#4",  "F#",  "F##", "G",   "G#",  "G##", "A",   "A#",  "B",   "B#",  "C",   "C#",  "C##", "D",   "D#",  "D##", "E",   "E#"},
    {"b5",  "Gb",  "G",   "Abb", "Ab",  "A",   "Bbb", "Bb",  "Cb",  "C",   "Dbb", "Db",  "D",   "Ebb", "Eb",  "E",   "Fb",  "F"},
    {"5",   "G",   "G#",  "Ab",  "A",   "A#",  "Bb",  "B",   "C",   "C#",  "Db",  "D",   "D#",  "Eb",  "E",   "E#",  "F",   "F#"},
    {"#5",  "G#",  "G##", "A",   "A#",  "A##", "B",   "B#",  "C#",  "C##", "D",   "D#",  "D##", "E",   "E#",  "E##", "F#",  "F##"},
    {"b6",  "Ab",  "A",   "Bbb", "Bb",  "B",   "Cb",  "C",   "Db",  "D",   "Ebb", "Eb",  "E",   "Fb",  "F",   "F#",  "Gb",  "G"},
    {"6",   "A",   "A#",  "Bb",  "B",   "B#",  "C",   "C#",  "D",   "D#",  "Eb",  "E",   "E#",  "F",   "F#",  "F##", "G",   "G#"},
    {"bb7", "Bbb", "Bb",  "Cbb", "Cb",  "C",   "Dbb", "Db",  "Ebb", "Eb",  "Fbb", "Fb",  "F",   "Gbb", "Gb",  "G",   "Abb", "Ab"},
    {"b7",  "Bb",  "B",   "Cb",  "C",   "C#",  "Db",  "D",   "Eb",  "E",   "Fb",  "F",   "F#",  "Gb",  "G",   "G#",  "Ab",  "A"},
    {"7",   "B",   "B#",  "C",   "C#",  "C##", "D",   "D#",  "E",   "E#",  "F",   "F#",  "F##", "G",   "G#",  "G##", "A",   "A#"},
}};
// clang-format on

// Semitones of the intervals above and the pitch classes of the roots: the
// enharmonic rows are the sharp names of their sums.
constexpr std::array<int, 16> kSemitones = {0, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 8, 9, 9, 10, 11};
// These are the pitch classes of the 17 roots, in kRootSpellings order; C# and Db both give 1.
constexpr std::array<int, 17> kRootPitch = {0, 1, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 8, 9, 10, 10, 11};
// Sharp names are indexed by pitch class, giving the enharmonic spelling of any sum taken modulo
// 12.
constexpr std::array<const char*, 12> kSharpNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                     "F#", "G",  "G#", "A",  "A#", "B"};

// Row 0 holds the roots themselves. Interval k fills row 2k-1 with its spelled name and row 2k
// with the sharp name of the same pitch. For example, b3 (k=4) over C is row 7 "Eb" and row 8
// "D#".
TEST(NoteLookupTable, HoldsEveryIntervalAndEnharmonicSpelling) {
    const auto& table = NoteLookupTable();
    for (std::size_t column = 0; column < 17; ++column) {
        // The spelling table's first column holds the interval name, so each root column is
        // shifted by one.
        EXPECT_EQ(table[0][column], kIntervalSpellings[0][column + 1]);
        for (std::size_t k = 1; k < 16; ++k) {
            SCOPED_TRACE(std::string(kIntervalSpellings[k][0]) + " above " +
                         kRootSpellings[column]);
            EXPECT_EQ(table[2 * k - 1][column], kIntervalSpellings[k][column + 1]);
            // The sum wraps at 12. For example, 7 above B is (11 + 11) % 12 = 10, which is "A#".
            EXPECT_EQ(table[2 * k][column], kSharpNames[(kRootPitch[column] + kSemitones[k]) % 12]);
        }
    }
}

TEST(NoteLookupTable, EnharmonicRowsOfMinorThirdAndFlatFifth) {
    const auto& table = NoteLookupTable();
    const std::vector<std::string> b3 = {"D#", "E",  "E", "F", "F#", "F#", "G",  "G#", "A",
                                         "A",  "A#", "B", "B", "C",  "C#", "C#", "D"};
    const std::vector<std::string> b5 = {"F#", "G",  "G", "G#", "A",  "A", "A#", "B", "C",
                                         "C",  "C#", "D", "D",  "D#", "E", "E",  "F"};
    // Row 8 is the sharp row of b3 (k=4), and row 16 is the sharp row of b5 (k=8).
    EXPECT_EQ(std::vector<std::string>(table[8].begin(), table[8].end()), b3);
    EXPECT_EQ(std::vector<std::string>(table[16].begin(), table[16].end()), b5);
    // Row 14 is the sharp row of #4 (k=7); both intervals are six semitones.
    EXPECT_EQ(table[16], table[14]);  // b5 sounds as #4
}

struct NoteCase {
    const char* interval;
    const char* root;
    bool enharmonic;
    const char* note;
};

void PrintTo(const NoteCase& c, std::ostream* out) {
    *out << c.interval << " above " << c.root << (c.enharmonic ? " (enharmonic)" : "");
}

class LookupIntervalNoteTest : public testing::TestWithParam<NoteCase> {};

TEST_P(LookupIntervalNoteTest, Spells) {
    const NoteCase& c = GetParam();
    EXPECT_EQ(LookupIntervalNote(c.interval, c.root, c.enharmonic), c.note);
}

// The compound cases work out as follows: "b9" over C spells as b2, giving Db, and "#12" over E as
// a sharp name is (4 + 8) % 12 = 0, giving C. "13" over Bb is (10 + 9) % 12 = 7, giving G. "#13"
// has no #6 row, so it gives "?".
INSTANTIATE_TEST_SUITE_P(
    Cases, LookupIntervalNoteTest,
    testing::Values(NoteCase{"b3", "C", false, "Eb"}, NoteCase{"b3", "C", true, "D#"},
                    NoteCase{"#2", "D#", false, "E##"}, NoteCase{"b5", "Gb", false, "Dbb"},
                    NoteCase{"7", "B", false, "A#"}, NoteCase{"b5", "C", true, "F#"},
                    // The unison is the root as passed, either way.
                    NoteCase{"1", "Db", true, "Db"}, NoteCase{"1", "A#", false, "A#"},
                    // Compound names spell as their simple interval.
                    NoteCase{"b9", "C", false, "Db"}, NoteCase{"#11", "C", false, "F#"},
                    NoteCase{"13", "Bb", true, "G"}, NoteCase{"bb14", "C", false, "Bbb"},
                    NoteCase{"b12", "F", false, "Cb"}, NoteCase{"#12", "E", true, "C"},
                    // Letter case is ignored in both names.
                    NoteCase{"B3", "C", false, "Eb"}, NoteCase{"b3", "db", false, "Fb"},
                    // Names outside the table.
                    NoteCase{"8", "C", false, "?"}, NoteCase{"#13", "C", false, "?"},
                    NoteCase{"15", "C", false, "?"}, NoteCase{"", "C", true, ""},
                    NoteCase{"3", "H", false, "?"}, NoteCase{"3", "", false, "?"}));

// The sum can reach 21, so this test also relies on LookupNoteName reducing octaves.
TEST(LookupIntervalNote, EnharmonicSpellingIsThePitchName) {
    for (std::size_t column = 0; column < 17; ++column) {
        for (std::size_t k = 1; k < 16; ++k) {
            EXPECT_EQ(LookupIntervalNote(kIntervalSpellings[k][0], kRootSpellings[column], true),
                      LookupNoteName(kRootPitch[column] + kSemitones[k]));
        }
    }
}

// Each builder writes its own log line, in call order.
TEST(TheoryTables, BuildersLogTheirNames) {
    test::TavloFixture f;
    f.EnableLog();
    CreateNoteLookupTable(f.tavlo);
    CreateScaleLookupTable(f.tavlo);
    EXPECT_EQ(f.LogLines(),
              (std::vector<std::string>{"Creating NoteLookupTable", "Creating ScaleLookupTable"}));
}

TEST(LookupNoteName, NamesWithSharpsAndReducesOctaves) {
    EXPECT_EQ(LookupNoteName(0), "C");
    EXPECT_EQ(LookupNoteName(10), "A#");
    EXPECT_EQ(LookupNoteName(23), "B");
    // 32767 is 12 × 2730 + 7, so it names G.
    EXPECT_EQ(LookupNoteName(32767), "G");
    // Any negative number gives "!" instead of wrapping.
    EXPECT_EQ(LookupNoteName(-1), "!");
    EXPECT_EQ(LookupNoteName(-13), "!");
}

}  // namespace
}  // namespace tavlo
