// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "state/fingering_ops.h"

namespace tavlo::test {
namespace {

using Frets = std::vector<int>;
using Calls = std::vector<std::string>;

// Fixture for the fingering operations: it adds only CurrentFrets, so each test can compare all
// six strings with one expected vector.
class FingeringTest : public AnalysisTest {
  protected:
    // Copies the first six entries of Fret, one per string of a six-string shape. Any later
    // entries are not compared.
    Frets CurrentFrets() const {
        return Frets(tavlo.fingering.Fret.begin(), tavlo.fingering.Fret.begin() + 6);
    }
};

// One row of the left-click table. The row sets capo as CurrentCapo and places before on string 1,
// the A string per the test below. After a click on fret clicked, the string should hold after,
// where -1 means muted.
struct ClickCase {
    const char* what;
    int capo;
    int before;  // fret of string 1 before the click
    int clicked;
    int after;
};

// Lets gtest print a parameter by its description instead of its raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.what;
}

// These rows pin down the click rule. A click on the fret already held mutes, whether that fret is
// open or stopped. With a capo, the nut and any fret below the capo mute, and the capo fret itself
// is the open string. For example, with capo 3, a click on fret 2 gives -1 and a click on fret 3
// gives 3.
const ClickCase kClickCases[] = {
    {"fingers a fret", 0, -1, 3, 3},
    {"a second click on the same fret mutes", 0, 3, 3, -1},
    {"moves to another fret", 0, 3, 5, 5},
    {"open string", 0, -1, 0, 0},
    {"a click on the open string that rings mutes it", 0, 0, 0, -1},
    {"below the capo mutes", 3, -1, 2, -1},
    {"on the capo is open at the capo", 3, -1, 3, 3},
    {"the nut with a capo mutes", 3, 5, 0, -1},
    {"above the capo", 3, 3, 7, 7},
};

class ClickTable : public FingeringTest, public ::testing::WithParamInterface<ClickCase> {};

// The capo and the starting fret are written straight into state, so only the effect of the one
// FingerString call is checked.
TEST_P(ClickTable, LeftClickSetsOrClearsTheFret) {
    const ClickCase& c = GetParam();
    tavlo.instruments.CurrentCapo = c.capo;
    tavlo.fingering.Fret[1] = c.before;
    FingerString(tavlo, 1, c.clicked, MouseButton::Left);
    EXPECT_EQ(tavlo.fingering.Fret[1], c.after) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Clicks, ClickTable, ::testing::ValuesIn(kClickCases));

// The second click on fret 4 mutes the string, yet NoteName[1] still names the clicked pitch: A
// plus 4 semitones is C#.
TEST_F(FingeringTest, ClickedPitchIsNamedEvenWhenTheClickMutes) {
    tavlo.fingering.Fret[1] = 4;
    FingerString(tavlo, 1, 4, MouseButton::Left);  // A string, fret 4: C#
    EXPECT_EQ(tavlo.fingering.Fret[1], -1);
    EXPECT_EQ(tavlo.fingering.NoteName[1], "C#");
}

// Adding the open high string to x3201x gives x32010, which scans to the single result C. The
// expected calls show UpdateFingering(5) twice, then the diagram, notation and keyboard updates.
TEST_F(FingeringTest, LeftClickScansAndRedrawsInOrder) {
    Finger("x3201x");
    FingerString(tavlo, 5, 0, MouseButton::Left);
    EXPECT_EQ(ResultNames(), std::vector<std::string>{"C"});
    EXPECT_EQ(ViewCalls(), (Calls{"UpdateFingering(5)", "UpdateFingering(5)", "UpdateChordDiagram",
                                  "UpdateNotation", "UpdateKeyboardFingering"}));
}

// With the diagram window open, the click's scan publishes its own results and redraws between the
// first UpdateFingering(5) and the click's remaining updates. The log then holds just the
// selection line that scan writes.
TEST_F(FingeringTest, LeftClickWithTheChordWindowOpen) {
    OpenDiagramWindow();
    fixture.EnableLog();
    Finger("x3201x");
    FingerString(tavlo, 5, 0, MouseButton::Left);
    EXPECT_EQ(ViewCalls(), (Calls{
                               "UpdateFingering(5)",
                               // the scan refills the result list and selects its first entry
                               "ShowScanResultList",
                               "ShowChordScanResult",
                               "ShowChordTemplate",
                               "UpdateFingerboard",
                               "UpdateChordDiagram",
                               "UpdateNotation",
                               "UpdateKeyboardFingering",
                               "ShowChordScanResult",
                               // back in the click's own order
                               "ShowChordTemplate",
                               "UpdateFingering(5)",
                               "UpdateChordDiagram",
                               "UpdateNotation",
                               "UpdateKeyboardFingering",
                           }));
    // The text is compared exactly, spacing included.
    EXPECT_EQ(fixture.LogLines(),
              Calls{"Setting scanned chord selection: Chord = C (list item  0)"});
}

// A right click on string 2 at fret 7 leaves x32010 as it was and calls no view. With both MIDI
// flags set, it sends exactly one message. The key sits in bits 8 to 14 of the sent word.
TEST_F(FingeringTest, OtherButtonsOnlySoundTheNote) {
    tavlo.midi.MidiEnabled = true;
    tavlo.midi.MidiSoundStringFlag = true;
    Finger("x32010");
    FingerString(tavlo, 2, 7, MouseButton::Right);
    EXPECT_EQ(CurrentFrets(), (Frets{-1, 3, 2, 0, 1, 0}));
    EXPECT_TRUE(ViewCalls().empty());
    ASSERT_EQ(fixture.midi.sent.size(), 1u);
    // The D string (D3, key 50) stopped at fret 7 sounds A3.
    EXPECT_EQ(static_cast<int>(fixture.midi.sent[0] >> 8 & 0x7F), 57);
}

// A left click on string 0 at fret 5 sends one message. Its key is 4 + 5 + 36 = 45, so the fret
// adds one semitone per fret to that string's key.
TEST_F(FingeringTest, LeftClickSoundsTheClickedNoteToo) {
    tavlo.midi.MidiEnabled = true;
    tavlo.midi.MidiSoundStringFlag = true;
    FingerString(tavlo, 0, 5, MouseButton::Left);
    ASSERT_EQ(fixture.midi.sent.size(), 1u);
    EXPECT_EQ(static_cast<int>(fixture.midi.sent[0] >> 8 & 0x7F), 4 + 5 + 36);
}

// Instrument 1 has three strings, so only strings 0 to 2 become -1, and strings 3 to 5 keep 4, 5
// and 6. The only view call is UpdateFingering(-1).
TEST_F(FingeringTest, MuffleMutesTheInstrumentsStrings) {
    tavlo.instruments.CurrentInstrument = 1;  // three strings
    FingerFrets({1, 2, 3, 4, 5, 6});
    MuffleAllStrings(tavlo);
    EXPECT_EQ(CurrentFrets(), (Frets{-1, -1, -1, 4, 5, 6}));
    EXPECT_EQ(ViewCalls(), Calls{"UpdateFingering(-1)"});
}

// With capo 5, OpenAllStrings sets every string to fret 5, the open string at the capo. ChordUp
// then moves none of them, because open strings stay put.
TEST_F(FingeringTest, OpenAllOpensAtTheCapoAndUpLeavesThemOpen) {
    tavlo.instruments.CurrentCapo = 5;
    OpenAllStrings(tavlo);
    EXPECT_EQ(CurrentFrets(), (Frets{5, 5, 5, 5, 5, 5}));
    ChordUp(tavlo);
    EXPECT_EQ(CurrentFrets(), (Frets{5, 5, 5, 5, 5, 5}));
}

// A starting shape plus the shapes expected after one ChordUp and after one ChordDown, each
// applied to that same starting shape.
struct ShiftCase {
    const char* what;
    int capo;
    Frets before;
    Frets up;
    Frets down;
};

void PrintTo(const ShiftCase& c, std::ostream* os) {
    *os << c.what;
}

// Worked rows: fret 1 moves down to the nut (0). With capo 2, fret 3 moves down to 2, the open
// capo fret, while strings already at 2 stay. Moving up, a shape holding 17, the last fret, does
// not move at all, but 16 may rise to 17.
const ShiftCase kShiftCases[] = {
    {"fretted notes move, open and muted stay",
     0,
     {-1, 3, 2, 0, 1, 0},
     {-1, 4, 3, 0, 2, 0},
     {-1, 2, 1, 0, 0, 0}},
    {"one above the capo comes down open at the capo",
     2,
     {2, 3, -1, 5, 4, 2},
     {2, 4, -1, 6, 5, 2},
     {2, 2, -1, 4, 3, 2}},
    {"up stops with the shape whole at the last fret",
     0,
     {-1, 17, 15, 16, -1, 0},
     {-1, 17, 15, 16, -1, 0},
     {-1, 16, 14, 15, -1, 0}},
    {"up reaches the last fret",
     0,
     {-1, 16, 15, -1, -1, -1},
     {-1, 17, 16, -1, -1, -1},
     {-1, 15, 14, -1, -1, -1}},
};

class ShiftTable : public FingeringTest, public ::testing::WithParamInterface<ShiftCase> {};

// The starting shape is fingered again before ChordDown so that Down does not start from Up's
// result.
TEST_P(ShiftTable, UpAndDown) {
    const ShiftCase& c = GetParam();
    tavlo.instruments.CurrentCapo = c.capo;
    FingerFrets(c.before);
    ChordUp(tavlo);
    EXPECT_EQ(CurrentFrets(), c.up) << c.what;
    FingerFrets(c.before);
    ChordDown(tavlo);
    EXPECT_EQ(CurrentFrets(), c.down) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Shifts, ShiftTable, ::testing::ValuesIn(kShiftCases));

// With capo 3, the first ChordDown brings fret 4 to 3, open at the capo. The second leaves it at
// 3.
TEST_F(FingeringTest, DownNeverPassesTheCapo) {
    tavlo.instruments.CurrentCapo = 3;
    FingerFrets({4, -1, -1, -1, -1, -1});
    ChordDown(tavlo);
    ChordDown(tavlo);
    EXPECT_EQ(tavlo.fingering.Fret[0], 3);
}

// A capo change from from to to, with the frets before it and the frets expected after it.
struct CapoCase {
    const char* what;
    int from;
    int to;
    Frets before;
    Frets after;
};

void PrintTo(const CapoCase& c, std::ostream* os) {
    *os << c.what;
}

// Rows of the capo rule. Strings open at the old capo mute. Frets below the new capo also mute,
// for example fret 1 when the capo goes from 0 to 2. A target of 13 leaves the frets and the capo
// unchanged.
const CapoCase kCapoCases[] = {
    {"down from 2 to 0 mutes the strings open at 2",
     2,
     0,
     {2, 2, 4, -1, 3, 2},
     {-1, -1, 4, -1, 3, -1}},
    {"up from 0 to 2 mutes open strings and fret 1",
     0,
     2,
     {0, 1, 2, 3, -1, 0},
     {-1, -1, 2, 3, -1, -1}},
    {"down from 3 to 1", 3, 1, {3, 5, 3, 4, -1, 3}, {-1, 5, -1, 4, -1, -1}},
    {"beyond the capo list: nothing changes", 0, 13, {0, 1, 2, 3, -1, 0}, {0, 1, 2, 3, -1, 0}},
};

class CapoTable : public FingeringTest, public ::testing::WithParamInterface<CapoCase> {};

// InTemplate is set true first, so the loop can show that every string left muted is dropped from
// the template. This check is skipped when to exceeds 12, as nothing changes then.
TEST_P(CapoTable, AppliesTheCapoRule) {
    const CapoCase& c = GetParam();
    tavlo.instruments.CurrentCapo = c.from;
    FingerFrets(c.before);
    tavlo.fingering.InTemplate.fill(true);
    ChangeCapo(tavlo, c.to);
    EXPECT_EQ(CurrentFrets(), c.after) << c.what;
    EXPECT_EQ(tavlo.instruments.CurrentCapo, c.to > 12 ? c.from : c.to);
    for (std::size_t s = 0; s < 6; ++s) {
        if (c.after[s] < 0 && c.to <= 12) {
            EXPECT_FALSE(tavlo.fingering.InTemplate[s]) << s;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Capos, CapoTable, ::testing::ValuesIn(kCapoCases));

// The refresh rescans x32010 to C and then redraws the fingerboard, diagram, notation and
// keyboard. It makes no UpdateFingering call.
TEST_F(FingeringTest, RefreshAfterAChangeRescansAndRedraws) {
    Finger("x32010");
    RefreshAfterFingeringChange(tavlo);
    EXPECT_EQ(ResultNames(), std::vector<std::string>{"C"});
    EXPECT_EQ(ViewCalls(), (Calls{"UpdateFingerboard", "UpdateChordDiagram", "UpdateNotation",
                                  "UpdateKeyboardFingering"}));
}

// With the diagram window open, the template chord list and template are shown before the scan
// result list and its selection.
TEST_F(FingeringTest, RefreshWithTheChordWindowOpenRebuildsTheTemplateListFirst) {
    OpenDiagramWindow();
    RefreshAfterFingeringChange(tavlo);
    EXPECT_EQ(ViewCalls(),
              (Calls{"ShowTemplateChordList", "ShowChordTemplate", "ShowScanResultList",
                     "ShowChordScanResult", "UpdateFingerboard", "UpdateChordDiagram",
                     "UpdateNotation", "UpdateKeyboardFingering"}));
}

}  // namespace
}  // namespace tavlo::test
