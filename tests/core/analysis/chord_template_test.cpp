// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "state/chord_scan.h"
#include "state/chord_template.h"
#include "state/messages.h"
#include "state/toolbar_handlers.h"

namespace tavlo::test {
namespace {

using Names = std::vector<std::string>;
using Calls = std::vector<std::string>;

// Mode indices in the order the fixture adds the modes.
constexpr int kIonian = 0;
constexpr int kMinorPentatonic = 1;

class TemplateTest : public AnalysisTest {
  protected:
    Names ListNames() const {
        Names names;
        for (int e = 0; e < tavlo.tmpl.TemplateChordCount; ++e) {
            names.push_back(tavlo.tmpl.TemplateChordList[static_cast<std::size_t>(e)].Name);
        }
        return names;
    }
    // Sets only the root and the type index. The template's name, description and notes are filled
    // by the update functions.
    void SetTemplate(int root, const char* type) {
        tavlo.tmpl.Template.Root = root;
        tavlo.tmpl.Template.ChordIndex = ChordTypeIndex(tavlo, type);
    }
    Names TemplateNotes() const {
        const ChordRecord& t = tavlo.tmpl.Template;
        return Names(t.NoteNames.begin(), t.NoteNames.begin() + 6);
    }
};

// Per degree of the mode, every library type whose pitch classes all lie in the mode, in library
// order. No B chord fits: every type except "(b5#11)" holds a perfect fifth (F# on B), and
// B(b5#11) needs D#.
TEST_F(TemplateTest, KeyOfCMajorListsTheTypesThatFitEachDegree) {
    tavlo.tmpl.TemplateModeIndex = kIonian;
    CalculateTemplateChordList(tavlo);
    EXPECT_EQ(ListNames(),
              (Names{
                  "C5", "C",  "Csus4", "C6",    "Cmaj7",                             // C
                  "D5", "Dm", "Dsus4", "Dm7",   "D7(no3)",                           // D
                  "E5", "Em", "Esus4", "Em7",   "E7(no3)",                           // E
                  "F5", "F",  "F6",    "Fmaj7", "F(b5#11)",                          // F
                  "G5", "G",  "Gsus4", "G6",    "G7",       "G7(no3)", "G9", "G13",  // G
                  "A5", "Am", "Asus4", "Am7",   "A7(no3)",                           // A
              }));
    // Entries 0..4 are on C, so entry 5 is the first on D: D5, root 2.
    EXPECT_EQ(tavlo.tmpl.TemplateChordList[5].Root, 2);
    EXPECT_EQ(tavlo.tmpl.TemplateChordList[5].ChordIndex, ChordTypeIndex(tavlo, "5"));
}

TEST_F(TemplateTest, WithoutModeEveryTypeOnTheKeyOnce) {
    // Key 9 is A. With no mode, nothing is filtered, so each type appears once on A.
    tavlo.tmpl.TemplateKey = 9;
    tavlo.tmpl.NoModeFlag = true;
    CalculateTemplateChordList(tavlo);
    Names expected;
    for (const ChordTypeRow& row : SmallLibrary()) expected.push_back(std::string("A") + row.name);
    EXPECT_EQ(ListNames(), expected);
}

// 100 power-chord types on each of 12 chromatic degrees would make 1200 entries, so the list is
// cut off at 1001.
TEST_F(TemplateTest, ListStopsAtOneThousandAndOneEntries) {
    tavlo.chords.ChordCount = 0;
    std::vector<std::string> names;
    for (int k = 0; k < 100; ++k) names.push_back("t" + std::to_string(k));
    for (const std::string& name : names)
        AddChordType(tavlo.chords, {name.c_str(), "", {"1", "5", "", "", "", ""}});
    AddMode(tavlo.chords, "Chromatic",
            {"1", "b2", "2", "b3", "3", "4", "b5", "5", "b6", "6", "b7", "7"});
    // Index 2 because "Chromatic" is the third mode added.
    tavlo.tmpl.TemplateModeIndex = 2;
    tavlo.tmpl.TemplateKey = 3;
    CalculateTemplateChordList(tavlo);
    ASSERT_EQ(tavlo.tmpl.TemplateChordCount, 1001);
    // Entry 1000 is 10 × 100 + 0: the eleventh degree and its first type.
    EXPECT_EQ(tavlo.tmpl.TemplateChordList[1000].Name, "C#t0");  // D# + 10 semitones, first type
}

TEST_F(TemplateTest, ChordListKeepsTheTemplatesEntry) {
    OpenDiagramWindow();
    SetTemplate(7, "7");
    // A stale index pointing at another chord, to show that the list update finds the template's
    // own entry.
    tavlo.tmpl.TemplateChordIndex = 3;  // Csus4 in C major: not the template
    UpdateTemplateChordList(tavlo);
    // In the C major list, G entries start at 20 (G5, G, Gsus4, G6), so G7 is at 24.
    EXPECT_EQ(tavlo.tmpl.TemplateChordIndex, 24);
    EXPECT_EQ(tavlo.tmpl.chordList.selected, 24);
    EXPECT_EQ(tavlo.tmpl.chordList.Text(24), "G7");
    EXPECT_EQ(tavlo.tmpl.Template.Name, "G7");
    EXPECT_EQ(TemplateNotes(), (Names{"G", "B", "D", "F", "", ""}));
}

TEST_F(TemplateTest, TemplateMissingFromTheListFallsBackToTheFirstEntry) {
    OpenDiagramWindow();
    // The template is not in the list, so the first entry, C5, becomes the template.
    SetTemplate(1, "m");  // C#m has no place in C major
    UpdateTemplateChordList(tavlo);
    EXPECT_EQ(tavlo.tmpl.TemplateChordIndex, 0);
    EXPECT_EQ(tavlo.tmpl.Template.Name, "C5");
}

TEST_F(TemplateTest, EmptyListLeavesTheTemplateEmpty) {
    OpenDiagramWindow();
    // A mode holding only its root. Every library type has at least two pitch classes, so no type
    // fits and the list is empty.
    AddMode(tavlo.chords, "Root only", {"1", "", "", "", "", "", "", "", "", "", "", ""});
    tavlo.tmpl.TemplateModeIndex = 2;
    SetTemplate(0, "sus4");
    // A stale entry that must not be read.
    tavlo.tmpl.TemplateChordList[0].Root = 5;
    tavlo.tmpl.TemplateChordList[0].ChordIndex = ChordTypeIndex(tavlo, "m");
    UpdateTemplateChordList(tavlo);
    EXPECT_EQ(tavlo.tmpl.TemplateChordCount, 0);
    EXPECT_TRUE(tavlo.tmpl.chordList.items.empty());
    EXPECT_EQ(tavlo.tmpl.chordList.selected, -1);
    EXPECT_EQ(tavlo.tmpl.Template.Semitones[0], -1);
    EXPECT_EQ(TemplateNotes(), (Names{"", "", "", "", "", ""}));
    // The chosen chord is kept for a mode that holds it again.
    EXPECT_EQ(tavlo.tmpl.Template.Root, 0);
    EXPECT_EQ(tavlo.tmpl.Template.ChordIndex, ChordTypeIndex(tavlo, "sus4"));
    // Rebuilding with Ionian finds Csus4 again from the kept root and type.
    OnTemplateModeChosen(tavlo, kIonian);
    EXPECT_EQ(tavlo.tmpl.Template.Name, "Csus4");
}

TEST_F(TemplateTest, EmptyListShowsNoneRatherThanTheOldCaption) {
    OpenDiagramWindow();
    SetTemplate(0, "");
    tavlo.tmpl.NoModeFlag = true;
    UpdateTemplateChordList(tavlo);
    // With no mode, the caption is the template's root followed by its type description.
    ASSERT_EQ(tavlo.tmpl.frameCaption, "Template: C major");
    AddMode(tavlo.chords, "Root only", {"1", "", "", "", "", "", "", "", "", "", "", ""});
    tavlo.tmpl.NoModeFlag = false;
    tavlo.tmpl.TemplateModeIndex = 2;
    UpdateTemplateChordList(tavlo);
    // An emptied list must not leave the earlier caption showing.
    EXPECT_EQ(tavlo.tmpl.frameCaption, "Template: None");
    EXPECT_EQ(TemplateNotes(), (Names{"", "", "", "", "", ""}));
}

TEST_F(TemplateTest, BeforeTheListIsBuiltTheStoredTemplateStands) {
    SetTemplate(9, "m7");
    // The chord list was never built in this test, so the stored root and type decide the template
    // instead of entry 0.
    tavlo.tmpl.TemplateChordIndex = 0;
    UpdateChordTemplate(tavlo);
    EXPECT_EQ(tavlo.tmpl.Template.Name, "Am7");
    EXPECT_EQ(tavlo.tmpl.Template.Description, "A minor seventh");
    EXPECT_EQ(TemplateNotes(), (Names{"A", "C", "E", "G", "", ""}));
    EXPECT_TRUE(ViewCalls().empty());  // the window is closed
}

// Each note is spelled from its interval on D#, so the major third is F##. With sharps on, the
// note takes its plain sharp name, G.
TEST_F(TemplateTest, TemplateNotesAreSpelledByInterval) {
    SetTemplate(3, "7");  // D#7: D# F## A# C#
    UpdateChordTemplate(tavlo);
    EXPECT_EQ(TemplateNotes(), (Names{"D#", "F##", "A#", "C#", "", ""}));
    tavlo.scan.EnharmonicEquivalents = true;
    UpdateChordTemplate(tavlo);
    EXPECT_EQ(TemplateNotes(), (Names{"D#", "G", "A#", "C#", "", ""}));
}

TEST_F(TemplateTest, FingeredTemplateNotesTurnRed) {
    OpenDiagramWindow();
    SetTemplate(0, "");
    tavlo.tmpl.NoModeFlag = true;
    UpdateTemplateChordList(tavlo);
    // String 1 at fret 3 is C, string 3 at fret 2 is A (G + 2) and open string 5 is E.
    Finger("x3x2x0");  // C (in), A (out), E (in)
    UpdateChordTemplate(tavlo);
    EXPECT_EQ(tavlo.tmpl.frameCaption, "Template: C major");
    EXPECT_TRUE(tavlo.fingering.InTemplate[1]);
    EXPECT_FALSE(tavlo.fingering.InTemplate[3]);
    EXPECT_TRUE(tavlo.fingering.InTemplate[5]);
    EXPECT_FALSE(tavlo.fingering.InTemplate[0]);
    // Marks follow the template's note slots, C E G, not the strings: C and E sound, and G does
    // not.
    EXPECT_EQ(tavlo.tmpl.templateNoteRed,
              (std::array<bool, 6>{true, true, false, false, false, false}));
}

// After an instrument, tuning or capo change no template note stays red, and
// no fingered note stays green, unless it still sounds.
TEST_F(TemplateTest, TemplateMarksFollowInstrumentTuningAndCapoChanges) {
    struct Case {
        const char* what;
        const char* before;  // the grip on the guitar, or on the three strings
        bool onTrio;
        std::function<void(Tavlo&)> change;
        std::array<bool, 6> red;  // C E G
    };
    // On the trio, "520" sounds C E G (G + 5, D + 2, G). A capo at 2 raises the open G and E,
    // which leaves E only from the fretted string. In Drop D, string 0 at fret 3 is F instead of
    // G.
    const std::vector<Case> cases = {
        {"another instrument mutes every string",
         "520",
         true,
         [](Tavlo& t) { OnInstrumentChosen(t, 0); },
         {}},
        {"a capo above the open strings",
         "x32010",
         false,
         [](Tavlo& t) { OnCapoChosen(t, 2); },
         {true, true, false, false, false, false}},
        {"another tuning turns G into F",
         "3xxxx0",
         false,
         [](Tavlo& t) { OnTuningChosen(t, 1); },
         {false, true, false, false, false, false}},
    };
    // Instrument, tuning, capo and open pitches are reset for each case, because the changes of
    // earlier cases alter them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tavlo.instruments.CurrentInstrument = 0;
        tavlo.instruments.CurrentTuning = 0;
        tavlo.instruments.CurrentCapo = 0;
        SetTuning(kStandardGuitar);
        OpenDiagramWindow();
        SetTemplate(0, "");
        tavlo.tmpl.NoModeFlag = true;
        UpdateTemplateChordList(tavlo);
        if (c.onTrio) OnInstrumentChosen(tavlo, 1);
        Finger(c.before);
        ScanChord(tavlo);
        UpdateChordTemplate(tavlo);
        // At least one mark must be set before the change, or the check after it would prove
        // nothing.
        ASSERT_NE(tavlo.tmpl.templateNoteRed, (std::array<bool, 6>{}));

        c.change(tavlo);

        EXPECT_EQ(tavlo.tmpl.templateNoteRed, c.red);
        // A string muted by the change must not stay marked as a template note.
        for (std::size_t s = 0; s < 6; ++s) {
            if (tavlo.fingering.Fret[s] < 0) {
                EXPECT_FALSE(tavlo.fingering.InTemplate[s]) << s;
            }
        }
    }
}

TEST_F(TemplateTest, TemplateSwitchedOffShowsNone) {
    OpenDiagramWindow();
    SetTemplate(0, "");
    tavlo.tmpl.NoModeFlag = true;
    Finger("x32010");
    OnTemplateCheckClicked(tavlo, false);
    EXPECT_EQ(tavlo.tmpl.frameCaption, "Template: None");
    EXPECT_EQ(TemplateNotes(), (Names{"", "", "", "", "", ""}));
    // InTemplate has seven entries, and each of them is cleared.
    EXPECT_EQ(tavlo.fingering.InTemplate, (std::array<bool, 7>{}));
    EXPECT_EQ(tavlo.tmpl.templateNoteRed, (std::array<bool, 6>{}));
}

struct EnableCase {
    int templateMode;
    bool noModeFlag;
    bool key, modeCheck, modeCombo, chord;
};

// TemplateMode 1 disables all four controls, while NoModeFlag disables only the mode combo.
TEST_F(TemplateTest, ControlsFollowTheTemplateAndModeBoxes) {
    const EnableCase cases[] = {
        {0, false, true, true, true, true},
        {0, true, true, true, false, true},
        {1, false, false, false, false, false},
        {1, true, false, false, false, false},
    };
    for (const EnableCase& c : cases) {
        tavlo.tmpl.TemplateMode = c.templateMode;
        tavlo.tmpl.NoModeFlag = c.noModeFlag;
        TemplateControlStates s = TemplateControlsEnabled(tavlo);
        EXPECT_EQ((std::vector<bool>{s.keyCombo, s.modeCheck, s.modeCombo, s.chordCombo}),
                  (std::vector<bool>{c.key, c.modeCheck, c.modeCombo, c.chord}))
            << c.templateMode << " " << c.noModeFlag;
    }
}

TEST_F(TemplateTest, KeyAndModeListsAsState) {
    OpenDiagramWindow();
    tavlo.tmpl.TemplateKey = 7;
    tavlo.tmpl.TemplateModeIndex = kMinorPentatonic;
    // Each list update records its own view call, in the order the updates run.
    UpdateTemplateKeyList(tavlo);
    UpdateTemplateModeList(tavlo);
    // Key names use sharps, and the selected key follows TemplateKey.
    EXPECT_EQ(tavlo.tmpl.keyList.items,
              (Names{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"}));
    EXPECT_EQ(tavlo.tmpl.keyList.selected, 7);
    EXPECT_EQ(tavlo.tmpl.modeList.items, (Names{"Ionian (major)", "Minor pentatonic"}));
    EXPECT_EQ(tavlo.tmpl.modeList.selected, kMinorPentatonic);
    EXPECT_EQ(ViewCalls(), (Calls{"ShowTemplateKeyList", "ShowTemplateModeList"}));
}

struct HandlerCase {
    const char* what;
    void (*act)(Tavlo&);
    Calls calls;
    Names log;
};

void PrintTo(const HandlerCase& c, std::ostream* os) {
    *os << c.what;
}

// The four redraws that each template handler ends with.
const Calls kRedraw = {"UpdateFingerboard", "UpdateChordDiagram", "UpdateNotation",
                       "UpdateKeyboardFingering"};

// Takes the first list by value and returns it with the rest appended.
Calls Then(Calls first, const Calls& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

// With the chord window open and nothing fingered, so the scan adds only its
// own two refreshes.
const HandlerCase kHandlerCases[] = {
    {"key",
     [](Tavlo& t) { OnTemplateKeyChosen(t, 2); },
     Then({"ShowTemplateChordList", "ShowChordTemplate", "ShowScanResultList",
           "ShowChordScanResult"},
          kRedraw),
     {"Setting chord template: Key = D (list item  2)"}},
    {"mode",
     [](Tavlo& t) { OnTemplateModeChosen(t, kMinorPentatonic); },
     Then({"ShowTemplateChordList", "ShowChordTemplate", "ShowScanResultList",
           "ShowChordScanResult"},
          kRedraw),
     {"Setting chord template: Mode = Minor pentatonic (list item  1)"}},
    {"chord",
     [](Tavlo& t) { OnTemplateChordChosen(t, 2); },
     Then({"ShowChordTemplate", "ShowScanResultList", "ShowChordScanResult"}, kRedraw),
     {"Setting chord template: Chord = Csus4 (list item  2)"}},
    {"mode box off",
     [](Tavlo& t) { OnModeCheckClicked(t, false); },
     Then({"ShowTemplateChordList", "ShowChordTemplate", "ShowScanResultList",
           "ShowChordScanResult"},
          kRedraw),
     {"Setting chord template: NoModeFlag = True"}},
    {"mode box on",
     [](Tavlo& t) { OnModeCheckClicked(t, true); },
     Then({"ShowTemplateChordList", "ShowChordTemplate", "ShowScanResultList",
           "ShowChordScanResult"},
          kRedraw),
     {"Setting chord template: NoModeFlag = False"}},
    {"template box off",
     [](Tavlo& t) { OnTemplateCheckClicked(t, false); },
     Then({"ShowTemplateKeyList", "ShowTemplateChordList", "ShowChordTemplate",
           "ShowScanResultList", "ShowChordScanResult"},
          kRedraw),
     {"Setting chord template: TemplateMode = TemplateNone"}},
    {"template box on",
     [](Tavlo& t) { OnTemplateCheckClicked(t, true); },
     Then({"ShowTemplateKeyList", "ShowTemplateChordList", "ShowChordTemplate",
           "ShowScanResultList", "ShowChordScanResult"},
          kRedraw),
     {"Setting chord template: TemplateMode = TemplateChord"}},
    {"bass box off",
     [](Tavlo& t) { OnBassCheckClicked(t, false); },
     {"ShowScanResultList", "ShowChordScanResult", "ShowTemplateChordList", "ShowChordTemplate",
      "UpdateChordDiagram", "UpdateNotation"},
     {"Setting chord template: BassMode = HideBass"}},
    {"bass box on",
     [](Tavlo& t) { OnBassCheckClicked(t, true); },
     {"ShowScanResultList", "ShowChordScanResult", "ShowTemplateChordList", "ShowChordTemplate",
      "UpdateChordDiagram", "UpdateNotation"},
     {"Setting chord template: BassMode = ShowBass"}},
    {"sharps box",
     [](Tavlo& t) { OnSharpCheckClicked(t, true); },
     Then({"ShowTemplateChordList", "ShowChordTemplate", "ShowScanResultList",
           "ShowChordScanResult"},
          kRedraw),
     {"Setting chord template: EnharmonicEquivalents = True"}},
    {"match mode",
     [](Tavlo& t) { OnScanModeChosen(t, 2); },
     {"ShowScanResultList", "ShowChordScanResult", "ShowTemplateChordList", "ShowChordTemplate",
      "UpdateChordDiagram", "UpdateNotation", "UpdateKeyboardFingering"},
     {"Setting scanned chord selection: Mode = Match very loosely (list item  2)"}},
    {"match mode list refill runs the choice",
     [](Tavlo& t) { UpdateScanModeList(t); },
     {"ShowScanModeList", "ShowScanResultList", "ShowChordScanResult", "ShowTemplateChordList",
      "ShowChordTemplate", "UpdateChordDiagram", "UpdateNotation", "UpdateKeyboardFingering"},
     {"Setting scanned chord selection: Mode = Match exactly (list item  0)"}},
    {"same key does nothing", [](Tavlo& t) { OnTemplateKeyChosen(t, 0); }, {}, {}},
    {"same mode does nothing", [](Tavlo& t) { OnTemplateModeChosen(t, kIonian); }, {}, {}},
    {"same chord does nothing", [](Tavlo& t) { OnTemplateChordChosen(t, 0); }, {}, {}},
    {"key list refill selects without handling",
     [](Tavlo& t) { UpdateTemplateKeyList(t); },
     {"ShowTemplateKeyList"},
     {}},
};

// Runs each handler with the window open and the template chord list already built.
class HandlerTable : public TemplateTest, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(HandlerTable, LogsThenRefreshesInOrder) {
    const HandlerCase& c = GetParam();
    OpenDiagramWindow();
    UpdateTemplateChordList(tavlo);
    // Clears the calls made during setup, so only the handler's own calls are compared.
    ViewCalls().clear();
    fixture.EnableLog();
    c.act(tavlo);
    EXPECT_EQ(ViewCalls(), c.calls) << c.what;
    EXPECT_EQ(fixture.LogLines(), c.log) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Controls, HandlerTable, ::testing::ValuesIn(kHandlerCases));

// With the window closed, the handler still changes the key and logs, but it makes only the four
// redraw calls.
TEST_F(TemplateTest, HandlersWhileTheWindowIsClosedOnlyRedraw) {
    fixture.EnableLog();
    OnTemplateKeyChosen(tavlo, 5);
    EXPECT_EQ(ViewCalls(), kRedraw);
    EXPECT_EQ(fixture.LogLines(), Names{"Setting chord template: Key = F (list item  5)"});
    EXPECT_EQ(tavlo.tmpl.TemplateKey, 5);
}

// Loose C G Bb gives four entries, so entry 3 is "D#6 (B#)". Template, sharps and bass changes
// keep that index. The sharps change turns the bass into C, and hiding the bass drops the suffix.
TEST_F(TemplateTest, TemplateChangesKeepTheChosenScanResult) {
    OpenDiagramWindow();
    UpdateTemplateChordList(tavlo);
    Finger("x353xx");
    tavlo.scan.ScanMatchMode = 1;
    ScanChord(tavlo);
    OnScanResultChosen(tavlo, 3);
    OnTemplateKeyChosen(tavlo, 4);
    EXPECT_EQ(tavlo.scan.SelectedScanResult, 3);
    OnSharpCheckClicked(tavlo, true);
    EXPECT_EQ(tavlo.scan.SelectedScanResult, 3);
    EXPECT_EQ(tavlo.scan.SelectedChord.Name, "D#6 (C)");
    OnBassCheckClicked(tavlo, false);
    EXPECT_EQ(tavlo.scan.SelectedChord.Name, "D#6");
    OnScanModeChosen(tavlo, 2);  // a new match mode starts from the top
    EXPECT_EQ(tavlo.scan.SelectedScanResult, 0);
}

class CopyTest : public TemplateTest {
  protected:
    // Every message is allowed to show, so a prompt from the copy reaches the dialog list.
    void SetUp() override {
        CreateMessageTable(tavlo);
        tavlo.messages.MessageShowFlags.fill(true);
        OpenDiagramWindow();
        UpdateTemplateKeyList(tavlo);
        UpdateTemplateModeList(tavlo);
        UpdateTemplateChordList(tavlo);
    }
};

TEST_F(CopyTest, WithoutChordAsksForOne) {
    Finger("x3xxxx");
    ScanChord(tavlo);
    CopyTemplateFromChord(tavlo);
    // With no chord scanned, one dialog is shown and the template index stays where it was.
    ASSERT_EQ(fixture.prompts.dialogs.size(), 1u);
    EXPECT_EQ(fixture.prompts.dialogs[0].codeText, " 106");
    EXPECT_EQ(tavlo.tmpl.TemplateChordIndex, 0);
}

TEST_F(CopyTest, ChordInTheListIsChosenThere) {
    // Am is in C major. The A entries start at 28 with A5, so Am is item 29, and the key and mode
    // stay as they were.
    Finger("x02210");  // Am
    ScanChord(tavlo);
    fixture.EnableLog();
    CopyTemplateFromChord(tavlo);
    EXPECT_EQ(tavlo.tmpl.Template.Name, "Am");
    EXPECT_EQ(tavlo.tmpl.chordList.Text(tavlo.tmpl.chordList.selected), "Am");
    EXPECT_EQ(tavlo.tmpl.TemplateKey, 0);
    EXPECT_FALSE(tavlo.tmpl.NoModeFlag);
    Names log = fixture.LogLines();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "Setting chord template: Change template to current chord Am");
    EXPECT_EQ(log[1], "Setting chord template: Chord = Am (list item  29)");
}

TEST_F(CopyTest, ChordOutsideTheKeyMovesTheKeyAndDropsTheMode) {
    // A major needs C#, which is outside C major. The key moves to A and the mode is dropped.
    Finger("x02220");  // A major: C# lies outside C major
    ScanChord(tavlo);
    fixture.EnableLog();
    CopyTemplateFromChord(tavlo);
    EXPECT_EQ(tavlo.tmpl.TemplateKey, 9);
    EXPECT_TRUE(tavlo.tmpl.NoModeFlag);
    EXPECT_EQ(tavlo.tmpl.Template.Name, "A");
    EXPECT_EQ(tavlo.tmpl.keyList.selected, 9);
    // Each key or mode change runs again, and after each one the scanned chord is selected once
    // more. The final chord index 1 is A in the modeless list, after A5.
    EXPECT_EQ(fixture.LogLines(), (Names{
                                      "Setting chord template: Change template to current chord A",
                                      "Setting chord template: Key = A (list item  9)",
                                      "Setting scanned chord selection: Chord = A (list item  0)",
                                      "Setting chord template: NoModeFlag = True",
                                      "Setting scanned chord selection: Chord = A (list item  0)",
                                      "Setting chord template: Chord = A (list item  1)",
                                      "Setting scanned chord selection: Chord = A (list item  0)",
                                  }));
}

// The scanned C is already the template, so only the request line is logged.
TEST_F(CopyTest, ChordAlreadyTheTemplateChangesNothingMore) {
    Finger("x32010");
    ScanChord(tavlo);
    OnTemplateChordChosen(tavlo, 1);  // C
    fixture.EnableLog();
    CopyTemplateFromChord(tavlo);
    EXPECT_EQ(fixture.LogLines(),
              Names{"Setting chord template: Change template to current chord C"});
}

}  // namespace
}  // namespace tavlo::test
