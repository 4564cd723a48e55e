// SPDX-License-Identifier: GPL-3.0-or-later
// Octave marks: their option lines, the pitches and bass they give, and what
// every consumer of the open-string pitches makes of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "analysis/fret_text.h"
#include "files/options.h"
#include "library/octave_marks.h"
#include "octave_fixture.h"
#include "sound/chord_voicing.h"
#include "state/instruments_file.h"
#include "state/notation_window.h"
#include "state/tuning_options.h"

namespace tavlo::test {
namespace {

// ---- the option line ------------------------------------------------------

struct LineCase {
    // Used only to name the generated test, once its blanks become underscores.
    const char* what;
    std::string value;
    // The expected reading of the line, or nullopt when the line must be refused; a refused line
    // is never formatted back.
    std::optional<OctaveMarkLine> parsed;
};

class OctaveMarkLineTest : public ::testing::TestWithParam<LineCase> {};

// Each readable line must also survive a round trip: FormatOctaveMarkLine has to give back the
// very text that was parsed, tabs and digit count included, so a stored line matches the line
// read.
TEST_P(OctaveMarkLineTest, ReadsOnlyWholeLines) {
    const LineCase& c = GetParam();
    EXPECT_EQ(ParseOctaveMarkLine(c.value), c.parsed);
    if (c.parsed) {
        EXPECT_EQ(FormatOctaveMarkLine(*c.parsed), c.value);
    }
}

// Each digit gives, from the first string on, how many octaves that string is raised: 0, 1 or 2
// only, one digit per string and at most six. Three tab-separated fields hold instrument, tuning
// and marks. A fourth field is accepted only when the second is a neck shape such as "4 strings,
// 12 frets"; that shape goes into the InstrumentShape and the tuning moves to the third field.
INSTANTIATE_TEST_SUITE_P(
    Lines, OctaveMarkLineTest,
    ::testing::Values(LineCase{"ukulele", "Ukulele\tStandard\t1000",
                               OctaveMarkLine{"Ukulele", "Standard", {1, 0, 0, 0}}},
                      LineCase{"banjo drone", "Banjo (5 strings)\tOpen G\t20000",
                               OctaveMarkLine{"Banjo (5 strings)", "Open G", {2, 0, 0, 0, 0}}},
                      LineCase{"blanks in names", "My axe\tAll C up\t000001",
                               OctaveMarkLine{"My axe", "All C up", {0, 0, 0, 0, 0, 1}}},
                      LineCase{"three octaves", "Ukulele\tStandard\t3000", std::nullopt},
                      LineCase{"not a digit", "Ukulele\tStandard\t1x00", std::nullopt},
                      LineCase{"seven strings", "Ukulele\tStandard\t1000000", std::nullopt},
                      LineCase{"no digits", "Ukulele\tStandard\t", std::nullopt},
                      LineCase{"no tuning", "Ukulele\t\t1000", std::nullopt},
                      LineCase{"two fields", "Ukulele\t1000", std::nullopt},
                      LineCase{"four fields", "Ukulele\tStandard\t1000\tx", std::nullopt},
                      LineCase{"a later namesake", "Ukulele\t4 strings, 12 frets\tStandard\t1000",
                               OctaveMarkLine{
                                   "Ukulele", "Standard", {1, 0, 0, 0}, InstrumentShape{4, 12}}}),
    [](const auto& info) {
        // GoogleTest parameter names may hold only letters, digits and underscores, so the blanks
        // in the case descriptions are replaced.
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// ---- reading the options into the library ---------------------------------

TEST_F(OctaveMarksTest, DeliveredMarksRaiseTheReentrantStrings) {
    // The delivered Tavlo.opt raises the ukulele's first string one octave: G is 7 on this scale
    // where C is 0, and 7 + 12 = 19 falls between E (16) and A (21).
    Use("Ukulele", "Standard");
    // G C E A: the G sounds between the E and the A.
    EXPECT_EQ(
        std::vector<int>(tavlo.fingering.OpenPitch.begin(), tavlo.fingering.OpenPitch.begin() + 4),
        (std::vector<int>{19, 12, 16, 21}));
    Use("Ukulele", "D tuning");  // A D F# B with the A high
    EXPECT_EQ(tavlo.fingering.OpenPitch[0], 21);
    // The banjo's drone carries a 2: 7 + 24 = 31, above the top D at 26.
    Use("Banjo (5 strings)", "Open G");  // g D G B D: the drone a fourth above the top D
    EXPECT_EQ(
        std::vector<int>(tavlo.fingering.OpenPitch.begin(), tavlo.fingering.OpenPitch.begin() + 5),
        (std::vector<int>{31, 14, 19, 23, 26}));
    // The guitar's standard tuning has no marks, so its pitches simply rise string by string.
    Use("Guitar", "Standard");
    EXPECT_EQ(
        std::vector<int>(tavlo.fingering.OpenPitch.begin(), tavlo.fingering.OpenPitch.begin() + 6),
        (std::vector<int>{4, 9, 14, 19, 23, 28}));
}

// SetOptionList replaces the whole OctaveMarks list, so every delivered line, the banjo's among
// them, is gone before ApplyTuningOptions reads these six.
TEST_F(OctaveMarksTest, LinesThatFitNoTuningAreLoggedIgnoredAndKept) {
    f.EnableLog();
    const std::vector<std::string> lines = {
        "Ukulele\tStandard\t1000",    // applied
        "Lute\tRenaissance\t000001",  // no such instrument
        "Ukulele\tReentrant\t1000",   // no such tuning
        "Ukulele\tD tuning\t10000",   // five strings on a four-string neck
        "garbage",                    // unreadable
        "ukulele\tD tuning\t0100",    // the instrument's letter case does not matter
    };
    SetOptionList(tavlo.options, kOctaveMarksKey, lines);
    ApplyTuningOptions(tavlo);
    // The lower-case line has been applied to D tuning: only the second string is raised, its D
    // going from 14 to 26, while the A stays at 9.
    Use("Ukulele", "D tuning");
    EXPECT_EQ(tavlo.fingering.OpenPitch[1], 26);  // D raised, the A not
    EXPECT_EQ(tavlo.fingering.OpenPitch[0], 9);
    Use("Banjo (5 strings)", "Open G");  // its line is gone: the rule alone
    EXPECT_EQ(tavlo.fingering.OpenPitch[0], 7);
    // Unapplied lines are kept in the order they were read; the two lines that found a tuning are
    // not among them.
    EXPECT_EQ(tavlo.octaveMarks.unapplied,
              (std::vector<std::string>{lines[1], lines[2], lines[3], lines[4]}));
    // Each ignored line is logged once, starting with the file and key and ending in ", ignored";
    // the four counted here match the four unapplied lines.
    int logged = 0;
    for (const std::string& line : f.LogLines()) {
        logged += line.rfind("Tavlo.opt: OctaveMarks=", 0) == 0 && line.ends_with(", ignored");
    }
    EXPECT_EQ(logged, 4);

    // Writing back keeps what no tuning took, except the line for a tuning
    // that now speaks for itself.
    StoreTuningOptions(tavlo);
    // Lines for the marked tunings come first, then the kept lines; the five-digit D tuning line
    // is dropped because D tuning now writes a mark line of its own.
    EXPECT_EQ(OptionList(tavlo.options, kOctaveMarksKey),
              (std::vector<std::string>{"Ukulele\tStandard\t1000", "Ukulele\tD tuning\t0100",
                                        lines[1], lines[2], lines[4]}));
}

TEST_F(OctaveMarksTest, WithoutTheOptionsFileNoStringIsMarked) {
    // With no option entries at all, ApplyTuningOptions leaves every string unmarked.
    tavlo.options.entries.clear();
    ApplyTuningOptions(tavlo);
    Use("Ukulele", "Standard");
    EXPECT_EQ(tavlo.fingering.OpenPitch[0], 7);
    Finger("0003");
    // Without the mark the G string sounds lowest, so the C chord is named over its G.
    EXPECT_EQ(FirstName(), "C (G)");  // as before marks existed
}

// ---- the bass and the names ----------------------------------------------

struct NameCase {
    const char* instrument;
    const char* tuning;
    const char* frets;
    const char* first;
    // Streamed with a failed expectation to say why that name is expected.
    const char* why;
};

class ReentrantNamesTest : public OctaveMarksTest,
                           public ::testing::WithParamInterface<NameCase> {};

// The first scan result's name shows the bass in parentheses only when the bass is not the root,
// since SetUp leaves BassMode at 0.
TEST_P(ReentrantNamesTest, TheLowestSoundingStringIsTheBass) {
    const NameCase& c = GetParam();
    Use(c.instrument, c.tuning);
    Finger(c.frets);
    EXPECT_EQ(FirstName(), c.first) << c.why;
}

// Instrument names hold blanks and parentheses, so the cases are named by their index instead.
INSTANTIATE_TEST_SUITE_P(
    Ukulele, ReentrantNamesTest,
    ::testing::Values(
        NameCase{"Ukulele", "Standard", "0003", "C", "G4 C4 E4 C5: the open C is the bass"},
        NameCase{"Ukulele", "Standard", "2010", "F (C)",
                 "A4 C4 F4 A4: the C string sounds lowest, so F is in its second inversion"},
        NameCase{"Ukulele", "Standard", "0000", "C6", "G4 C4 E4 A4 over C, once Am7 (G)"},
        NameCase{"Ukulele", "Standard", "2000", "Am (C)", "A4 C4 E4 A4"},
        NameCase{"Ukulele", "Standard", "0001", "C7", "G4 C4 E4 Bb4, once C7 (G)"},
        NameCase{"Ukulele", "Standard", "5433", "C (E)",
                 "C5 E4 G4 C5: the C string's E sounds lowest"},
        NameCase{"Ukulele", "D tuning", "0003", "D", "A4 D4 F#4 D5, the C shape a tone up"},
        NameCase{"Banjo (5 strings)", "Open G", "00000", "G (D)",
                 "g4 D3 G3 B3 D4: the drone is no bass"},
        NameCase{"Banjo (5 strings)", "Open G", "0xx00", "G (B)",
                 "g4 B3 D4: the B string sounds below the drone"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// BassMode 1 drops the "(C)" that mode 0 adds to this same F grip.
TEST_F(OctaveMarksTest, TheBassSuffixCanStillBeHidden) {
    Use("Ukulele", "Standard");
    tavlo.scan.BassMode = 1;
    Finger("2010");
    EXPECT_EQ(FirstName(), "F");
}

// ---- every consumer of the open-string pitches ----------------------------

TEST_F(OctaveMarksTest, TheMarkedStringIsWrittenAndSoundedAnOctaveHigher) {
    Use("Ukulele", "Standard");
    Finger("0003");
    // Both drawing and keys are taken before the marks are cleared, because clearing changes the
    // open-string pitches of this same Tavlo.
    const StaffDrawing marked = DrawNotation(tavlo);
    const std::vector<int> markedKeys =
        FingeredChordKeys(tavlo.fingering.Fret.data(), tavlo.fingering.OpenPitch.data(), 4, 36);

    // Clearing the options and applying them again leaves the Ukulele unmarked; Finger then reruns
    // the scan on the plain pitches.
    tavlo.options.entries.clear();
    ApplyTuningOptions(tavlo);
    Finger("0003");
    const StaffDrawing plain = DrawNotation(tavlo);
    const std::vector<int> plainKeys =
        FingeredChordKeys(tavlo.fingering.Fret.data(), tavlo.fingering.OpenPitch.data(), 4, 36);

    ASSERT_EQ(marked.steps.size(), 4u);
    ASSERT_EQ(plain.steps.size(), 4u);
    // Only the first string moves: an octave is seven diatonic staff steps, and strings 1 to 3
    // draw the same either way.
    EXPECT_EQ(marked.steps[0].step - plain.steps[0].step, 7);  // seven staff steps to the octave
    for (std::size_t s = 1; s < 4; ++s) EXPECT_EQ(marked.steps[s], plain.steps[s]);
    // Each key is the base 36 plus the string's fretted pitch: 36 + 19 = 55 for the raised G
    // against 36 + 7 = 43 without the mark, and the A string at fret 3 gives 36 + 24 = 60.
    EXPECT_EQ(markedKeys, (std::vector<int>{55, 48, 52, 60}));  // G3 C3 E3 C4 at base 36
    EXPECT_EQ(plainKeys, (std::vector<int>{43, 48, 52, 60}));
}

// ---- --notes ---------------------------------------------------------------

TEST(NoteNamesWithMarks, ATrailingQuoteRaisesAStringAnOctave) {
    // Pitch classes and octave raises come back as parallel vectors, one entry per string, and an
    // empty error means the text parsed.
    NoteNamesText spaced = ParseNoteNames("G' C E A");
    EXPECT_EQ(spaced.error, "");
    EXPECT_EQ(spaced.pitchClasses, (std::vector<int>{7, 0, 4, 9}));
    EXPECT_EQ(spaced.octaves, (std::vector<int>{1, 0, 0, 0}));
    // Names may also run together; each quote binds to the note before it, so G'' is a G raised
    // two octaves.
    NoteNamesText compact = ParseNoteNames("G''DGBD");
    EXPECT_EQ(compact.pitchClasses, (std::vector<int>{7, 2, 7, 11, 2}));
    EXPECT_EQ(compact.octaves, (std::vector<int>{2, 0, 0, 0, 0}));
    EXPECT_EQ(ParseNoteNames("E A D G B E").octaves, (std::vector<int>(6, 0)));
    // Three quotes go past the two octaves a mark allows, and a quote with no note before it is
    // not read as a note name.
    EXPECT_EQ(ParseNoteNames("G''' C E A").error, "\"G'''\" is raised by more than two octaves");
    EXPECT_EQ(ParseNoteNames("' C E A").error, "\"'\" is not a note name (write C, C#, Db, ... B)");
}

}  // namespace
}  // namespace tavlo::test
