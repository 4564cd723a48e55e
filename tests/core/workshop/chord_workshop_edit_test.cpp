// SPDX-License-Identifier: GPL-3.0-or-later
// Adding, changing and removing chord types, their questions and refusals,
// "Sound", and leaving the workshop with or without a new template.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "chord_workshop_fixture.h"
#include "library/chords_text.h"
#include "state/chord_scan.h"

namespace tavlo::test {
namespace {

// Adds helpers over the workshop fixture. LibraryText writes out the whole library, so two texts
// compared before and after an action catch a change to any type. Chord looks a type up by name
// through the fixture's linear ChordIndex search.
class ChordEditTest : public ChordWorkshopTest {
  protected:
    std::string LibraryText() const { return FormatChordsText(tavlo.chords); }
    const ChordRecord& Chord(std::string_view name) const {
        return tavlo.chords.Chords[static_cast<std::size_t>(ChordIndex(name))];
    }
    // Scripts exactly one answer for the next question, then presses OK. The result is the OK
    // handler's own, and these tests expect it true only when a Browse row is selected ("Select"
    // leaves the workshop). A save, a refusal or a No keeps the workshop open and gives false.
    bool Save(Answer answer) {
        f.prompts.answers = {answer};
        return OnChordWorkshopOk(tavlo, ws, names);
    }
};

// Marks panels 0, 2 and 7, which in C major are C D G. No type in the small library holds the D,
// so the marks start an add from the selection. The name prompt is scripted to return "sus2" with
// its description.
TEST_F(ChordEditTest, AddWithYesStoresTheMarkedIntervalsInListingOrder) {
    Mark({0, 2, 7});  // C D G: no type holds the D
    names.answers = {{"sus2", "suspended second"}};

    // Saving an add keeps the workshop open, so OK returns false even when the answer is Yes.
    EXPECT_FALSE(Save(Answer::Yes));

    // The name prompt is shown once, seeded with the placeholder name and description rather than
    // with anything taken from the marks.
    ASSERT_EQ(names.shown.size(), 1u);
    EXPECT_EQ(names.shown[0],
              (std::pair<std::string, std::string>{"New Chord", "New Chord Description"}));
    ASSERT_EQ(f.prompts.questions.size(), 1u);
    EXPECT_EQ(f.prompts.questions[0].text, "Add '...sus2' chord definition?");
    EXPECT_EQ(f.prompts.questions[0].title, "Chord Workshop");
    EXPECT_EQ(f.prompts.questions[0].buttons, Buttons::YesNo);
    EXPECT_EQ(f.prompts.questions[0].icon, Icon::Question);
    // The nine rows of the small library become ten.
    EXPECT_EQ(tavlo.chords.ChordCount, static_cast<int>(SmallLibrary().size()) + 1);
    const ChordRecord& added = Chord("sus2");
    EXPECT_EQ(added.Description, "suspended second");
    // The names are stored in panel order, with unused slots left "". The derived fields follow
    // from them: Semitones[1] is 2 for "2", IntervalCount is 3, and pitch class 2 (D above C) is
    // set.
    EXPECT_EQ(added.Intervals, (std::array<std::string, 7>{"1", "2", "5", "", "", "", ""}));
    EXPECT_EQ(added.Semitones[1], 2);
    EXPECT_EQ(added.IntervalCount, 3);
    EXPECT_TRUE(added.PitchClasses[2]);
    // Sorted in just before "sus4": a second interval "2" ranks before "4".
    EXPECT_EQ(ChordIndex("sus2"), ChordIndex("sus4") - 1);
    // A confirmed add ends in Browse with every mark cleared.
    EXPECT_EQ(ws.WorkshopState, ChordWorkshopState::Browse);
    EXPECT_TRUE(MarkedIntervals(ws.intervalPanels).empty());
}

// Answering No leaves the library text unchanged to the byte, yet the workshop still drops back to
// Browse.
TEST_F(ChordEditTest, AddWithNoChangesNothing) {
    const std::string before = LibraryText();
    Mark({0, 2, 7});
    EXPECT_FALSE(Save(Answer::No));
    EXPECT_EQ(LibraryText(), before);
    EXPECT_EQ(ws.WorkshopState, ChordWorkshopState::Browse);
}

// Scale panel 4 makes E the degree in C major, so the grid lists types on E. Modify then marks the
// chosen type's semitones above that root: m7 gives panels 0, 3, 7 and 10.
TEST_F(ChordEditTest, ModifyMarksTheTypesIntervalsAboveTheKey) {
    OnScalePanelClicked(tavlo, ws, 4);  // on E
    ChooseRow("Em7");
    OnChordWorkshopModify(tavlo, ws);

    EXPECT_EQ(ws.WorkshopChordIndex, ChordIndex("m7"));
    std::vector<int> marked;
    for (const MarkedInterval& m : MarkedIntervals(ws.intervalPanels)) marked.push_back(m.panel);
    EXPECT_EQ(marked, (std::vector<int>{0, 3, 7, 10}));
    // C major offers no "b3" or "b7" above C: those panels show the type's own names.
    ASSERT_EQ(ws.rows.size(), 1u);
    EXPECT_EQ(ws.rows[0].name, "m7...");
    EXPECT_EQ(ws.rows[0].cells, (std::array<std::string, 6>{"1", "b3", "5", "b7", "", ""}));
}

// Panel 14 lies an octave above panel 2, so marking it adds a "9" to maj7. The name prompt is
// seeded with the type being changed ("maj7"), and the question says "Change" rather than "Add".
TEST_F(ChordEditTest, ModifyWithYesChangesNameAndIntervals) {
    ChooseRow("Cmaj7");
    OnChordWorkshopModify(tavlo, ws);
    Mark({14});
    names.answers = {{"maj9", "major ninth"}};

    EXPECT_FALSE(Save(Answer::Yes));

    // The entry keeps its slot and is renamed in place, so no "maj7" is left and the count stays
    // the same.
    EXPECT_EQ(names.shown[0].first, "maj7");
    EXPECT_EQ(f.prompts.questions.back().text, "Change '...maj9' chord definition?");
    EXPECT_EQ(ChordIndex("maj7"), -1);
    const ChordRecord& changed = Chord("maj9");
    EXPECT_EQ(changed.Description, "major ninth");
    EXPECT_EQ(changed.Intervals, (std::array<std::string, 7>{"1", "3", "5", "7", "9", "", ""}));
    EXPECT_EQ(changed.IntervalCount, 5);
    // Sorted among the five-interval types: its fourth interval "7" ranks before "b7".
    EXPECT_EQ(ChordIndex("maj9"), ChordIndex("9") - 1);
    EXPECT_EQ(ws.WorkshopState, ChordWorkshopState::Browse);
}

// A No keeps the table as it was, the new name included: nothing in the
// library changes without its confirmation.
TEST_F(ChordEditTest, ModifyWithNoChangesNothing) {
    const std::string before = LibraryText();
    ChooseRow("Cmaj7");
    OnChordWorkshopModify(tavlo, ws);
    Mark({14});
    names.answers = {{"maj9", "major ninth"}};

    EXPECT_FALSE(Save(Answer::No));

    EXPECT_EQ(LibraryText(), before);
    EXPECT_EQ(ws.WorkshopState, ChordWorkshopState::Browse);
}

// The first pass answers No and checks the exact question. The second pass answers Yes. The type
// after sus4 is recorded first, so the test can check that it slides down into sus4's index.
TEST_F(ChordEditTest, RemoveAsksAndMovesTheRestDownWithoutSorting) {
    const std::string before = LibraryText();
    ChooseRow("Csus4");
    f.prompts.answers = {Answer::No};
    OnChordWorkshopRemove(tavlo, ws);
    EXPECT_EQ(LibraryText(), before);
    EXPECT_EQ(f.prompts.questions.back().text, "Delete '...sus4' chord definition?");
    EXPECT_EQ(f.prompts.questions.back().title, "Chord Workshop");

    // The index is read before the removal, because afterwards ChordIndex("sus4") returns -1.
    const int sus4 = ChordIndex("sus4");
    const std::string next = tavlo.chords.Chords[static_cast<std::size_t>(sus4 + 1)].Name;
    ChooseRow("Csus4");
    f.prompts.answers = {Answer::Yes};
    OnChordWorkshopRemove(tavlo, ws);

    EXPECT_EQ(ChordIndex("sus4"), -1);
    EXPECT_EQ(tavlo.chords.Chords[static_cast<std::size_t>(sus4)].Name, next);
    EXPECT_EQ(tavlo.chords.ChordCount, static_cast<int>(SmallLibrary().size()) - 1);
    // The grid lists the table as it is now.
    for (std::size_t r = 0; r < ws.rows.size(); ++r) {
        // Each row name must be "C" plus the type that RowChord points to now, so RowChord is
        // rebuilt against the shifted table.
        EXPECT_EQ(ws.rows[r].name,
                  "C" + tavlo.chords.Chords[static_cast<std::size_t>(ws.RowChord[r])].Name);
    }
}

// The scan reads each type's notes from a table kept beside the library, so
// it must name by the library as every change leaves it: a type changed in
// place, and one removed without a sort.
TEST_F(ChordEditTest, TheScanNamesByTheLibraryAsChanged) {
    // Sets the loose match mode, copies six frets into the fingering, scans, and returns the first
    // result's name, or "none" when nothing matched.
    auto firstName = [&](const std::array<int, 6>& frets) {
        tavlo.scan.ScanMatchMode = 1;  // loosely: a larger type may hold the notes
        std::copy(frets.begin(), frets.end(), tavlo.fingering.Fret.begin());
        ScanChord(tavlo);
        return tavlo.scan.ScanResultCount > 0 ? tavlo.scan.ScanResults[0].Name
                                              : std::string("none");
    };
    // Muted low string, then C E G B E. Every note is a tone of Cmaj7.
    const std::array<int, 6> cMaj7 = {-1, 3, 2, 0, 0, 0};  // C E G B E
    const std::array<int, 6> cSus4 = {-1, 3, 3, 0, 1, 1};  // C F G C F
    ASSERT_EQ(firstName(cMaj7), "Cmaj7");
    ASSERT_EQ(firstName(cSus4), "Csus4");

    ChooseRow("Cmaj7");
    OnChordWorkshopModify(tavlo, ws);
    Mark({14});
    names.answers = {{"maj9", "major ninth"}};
    Save(Answer::Yes);
    // maj7 was changed in place to 1 3 5 7 9. C E G B is a subset of Cmaj9, so the loose scan now
    // names it Cmaj9.
    EXPECT_EQ(firstName(cMaj7), "Cmaj9");

    ChooseRow("Csus4");
    f.prompts.answers = {Answer::Yes};
    OnChordWorkshopRemove(tavlo, ws);
    // With sus4 gone, C F G fits loosely inside Fmaj9 (F A C E G) as its 5, 1 and 9. The lowest
    // sounding note is C, which gives the "(C)".
    EXPECT_EQ(firstName(cSus4), "Fmaj9 (C)");
}

// One refused save. what labels the case, mode is the scale to work in, marks are the panels
// clicked after Add, and message must appear somewhere in the refusal text.
struct RefusalCase {
    const char* what;
    ModeIndex mode;
    std::vector<int> marks;
    const char* message;  // a part of the message
};

// Lets gtest print a failing case by its label instead of its bytes.
void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.what;
}

class RefusedSaveTest : public ChordEditTest, public ::testing::WithParamInterface<RefusalCase> {};

// Records the state and the library before pressing OK. A refusal must show one OK-only message,
// never reach the name prompt, and leave the library, the state and every mark as they were.
TEST_P(RefusedSaveTest, NamesTheIntervalAndKeepsTheEdit) {
    const RefusalCase& c = GetParam();
    OnWorkshopModeChosen(tavlo, ws, c.mode);
    OnChordWorkshopAdd(tavlo, ws);
    for (int n : c.marks) OnIntervalPanelClicked(tavlo, ws, n);
    const ChordWorkshopState state = ws.WorkshopState;
    const std::string before = LibraryText();

    EXPECT_FALSE(Save(Answer::Yes));

    ASSERT_EQ(f.prompts.questions.size(), 1u);
    EXPECT_NE(f.prompts.questions[0].text.find(c.message), std::string::npos)
        << f.prompts.questions[0].text;
    EXPECT_EQ(f.prompts.questions[0].buttons, Buttons::Ok);
    EXPECT_TRUE(names.shown.empty());
    EXPECT_EQ(LibraryText(), before);
    EXPECT_EQ(ws.WorkshopState, state);
    EXPECT_EQ(MarkedIntervals(ws.intervalPanels).size(), c.marks.size());
}

// The first three cases refuse on count or on a missing panel 0. The rest mark a panel that the
// chosen mode offers, and the message must name its interval: panel 6 "#4" in Lydian, 8 "b6" in
// Aeolian, 15 "b10" in Dorian, and 21 "bb14" in the diminished seventh mode.
INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedSaveTest,
    ::testing::Values(RefusalCase{"no interval", kIonianMode, {}, "at least two intervals"},
                      RefusalCase{"one interval", kIonianMode, {0}, "at least two intervals"},
                      RefusalCase{"no root", kIonianMode, {4, 11, 14, 21}, "the interval \"1\""},
                      RefusalCase{"a sharp fourth", kLydianMode, {0, 4, 6}, "\"#4\""},
                      RefusalCase{"a flat sixth", kAeolianMode, {0, 3, 8}, "\"b6\""},
                      RefusalCase{"a flat tenth", kDorianMode, {0, 7, 15}, "\"b10\""},
                      RefusalCase{
                          "a double-flat fourteenth", kDiminishedMode, {0, 3, 21}, "\"bb14\""}));

