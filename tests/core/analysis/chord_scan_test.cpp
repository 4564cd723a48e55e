// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "state/chord_scan.h"
#include "state/chords_file.h"

namespace tavlo::test {
namespace {

using Names = std::vector<std::string>;

// These values are written straight into ScanMatchMode. They also index the expected array in one
// test, so they must stay 0..3 in this order.
enum Mode { kExact = 0, kLoose = 1, kVeryLoose = 2, kBass = 3 };

// One row of the table: a fingering, a match mode and the exact list the scan must produce.
struct ScanCase {
    const char* what;
    const char* frets;  // from the first (lowest) string of a guitar in standard tuning
    Mode mode;
    Names names;  // the whole result list, in order
    // When true, BassMode is set to 1, which drops the " (bass)" suffix from the names.
    bool hideBass = false;
    bool sharps = false;  // enharmonic spelling
};

// Lets gtest show a failing parameter by its description instead of dumping its bytes.
void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << c.what;
}

// Worked out by hand against the small library (see analysis_fixture.h).
const ScanCase kScanCases[] = {
    {"C major, root in the bass", "x32010", kExact, {"C"}},
    {"C major, loose", "x32010", kLoose, {"C"}},
    {"C major, bass as root", "x32010", kBass, {"C"}},
    {"C major, every size from three to six",
     "x32010",
     kVeryLoose,
     {"C", "C6", "Cmaj7", "C7", "Am7 (C)", "C9", "C13"}},
    {"C over E: the bass is spelled above the root", "032010", kExact, {"C (E)"}},
    {"C over E, loose", "032010", kLoose, {"C (E)"}},
    {"C over E: roots from the bass upward within a size",
     "032010",
     kVeryLoose,
     {"C (E)", "Am7 (E)", "C6 (E)", "Cmaj7 (E)", "C7 (E)", "C9 (E)", "C13 (E)"}},
    {"C over E, bass as root: nothing is built on E", "032010", kBass, {}},
    {"two pitch classes: power chord", "x35xxx", kExact, {"C5"}},
    {"two pitch classes: only two-note types, even very loosely", "x35xxx", kVeryLoose, {"C5"}},
    {"two pitch classes that form no two-note type", "x32xxx", kVeryLoose, {}},
    {"one string", "x3xxxx", kVeryLoose, {}},
    {"one pitch class in two octaves", "x3x5xx", kVeryLoose, {}},
    {"nothing played", "xxxxxx", kVeryLoose, {}},
    {"C E Bb: no three-note type", "x3231x", kExact, {}},
    {"C E Bb loose: the seventh chord without its fifth", "x3231x", kLoose, {"C7"}},
    {"C E Bb very loose", "x3231x", kVeryLoose, {"C7", "C9", "C13"}},
    {"C E Bb bass as root", "x3231x", kBass, {"C7"}},
    {"doubled pitch class: found exactly at its larger size", "x353xx", kExact, {"C7(no3)"}},
    {"C G Bb loose: roots above the bass follow",
     "x353xx",
     kLoose,
     {"C7", "Cm7", "C7(no3)", "D#6 (B#)"}},
    {"C G Bb very loose",
     "x353xx",
     kVeryLoose,
     {"C7", "Cm7", "C7(no3)", "D#6 (B#)", "C9", "C13", "D#13 (B#)", "A#13 (B#)"}},
    {"C G Bb bass as root", "x353xx", kBass, {"C7", "Cm7", "C7(no3)"}},
    // The bass F# falls on both "b5" (Gb) and "#11" (F#): the later slot spells it.
    {"bass spelled from the last slot on it", "2x2x1x", kExact, {"C(b5#11) (F#)"}},
    {"F# C E very loose", "2x2x1x", kVeryLoose, {"C(b5#11) (F#)", "D9 (F#)", "D13 (F#)"}},
    {"F# C E bass as root", "2x2x1x", kBass, {}},
    {"C over E, bass hidden: no suffix", "032010", kExact, {"C"}, true},
    {"C G Bb loose in sharps: the bass takes its plain sharp name",
     "x353xx",
     kLoose,
     {"C7", "Cm7", "C7(no3)", "D#6 (C)"},
     false,
     true},
    // String 0 at fret 12 (E) sounds above string 1 at fret 3 (C).
    {"the bass is the first played string, not the lowest pitch",
     "12 3 x 0 x x",
     kExact,
     {"C (E)"}},
};

class ScanTable : public AnalysisTest, public ::testing::WithParamInterface<ScanCase> {};

// Each case sets the fingering and the three scan options, then runs one scan. It compares the
// whole ordered name list.
TEST_P(ScanTable, ListsEveryFittingNameInOrder) {
    const ScanCase& c = GetParam();
    Finger(c.frets);
    tavlo.scan.ScanMatchMode = c.mode;
    tavlo.scan.BassMode = c.hideBass ? 1 : 0;
    tavlo.scan.EnharmonicEquivalents = c.sharps;
    ScanChord(tavlo);
    EXPECT_EQ(ResultNames(), c.names) << c.what;
    // A scan that finds anything selects the first entry; an empty result leaves the selection at
    // -1.
    EXPECT_EQ(tavlo.scan.SelectedScanResult, c.names.empty() ? -1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Fingerings, ScanTable, ::testing::ValuesIn(kScanCases));

class ScanTest : public AnalysisTest {};

// "#4" is no name of the listing order, yet a stored file may hold it: the
// type is read, sorted among the three-note types and named like any other.
TEST_F(ScanTest, TypeWithANameOutsideTheListingOrderIsNamed) {
    // A chords file with CRLF lines and tab-separated fields: name, description, then six interval
    // slots. The major type's name field is empty, and "L" uses "#4".
    fixture.dir.Write("Chords.dat",
                      "[Chords]\r\n\tmajor\t1\t3\t5\t\t\t\r\nL\tlyd\t1\t3\t#4\t\t\t\r\n"
                      "7\tdom\t1\t3\t5\tb7\t\t\r\n[End]\r\n");
    ASSERT_TRUE(ChordsFile(tavlo, 1));
    // String 1 at fret 3 is C, string 2 at fret 2 is E (D + 2) and string 5 at fret 2 is F# (E +
    // 2).
    Finger("x32xx2");  // C E F#
    // One expected list per mode, indexed by the mode value in the loop below.
    const Names expected[] = {{"CL"}, {"CL"}, {"CL"}, {"CL"}};
    for (int mode : {kExact, kLoose, kVeryLoose, kBass}) {
        tavlo.scan.ScanMatchMode = mode;
        ScanChord(tavlo);
        EXPECT_EQ(ResultNames(), expected[mode]) << "mode " << mode;
    }
    // With only the three stored types loaded, very loose matching on C E G names the major and
    // dominant seventh types on C.
    Finger("x32010");  // C E G: the sortable types are named as before
    tavlo.scan.ScanMatchMode = kVeryLoose;
    ScanChord(tavlo);
    EXPECT_EQ(ResultNames(), (Names{"C", "C7"}));
}

TEST_F(ScanTest, StringsBeyondTheInstrumentAreNotHeard) {
    tavlo.instruments.CurrentInstrument = 1;  // three strings G D G
    // Open pitches for G D G. The last three strings are given pitches too, so the check proves
    // that they are excluded by the instrument's string count, not by the frets.
    SetTuning({7, 2, 7, 0, 0, 0});
    // On the three strings: G open, D + 2 = E and G + 4 = B, so E minor with G in the bass. The
    // three frets at 3 lie on strings the instrument does not have.
    FingerFrets({0, 2, 4, 3, 3, 3});
    ScanChord(tavlo);
    EXPECT_EQ(ResultNames(), Names{"Em (G)"});
}

// "032010" is C over E. The entry keeps the major type's index and root 0 (C), and its semitones
// are those of the type relative to the root, with unused slots at -1.
TEST_F(ScanTest, ResultEntryCarriesTypeRootAndChordNotes) {
    Finger("032010");
    ScanChord(tavlo);
    const ChordRecord& entry = tavlo.scan.ScanResults[0];
    EXPECT_EQ(entry.ChordIndex, ChordTypeIndex(tavlo, ""));
    EXPECT_EQ(entry.Root, 0);
    EXPECT_EQ(entry.Description, "C major");
    EXPECT_EQ((std::vector<int>(entry.Semitones.begin(), entry.Semitones.begin() + 6)),
              (std::vector<int>{0, 4, 7, -1, -1, -1}));
    // Interval names are the chord type's; the selected chord carries them.
    EXPECT_EQ(tavlo.scan.SelectedChord.Intervals[1], "3");
    EXPECT_EQ(tavlo.scan.SelectedChord.NoteNames[1], "E");
}

// Entry 3 of this loose scan is "D#6 (B#)". Its description is the root name, a blank and the
// type's description.
TEST_F(ScanTest, DescriptionIsRootBlankTypeDescription) {
    Finger("x353xx");
    tavlo.scan.ScanMatchMode = kLoose;
    ScanChord(tavlo);
    EXPECT_EQ(tavlo.scan.ScanResults[3].Description, "D# major sixth");
}

// 100 chord types that all hold C E G on C: very loose matching finds more
// than the list holds.
TEST_F(ScanTest, VeryLooseStopsAtOneHundredAndOneEntries) {
    // Three to five intervals above C E G: 9 single extras plus 36 pairs give 45 types. Triples
    // are then added until there are 100, which takes 55 of the 84 possible triples.
    const char* extras[] = {"b9", "9", "#9", "11", "#11", "b13", "13", "b7", "7"};
    // Starts from an empty library so that only the generated types can match.
    tavlo.chords.ChordCount = 0;
    std::vector<std::array<const char*, 6>> rows;
    for (int a = 0; a < 9; ++a) rows.push_back({"1", "3", "5", extras[a], "", ""});
    for (int a = 0; a < 9; ++a) {
        for (int b = a + 1; b < 9; ++b) rows.push_back({"1", "3", "5", extras[a], extras[b], ""});
    }
    for (int a = 0; a < 9 && rows.size() < 100; ++a) {
        for (int b = a + 1; b < 9 && rows.size() < 100; ++b) {
            for (int c = b + 1; c < 9 && rows.size() < 100; ++c) {
                rows.push_back({"1", "3", "5", extras[a], extras[b], extras[c]});
            }
        }
    }
    std::vector<std::string> names;
    for (std::size_t k = 0; k < rows.size(); ++k) names.push_back("t" + std::to_string(k));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        AddChordType(tavlo.chords, {names[k].c_str(), "generated", rows[k]});
    }
    ASSERT_EQ(tavlo.chords.ChordCount, 100);

    Finger("x32010");
    tavlo.scan.ScanMatchMode = kVeryLoose;
    ScanChord(tavlo);
    // More entries fit than this, but the list is cut off at 101.
    EXPECT_EQ(tavlo.scan.ScanResultCount, 101);
    // Four-note types first, all on C before any other root.
    EXPECT_EQ(tavlo.scan.ScanResults[0].Name, "Ct0");
    // The first nine rows hold one extra each, so t0..t8 are the four-note types, and all of them
    // come before any five-note type.
    EXPECT_EQ(tavlo.scan.ScanResults[8].Name, "Ct8");
}

class SelectionTest : public AnalysisTest {
  protected:
    // This loose scan of C G Bb yields "C7", "Cm7", "C7(no3)", "D#6 (B#)"; entry 2, "C7(no3)", is
    // then chosen.
    void SetUp() override {
        Finger("x353xx");
        tavlo.scan.ScanMatchMode = kLoose;
        ScanChord(tavlo);
        OnScanResultChosen(tavlo, 2);
    }
};

TEST_F(SelectionTest, KeptWhenTheCallerAsksAndTheEntryStillExists) {
    tavlo.scan.KeepScanSelection = true;
    // With the request set, the chosen index survives a scan that still has that entry.
    ScanChord(tavlo);
    EXPECT_EQ(tavlo.scan.SelectedScanResult, 2);
    EXPECT_FALSE(tavlo.scan.KeepScanSelection);  // every scan clears the request
    // Without the request, the next scan goes back to the first entry.
    ScanChord(tavlo);
    EXPECT_EQ(tavlo.scan.SelectedScanResult, 0);
}

// With C E G loose there is one result, so the kept index 2 no longer exists and the selection
// falls back to 0.
TEST_F(SelectionTest, ReturnsToTheFirstEntryWhenTheKeptOneIsGone) {
    Finger("x32010");  // one result only
    tavlo.scan.KeepScanSelection = true;
    ScanChord(tavlo);
    EXPECT_EQ(tavlo.scan.SelectedScanResult, 0);
}

// An empty result leaves -1. A kept -1 stays -1 even once entries exist again, and the selected
// chord keeps its "..." placeholder until a scan without the request.
TEST_F(SelectionTest, KeptEmptySelectionStaysEmptyUntilAnUnkeptScan) {
    Finger("x3xxxx");
    tavlo.scan.KeepScanSelection = true;
    ScanChord(tavlo);
    EXPECT_EQ(tavlo.scan.SelectedScanResult, -1);
    Finger("x353xx");
    tavlo.scan.KeepScanSelection = true;
    ScanChord(tavlo);
    EXPECT_EQ(tavlo.scan.SelectedScanResult, -1);
    EXPECT_EQ(tavlo.scan.SelectedChord.Name, "...");
    ScanChord(tavlo);
    EXPECT_EQ(tavlo.scan.SelectedScanResult, 0);
}

TEST_F(SelectionTest, ChosenEntryBecomesTheSelectedChord) {
    const ChordRecord& chord = tavlo.scan.SelectedChord;
    EXPECT_EQ(chord.Name, "C7(no3)");
    EXPECT_EQ(chord.ChordIndex, ChordTypeIndex(tavlo, "7(no3)"));
    // "C7(no3)" has intervals 1 5 b7 12, so slot 3 holds the "12", which is spelled G on C.
    EXPECT_EQ(chord.NoteNames[3], "G");  // the "12"
    OnScanResultChosen(tavlo, 7);        // beyond the list: ignored
    EXPECT_EQ(tavlo.scan.SelectedScanResult, 2);
}

class ScanResultTest : public AnalysisTest {
  protected:
    void Scan(const char* frets, Mode mode) {
        Finger(frets);
        tavlo.scan.ScanMatchMode = mode;
        ScanChord(tavlo);
    }
    // One name per string, "-" for a muted string. Strings past the first six are not read.
    std::vector<std::string> StringNames() const {
        std::vector<std::string> names;
        for (std::size_t s = 0; s < 6; ++s) {
            names.push_back(tavlo.fingering.Fret[s] >= 0 ? tavlo.fingering.NoteName[s].str() : "-");
        }
        return names;
    }
};

// Status texts are written only while the diagram window is open. The format is name, description
// and notes, joined by " = ", with a trailing blank after each note.
TEST_F(ScanResultTest, StatusLineListsNameDescriptionAndNotes) {
    OpenDiagramWindow();
    Scan("x32010", kExact);
    EXPECT_EQ(tavlo.scan.statusText, "C = C major = C E G ");
    EXPECT_EQ(tavlo.scan.missingIntervalsText, "");
}

TEST_F(ScanResultTest, StatusLineWithoutChord) {
    OpenDiagramWindow();
    // C and E form no type in this library, so the selected chord is reset to its empty state with
    // the "..." name.
    Scan("x32xxx", kExact);
    EXPECT_EQ(tavlo.scan.statusText, "Cannot resolve chord name");
    const ChordRecord& chord = tavlo.scan.SelectedChord;
    EXPECT_EQ(chord.Name, "...");
    EXPECT_EQ(chord.Root, -1);
    EXPECT_EQ(chord.ChordIndex, -1);
    EXPECT_EQ(chord.Description, "");
    EXPECT_EQ(chord.Semitones[0], -1);
    EXPECT_EQ(chord.NoteNames[0], "");
}

// Loose matching takes C E Bb as C7 with its fifth not sounding. Each missing interval name is
// preceded by a blank, which gives two blanks after the colon.
TEST_F(ScanResultTest, MissingIntervalsOfALooseMatch) {
    OpenDiagramWindow();
    Scan("x3231x", kLoose);
    EXPECT_EQ(tavlo.scan.statusText, "C7 = C dominant seventh = C E G Bb ");
    EXPECT_EQ(tavlo.scan.missingIntervalsText, "Missing intervals:  5");
    Scan("x353xx", kVeryLoose);
    OnScanResultChosen(tavlo, 7);  // A#13 over C: of A# D F G# C G only C and G sound
    EXPECT_EQ(tavlo.scan.missingIntervalsText, "Missing intervals:  3 5 b7");
}

TEST_F(ScanResultTest, EnharmonicSpellingOfTheSelectedChord) {
    OpenDiagramWindow();
    tavlo.scan.EnharmonicEquivalents = true;
    // The same loose C7 as above, but with sharps: Bb is now written A#.
    Scan("x3231x", kLoose);
    EXPECT_EQ(tavlo.scan.statusText, "C7 = C dominant seventh = C E G A# ");
}

TEST_F(ScanResultTest, StringsAreNamedAsChordTones) {
    // Each played string takes the spelling of its chord tone. String 3 at fret 3 is G + 3, pitch
    // class 10, spelled "Bb" as the b7 of C7.
    Scan("x3231x", kLoose);
    EXPECT_EQ(StringNames(), (Names{"-", "C", "E", "Bb", "C", "-"}));
    EXPECT_EQ(tavlo.fingering.PitchClass[3], 10);
}

// The scan finds no chord, so the string names come from the template's note spelling, which gives
// Eb from C minor. After TemplateMode is set to 1, the same frets are named D#.
TEST_F(ScanResultTest, WithoutChordStringsTakeTheTemplateSpelling) {
    tavlo.tmpl.Template.Root = 0;
    tavlo.tmpl.Template.ChordIndex = ChordTypeIndex(tavlo, "m");
    tavlo.tmpl.Template.Semitones = {0, 3, 7, -1, -1, -1, -1};
    tavlo.tmpl.Template.NoteNames = {"C", "Eb", "G", "", "", "", ""};
    Scan("x63xxx", kExact);  // D# and F: no chord
    EXPECT_EQ(StringNames(), (Names{"-", "Eb", "F", "-", "-", "-"}));
    tavlo.tmpl.TemplateMode = 1;
    ScanChord(tavlo);
    EXPECT_EQ(StringNames(), (Names{"-", "D#", "F", "-", "-", "-"}));
}

// With the window closed, the view texts and list stay untouched and no view call is made, yet the
// selected chord is still set.
TEST_F(ScanResultTest, WindowTextsAreLeftAloneWhileTheWindowIsClosed) {
    Scan("x32010", kExact);
    EXPECT_EQ(tavlo.scan.statusText, "");
    EXPECT_TRUE(tavlo.scan.resultList.items.empty());
    EXPECT_EQ(tavlo.scan.SelectedChord.Name, "C");  // core state is kept all the same
    EXPECT_TRUE(ViewCalls().empty());
}

// The result list mirrors the scan's names and selection, and an empty scan empties it with
// selection -1.
TEST_F(ScanResultTest, ResultListFollowsTheScan) {
    OpenDiagramWindow();
    Scan("032010", kVeryLoose);
    EXPECT_EQ(tavlo.scan.resultList.items, ResultNames());
    EXPECT_EQ(tavlo.scan.resultList.selected, 0);
    Scan("x3xxxx", kVeryLoose);
    EXPECT_TRUE(tavlo.scan.resultList.items.empty());
    EXPECT_EQ(tavlo.scan.resultList.selected, -1);
}

}  // namespace
}  // namespace tavlo::test
