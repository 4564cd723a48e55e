// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/fret_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlo {
namespace {

// Shorthand for kMutedFret so the expected fret lists read like the fingering text.
constexpr int x = kMutedFret;

struct FretCase {
    const char* text;
    std::vector<int> frets;
};

// Compact text gives one digit per string, separated text one number per entry: "007" is three
// strings, while "x 07" is two with 07 read as 7. Blanks and at most one comma between entries
// separate alike.
TEST(ParseFretText, ReadsCompactAndSeparatedForms) {
    const FretCase cases[] = {
        {"x32010", {x, 3, 2, 0, 1, 0}},  // C major on a guitar
        {"X32010", {x, 3, 2, 0, 1, 0}},
        {"  022100\t", {0, 2, 2, 1, 0, 0}},  // surrounding blanks ignored
        {"x 10 12 12 11 10", {x, 10, 12, 12, 11, 10}},
        {"x,10,12,12,11,10", {x, 10, 12, 12, 11, 10}},
        {"x, 10 ,12 , 12\t11  10", {x, 10, 12, 12, 11, 10}},  // one comma amid blanks
        {"3 x 0", {3, x, 0}},
        {"7", {7}},          // the count is checked later
        {"007", {0, 0, 7}},  // compact: one digit per string
        {"x 07", {x, 7}},    // separated: a number per entry
    };
    for (const FretCase& c : cases) {
        // Labels each failure with its input, since every case runs in one test.
        SCOPED_TRACE(c.text);
        FretText parsed = ParseFretText(c.text);
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.frets, c.frets);
    }
}

struct BadCase {
    const char* text;
    const char* error;
};

// Strings are numbered by entry from 1: the "o" in "x3201o" is the sixth character, so string 6. A
// well-formed but huge number, 99999999999, is reported as too high rather than as not a fret. A
// comma at the start or between entries with nothing in it is an empty entry; one at the end has
// its own message.
TEST(ParseFretText, RefusesWhatIsNoFingering) {
    const BadCase cases[] = {
        {"", "no frets given"},
        {"   ", "no frets given"},
        {"x3201o",
         "string 6: \"o\" is not a fret (write a fret number, or x for a string not played)"},
        {"x 3 -1 0",
         "string 3: \"-1\" is not a fret (write a fret number, or x for a string "
         "not played)"},
        {"x 3 +2 0",
         "string 3: \"+2\" is not a fret (write a fret number, or x for a string "
         "not played)"},
        {"x 3 2a 0",
         "string 3: \"2a\" is not a fret (write a fret number, or x for a string "
         "not played)"},
        {"x 99999999999 0", "string 2: fret 99999999999 is too high"},
        {"x,,3,2", "frets with an empty entry between commas"},
        {"x , , 3", "frets with an empty entry between commas"},
        {",x,3,2", "frets with an empty entry between commas"},
        {"x,3,2,", "frets with a comma at the end"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.text);
        FretText parsed = ParseFretText(c.text);
        EXPECT_EQ(parsed.error, c.error);
        // On every refusal the frets come back empty, never partly filled.
        EXPECT_TRUE(parsed.frets.empty());
    }
}

struct NotesCase {
    const char* text;
    std::vector<int> pitchClasses;
};

// Pitch classes count semitones up from C: E is 4, B is 11. Accidentals wrap across the octave, Cb
// to 11 and B# to 0, and doubled ones move two, Bbb to 9. A lower-case b is a letter at the start
// of a name and a flat after one, so "bb" is 10.
TEST(ParseNoteNames, ReadsSharpsFlatsAndBothForms) {
    const NotesCase cases[] = {
        {"E A D G B E", {4, 9, 2, 7, 11, 4}},
        {"e,a,d,g,b,e", {4, 9, 2, 7, 11, 4}},
        {"DADGAD", {2, 9, 2, 7, 9, 2}},
        {"EbAbDbGbBbEb", {3, 8, 1, 6, 10, 3}},  // half a step down, compact
        {"C# F# B", {1, 6, 11}},
        {"Cb B# Fb E#", {11, 0, 4, 5}},  // spellings across the octave
        {"Bbb C## Dbb", {9, 2, 0}},
        {"bb Bb b", {10, 10, 11}},  // a lower-case b after a letter is a flat
    };
    for (const NotesCase& c : cases) {
        SCOPED_TRACE(c.text);
        NoteNamesText parsed = ParseNoteNames(c.text);
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.pitchClasses, c.pitchClasses);
    }
}

// Counts outside 3 to 6 report the count found; "eadgbe" is read as a single entry, so it fails on
// the count rather than as a bad name. A flat mixed with a sharp, three flats, and unknown letters
// are refused with the entry quoted.
TEST(ParseNoteNames, RefusesWrongCountsAndNonNotes) {
    const BadCase cases[] = {
        {"", "give 3 to 6 note names, one per string from the lowest, not 0"},
        {"E A", "give 3 to 6 note names, one per string from the lowest, not 2"},
        {"E A D G B E A", "give 3 to 6 note names, one per string from the lowest, not 7"},
        {"E H D", "\"H\" is not a note name (write C, C#, Db, ... B)"},
        {"E A# Db#", "\"Db#\" is not a note name (write C, C#, Db, ... B)"},
        {"E A Dbbb", "\"Dbbb\" is not a note name (write C, C#, Db, ... B)"},
        {"E A Dx", "\"Dx\" is not a note name (write C, C#, Db, ... B)"},
        {"eadgbe", "give 3 to 6 note names, one per string from the lowest, not 1"},
        {"E,,A,D", "note names with an empty entry between commas"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.text);
        NoteNamesText parsed = ParseNoteNames(c.text);
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_TRUE(parsed.pitchClasses.empty());
    }
}