// Fills the library up to kWorkshopMaxChordTypes by appending the major row over and over.
// AddChordTypeRow does not sort, so the duplicates simply pile up at the end.
TEST_F(ChordEditTest, AddIsRefusedWhenTheLibraryIsFull) {
    while (tavlo.chords.ChordCount < kWorkshopMaxChordTypes) {
        AddChordTypeRow(tavlo.chords, SmallLibrary()[1]);
    }
    // Add is refused with a critical message, and the state stays Browse.
    OnChordWorkshopAdd(tavlo, ws);
    EXPECT_EQ(ws.WorkshopState, ChordWorkshopState::Browse);
    ASSERT_EQ(f.prompts.questions.size(), 1u);
    EXPECT_EQ(f.prompts.questions[0].text, "Maximum number of chord types reached");
    EXPECT_EQ(f.prompts.questions[0].icon, Icon::Critical);

    // Marks no type holds open an add all the same; its save is refused too.
    Mark({0, 2, 7});
    // The save is refused before the name prompt, so the count stays at the maximum.
    EXPECT_FALSE(Save(Answer::Yes));
    EXPECT_EQ(tavlo.chords.ChordCount, kWorkshopMaxChordTypes);
    EXPECT_TRUE(names.shown.empty());
}

// With ChordCount at 0, choosing a scale degree builds an empty grid. Modify, Remove and OK must
// then do nothing: no question, no view call, and the template's type untouched. OK returns false
// here.
TEST_F(ChordEditTest, AnEmptyListOffersNothingToSelectModifyOrRemove) {
    tavlo.chords.ChordCount = 0;
    OnScalePanelClicked(tavlo, ws, 2);
    ASSERT_TRUE(ws.rows.empty());
    const TemplateState before = tavlo.tmpl;
    ViewCalls().clear();

    OnChordWorkshopModify(tavlo, ws);
    OnChordWorkshopRemove(tavlo, ws);
    EXPECT_FALSE(Save(Answer::Yes));  // "Select"

    EXPECT_EQ(ws.WorkshopState, ChordWorkshopState::Browse);
    EXPECT_TRUE(f.prompts.questions.empty());
    EXPECT_TRUE(ViewCalls().empty());
    EXPECT_EQ(tavlo.tmpl.Template.ChordIndex, before.Template.ChordIndex);
}

