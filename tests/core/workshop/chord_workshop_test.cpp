// SPDX-License-Identifier: GPL-3.0-or-later
// The chord workshop's states, panels, option captions and grid.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chord_workshop_fixture.h"
#include "theory/intervals.h"

namespace tavlo::test {
namespace {

// One user action in the workshop.
struct Step {
    // One user action. arg is the panel, key or mode index for Click, Key and ModeChoice, and it
    // is ignored by the other kinds.
    enum Kind { Click, Add, Modify, Cancel, SaveYes, SaveNo, Key, ModeChoice } kind;
    int arg = 0;
};

// Steps to run, then the expected state, window caption and OK button caption.
struct StateCase {
    const char* what;
    std::vector<Step> steps;
    ChordWorkshopState state;
    const char* caption;
    const char* ok;
};

// Lets gtest print a failing case by its label.
void PrintTo(const StateCase& c, std::ostream* out) {
    *out << c.what;
}

class ChordWorkshopStateTest : public ChordWorkshopTest,
                               public ::testing::WithParamInterface<StateCase> {
  protected:
    // Performs one step. A Cancel or a Save taken mid-edit must return false, because only Browse
    // leaves the workshop. Save scripts a single answer for its question.
    void Run(const Step& step) {
        switch (step.kind) {
            case Step::Click:
                return OnIntervalPanelClicked(tavlo, ws, step.arg);
            case Step::Add:
                return OnChordWorkshopAdd(tavlo, ws);
            case Step::Modify:
                return OnChordWorkshopModify(tavlo, ws);
            case Step::Cancel:
                EXPECT_FALSE(OnChordWorkshopCancel(tavlo, ws));
                return;
            case Step::SaveYes:
            case Step::SaveNo:
                f.prompts.answers = {step.kind == Step::SaveYes ? Answer::Yes : Answer::No};
                EXPECT_FALSE(OnChordWorkshopOk(tavlo, ws, names));
                return;
            case Step::Key:
                return OnWorkshopKeyChosen(tavlo, ws, step.arg);
            case Step::ModeChoice:
                return OnWorkshopModeChosen(tavlo, ws, step.arg);
        }
    }
};

// In C major, panel 2 (the "2") lies in no chord type on C that fits the
// scale, while panels 0, 4 and 7 (C E G) lie in several.
constexpr int kNoTypeHoldsIt = 2;

// Runs every step, then checks the state and both captions. Edit commands must be enabled only in
// Browse. In either add state the grid must hold just the "<New Chord>" row, with no type index
// behind it.
TEST_P(ChordWorkshopStateTest, FollowsTheTableOfStates) {
    const StateCase& c = GetParam();
    for (const Step& step : c.steps) Run(step);

    EXPECT_EQ(ws.WorkshopState, c.state);
    EXPECT_EQ(ChordWorkshopCaption(ws), c.caption);
    EXPECT_EQ(OkCaption(ws), c.ok);
    EXPECT_EQ(EditCommandsEnabled(ws), c.state == ChordWorkshopState::Browse);
    if (c.state == ChordWorkshopState::Add || c.state == ChordWorkshopState::AddFromSelection) {
        ASSERT_EQ(ws.rows.size(), 1u);
        EXPECT_EQ(ws.rows[0].name, "<New Chord>");
        EXPECT_TRUE(ws.RowChord.empty());
    }
}

using S = Step;
const ChordWorkshopState kBrowse = ChordWorkshopState::Browse;
const ChordWorkshopState kAdd = ChordWorkshopState::Add;
const ChordWorkshopState kFromSelection = ChordWorkshopState::AddFromSelection;
const ChordWorkshopState kModify = ChordWorkshopState::Modify;

// Unmarking back to a set that some type holds returns to Browse even from Add. Modify never
// switches into an add state. A key change keeps Add, but a mode change clears the marks and
// returns to Browse.
INSTANTIATE_TEST_SUITE_P(
    Transitions, ChordWorkshopStateTest,
    ::testing::Values(
        StateCase{"opening browses", {}, kBrowse, "Chord Workshop", "Select"},
        StateCase{"Add adds", {{S::Add}}, kAdd, "Chord Workshop: Add", "Save"},
        StateCase{"a mark no type holds adds from the selection",
                  {{S::Click, kNoTypeHoldsIt}},
                  kFromSelection,
                  "Chord Workshop: Add",
                  "Save"},
        StateCase{"unmarking until types match browses again",
                  {{S::Click, kNoTypeHoldsIt}, {S::Click, kNoTypeHoldsIt}},
                  kBrowse,
                  "Chord Workshop",
                  "Select"},
        StateCase{"Add with a mark no type holds adds from the selection",
                  {{S::Add}, {S::Click, kNoTypeHoldsIt}},
                  kFromSelection,
                  "Chord Workshop: Add",
                  "Save"},
        StateCase{"Add, no match, then a match ends in Browse, not Add",
                  {{S::Add}, {S::Click, kNoTypeHoldsIt}, {S::Click, kNoTypeHoldsIt}},
                  kBrowse,
                  "Chord Workshop",
                  "Select"},
        StateCase{"marks that match keep Add",
                  {{S::Add}, {S::Click, 4}},
                  kAdd,
                  "Chord Workshop: Add",
                  "Save"},
        StateCase{
            "Cancel in Add browses", {{S::Add}, {S::Cancel}}, kBrowse, "Chord Workshop", "Select"},
        StateCase{"Modify modifies", {{S::Modify}}, kModify, "Chord Workshop: Modify", "Save"},
        StateCase{"Modify stays with marks no type holds",
                  {{S::Modify}, {S::Click, kNoTypeHoldsIt}},
                  kModify,
                  "Chord Workshop: Modify",
                  "Save"},
        StateCase{"Cancel in Modify browses",
                  {{S::Modify}, {S::Cancel}},
                  kBrowse,
                  "Chord Workshop",
                  "Select"},
        StateCase{"Cancel in Add-from-selection browses",
                  {{S::Click, kNoTypeHoldsIt}, {S::Cancel}},
                  kBrowse,
                  "Chord Workshop",
                  "Select"},
        StateCase{"Save answered No browses",
                  {{S::Click, 0}, {S::Click, kNoTypeHoldsIt}, {S::SaveNo}},
                  kBrowse,
                  "Chord Workshop",
                  "Select"},
        StateCase{"Save answered Yes browses",
                  {{S::Click, 0}, {S::Click, kNoTypeHoldsIt}, {S::Click, 7}, {S::SaveYes}},
                  kBrowse,
                  "Chord Workshop",
                  "Select"},
        StateCase{
            "another key keeps Add", {{S::Add}, {S::Key, 2}}, kAdd, "Chord Workshop: Add", "Save"},
        StateCase{"another mode clears the marks and browses again",
                  {{S::Click, kNoTypeHoldsIt}, {S::ModeChoice, kDorianMode}},
                  kBrowse,
                  "Chord Workshop",
                  "Select"}));

// A key of 14 is kept in the template as it is, but the list selects 14 mod 12 = 2. The twelve key
// names are spelled with sharps.
TEST_F(ChordWorkshopTest, OpensOnTheTemplatesKeyAndMode) {
    tavlo.tmpl.TemplateKey = 14;  // kept as read; the list shows it as D
    tavlo.tmpl.TemplateModeIndex = kDorianMode;
    OpenChordWorkshop(tavlo, ws);

    EXPECT_TRUE(LogHas("Showing Chord Workshop Window"));
    EXPECT_EQ(ws.keyList.items.size(), 12u);
    EXPECT_EQ(ws.keyList.items[1], "C#");
    EXPECT_EQ(ws.keyList.selected, 2);
    EXPECT_EQ(ws.modeList.items[kDorianMode], "Dorian");
    EXPECT_EQ(ws.modeList.selected, kDorianMode);
    EXPECT_EQ(ws.WorkshopDegree, 0);
    EXPECT_TRUE(ws.scalePanels[0].marked);
    EXPECT_TRUE(ws.ShowIntervals);
    EXPECT_FALSE(ws.ShowAllChords);
    EXPECT_EQ(ws.currentRow, 0);
}

// Panels 0 to 11 give one octave of major-scale names. In the second octave only 9, 11 and 13
// appear. A panel is available exactly when it has a caption.
TEST_F(ChordWorkshopTest, IntervalPanelsOfTheMajorScale) {
    EXPECT_EQ(Captions(0, 12),
              (std::vector<std::string>{"1", "", "2", "", "3", "4", "", "5", "", "6", "", "7"}));
    EXPECT_EQ(Captions(12, 12),
              (std::vector<std::string>{"", "", "9", "", "", "11", "", "", "", "13", "", ""}));
    for (const WorkshopPanel& panel : ws.intervalPanels) {
        EXPECT_EQ(panel.available, !panel.caption.empty());
    }
}

// caption is the expected text on the given panel in the given mode.
struct PanelCase {
    ModeIndex mode;
    int panel;
    const char* caption;  // "" = unavailable
};

class IntervalPanelTest : public ChordWorkshopTest,
                          public ::testing::WithParamInterface<PanelCase> {};

TEST_P(IntervalPanelTest, CaptionAndAvailability) {
    OnWorkshopModeChosen(tavlo, ws, GetParam().mode);
    const WorkshopPanel& panel = ws.intervalPanels[static_cast<std::size_t>(GetParam().panel)];
    EXPECT_EQ(panel.caption, GetParam().caption);
    EXPECT_EQ(panel.available, std::string(GetParam().caption) != "");
}

// Panel 22 is 10 + 12 semitones, which no mode shows. Panels 15, 18, 20 and 21 are the
// upper-octave forms of b3, #4, b6 and bb7. In Ionian, panels 12, 16 and 19 repeat 1, 3 and 5 and
// stay empty.
INSTANTIATE_TEST_SUITE_P(
    Modes, IntervalPanelTest,
    ::testing::Values(PanelCase{kDorianMode, 3, "b3"}, PanelCase{kDorianMode, 15, "b10"},
                      PanelCase{kDorianMode, 22, ""},  // never available
                      // A mode without a seventh offers no "7": its empty slots name nothing.
                      PanelCase{kDorianMode, 11, ""}, PanelCase{kLydianMode, 18, "#11"},
                      PanelCase{kAeolianMode, 20, "b13"}, PanelCase{kDiminishedMode, 21, "bb14"},
                      PanelCase{kDiminishedMode, 9, "bb7"}, PanelCase{kIonianMode, 12, ""},
                      PanelCase{kIonianMode, 16, ""}, PanelCase{kIonianMode, 19, ""}));

// In all-chords mode every panel is offered except 12, 16, 19, 22 and 23, which double 1, 3, 5, b7
// and 7 an octave up. The other captions come from IntervalTable. The scale panels go blank, and
// the grid lists every type on C, with the major type, index 1, as "C".
TEST_F(ChordWorkshopTest, AllChordsOfferEveryIntervalButTheFiveDoubles) {
    OnWorkshopModeChosen(tavlo, ws, kDorianMode);
    OnListOptionChosen(tavlo, ws, true);

    for (int n = 0; n < kIntervalPanels; ++n) {
        const WorkshopPanel& panel = ws.intervalPanels[static_cast<std::size_t>(n)];
        const bool blank = n == 12 || n == 16 || n == 19 || n == 22 || n == 23;
        EXPECT_EQ(panel.available, !blank) << n;
        EXPECT_EQ(panel.caption, blank ? "" : IntervalTable()[static_cast<std::size_t>(n)]) << n;
    }
    for (const WorkshopPanel& panel : ws.scalePanels) {
        EXPECT_FALSE(panel.available);
        EXPECT_EQ(panel.caption, "");
    }
    // Every chord type on the key's root, none of them left out by the scale.
    EXPECT_EQ(ws.rows.size(), static_cast<std::size_t>(tavlo.chords.ChordCount));
    EXPECT_EQ(ws.rows[1].name, "C");
}

struct ScaleCase {
    int key;
    ModeIndex mode;
    ShowOption show;
    std::vector<std::string> captions;
};

// Sets key, mode and show option in that order, then reads the twelve scale panel captions.
class ScaleRowTest : public ChordWorkshopTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleRowTest, NamesTheScaleFromTheKey) {
    OnWorkshopKeyChosen(tavlo, ws, GetParam().key);
    OnWorkshopModeChosen(tavlo, ws, GetParam().mode);
    OnShowOptionChosen(tavlo, ws, GetParam().show);
    std::vector<std::string> captions;
    for (const WorkshopPanel& panel : ws.scalePanels) captions.push_back(panel.caption);
    EXPECT_EQ(captions, GetParam().captions);
}

// D Aeolian is D E F G A Bb C. The enharmonic option writes the Bb at semitone 8 as A#.
INSTANTIATE_TEST_SUITE_P(
    Keys, ScaleRowTest,
    ::testing::Values(ScaleCase{0,
                                kIonianMode,
                                ShowOption::Intervals,
                                {"C", "", "D", "", "E", "F", "", "G", "", "A", "", "B"}},
                      ScaleCase{2,
                                kAeolianMode,
                                ShowOption::ScaleNotes,
                                {"D", "", "E", "F", "", "G", "", "A", "Bb", "", "C", ""}},
                      ScaleCase{2,
                                kAeolianMode,
                                ShowOption::EnharmonicNotes,
                                {"D", "", "E", "F", "", "G", "", "A", "A#", "", "C", ""}}));

// Scale panel 4 moves the degree to E, so the scale option names the key's mode on E. The
// all-chords option still names the key C, and the mark moves from panel 0 to panel 4.
TEST_F(ChordWorkshopTest, OptionCaptionsNameTheKeyAndTheDegree) {
    OnScalePanelClicked(tavlo, ws, 4);
    EXPECT_EQ(ws.scaleOptionCaption, "'C Major' chords in key E");
    EXPECT_EQ(ws.allOptionCaption, "All chords in key C");
    EXPECT_EQ(ws.WorkshopDegree, 4);
    EXPECT_FALSE(ws.scalePanels[0].marked);
    EXPECT_TRUE(ws.scalePanels[4].marked);
}

// In D major, scale panel 4 is F#. Only types whose every note lies in D major are kept: 5, m,
// sus4 (F# B C#) and m7. Major, dim, maj7, 7 and 9 each need A# or C and drop out.
TEST_F(ChordWorkshopTest, GridListsTheTypesOnTheDegreeWithinTheScale) {
    OnWorkshopKeyChosen(tavlo, ws, 2);  // D major
    OnScalePanelClicked(tavlo, ws, 4);  // F#

    EXPECT_EQ(RowNames(), (std::vector<std::string>{"F#5", "F#m", "F#sus4", "F#m7"}));
    EXPECT_EQ(ws.RowChord, (std::vector<int>{ChordIndex("5"), ChordIndex("m"), ChordIndex("sus4"),
                                             ChordIndex("m7")}));
    EXPECT_EQ(ws.rows[3].cells, (std::array<std::string, 6>{"1", "b3", "5", "b7", "", ""}));
    EXPECT_EQ(ws.headers, (std::array<std::string, 8>{"", "Name", "Root(1)", "Int. 2", "Int. 3",
                                                      "Int. 4", "Int. 5", "Int. 6"}));
    EXPECT_EQ(ws.currentRow, 0);

    // Switching to scale notes rewrites the same row as notes, F# A C# E, and the headers change
    // from "Int." to "Note".
    OnShowOptionChosen(tavlo, ws, ShowOption::ScaleNotes);
    EXPECT_EQ(ws.rows[3].cells, (std::array<std::string, 6>{"F#", "A", "C#", "E", "", ""}));
    EXPECT_EQ(ws.headers[7], "Note 6");

    // The B above the key is the fourth above F#.
    OnIntervalPanelClicked(tavlo, ws, 9);
    EXPECT_EQ(RowNames(), std::vector<std::string>{"F#sus4"});
}

// Choosing a degree rebuilds the grid between exactly one busy pointer call and one normal pointer
// call.
TEST_F(ChordWorkshopTest, GridRedrawsUnderTheBusyPointer) {
    OnScalePanelClicked(tavlo, ws, 2);
    EXPECT_EQ(ViewCalls(), (std::vector<std::string>{"BusyPointer", "NormalPointer"}));
}

// A key change clears the marks but keeps degree 7. In F major that degree is C, so the caption
// reads 'F Major' chords in key C.
TEST_F(ChordWorkshopTest, AnotherKeyClearsTheMarksAndKeepsTheDegree) {
    OnScalePanelClicked(tavlo, ws, 7);
    Mark({0, 4});
    OnWorkshopKeyChosen(tavlo, ws, 5);
    EXPECT_TRUE(MarkedIntervals(ws.intervalPanels).empty());
    EXPECT_EQ(ws.WorkshopDegree, 7);
    EXPECT_TRUE(ws.scalePanels[7].marked);
    EXPECT_EQ(ws.scaleOptionCaption, "'F Major' chords in key C");
}

// A mode change clears the marks, returns the degree to 0 and turns the all-chords list off.
TEST_F(ChordWorkshopTest, AnotherModeClearsTheMarksAndListsTheScaleOnTheKey) {
    OnScalePanelClicked(tavlo, ws, 7);
    OnListOptionChosen(tavlo, ws, true);
    Mark({0, 4});
    OnWorkshopModeChosen(tavlo, ws, kLydianMode);
    EXPECT_TRUE(MarkedIntervals(ws.intervalPanels).empty());
    EXPECT_EQ(ws.WorkshopDegree, 0);
    EXPECT_FALSE(ws.ShowAllChords);
    EXPECT_TRUE(ws.scalePanels[0].marked);
    EXPECT_FALSE(ws.scalePanels[7].marked);
}

// Six marks are accepted. The seventh click shows an OK-only message titled "Tavlo" with no icon,
// and panel 6 stays unmarked.
TEST_F(ChordWorkshopTest, ASeventhMarkIsRefused) {
    OnListOptionChosen(tavlo, ws, true);
    Mark({0, 1, 2, 3, 4, 5});
    Mark({6});

    ASSERT_EQ(f.prompts.questions.size(), 1u);
    EXPECT_EQ(f.prompts.questions[0].text,
              "A chord can only have 6 notes. Un-select an interval and try again.");
    EXPECT_EQ(f.prompts.questions[0].buttons, Buttons::Ok);
    EXPECT_EQ(f.prompts.questions[0].icon, Icon::None);
    EXPECT_EQ(f.prompts.questions[0].title, "Tavlo");
    EXPECT_EQ(MarkedIntervals(ws.intervalPanels).size(), 6u);
    EXPECT_FALSE(ws.intervalPanels[6].marked);
}

// C major gives panel 1 no caption, so a click there marks nothing and calls no view.
TEST_F(ChordWorkshopTest, UnavailablePanelsTakeNoClick) {
    OnIntervalPanelClicked(tavlo, ws, 1);  // no "b2" in C major
    EXPECT_FALSE(ws.intervalPanels[1].marked);
    EXPECT_TRUE(ViewCalls().empty());
}

}  // namespace
}  // namespace tavlo::test
