// SPDX-License-Identifier: GPL-3.0-or-later
// Chord symbols as lead sheets write them (tests/data/lead_sheet_symbols.txt)
// read to the notes they mean, and the symbols that read two ways or not at
// all refused with their reason.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/voicing_chord.h"
#include "theory/intervals.h"
#include "voicing_support.h"

namespace tavlo::test {
namespace {

// The reading one table line expects: the symbol, then the set of pitch classes it sounds.
struct SymbolLine {
    std::string symbol;
    std::set<int> pitchClasses;  // the tones and the slash bass
    // -1 when the line gives no slash bass.
    int bass = -1;
    // The line's number in the file, shown in the trace so a failing symbol can be found.
    int line = 0;
};

// Each line holds a symbol, a tab, then tone names separated by blanks; blank lines and lines
// starting with '#' are skipped.
std::vector<SymbolLine> ReadSymbolTable() {
    std::ifstream file(std::string(TAVLO_TEST_DATA_DIR) + "/lead_sheet_symbols.txt");
    std::vector<SymbolLine> lines;
    std::string text;
    for (int number = 1; std::getline(file, text); ++number) {
        if (text.empty() || text[0] == '#') continue;
        const std::size_t tab = text.find('\t');
        if (tab == std::string::npos) {
            // A line without a tab is reported and skipped, so the rest of the table is still
            // checked.
            ADD_FAILURE() << "line " << number << ": no tab";
            continue;
        }
        SymbolLine line{text.substr(0, tab), {}, -1, number};
        std::string rootText = line.symbol.substr(0, 1);
        // The root is the first letter plus a following # or b: "Bbm7" gives "Bb", "Cm7" gives
        // "C".
        if (line.symbol.size() > 1 && (line.symbol[1] == '#' || line.symbol[1] == 'b')) {
            rootText = line.symbol.substr(0, 2);
        }
        const int root = ReadNoteName(rootText);
        std::istringstream tones(text.substr(tab + 1));
        std::string tone;
        while (tones >> tone) {
            // A tone starting with '/' is the slash bass, written as a note name rather than an
            // interval; it also counts among the pitch classes.
            if (tone[0] == '/') {
                line.bass = ReadNoteName(tone.substr(1));
                line.pitchClasses.insert(line.bass);
            } else {
                // Interval names become pitch classes above the root, folded into one octave: a
                // sum of 20 is stored as 8.
                line.pitchClasses.insert((root + LookupIntervalSemitones(tone)) % 12);
            }
        }
        lines.push_back(line);
    }
    return lines;
}

// Builds the same kind of set from a reading, root plus each tone's semitones modulo 12, so the
// two sides compare directly.
std::set<int> PitchClassesRead(const VoicingChordReading& reading) {
    std::set<int> read;
    for (const ChordTone& tone : reading.chord.tones) {
        read.insert((reading.chord.root + tone.semitones) % 12);
    }
    // A bass of -1 means the reading has none.
    if (reading.chord.bass >= 0) read.insert(reading.chord.bass);
    return read;
}

TEST(LeadSheetSymbols, EachReadsToTheNotesItMeans) {
    const std::vector<SymbolLine> lines = ReadSymbolTable();
    // Guards against a missing or emptied table, over which the loop below would pass without
    // checking anything.
    ASSERT_GT(lines.size(), 200u);
    for (const SymbolLine& line : lines) {
        SCOPED_TRACE("line " + std::to_string(line.line) + ": " + line.symbol);
        const VoicingChordReading reading = ReadVoicingChord(line.symbol, DeliveredChords());
        // An error ends the whole test at the first symbol that is not read, since ASSERT returns
        // from the test body.
        ASSERT_EQ(reading.error, "");
        EXPECT_EQ(PitchClassesRead(reading), line.pitchClasses);
        EXPECT_EQ(reading.chord.bass, line.bass);
    }
}

// "alt" is read as 7#5#9, a type of the library: its name and notes.
TEST(LeadSheetSymbols, TheAlteredDominantIsSevenSharpFiveSharpNine) {
    const VoicingChordReading reading = ReadVoicingChord("G7alt", DeliveredChords());
    ASSERT_EQ(reading.error, "");
    // The written name is the library type's, not the text as typed.
    EXPECT_EQ(WrittenName(reading, DeliveredChords()), "G7#5#9");
    EXPECT_EQ(reading.notes, "G B D# F A#");
}

// Each case pairs what is typed with the name Tavlo writes and the pitch classes it reads.
TEST(LeadSheetSymbols, WhatIsWrittenAndWhatSounds) {
    struct Case {
        const char* text;
        const char* name;  // as Tavlo writes it; empty when no type has the notes
        std::vector<int> notes;
    };
    const std::vector<Case> cases = {
        {"D/F#", "D (F#)", {2, 6, 9}},
        {"Am/G", "Am7 (G)", {9, 0, 4, 7}},
        {"Bbmaj7", "Bbmaj7", {10, 2, 5, 9}},
        {"CMI7", "Cm7", {0, 3, 7, 10}},
        {"C7b9#9", "", {0, 4, 7, 10, 1, 3}},
        {"N.C.", "", {}},
        {"NC", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const VoicingChordReading reading = ReadVoicingChord(c.text, DeliveredChords());
        ASSERT_EQ(reading.error, "");
        EXPECT_EQ(WrittenName(reading, DeliveredChords()), c.name);
        EXPECT_EQ(ReadingPitchClasses(reading), c.notes);
    }
    // "N.C." reads without error and with no notes, and the reading is marked as no chord.
    EXPECT_TRUE(ReadVoicingChord("N.C.", DeliveredChords()).noChord);
}

// A quality followed by 5 reads two ways; a bracket must close; what is
// not read whole is refused, each with its reason.
TEST(LeadSheetSymbols, RefusalsSayWhy) {
    // The error text is compared whole, so any change to its wording fails here.
    struct Case {
        const char* text;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"Cm5",
         "\"Cm5\" is not a chord name: \"Cm5\" reads two ways: write \"C5\" for the power chord, "
         "or \"Cm(b5)\" for a flat fifth"},
        {"C-5",
         "\"C-5\" is not a chord name: \"C-5\" reads two ways: write \"C5\" for the power chord, "
         "or \"C-(b5)\" for a flat fifth"},
        {"Cmaj5",
         "\"Cmaj5\" is not a chord name: \"Cmaj5\" reads two ways: write \"C5\" for the power "
         "chord, or \"Cmaj(b5)\" for a flat fifth"},
        {"Bbm5",
         "\"Bbm5\" is not a chord name: \"Bbm5\" reads two ways: write \"Bb5\" for the power "
         "chord, or \"Bbm(b5)\" for a flat fifth"},
        {"C7(#9", "\"C7(#9\" is not a chord name: a \"(\" in \"7(#9\" is not closed"},
        {"C7#9)", "\"C7#9)\" is not a chord name: a \")\" closes no \"(\""},
        {"C7)(#9", "\"C7)(#9\" is not a chord name: a \")\" closes no \"(\""},
        {"Cmaj7x",
         "\"Cmaj7x\" is not a chord name: \"x\" is no part of a chord symbol; write a root A to "
         "G (with # or b) followed by a chord type of Chords.dat or a chord symbol, as in \"C\", "
         "\"Am7\", \"CM7\", \"F#m7b5\" or \"Bb7(#9)\", or give its notes with the root first, as "
         "in \"C E G Bb\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadVoicingChord(c.text, DeliveredChords()).error, c.error);
    }
    // The power chord and the flat fifth, written so, read.
    EXPECT_EQ(ReadVoicingChord("C5", DeliveredChords()).error, "");
    EXPECT_EQ(ReadVoicingChord("Cm(b5)", DeliveredChords()).error, "");
}

}  // namespace
}  // namespace tavlo::test