// A name beginning with "[" is refused after the name prompt. The refusal has its own message, and
// the library is left as it was.
TEST_F(ChordEditTest, ANameTheFileCannotHoldIsRefused) {
    Mark({0, 2, 7});
    names.answers = {{"[sus2]", "suspended second"}};
    const std::string before = LibraryText();

    EXPECT_FALSE(Save(Answer::Yes));

    EXPECT_EQ(LibraryText(), before);
    ASSERT_EQ(f.prompts.questions.size(), 1u);
    EXPECT_NE(f.prompts.questions[0].text.find("cannot begin with \"[\""), std::string::npos);
}

// Template.ChordIndex is a plain index, so the code must re-aim it. sus2 sorts in before m7 and
// pushes m7 up one place, and removing C5 pulls m7 down one place. After each change the template
// still points at m7.
TEST_F(ChordEditTest, TheTemplateKeepsItsChordTypeThroughSortsAndRemovals) {
    tavlo.tmpl.Template.ChordIndex = ChordIndex("m7");
    Mark({0, 2, 7});  // a three-interval type sorts in before "m7"
    names.answers = {{"sus2", "suspended second"}};
    ASSERT_FALSE(Save(Answer::Yes));
    EXPECT_EQ(tavlo.tmpl.Template.ChordIndex, ChordIndex("m7"));

    ChooseRow("C5");  // before "m7" in the table
    f.prompts.answers = {Answer::Yes};
    OnChordWorkshopRemove(tavlo, ws);
    EXPECT_EQ(tavlo.tmpl.Template.ChordIndex, ChordIndex("m7"));
}

