// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/chords_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/library/golden.h"
#include "library/chord_sort.h"
#include "library/chords_text.h"
#include "state/messages.h"
#include "support/app_dir.h"
#include "theory/intervals.h"

namespace tavlo {
namespace {

using test::ReadTestData;

// Builds one chord row of tab-separated fields: the name, a description made of the name plus "
// chord", then exactly kChordSlots interval fields ending in CRLF. Slots past the given intervals
// are written as empty fields, so every row has the same number of fields. For example,
// ChordLine("m", {"1", "b3", "5"}) writes "m", "m chord", "1", "b3", "5" and then empty fields up
// to kChordSlots.
std::string ChordLine(const std::string& name, const std::vector<std::string>& intervals) {
    std::string line = name + "\t" + name + " chord";
    for (std::size_t k = 0; k < kChordSlots; ++k) {
        line += "\t" + (k < intervals.size() ? intervals[k] : std::string());
    }
    return line + "\r\n";
}

// A mode row has a leading "T" field, the name, and then twelve fields, one per semitone. Degree
// names sit in slots 0, 2, 4, 5, 7, 9 and 11, with empty fields between them.
std::string ModeLine(const std::string& name) {
    return "T\t" + name + "\t1\t\t2\t\t3\t4\t\t5\t\t6\t\t7\r\n";
}

std::string ChordsText(int chords, int modes) {
    std::string text = "[Chords]\r\n";
    for (int c = 0; c < chords; ++c) text += ChordLine("c" + std::to_string(c), {"1", "3", "5"});
    text += "\r\n[Modes]\r\n";
    for (int m = 0; m < modes; ++m) text += ModeLine("m" + std::to_string(m));
    return text + "\r\n[End]\r\n";
}

// Fills records directly, with no text parsing. DeriveChordType runs on each index before
// ChordCount is raised past it, so the derived fields are present just as after a parse. Interval
// slots past the given list keep their default-constructed value.
ChordLibrary LibraryOf(const std::vector<std::pair<std::string, std::vector<std::string>>>& types) {
    ChordLibrary lib;
    for (const auto& [name, intervals] : types) {
        ChordRecord& chord = lib.Chords[static_cast<std::size_t>(lib.ChordCount)];
        chord.Name = name;
        std::copy(intervals.begin(), intervals.end(), chord.Intervals.begin());
        DeriveChordType(lib, lib.ChordCount++);
    }
    return lib;
}

// Reads only the first ChordCount records, in stored order, so a stale record past the count never
// shows up.
std::vector<std::string> Names(const ChordLibrary& lib) {
    std::vector<std::string> names;
    for (int c = 0; c < lib.ChordCount; ++c)
        names.push_back(lib.Chords[static_cast<std::size_t>(c)].Name);
    return names;
}

// Each test starts from a TavloFixture whose message table is created and whose message show flags
// are all set to true.
struct ChordsFileTest : ::testing::Test {
    test::TavloFixture f;
    Tavlo& tavlo = f.tavlo;

