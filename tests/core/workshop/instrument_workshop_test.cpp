// SPDX-License-Identifier: GPL-3.0-or-later
// The instrument workshop: the working copy, its lists and name checks, Add
// and Delete with their questions and limits, the strings box, Tune mode, and
// leaving with or without the changes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/instruments_text.h"
#include "state/instrument_workshop.h"
#include "state/tavlo.h"
#include "state/toolbar_handlers.h"
#include "workshop_fixture.h"

namespace tavlo::test {
namespace {

// Each test starts on Tavlo as it stands after startup on the delivered data files, with the
// workshop already opened on it, so `ws` holds the working copy before any test step runs.
class InstrumentWorkshopTest : public StartedTavloTest {
  protected:
    // The working copy. The tests show that edits stay here and leave `tavlo.instruments`
    // untouched until the workshop is left with OK and Yes.
    InstrumentWorkshop ws;

    void SetUp() override {
        StartedTavloTest::SetUp();
        OpenInstrumentWorkshop(tavlo, ws);
    }
    // Formats the main library as text, so a test can compare the whole library before and after a
    // workshop session in one string.
    std::string TableText() const { return FormatInstrumentsText(tavlo.instruments); }
    // Picks by the text shown in the workshop list, through the same handler the list uses. That
    // text can carry a bracketed neck for namesakes, so `name` must match the shown label.
    void ChooseInstrument(const std::string& name) {
        for (int i = 0; i < ws.WorkshopInstrumentCount; ++i) {
            if (ws.instrumentList.Text(i) == name) return OnWorkshopInstrumentChosen(tavlo, ws, i);
        }
        // Reached only when no item matched. FAIL records the failure and returns from this void
        // helper.
        FAIL() << "no instrument " << name;
    }
};

// The workshop takes the main window's current instrument but always starts on its first tuning,
// whatever tuning the main window had chosen.
TEST_F(InstrumentWorkshopTest, OpensOnTheCurrentInstrumentsFirstTuning) {
    // Open again with another tuning chosen in the main window.
    tavlo.instruments.CurrentInstrument = 1;
    tavlo.instruments.CurrentTuning = 2;
    // The fixture already opened `ws` once. This second open has to pick up the new current
    // instrument and drop the chosen tuning.
    OpenInstrumentWorkshop(tavlo, ws);

    EXPECT_TRUE(LogHas("Showing Instrument Workshop Window"));
    EXPECT_EQ(ws.WorkshopInstrumentCount, tavlo.instruments.InstrumentCount);
    EXPECT_EQ(ws.WorkshopInstrumentIndex, 1);
    EXPECT_EQ(ws.WorkshopTuningIndex, 0);
    // The workshop list starts with exactly the toolbar's texts.
    EXPECT_EQ(ws.instrumentList.items, tavlo.toolbar.instrumentList.items);
    EXPECT_EQ(ws.instrumentList.selected, 1);
    EXPECT_EQ(ws.tuningList.selected, 0);
    EXPECT_EQ(WorkshopCaption(ws), "Instrument Workshop");
    EXPECT_EQ(ExitCaption(ws), "OK");
    // The four-string bass in E A D G: the panels above its strings are empty.
    EXPECT_EQ(ws.stringCaptions, (std::array<std::string, 6>{"E", "A", "D", "G", "", ""}));
    // Both box texts carry a leading space, the same number formatting the log lines show ("list
    // item  1").
    EXPECT_EQ(ws.stringsText, " 4");
    EXPECT_EQ(ws.fretsText, " 17");
}

// Each choice writes a log line with the name and its list index. Choosing another instrument puts
// its first tuning on show again.
TEST_F(InstrumentWorkshopTest, ChoosingLogsAndShowsTheFirstTuning) {
    OnWorkshopTuningChosen(tavlo, ws, 1);
    ChooseInstrument("Ukulele");

    // The tuning is chosen while instrument 0 is still shown, so the logged name comes from that
    // instrument's tunings.
    EXPECT_TRUE(LogHas("Setting Workshop Instrument: Tuning = " +
                       ws.WorkshopInstruments[0].Tunings[1].Name + " (list item  1)"));
    // In the delivered data Ukulele is list item 3.
    EXPECT_TRUE(LogHas("Setting Workshop Instrument: Instrument = Ukulele (list item  3)"));
    EXPECT_EQ(ws.WorkshopTuningIndex, 0);
    EXPECT_EQ(ws.tuningList.selected, 0);
    EXPECT_EQ(ws.stringsText, " 4");
}

// What is typed into the strings box, and the count the box must settle on.
struct StringsCase {
    const char* typed;
    int strings;
};

class StringsBoxTest : public InstrumentWorkshopTest,
                       public ::testing::WithParamInterface<StringsCase> {};

// Any typed text ends as a count from 3 to 6, and the box is rewritten to show that count.
TEST_P(StringsBoxTest, KeepsTheCountBetweenThreeAndSix) {
    OnStringsChanged(ws, GetParam().typed);
    EXPECT_EQ(ws.Shown().StringCount, GetParam().strings);
    EXPECT_EQ(ws.stringsText, " " + std::to_string(GetParam().strings));
}

// "4.6" settles on 5, so a fraction is not cut down to 4. "abc" and "" end at the minimum 3. The
// eleven-digit inputs land on the bounds 6 and 3.
INSTANTIATE_TEST_SUITE_P(Typed, StringsBoxTest,
                         ::testing::Values(StringsCase{"9", 6}, StringsCase{"2", 3},
                                           StringsCase{"abc", 3}, StringsCase{"", 3},
                                           StringsCase{"4", 4}, StringsCase{"4.6", 5},
                                           StringsCase{"99999999999", 6},
                                           StringsCase{"-99999999999", 3}));

// Cutting the six-string guitar to 3 strings empties the captions above the third string.
TEST_F(InstrumentWorkshopTest, FewerStringsEmptyTheHigherPanels) {
    OnStringsChanged(ws, "3");
    EXPECT_EQ(ws.stringCaptions, (std::array<std::string, 6>{"E", "A", "D", "", "", ""}));
}

// A new instrument is appended and selected. It copies the string and fret counts of the
// instrument shown at that moment and gets one tuning named "New tuning" and no dots.
TEST_F(InstrumentWorkshopTest, NewInstrumentTakesTheShownNeck) {
    ChooseInstrument("Mandolin");
    // Copied before the add, because `Shown()` refers to the new instrument afterwards.
    const Instrument before = ws.Shown();
    const int count = ws.WorkshopInstrumentCount;

    OnNewInstrument(tavlo, ws);

    EXPECT_EQ(ws.WorkshopInstrumentCount, count + 1);
    EXPECT_EQ(ws.WorkshopInstrumentIndex, count);
    const Instrument& added = ws.Shown();
    EXPECT_EQ(added.Name, "New instrument");
    EXPECT_EQ(added.StringCount, before.StringCount);
    EXPECT_EQ(added.FretCount, before.FretCount);
    EXPECT_EQ(added.TuningCount, 1);
    EXPECT_EQ(added.Tunings[0].Name, "New tuning");
    EXPECT_EQ(ws.tuningList.items, std::vector<std::string>{"New tuning"});
    EXPECT_EQ(ws.instrumentList.items.back(), "New instrument");
    EXPECT_EQ(ws.instrumentList.selected, count);
    // Every stored dot slot up to kStoredDots is cleared, not only those within FretCount.
    for (int k = 0; k < kStoredDots; ++k) EXPECT_EQ(added.Dots[static_cast<std::size_t>(k)], 0);
    // Whatever the mandolin's first string showed, the new tuning's first string shows "C".
    EXPECT_EQ(ws.stringCaptions[0], "C");
}

// One Add past the limit changes no count and shows a Critical message. The same holds for tunings
// on the shown instrument.
TEST_F(InstrumentWorkshopTest, AddStopsAtTwentyFourInstrumentsAndTunings) {
    while (ws.WorkshopInstrumentCount < kWorkshopMaxInstruments) OnNewInstrument(tavlo, ws);
    OnNewInstrument(tavlo, ws);
    EXPECT_EQ(ws.WorkshopInstrumentCount, kWorkshopMaxInstruments);
    ASSERT_FALSE(f.prompts.questions.empty());
    EXPECT_EQ(f.prompts.questions.back().text, "Maximum number of instruments reached");
    EXPECT_EQ(f.prompts.questions.back().icon, Icon::Critical);

    while (ws.Shown().TuningCount < kWorkshopMaxTunings) OnNewTuning(tavlo, ws);
    OnNewTuning(tavlo, ws);
    EXPECT_EQ(ws.Shown().TuningCount, kWorkshopMaxTunings);
    EXPECT_EQ(f.prompts.questions.back().text, "Maximum number of Tunings reached");
}

// Answering No keeps the instrument. Answering Yes deletes it, logs it, and puts item 0 on show
// instead of a neighbour.
TEST_F(InstrumentWorkshopTest, DeleteInstrumentAsksLogsAndShowsTheFirst) {
    ChooseInstrument("Ukulele");
    const int count = ws.WorkshopInstrumentCount;

    // A fresh one-answer script is set before each delete, so each question gets its intended
    // answer.
    f.prompts.answers = {Answer::No};
    OnDeleteInstrument(tavlo, ws);
    EXPECT_EQ(ws.WorkshopInstrumentCount, count);

    f.prompts.answers = {Answer::Yes};
    OnDeleteInstrument(tavlo, ws);
    // The same question is asked both times, so No still asks.
    EXPECT_EQ(QuestionTexts(), (std::vector<std::string>{"Delete instrument: 'Ukulele' ?",
                                                         "Delete instrument: 'Ukulele' ?"}));
    EXPECT_EQ(f.prompts.questions[0].icon, Icon::Question);
    EXPECT_EQ(f.prompts.questions[0].buttons, Buttons::YesNo);
    EXPECT_EQ(f.prompts.questions[0].title, "Tavlo");
    EXPECT_TRUE(LogHas("Deleting Workshop Instrument: Ukulele"));
    EXPECT_EQ(ws.WorkshopInstrumentCount, count - 1);
    // The item that followed Ukulele moves up into index 3.
    EXPECT_EQ(ws.instrumentList.items[3], "Baritone ukulele");
    EXPECT_EQ(ws.WorkshopInstrumentIndex, 0);
    EXPECT_EQ(ws.instrumentList.selected, 0);
}

// Deleting the third tuning removes only that name, keeps the others in order, and puts tuning 0
// on show.
TEST_F(InstrumentWorkshopTest, DeleteTuningRemovesExactlyThatOne) {
    // The names are saved before the delete so that the expected list can be built from them.
    std::vector<std::string> names = ws.tuningList.items;
    OnWorkshopTuningChosen(tavlo, ws, 2);
    f.prompts.answers = {Answer::Yes};

    OnDeleteTuning(tavlo, ws);

    EXPECT_EQ(f.prompts.questions.back().text, "Delete tuning: '" + names[2] + "' ?");
    EXPECT_TRUE(LogHas("Deleting Workshop Tuning: " + names[2]));
    names.erase(names.begin() + 2);
    EXPECT_EQ(ws.tuningList.items, names);
    EXPECT_EQ(ws.WorkshopTuningIndex, 0);
}

// The new instrument has a single tuning, so deleting it is refused with an Exclamation message
// even though Yes was scripted.
TEST_F(InstrumentWorkshopTest, TheOnlyTuningAndTheOnlyInstrumentStay) {
    OnNewInstrument(tavlo, ws);
    f.prompts.answers = {Answer::Yes};
    OnDeleteTuning(tavlo, ws);
    EXPECT_EQ(ws.Shown().TuningCount, 1);
    EXPECT_EQ(f.prompts.questions.back().icon, Icon::Exclamation);
    EXPECT_NE(f.prompts.questions.back().text.find("only tuning"), std::string::npos);

    // Each pass deletes the instrument shown, and item 0 comes on show after each delete, until
    // one instrument is left.
    while (ws.WorkshopInstrumentCount > 1) {
        f.prompts.answers = {Answer::Yes};
        OnDeleteInstrument(tavlo, ws);
    }
    f.prompts.answers = {Answer::Yes};
    OnDeleteInstrument(tavlo, ws);
    EXPECT_EQ(ws.WorkshopInstrumentCount, 1);
    EXPECT_NE(f.prompts.questions.back().text.find("only instrument"), std::string::npos);
    EXPECT_EQ(f.prompts.questions.back().buttons, Buttons::Ok);  // refused without asking
}

// One name check. `what` describes the case and becomes its test name, `tuning` picks the tuning
// check over the instrument check, and `taken` is the expected result.
struct NameCase {
    const char* what;
    bool tuning;
    const char* typed;
    bool taken;
    const char* message;  // the start of the message, "" when taken
    // The message icon. It is None for accepted names and for the "already exists" messages.
    Icon icon;
};

class NameCheckTest : public InstrumentWorkshopTest,
                      public ::testing::WithParamInterface<NameCase> {};

// When a name is taken, both the shown name and the selected list item change and no message
// appears. When it is refused, the old name stays and exactly one Ok-only message appears.
TEST_P(NameCheckTest, TakesOnlyUniqueNamesTheFilesCanHold) {
    const NameCase& c = GetParam();
    const std::string before = c.tuning ? ws.ShownTuning().Name : ws.Shown().Name;

    const bool taken =
        c.tuning ? CheckTuningName(tavlo, ws, c.typed) : CheckInstrumentName(tavlo, ws, c.typed);

    EXPECT_EQ(taken, c.taken);
    const std::string now = c.tuning ? ws.ShownTuning().Name : ws.Shown().Name;
    const ChoiceList& list = c.tuning ? ws.tuningList : ws.instrumentList;
    // On refusal the name falls back to what it was before the check.
    EXPECT_EQ(now, c.taken ? c.typed : before);
    EXPECT_EQ(list.Text(list.selected), now);
    if (c.taken) {
        EXPECT_TRUE(f.prompts.questions.empty());
    } else {
        ASSERT_EQ(f.prompts.questions.size(), 1u);
        // `rfind(prefix, 0) == 0` is true only when the text starts with `message`, so a case
        // needs to give just the start of the text.
        EXPECT_EQ(f.prompts.questions[0].text.rfind(c.message, 0), 0u)
            << f.prompts.questions[0].text;
        EXPECT_EQ(f.prompts.questions[0].icon, c.icon);
        EXPECT_EQ(f.prompts.questions[0].buttons, Buttons::Ok);
    }
}

// Instrument names clash with other instruments regardless of letter case ("MANDOLIN"). The shown
// instrument may retype its own name in other letters ("GUITAR"). "Instruments"/"End" are refused
// in any case, as are a leading "[" and a TAB. Duplicates show no icon; the other refusals show
// Exclamation.
INSTANTIATE_TEST_SUITE_P(
    Names, NameCheckTest,
    ::testing::Values(
        NameCase{"a new instrument name", false, "Six-string", true, "", Icon::None},
        NameCase{"empty", false, "", false,
                 "You left the instrument name empty. Please type a unique name.",
                 Icon::Exclamation},
        NameCase{"another instrument's", false, "Mandolin", false,
                 "This instrument already exists. Please enter a unique name.", Icon::None},
        NameCase{"another's in other letters: its tunings would be lost", false, "MANDOLIN", false,
                 "This instrument already exists.", Icon::None},
        NameCase{"a file section's", false, "end", false,
                 "An instrument cannot be named \"Instruments\" or \"End\"", Icon::Exclamation},
        NameCase{"the other file section's", false, "INSTRUMENTS", false,
                 "An instrument cannot be named", Icon::Exclamation},
        NameCase{"a section header", false, "[Lute]", false, "A name cannot begin with \"[\"",
                 Icon::Exclamation},
        NameCase{"with a TAB", false, "Lu\tte", false, "A name cannot hold a TAB",
                 Icon::Exclamation},
        NameCase{"its own in other letters", false, "GUITAR", true, "", Icon::None},
        NameCase{"a new tuning name", true, "Open B", true, "", Icon::None},
        NameCase{"empty tuning", true, "", false,
                 "You left the tuning name empty. Please type a unique name.", Icon::Exclamation},
        NameCase{"another tuning's", true, "Drop D", false,
                 "This tuning already exists. Please enter a unique name.", Icon::None},
        NameCase{"a tuning header", true, "[x]", false, "A name cannot begin", Icon::Exclamation}),
    [](const auto& info) {
        // gtest parameter names may hold only letters, digits and underscores, so every other
        // character of `what` becomes '_'.
        std::string name;
        // The cast keeps negative `char` values out of `std::isalnum`, whose behaviour is
        // undefined for them.
        for (char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// Tuning names only have to be unique within one instrument, so the first instrument's first
// tuning name is accepted on Ukulele.
TEST_F(InstrumentWorkshopTest, ATuningNameMayRepeatOnAnotherInstrument) {
    const std::string standard = ws.ShownTuning().Name;
    ChooseInstrument("Ukulele");
    EXPECT_TRUE(CheckTuningName(tavlo, ws, standard));
}

// Tune mode changes both captions. Clicking a panel highlights that string, and each note goes to
// the highlighted string. Exit then saves the notes without asking and returns to Normal mode.
TEST_F(InstrumentWorkshopTest, TuneModePicksStringsAndNotesAndSaves) {
    OnTune(ws);
    EXPECT_EQ(WorkshopCaption(ws), "Instrument Workshop: Tune");
    EXPECT_EQ(ExitCaption(ws), "Save");
    EXPECT_EQ(ws.characteristicsText, "Select a string");

    OnWorkshopNote(ws, 2);  // before any string: string 0
    EXPECT_EQ(ws.stringCaptions[0], "D");
    // Panel index 4 is the fifth string, and the message counts strings from 1.
    OnStringPanelClicked(ws, 4);
    EXPECT_EQ(ws.characteristicsText, "Pick a tuning for string  5");
    EXPECT_EQ(ws.highlightedString, 4);
    OnWorkshopNote(ws, 0);
    EXPECT_EQ(ws.emphasisedNote, 0);
    EXPECT_EQ(ws.stringCaptions[4], "C");

    EXPECT_FALSE(OnInstrumentWorkshopExit(tavlo, ws));  // "Save" keeps the window open

    EXPECT_EQ(ws.mode, WorkshopMode::Normal);
    EXPECT_EQ(ws.highlightedString, -1);
    // Entry 0 holds the first pick (2) and entry 4 the second (0).
    EXPECT_EQ(ws.ShownTuning().Notes, (std::array<int, 7>{2, 9, 2, 7, 0, 4, 0}));
    EXPECT_TRUE(f.prompts.questions.empty());
}

// Cancel in Tune mode drops the picked notes without asking and returns to Normal mode. It returns
// false, so the window stays open.
TEST_F(InstrumentWorkshopTest, CancelInTuneModeKeepsTheTuning) {
    const auto notes = ws.ShownTuning().Notes;
    OnTune(ws);
    OnWorkshopNote(ws, 5);
    EXPECT_FALSE(OnInstrumentWorkshopCancel(tavlo, ws));
    EXPECT_EQ(ws.mode, WorkshopMode::Normal);
    EXPECT_EQ(ws.ShownTuning().Notes, notes);
    // The caption goes back to the stored note.
    EXPECT_EQ(ws.stringCaptions[0], "E");
    EXPECT_TRUE(f.prompts.questions.empty());
}

// Many edits of every kind, for the two ways out.
void EditEverything(Tavlo& tavlo, InstrumentWorkshop& ws, ScriptedPrompts& prompts) {
    // Four strings on the current guitar, a dot and a new name.
    OnStringsChanged(ws, "4");
    OnDotClicked(ws, 0, true);
    ASSERT_TRUE(CheckInstrumentName(tavlo, ws, "Four-string guitar"));
    // A new tuning, renamed and tuned. The Exit below is the Tune-mode save, so the window stays
    // open.
    OnNewTuning(tavlo, ws);
    ASSERT_TRUE(CheckTuningName(tavlo, ws, "Fourths"));
    OnTune(ws);
    OnWorkshopNote(ws, 7);
    OnInstrumentWorkshopExit(tavlo, ws);
    // A new instrument, then the instrument at list index 2 is chosen and deleted with Yes.
    OnNewInstrument(tavlo, ws);
    OnWorkshopInstrumentChosen(tavlo, ws, 2);
    prompts.answers = {Answer::Yes};
    OnDeleteInstrument(tavlo, ws);
    // The delete question is forgotten, so a test sees only the questions asked on leaving.
    prompts.questions.clear();
}

// Cancel asks first. No keeps the window open (false), and Yes closes it (true) with the library
// text exactly as before all the edits.
TEST_F(InstrumentWorkshopTest, CancelWithYesLeavesTheTableExactlyAsItWas) {
    const std::string before = TableText();
    EditEverything(tavlo, ws, f.prompts);

    f.prompts.answers = {Answer::No};
    EXPECT_FALSE(OnInstrumentWorkshopCancel(tavlo, ws));
    f.prompts.answers = {Answer::Yes};
    // Cleared so that only the refreshes made by the closing Cancel are compared. This list has no
    // layout or dot redraw, unlike the one after OK.
    ViewCalls().clear();
    EXPECT_TRUE(OnInstrumentWorkshopCancel(tavlo, ws));

    EXPECT_EQ(QuestionTexts(), (std::vector<std::string>{"Exit workshop without saving changes?",
                                                         "Exit workshop without saving changes?"}));
    EXPECT_EQ(f.prompts.questions[0].icon, Icon::Question);
    EXPECT_EQ(TableText(), before);
    EXPECT_EQ(ViewCalls(),
              (std::vector<std::string>{
                  "ShowCapoList", "ShowInstrumentList", "ShowTuningList", "ShowInstrumentMIDIPatch",
                  "ShowScanResultList", "ShowChordScanResult", "UpdateFingerboard",
                  "UpdateChordDiagram", "UpdateNotation", "UpdateKeyboardFingering"}));
}

// OK answered No returns false and writes nothing back.
TEST_F(InstrumentWorkshopTest, OkWithNoKeepsTheWindowAndTheTable) {
    const std::string before = TableText();
    EditEverything(tavlo, ws, f.prompts);
    f.prompts.answers = {Answer::No};

    EXPECT_FALSE(OnInstrumentWorkshopExit(tavlo, ws));

    EXPECT_EQ(QuestionTexts(), std::vector<std::string>{"Save instrument changes?"});
    EXPECT_EQ(TableText(), before);
}

// OK with Yes makes the instrument shown in the workshop current. Tuning and capo both go to 0,
// even though the main window had tuning 3 and the workshop showed tuning 1.
TEST_F(InstrumentWorkshopTest, OkWithYesCopiesBackAndSelectsTheFirstTuning) {
    tavlo.instruments.CurrentTuning = 3;
    ChooseInstrument("Mandolin");
    OnWorkshopTuningChosen(tavlo, ws, 1);
    // The dot set on the mandolin must reach the library's current instrument.
    OnDotClicked(ws, 16, true);
    const int mandolin = ws.WorkshopInstrumentIndex;
    f.prompts.answers = {Answer::Yes};
    ViewCalls().clear();

    EXPECT_TRUE(OnInstrumentWorkshopExit(tavlo, ws));

    const InstrumentLibrary& library = tavlo.instruments;
    EXPECT_EQ(library.CurrentInstrument, mandolin);
    EXPECT_EQ(library.CurrentTuning, 0);
    EXPECT_EQ(library.CurrentCapo, 0);
    EXPECT_EQ(library.Current().Dots[16], 1);
    EXPECT_EQ(tavlo.toolbar.instrumentList.selected, mandolin);
    EXPECT_EQ(tavlo.toolbar.tuningList.selected, 0);
    // Moving to another instrument clears every fret, and UpdateFingering(-1) comes first among
    // the refreshes.
    EXPECT_EQ(tavlo.fingering.Fret, (std::array<int, 7>{-1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(ViewCalls(),
              (std::vector<std::string>{
                  "UpdateFingering(-1)", "ShowCapoList", "ShowInstrumentList", "ShowTuningList",
                  "ShowInstrumentMIDIPatch", "ShowScanResultList", "ShowChordScanResult",
                  "UpdateFingerboardLayout", "UpdateFingerboard", "DrawFingerboardDots",
                  "UpdateChordDiagram", "UpdateNotation", "UpdateKeyboardFingering"}));
}

// When the current instrument stays current, a dot change keeps the grip as it was.
TEST_F(InstrumentWorkshopTest, OkKeepsTheGripOnTheSameNeck) {
    tavlo.fingering.Fret = {3, 2, 0, 0, 0, 3, -1};
    OnDotClicked(ws, 1, true);
    f.prompts.answers = {Answer::Yes};
    ASSERT_TRUE(OnInstrumentWorkshopExit(tavlo, ws));
    EXPECT_EQ(tavlo.fingering.Fret, (std::array<int, 7>{3, 2, 0, 0, 0, 3, -1}));
}

// The current guitar cut down to four strings: the grip keeps its frets on
// the four, and the two strings that are gone hold no fret any more.
TEST_F(InstrumentWorkshopTest, OkAfterTheCurrentInstrumentLostStringsForgetsTheirFrets) {
    // Strings 4 and 5 hold frets here. Index 6 already holds -1 and is outside the template.
    tavlo.fingering.Fret = {3, 2, 0, 0, 1, 3, -1};
    tavlo.fingering.InTemplate = {true, true, true, true, true, true, false};
    OnStringsChanged(ws, "4");
    f.prompts.answers = {Answer::Yes};
    ASSERT_TRUE(OnInstrumentWorkshopExit(tavlo, ws));
    EXPECT_EQ(tavlo.instruments.Current().StringCount, 4);
    EXPECT_EQ(tavlo.fingering.Fret, (std::array<int, 7>{3, 2, 0, 0, -1, -1, -1}));
    EXPECT_FALSE(tavlo.fingering.InTemplate[4]);
    EXPECT_FALSE(tavlo.fingering.InTemplate[5]);
}

// Both new instruments copy the same neck and carry the default name, so OK refuses them, returns
// false and copies nothing back.
TEST_F(InstrumentWorkshopTest, OkRefusesTwoInstrumentsOfOneName) {
    OnNewInstrument(tavlo, ws);
    OnNewInstrument(tavlo, ws);  // two "New instrument"s
    // Taken after the adds. The table still matches afterwards because the adds only ever reached
    // the working copy.
    const std::string before = TableText();

    EXPECT_FALSE(OnInstrumentWorkshopExit(tavlo, ws));

    EXPECT_EQ(QuestionTexts(), std::vector<std::string>{
                                   "Two instruments are named \"New instrument\". Please give each "
                                   "instrument its own name."});
    EXPECT_EQ(TableText(), before);
}

// Chord files bring in instruments of our names with other necks or in
// other letters. Both lists tell them apart, and OK keeps them all.
TEST_F(InstrumentWorkshopTest, NamesakesFromChordFilesAreToldApartAndKept) {
    // Appends three namesakes straight into the library. Each copies instrument 0 and takes the
    // slot at the post-incremented count, so they land at `count`, `count + 1` and `count + 2`.
    InstrumentLibrary& lib = tavlo.instruments;
    const int count = lib.InstrumentCount;
    auto add = [&lib](const std::string& name, int strings, int frets) {
        Instrument& added = lib.Instruments[static_cast<std::size_t>(lib.InstrumentCount++)];
        added = lib.Instruments[0];
        added.Name = name;
        added.StringCount = strings;
        added.FretCount = frets;
    };
    add("Guitar", 6, 12);
    add("guitar", 6, 17);
    add("Guitar", 4, 17);
    // Rebuilds the toolbar lists from the grown library before the workshop opens again.
    UpdateInstrument(tavlo);
    OpenInstrumentWorkshop(tavlo, ws);
    // Maps the k-th appended instrument to its list index.
    const auto at = [count](int k) { return static_cast<std::size_t>(count + k); };

    // Namesakes with the same letters get their neck in brackets, instrument 0 included. The
    // lowercase "guitar" is listed as typed, and other names stay plain.
    for (const ChoiceList* list : {&tavlo.toolbar.instrumentList, &ws.instrumentList}) {
        EXPECT_EQ(list->items[0], "Guitar (6 strings, 17 frets)");
        EXPECT_EQ(list->items[at(0)], "Guitar (12 frets)");
        EXPECT_EQ(list->items[at(1)], "guitar");
        EXPECT_EQ(list->items[at(2)], "Guitar (4 strings, 17 frets)");
        EXPECT_EQ(list->items[1], lib.Instruments[1].Name);
    }
    const std::string before = TableText();
    f.prompts.answers = {Answer::Yes};
    // The namesakes differ in neck or letter case, so OK accepts them, unlike the two identical
    // "New instrument"s. Only the save question is asked, and the table is unchanged.
    EXPECT_TRUE(OnInstrumentWorkshopExit(tavlo, ws));
    EXPECT_EQ(QuestionTexts().size(), 1u);
    EXPECT_EQ(TableText(), before);
}

}  // namespace
}  // namespace tavlo::test