// The template's own type removed: the first type of the table stands in,
// and leaving the workshop spells the template with it on the same root.
TEST_F(ChordEditTest, RemovingTheTemplatesTypeLeavesTheFirstTypeInItsPlace) {
    // After maj7 is removed, the template's index falls to 0. Once sorted, index 0 is "5", the
    // two-interval power chord.
    tavlo.tmpl.Template.ChordIndex = ChordIndex("maj7");
    ChooseRow("Cmaj7");
    f.prompts.answers = {Answer::Yes};
    OnChordWorkshopRemove(tavlo, ws);
    ASSERT_EQ(ChordIndex("maj7"), -1);
    ASSERT_EQ(ChordIndex("5"), 0);
    EXPECT_EQ(tavlo.tmpl.Template.ChordIndex, 0);

    // Cancel in Browse returns true, which leaves the workshop, and the template is spelled from
    // root 0 and type 0 as "C5".
    EXPECT_TRUE(OnChordWorkshopCancel(tavlo, ws));
    EXPECT_EQ(tavlo.tmpl.Template.Root, 0);
    EXPECT_EQ(tavlo.tmpl.Template.ChordIndex, 0);
    EXPECT_EQ(tavlo.tmpl.Template.Name, "C5");
}

// Key A (9) with scale panel 7 puts the root on E. Sound's root is 9 + 7 = 16, kept above 11, and
// the intervals 0 4 7 10 are padded with -1 to six entries.
TEST_F(ChordEditTest, SoundTakesTheRowsTypeOrTheMarksOnTheShownRoot) {
    OnWorkshopKeyChosen(tavlo, ws, 9);  // A major
    OnScalePanelClicked(tavlo, ws, 7);  // on E
    ChooseRow("E7");
    auto sound = ChordWorkshopSound(tavlo, ws);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->intervals, (std::array<int, 6>{0, 4, 7, 10, -1, -1}));
    EXPECT_EQ(sound->root, 16);  // 9 + 7, not reduced
    EXPECT_EQ(ws.WorkshopChordIndex, 0);

    OnChordWorkshopAdd(tavlo, ws);
    // Marks clicked as 14, 0 and 7 come back from Sound in ascending order, 0 7 14.
    Mark({14, 0, 7});
    sound = ChordWorkshopSound(tavlo, ws);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->intervals, (std::array<int, 6>{0, 7, 14, -1, -1, -1}));

    // The all-chords list is built on the key itself.
    OnChordWorkshopCancel(tavlo, ws);
    OnListOptionChosen(tavlo, ws, true);
    EXPECT_EQ(ChordWorkshopSound(tavlo, ws)->root, 9);
}