    ChordsFileTest() {
        CreateMessageTable(tavlo);
        tavlo.messages.MessageShowFlags.fill(true);
    }
    // Reads from the library held by tavlo, which ChordsFile fills, rather than from a local
    // ChordLibrary.
    const ChordRecord& Chord(int c) const {
        return tavlo.chords.Chords[static_cast<std::size_t>(c)];
    }
};

// ChordsFile with 1 restores from Chords.dat and with 0 saves to it. The byte-for-byte compare
// means a save must reproduce the CRLF line ends, the field layout and the non-ASCII text exactly
// as read.
TEST_F(ChordsFileTest, GoldenFileRestoresAndSavesUnchanged) {
    const std::string golden = ReadTestData("chords_golden.dat");
    f.dir.Write("Chords.dat", golden);
    ASSERT_TRUE(ChordsFile(tavlo, 1));
    ASSERT_EQ(tavlo.chords.ChordCount, 7);
    ASSERT_EQ(tavlo.chords.ModeCount, 2);
    EXPECT_EQ(Chord(5).Description, "half-diminished \u2013 \u201c\u00f8\u201d");
    const Mode& pentatonic = tavlo.chords.Modes[1];
    EXPECT_EQ(pentatonic.Name, "Minor pentatonic");
    // The mode's 13 slots hold the semitone offset at each degree's own position and -1 where no
    // degree sits. Minor pentatonic fills 0, 3, 5, 7 and 10.
    EXPECT_EQ(pentatonic.Semitones,
              (std::array<int, 13>{0, -1, -1, 3, -1, 5, -1, 7, -1, -1, 10, -1, 0}));

    ASSERT_TRUE(ChordsFile(tavlo, 0));
    EXPECT_EQ(f.dir.Read("Chords.dat"), golden);
}

TEST_F(ChordsFileTest, RestoreDerivesSemitonesCountAndPitchClasses) {
    ChordLibrary lib;
    std::string text = "[Chords]\r\n" + ChordLine("m", {"1", "b3", "5"}) +
                       ChordLine("gap", {"1", "", "5"}) + ChordLine("13", {"1", "3", "b7", "13"}) +
                       "\r\n[End]\r\n";
    // ParseChordsText returns an optional error text, so an empty optional (false) means the parse
    // succeeded.
    ASSERT_FALSE(ParseChordsText(text, lib));
    const ChordRecord& minor = lib.Chords[0];
    // "b3" maps to 3 semitones and "5" to 7. Unused slots hold -1.
    EXPECT_EQ(minor.Semitones, (std::array<int, 7>{0, 3, 7, -1, -1, -1, 0}));
    EXPECT_EQ(minor.IntervalCount, 3);
    for (int pc = 0; pc < 12; ++pc) {
        // PitchClasses flags exactly the classes the semitones land on: 0, 3 and 7 for the minor
        // triad.
        EXPECT_EQ(minor.PitchClasses[static_cast<std::size_t>(pc)], pc == 0 || pc == 3 || pc == 7);
    }
    // An empty slot between filled ones gives -1. Yet IntervalCount is still 3, one past the last
    // filled slot, not the 2 slots that hold names.
    EXPECT_EQ(lib.Chords[1].Semitones[1], -1);
    EXPECT_EQ(lib.Chords[1].IntervalCount, 3);
    EXPECT_EQ(lib.Chords[2].Semitones[3], 21);  // above the octave, pitch class 9
    EXPECT_TRUE(lib.Chords[2].PitchClasses[9]);
}

// A "[Notes]" line inside the chord section is passed over and does not change the section. Row
// "b" after it is still read as a chord, and the mode after "[Modes]" is still read as a mode.
TEST_F(ChordsFileTest, OtherHeadersAreSkippedWithoutChangingTheReading) {
    std::string text = "[Chords]\r\n" + ChordLine("a", {"1", "3", "5"}) + "[Notes]\r\n" +
                       ChordLine("b", {"1", "b3", "5"}) + "\r\n[Modes]\r\n" + ModeLine("x") +
                       "\r\n[End]\r\n";
    ChordLibrary lib;
    ASSERT_FALSE(ParseChordsText(text, lib));
    EXPECT_EQ(Names(lib), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(lib.ModeCount, 1);
}

// One hundred chord rows and twenty-five mode rows load without error. One more of either is
// refused, with the line of the first extra row named; the line arithmetic is shown at ChordsText.
TEST_F(ChordsFileTest, CapacityIsOneHundredChordTypesAndTwentyFiveModes) {
    ChordLibrary lib;
    EXPECT_FALSE(ParseChordsText(ChordsText(100, 25), lib));
    EXPECT_EQ(lib.ChordCount, 100);
    EXPECT_EQ(lib.ModeCount, 25);
    EXPECT_EQ(ParseChordsText(ChordsText(101, 1), lib).value_or(""),
              "line 102: more than 100 chord types");
    EXPECT_EQ(ParseChordsText(ChordsText(1, 26), lib).value_or(""), "line 30: more than 25 modes");
}

TEST_F(ChordsFileTest, BadContentIsNamedWithItsLine) {
    // Each error names the file line of the bad field and quotes the field exactly as written. A
    // leading space, a doubled sharp or a thousand sharps make a name unknown just as a stray
    // letter does.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[Chords]\r\n" + ChordLine("a", {"1", "3"}) + ChordLine("odd", {"1", "x5"}),
         "line 3: \"x5\" in chord type \"odd\" is no interval name"},
        {"[Chords]\r\n" + ChordLine("b", {"b1", "3"}),
         "line 2: \"b1\" in chord type \"b\" is no interval name"},
        {"[Chords]\r\n\r\n[Modes]\r\nT\tWeird\t1\tq\t\t\t\t\t\t\t\t\t\t\r\n",
         "line 4: \"q\" in mode \"Weird\" is no interval name"},
        {"garbage\twithout\theaders\r\n", "no [Chords] line: not a chords file"},
        // Names that the chord-tone spelling cannot write would name every
        // note of the type "?".
        {"[Chords]\r\n" + ChordLine("aug", {"1", "3", "##5"}),
         "line 2: \"##5\" in chord type \"aug\" is no interval name"},
        {"[Chords]\r\n" + ChordLine("flat", {"1", "bbbbbbb5"}),
         "line 2: \"bbbbbbb5\" in chord type \"flat\" is no interval name"},
        {"[Chords]\r\n" + ChordLine("many", {"1", std::string(1000, '#') + "5"}),
         "line 2: \"" + std::string(1000, '#') + "5\" in chord type \"many\" is no interval name"},
        {"[Chords]\r\n" + ChordLine("sharp third", {"1", "#3"}),
         "line 2: \"#3\" in chord type \"sharp third\" is no interval name"},
        {"[Chords]\r\n" + ChordLine("blank", {"1", " 5"}),
         "line 2: \" 5\" in chord type \"blank\" is no interval name"},
        {"[Chords]\r\n\r\n[Modes]\r\nT\tOdd\t1\t#1\t\t\t\t\t\t\t\t\t\t\r\n",
         "line 4: \"#1\" in mode \"Odd\" is no interval name"},
    };
    // A fresh library for each case keeps one case's rows from reaching the next.
    for (const auto& [text, error] : cases) {
        ChordLibrary lib;
        EXPECT_EQ(ParseChordsText(text, lib).value_or("no error"), error);
    }
}

// Every name the spelling writes, and the interval table's own names, load.
TEST_F(ChordsFileTest, SpelledAndTableIntervalNamesLoad) {
    // Every field here must parse. The list includes capitalized "B3", the octave "8" and flats
    // and sharps beyond the octave.
    const std::vector<std::vector<std::string>> types = {
        {"1", "b2", "2", "#2", "b3", "3"},
        {"1", "4", "#4", "b5", "5", "#5"},
        {"1", "b6", "6", "bb7", "b7", "7"},
        {"1", "b9", "9", "#9", "b10", "10"},
        {"1", "11", "#11", "b12", "12", "#12"},
        {"1", "b13", "13", "bb14", "b14", "14"},
        {"1", "B3", "8", "#13"},
    };
    std::string text = "[Chords]\r\n";
    // Each type is named by its index, so every name differs.
    for (std::size_t t = 0; t < types.size(); ++t) text += ChordLine(std::to_string(t), types[t]);
    ChordLibrary lib;
    EXPECT_EQ(ParseChordsText(text, lib).value_or("no error"), "no error");
    EXPECT_EQ(lib.ChordCount, static_cast<int>(types.size()));
}

// Restores a valid file first, then compares the whole library with == after each refused restore.
// The second bad file has a good row before the bad one, so the rows read before an error must not
// reach tavlo.chords.
TEST_F(ChordsFileTest, RefusedFileLeavesTheLibraryAsItWas) {
    f.dir.Write("Chords.dat", ChordsText(3, 2));
    ASSERT_TRUE(ChordsFile(tavlo, 1));
    const ChordLibrary before = tavlo.chords;
    const std::vector<std::string> refused = {
        ChordsText(101, 0),
        "[Chords]\r\n" + ChordLine("ok", {"1", "3", "5"}) + ChordLine("x", {"1", "q"}),
        "no header at all",
    };
    for (const std::string& bad : refused) {
        f.dir.Write("Chords.dat", bad);
        EXPECT_FALSE(ChordsFile(tavlo, 1));
        // Every refused file makes ChordsFile return false and leaves tavlo.chords equal to the
        // earlier copy.
        EXPECT_TRUE(tavlo.chords == before);
    }
}

// The log lines are checked with the other data files' (saving/data_files_test.cpp).
TEST_F(ChordsFileTest, RestoreSorts) {
    // The file lists the four-interval "7" before the two-interval "5". Restore orders them by
    // interval count, so "5" comes first.
    f.dir.Write("Chords.dat", "[Chords]\r\n" + ChordLine("7", {"1", "3", "5", "b7"}) +
                                  ChordLine("5", {"1", "5"}) + "\r\n[End]\r\n");
    ASSERT_TRUE(ChordsFile(tavlo, 1));
    EXPECT_EQ(Names(tavlo.chords), (std::vector<std::string>{"5", "7"}));
}

// Orders by IntervalCount first. Within one count, the intervals are compared slot by slot in
// listing order. For example, "" and "aug" share "1" and "3", and "5" ranks before "#5", so ""
// comes first. "m" and "dim" share "b3" (case ignored), and "5" ranks before "b5".
TEST(SortChords, OrdersByCountThenEachIntervalInListingOrder) {
    ChordLibrary lib = LibraryOf({
        {"9", {"1", "3", "5", "b7", "9"}},
        {"sus2", {"1", "2", "5"}},
        {"m", {"1", "b3", "5"}},
        {"5", {"1", "5"}},
        {"aug", {"1", "3", "#5"}},
        {"", {"1", "3", "5"}},
        {"dim", {"1", "B3", "b5"}},  // letter case does not matter
        {"7", {"1", "3", "5", "b7"}},
        {"maj7", {"1", "3", "5", "7"}},
        {"dim7", {"1", "b3", "b5", "bb7"}},
        {"13", {"1", "3", "5", "b7", "9", "13"}},
        {"7b9", {"1", "3", "5", "b7", "b9"}},
    });
    SortChords(lib);
    EXPECT_EQ(Names(lib), (std::vector<std::string>{"5", "", "aug", "m", "dim", "sus2", "maj7", "7",
                                                    "dim7", "9", "7b9", "13"}));
    // Records move whole: derived values go with their names.
    EXPECT_EQ(lib.Chords[2].Semitones[2], 8);
    EXPECT_TRUE(lib.Chords[2].PitchClasses[8]);
}

// All three have count 3 and the same second and third intervals; only the first slot differs. The
// unchanged order shows that the first slot is not a sort key and that equal records keep their
// input order.
TEST(SortChords, TypesEqualInEveryKeyKeepTheirOrder) {
    ChordLibrary lib = LibraryOf({
        {"second", {"2", "3", "5"}},
        {"first", {"1", "3", "5"}},
        {"third", {"b3", "3", "5"}},
    });
    SortChords(lib);
    EXPECT_EQ(Names(lib), (std::vector<std::string>{"second", "first", "third"}));
}

// A stored file may hold names the listing order lacks; such a type must
// still stand among the types of its size, where the scan looks for it.
TEST(SortChords, NamesOutsideTheListingOrderSortLastAmongTheirSize) {
    // "#4" ranks after "5", so "lydian" follows "" but still stays among the three-interval types.
    // "root" has a single interval and goes to the end even though its count is the lowest.
    ChordLibrary lib = LibraryOf({
        {"lydian", {"1", "3", "#4"}},  // "#4" ranks after every listed name
        {"7", {"1", "3", "5", "b7"}},
        {"root", {"1"}},  // a single interval is no chord size: kept at the end
        {"octave", {"1", "5", "8"}},
        {"", {"1", "3", "5"}},
        {"minor sixth", {"1", "b3", "b6"}},
        {"m", {"1", "b3", "5"}},
    });
    SortChords(lib);
    EXPECT_EQ(Names(lib),
              (std::vector<std::string>{"", "lydian", "m", "minor sixth", "octave", "7", "root"}));
    EXPECT_EQ(lib.ChordCount, 7);
    // The slot one past the count is still empty, so the sort touched only the first ChordCount
    // records.
    EXPECT_EQ(lib.Chords[7].Name, "");  // nothing copied past the count
}

// What a chord namer's library must hold to name every chord once.
TEST_F(ChordsFileTest, DeliveredChordTypesAreDistinctAndSortable) {
    f.dir.Write("Chords.dat", test::ReadDelivered("Chords.dat"));
    ASSERT_TRUE(ChordsFile(tavlo, 1));
    const ChordLibrary& lib = tavlo.chords;
    ASSERT_LE(lib.ChordCount, 100);
    // Pitch-class sets must all differ, so no two types share the same notes.
    std::set<std::array<bool, 13>> pitchSets;
    std::set<std::string> names;
    const auto& order = IntervalSortTable();
    for (int c = 0; c < lib.ChordCount; ++c) {
        const ChordRecord& chord = Chord(c);
        SCOPED_TRACE("chord type \"" + chord.Name + "\"");
        EXPECT_EQ(chord.Intervals[0], "1");
        EXPECT_GE(chord.IntervalCount, 2);
        EXPECT_TRUE(pitchSets.insert(chord.PitchClasses).second) << "same notes as another type";
        EXPECT_TRUE(names.insert(chord.Name).second) << "name used twice";
        EXPECT_FALSE(chord.Description.empty());
        // An interval counts as placed if it equals a sort-table entry, or if an entry equals
        // "[#]" followed by the interval without its first character. For "#4", that entry would
        // be "[#]4".
        for (std::size_t k = 1; k < kChordSlots; ++k) {
            const std::string& interval = chord.Intervals[k];
            bool placed =
                interval.empty() || std::any_of(order.begin(), order.end(), [&](const char* entry) {
                    return interval == entry || "[#]" + interval.substr(1) == std::string(entry);
                });
            EXPECT_TRUE(placed) << interval;
        }
    }
    // The delivered library puts the major triad, with an empty name, at index 1.
    EXPECT_EQ(Chord(1).Name, "");  // the major triad: C major reads "C"
    EXPECT_EQ(Chord(1).Description, "major");
}

// In every delivered mode, each of the first twelve slots holds either -1 or its own index, so a
// degree always sits at its own semitone offset. The library holds at least fifteen modes, and the
// first is "Ionian (major)".
TEST_F(ChordsFileTest, DeliveredModesHoldEachDegreeAtItsSemitone) {
    f.dir.Write("Chords.dat", test::ReadDelivered("Chords.dat"));
    ASSERT_TRUE(ChordsFile(tavlo, 1));
    ASSERT_GE(tavlo.chords.ModeCount, 15);
    for (int m = 0; m < tavlo.chords.ModeCount; ++m) {
        const Mode& mode = tavlo.chords.Modes[static_cast<std::size_t>(m)];
        SCOPED_TRACE(mode.Name);
        EXPECT_EQ(mode.Intervals[0], "1");
        for (int s = 0; s < 12; ++s) {
            int semitones = mode.Semitones[static_cast<std::size_t>(s)];
            EXPECT_TRUE(semitones == -1 || semitones == s) << "slot " << s;
        }
    }
    EXPECT_EQ(tavlo.chords.Modes[0].Name, "Ionian (major)");
}

}  // namespace
}  // namespace tavlo
