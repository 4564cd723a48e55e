// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the chord to look for: names as Tavlo writes them, chord symbols
// as players write them, and notes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "voicing_support.h"

namespace tavlo::test {
namespace {

// Collects the tone names in order, so a case checks the names the library gives rather than
// semitones.
std::vector<std::string> ToneNames(const VoicingChord& chord) {
    std::vector<std::string> names;
    for (const ChordTone& tone : chord.tones) names.push_back(tone.name);
    return names;
}

// The expected root and bass are pitch classes, with bass -1 when there is none; why is shown only
// in the trace.
struct ReadCase {
    const char* text;
    int root;
    std::vector<std::string> tones;
    int bass;
    const char* why;
};

TEST(ReadVoicingChord, ReadsNamesAndNotes) {
    const ReadCase cases[] = {
        {"C", 0, {"1", "3", "5"}, -1, "the major triad's type name is empty"},
        {"Cmaj7", 0, {"1", "3", "5", "7"}, -1, "longest type name: maj7, not m or maj"},
        {"F#m7b5", 6, {"1", "b3", "b5", "b7"}, -1, "sharp root"},
        {"Bb", 10, {"1", "3", "5"}, -1, "flat root, major"},
        {"Bbm", 10, {"1", "b3", "5"}, -1, "flat root, minor"},
        {"am", 9, {"1", "b3", "5"}, -1, "a lower-case root letter"},
        {"C6/9", 0, {"1", "3", "5", "6", "9"}, -1, "a type name with a slash"},
        {"C6/A", 0, {"1", "3", "5", "6"}, 9, "six chord over its sixth"},
        {"D/F#", 2, {"1", "3", "5"}, 6, "slash chord: the bass"},
        {"C13", 0, {"1", "3", "5", "b7", "9", "13"}, -1, "six tones"},
        {"  G7 ", 7, {"1", "3", "5", "b7"}, -1, "blanks around"},
        {"C E G Bb", 0, {"1", "3", "5", "b7"}, -1, "notes take the library's names"},
        {"C,E,G,D", 0, {"1", "3", "5", "9"}, -1, "D above C E G is the added ninth"},
        {"C Eb Gb A", 0, {"1", "b3", "b5", "bb7"}, -1, "the diminished seventh's bb7"},
        {"E G# B E", 4, {"1", "3", "5"}, -1, "a doubled note counts once"},
        {"C C# D", 0, {"1", "b2", "2"}, -1, "no library type: plain names"},
    };
    for (const ReadCase& c : cases) {
        // The reason is put in the trace, so a failure says which rule broke.
        SCOPED_TRACE(std::string(c.text) + ": " + c.why);
        const VoicingChordReading reading = ReadVoicingChord(c.text, DeliveredChords());
        EXPECT_EQ(reading.error, "");
        EXPECT_EQ(reading.chord.root, c.root);
        EXPECT_EQ(ToneNames(reading.chord), c.tones);
        EXPECT_EQ(reading.chord.bass, c.bass);
    }
}

struct SymbolCase {
    const char* text;
    // ReadingFound gives what the text was read as, compared whole; an empty string means the text
    // was already Tavlo's name.
    const char* found;  // ReadingFound: "" when the text is Tavlo's own name
    int bass;
};

// Chord symbols as players write them take the library type of their notes.
TEST(ReadVoicingChord, ReadsSymbolsInTheCommonSpellings) {
    // Escaped UTF-8 symbols are split into two literals because a hex escape takes every hex digit
    // that follows, so "\xCE\x947" would read 947 as one escape.
    const SymbolCase cases[] = {
        {"CM7", "Cmaj7", -1},
        {"C\xCE\x94"
         "7",
         "Cmaj7", -1},                   // CΔ7
        {"C\xE2\x88\x86", "Cmaj7", -1},  // C∆ alone is the major seventh
        {"CMaj7", "Cmaj7", -1},
        {"C-7", "Cm7", -1},
        {"Cmin7", "Cm7", -1},
        {"Cmi7", "Cm7", -1},
        {"CM", "C", -1},
        {"Cmaj", "C", -1},
        {"Cmin", "Cm", -1},
        {"C-", "Cm", -1},
        {"C+", "Caug", -1},
        {"Caug7", "C7#5", -1},
        {"Co7", "Cdim7", -1},
        {"C\xC2\xB0"
         "7",
         "Cdim7", -1},  // C°7
        {"Co", "Cdim", -1},
        {"Ebo7", "Ebdim7", -1},
        {"C\xC3\xB8"
         "7",
         "Cm7b5", -1},               // Cø7
        {"C\xC3\xB8", "Cm7b5", -1},  // Cø
        {"Cm7-5", "Cm7b5", -1},
        {"C69", "C6/9", -1},
        {"Cm69", "Cm6/9", -1},
        {"C7(#9)", "C7#9", -1},
        {"C7+9", "C7#9", -1},
        {"C7(b9,#11)", "C7b9#11", -1},
        {"C7+5", "C7#5", -1},
        {"C2", "Cadd9", -1},
        {"C(add9)", "Cadd9", -1},
        {"Cm(add9)", "Cmadd9", -1},
        {"Csus", "Csus4", -1},
        {"G7sus", "G7sus4", -1},
        {"CmM7", "Cm(maj7)", -1},
        {"Cm\xCE\x94"
         "7",
         "Cm(maj7)", -1},
        {"Cmaj9(#11)", "Cmaj9#11", -1},
        {"C13(#11)", "C13#11", -1},  // seven tones: the fifth goes, as the library's type has it
        {"C(no3)", "C5", -1},
        {"F\xE2\x99\xAF"
         "m7\xE2\x99\xAD"
         "5",
         "F#m7b5", -1},  // F♯m7♭5
        {"C (E)", "", 4},
        {"A13sus4 (G)", "", 7},
        {"Am/G", "", 7},
        {"CM7/E", "Cmaj7/E", 4},
        {"C7b9#9", "C E G Bb Db D# (no chord type of Chords.dat has these notes)", -1},
        {"C E G Bb", "C7", -1},
        {"Eb G Bb", "Eb", -1},
        {"C C# D", "C Db D (no chord type of Chords.dat has these notes)", -1},
    };
    for (const SymbolCase& c : cases) {
        SCOPED_TRACE(c.text);
        const VoicingChordReading reading = ReadVoicingChord(c.text, DeliveredChords());
        ASSERT_EQ(reading.error, "");
        // The typed text is passed too, so ReadingFound can tell whether the reading differs from
        // what was written.
        EXPECT_EQ(ReadingFound(reading, c.text), c.found);
        EXPECT_EQ(reading.chord.bass, c.bass);
    }
}

// A symbol without a library type keeps its own tones: the grips sound them.
TEST(ReadVoicingChord, ASymbolWithoutATypeKeepsItsTones) {
    // A symbol without a library type keeps all six of its tones and takes no type name.
    const VoicingChordReading reading = ReadVoicingChord("C7b9#9", DeliveredChords());
    EXPECT_EQ(ToneNames(reading.chord),
              (std::vector<std::string>{"1", "3", "5", "b7", "b9", "#9"}));
    EXPECT_EQ(reading.name, "");
}

TEST(ReadVoicingChord, RefusesWhatNamesNoChord) {
    // Includes empty text, H as a root, a slash with no bass, an unknown note among notes, a
    // repeated note, and a root with no letter.
    const char* const texts[] = {"",      "H7",  "Cxyz", "CM7x",  "D/H",   "D/",
                                 "C E X", "C C", "#m",   "C7alx", "Cadd3", "C7-"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_NE(ReadVoicingChord(text, DeliveredChords()).error, "");
    }
}

TEST(ReadVoicingChord, NamesTheWayToWriteAChord) {
    // The full message is checked: it names the unread part "xyz" and gives example ways to write
    // a chord.
    EXPECT_EQ(ReadVoicingChord("Cxyz", DeliveredChords()).error,
              "\"Cxyz\" is not a chord name: \"xyz\" is no part of a chord symbol; write a root A "
              "to G (with # or b) followed by a "
              "chord type of Chords.dat or a chord symbol, as in \"C\", \"Am7\", \"CM7\", "
              "\"F#m7b5\" or \"Bb7(#9)\", or give its notes with the root first, as in "
              "\"C E G Bb\"");
    // Among notes, the error names only the note that does not read.
    EXPECT_EQ(ReadVoicingChord("C E X", DeliveredChords()).error,
              "\"X\" is not a note name (write C, C#, Db, ... B)");
}

// A type added to the library is read at once: nothing is built in.
TEST(ReadVoicingChord, ReadsTypesOfTheLibraryInUse) {
    ChordLibrary library = DeliveredChords();
    // Appends a type by writing the slot at the old ChordCount and then raising the count; this
    // needs Chords to have a free slot past the delivered types.
    ChordRecord& added = library.Chords[static_cast<std::size_t>(library.ChordCount++)];
    added = ChordRecord{};
    added.Name = "9(no5)";
    added.Intervals = {"1", "3", "b7", "9", "", "", ""};
    // The ninth is 14 semitones, above the octave; -1 and the empty interval names mark the three
    // unused slots of the seven.
    added.Semitones = {0, 4, 10, 14, -1, -1, -1};
    // ReadChordName is called directly and gets only this library, so "9(no5)" is found only
    // through the type added above.
    const VoicingChordReading reading = ReadChordName("G9(no5)", library);
    EXPECT_EQ(reading.error, "");
    EXPECT_EQ(ToneNames(reading.chord), (std::vector<std::string>{"1", "3", "b7", "9"}));
}

}  // namespace
}  // namespace tavlo::test