// The ten view refreshes, in this order, that leaving the workshop triggers while the diagram
// window is open. Select and Cancel must both produce exactly this list.
const std::vector<std::string> kLeaveRefreshWithWindowOpen = {
    "ShowTemplateKeyList", "ShowTemplateModeList",   "ShowTemplateChordList", "ShowChordTemplate",
    "ShowScanResultList",  "ShowChordScanResult",    "UpdateFingerboard",     "UpdateChordDiagram",
    "UpdateNotation",      "UpdateKeyboardFingering"};

// In Browse with a row chosen, OK skips every question and returns true. It copies key 0, Ionian,
// root 9 and the m7 index into the template, names it "Am7", selects it in the chord list and
// refreshes the views.
TEST_F(ChordEditTest, SelectMakesTheRowTheTemplateAndLeaves) {
    tavlo.windows.DiagramWindowOpen = true;
    OnScalePanelClicked(tavlo, ws, 9);  // on A
    ChooseRow("Am7");
    ViewCalls().clear();

    EXPECT_TRUE(Save(Answer::Yes));

    EXPECT_TRUE(f.prompts.questions.empty());
    const TemplateState& state = tavlo.tmpl;
    EXPECT_EQ(state.TemplateKey, 0);
    EXPECT_EQ(state.TemplateModeIndex, kIonianMode);
    EXPECT_EQ(state.Template.Root, 9);
    EXPECT_EQ(state.Template.ChordIndex, ChordIndex("m7"));
    EXPECT_EQ(state.Template.Name, "Am7");
    EXPECT_EQ(state.chordList.Text(state.chordList.selected), "Am7");
    EXPECT_EQ(ViewCalls(), kLeaveRefreshWithWindowOpen);
}