struct OctaveNumbersCase {
    const char* text;
    std::vector<int> marks;
    int registerOctave;
};

// Octave numbers become the marks and register that sound the same pitches.
TEST(ParseNoteNames, OctaveNumbersGiveMarksAndTheRegister) {
    // The register is the octave the first string sounds in: Cb4 sounds as B3, so 3. A mark counts
    // octaves a string sits above where rising strings would put it: in G4 C4 E4 A4 the G below C4
    // would be G3, so G4 gets 1; in the banjo the G below D3 would be G2, so 2. Equal pitches
    // count as rising.
    const OctaveNumbersCase cases[] = {
        {"G4 C4 E4 A4", {1, 0, 0, 0}, 4},  // the ukulele, its G above the C
        {"E2 A2 D3 G3 B3 E4", {0, 0, 0, 0, 0, 0}, 2},
        {"G4 D3 G3 B3 D4", {2, 0, 0, 0, 0}, 4},  // the banjo's drone
        {"E1 A1 D2 G2", {0, 0, 0, 0}, 1},
        {"E4 E4 A4", {0, 0, 0}, 4},  // the balalaika's unison
        {"A3 E3 A4", {1, 0, 1}, 3},  // only the first string above the second
        {"Bb0,Eb1,Ab1", {0, 0, 0}, 0},
        {"G4C4E4A4", {1, 0, 0, 0}, 4},  // compact
        // The octave number goes with the letter: Cb4 is B3, B#3 is C4.
        {"Cb4 E4 A4", {0, 0, 0}, 3},
        {"B#3 E4 A4", {0, 0, 0}, 4},
        {"G4 Cb4 E4 A4", {1, 0, 0, 0}, 4},  // G4 above B3
        {"E2 A2 D3 G3 Cb4 E4", {0, 0, 0, 0, 0, 0}, 2},
        {"Fb2 A2 D3", {0, 0, 0}, 2},   // E2, no carry
        {"Cbb1 E1 A1", {0, 0, 0}, 0},  // Bb0
    };
    for (const OctaveNumbersCase& c : cases) {
        SCOPED_TRACE(c.text);
        NoteNamesText parsed = ParseNoteNames(c.text);
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.octaves, c.marks);
        EXPECT_EQ(parsed.registerOctave, c.registerOctave);
    }
    // The apostrophe form gives no octave numbers, so no register.
    EXPECT_EQ(ParseNoteNames("G' C E A").registerOctave, std::nullopt);
}

TEST(ParseNoteNames, RefusesOctaveNumbersThatCannotBeTuned) {
    // Octave numbers on only some notes, a jump of more than two octaves, and a first string
    // outside octaves 0 to 6 are refused; Cb0 sounds as B-1, below that range.
    const BadCase cases[] = {
        {"G4 C E A", "give an octave number on every note or on none (\"G4 C4 E4 A4\")"},
        {"G' C4 E4 A4", "give an octave number on every note or on none (\"G4 C4 E4 A4\")"},
        {"E2 A2 D6", "\"D6\" lies more than two octaves above the strings below it"},
        {"E7 A7 D8", "\"E7\": the first string sounds in octave 0 to 6"},
        {"Cb0 E0 A0", "\"Cb0\": the first string sounds in octave 0 to 6"},  // B-1
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.text);
        NoteNamesText parsed = ParseNoteNames(c.text);
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_TRUE(parsed.pitchClasses.empty());
    }
}

// One CheckFrets call: the fingering, the string count, the last fret, the capo fret, and the
// expected problem, empty when playable.
struct CheckCase {
    std::vector<int> frets;
    int stringCount;
    int highestFret;
    int capo;
    const char* problem;
};

// Under a capo an open string is written as the capo fret, so 0 or any fret below the capo is
// refused. Ten single-digit frets for six strings add a hint, since compact text reads 10 as 1 and
// 0. The last fret itself, 17, is allowed and 18 is not.
TEST(CheckFrets, AcceptsPlayableFingeringsAndNamesTheFirstProblem) {
    const CheckCase cases[] = {
        {{x, 3, 2, 0, 1, 0}, 6, 17, 0, ""},
        {{x, x, x, x}, 4, 17, 0, ""},  // silence is a fingering too
        {{17, 17, 17}, 3, 17, 0, ""},
        {{x, 5, 4, 2, 3, 2}, 6, 17, 2, ""},  // open at the capo is written as its fret
        {{x, 3, 2, 0, 1}, 6, 17, 0, "expected 6 frets, one per string from the lowest, got 5"},
        {{x, 1, 0, 1, 2, 1, 1, 0, 1, 0},
         6,
         17,
         0,
         "expected 6 frets, one per string from the lowest, got 10 (separate frets above 9 by "
         "blanks or commas)"},
        {{x, 18, 0}, 3, 17, 0, "fret 18 on string 2 lies beyond the last fret (17)"},
        {{x, 5, 4, 0, 3, 2},
         6,
         17,
         2,
         "fret 0 on string 4 lies below the capo at fret 2 (frets count from the nut: a string "
         "open at the capo is 2)"},
        {{x, 5, 4, 1, 3, 2},
         6,
         17,
         2,
         "fret 1 on string 4 lies below the capo at fret 2 (frets count from the nut: a string "
         "open at the capo is 2)"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.problem);
        EXPECT_EQ(CheckFrets(c.frets, c.stringCount, c.highestFret, c.capo), c.problem);
    }
}

}  // namespace
}  // namespace tavlo