// With the diagram window closed, the template is still spelled. Semitones begins with the root 9,
// then holds the type's intervals 0 4 7, then -1 padding.
TEST_F(ChordEditTest, SelectReachesTheFingerboardWithTheChordWindowClosed) {
    tavlo.windows.DiagramWindowOpen = false;
    OnScalePanelClicked(tavlo, ws, 9);
    ChooseRow("Am7");
    ASSERT_TRUE(Save(Answer::Yes));
    EXPECT_EQ(tavlo.tmpl.Template.Name, "Am7");
    EXPECT_EQ(tavlo.tmpl.Template.Semitones, (std::array<int, 7>{9, 0, 4, 7, -1, -1, 0}));
}

// The all-chords list lets C7 be chosen even though its Bb lies outside C major. The template then
// sets NoModeFlag and logs the change.
TEST_F(ChordEditTest, SelectFromAllChordsDropsTheModeSoTheTemplateHoldsIt) {
    tavlo.windows.DiagramWindowOpen = true;
    OnListOptionChosen(tavlo, ws, true);
    ChooseRow("C7");  // Bb lies outside C major

    ASSERT_TRUE(Save(Answer::Yes));

    EXPECT_TRUE(tavlo.tmpl.NoModeFlag);
    EXPECT_TRUE(LogHas("Setting chord template: NoModeFlag = True"));
    EXPECT_EQ(tavlo.tmpl.Template.Root, 0);
    EXPECT_EQ(tavlo.tmpl.Template.ChordIndex, ChordIndex("7"));
    EXPECT_EQ(tavlo.tmpl.Template.Name, "C7");
}

// Cancel in Browse leaves the workshop with the template's root and type unchanged, yet still
// makes the same ten refreshes as Select.
TEST_F(ChordEditTest, CancelInBrowseLeavesWithTheTemplateUntouched) {
    tavlo.windows.DiagramWindowOpen = true;
    const ChordRecord before = tavlo.tmpl.Template;
    OnScalePanelClicked(tavlo, ws, 9);
    ChooseRow("Am7");
    ViewCalls().clear();

    EXPECT_TRUE(OnChordWorkshopCancel(tavlo, ws));

    EXPECT_EQ(tavlo.tmpl.Template.Root, before.Root);
    EXPECT_EQ(tavlo.tmpl.Template.ChordIndex, before.ChordIndex);
    EXPECT_EQ(ViewCalls(), kLeaveRefreshWithWindowOpen);
}

}  // namespace
}  // namespace tavlo::test
