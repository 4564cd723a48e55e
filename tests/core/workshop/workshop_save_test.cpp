// SPDX-License-Identifier: GPL-3.0-or-later
// What the workshops change survives the save at exit: a second state object
// started on the same folder reads the same libraries.

#include <gtest/gtest.h>

#include "library/chords_text.h"
#include "library/instruments_text.h"
#include "state/chord_workshop.h"
#include "state/instrument_workshop.h"
#include "state/startup.h"
#include "workshop_fixture.h"

namespace tavlo::test {
namespace {

// Adds a four-string instrument with two dots and a tuned, renamed first tuning, plus a second
// tuning. It then deletes the shown tuning of instrument 1 and leaves with OK, Yes.
void EditInstruments(Tavlo& tavlo, ScriptedPrompts& prompts) {
    InstrumentWorkshop ws;
    OpenInstrumentWorkshop(tavlo, ws);
    OnNewInstrument(tavlo, ws);
    // ASSERT inside a void helper returns only from the helper, so the test checks the counts
    // again afterwards.
    ASSERT_TRUE(CheckInstrumentName(tavlo, ws, "Bouzouki (Greek, 4 courses)"));
    OnStringsChanged(ws, "4");
    OnDotClicked(ws, 2, true);
    OnDotClicked(ws, 16, true);
    ASSERT_TRUE(CheckTuningName(tavlo, ws, "C F A D"));
    OnTune(ws);
    for (int s : {0, 1, 2, 3}) {
        OnStringPanelClicked(ws, s);
        // The array gives the note for string `s`. The test later finds string 3's note, 2, after
        // the reload.
        OnWorkshopNote(ws, std::array<int, 4>{0, 5, 9, 2}[static_cast<std::size_t>(s)]);
    }
    OnInstrumentWorkshopExit(tavlo, ws);  // "Save" in Tune mode
    OnNewTuning(tavlo, ws);
    ASSERT_TRUE(CheckTuningName(tavlo, ws, "All C"));
    // The tuning delete hits an instrument from the delivered data, so the saved file changes
    // beyond the new instrument.
    OnWorkshopInstrumentChosen(tavlo, ws, 1);
    prompts.answers = {Answer::Yes};
    OnDeleteTuning(tavlo, ws);
    prompts.answers = {Answer::Yes};
    ASSERT_TRUE(OnInstrumentWorkshopExit(tavlo, ws));
}

// Adds a five-interval chord under a scripted name, removes grid row 3, and closes with Cancel.
// The test's count check shows that the add and the remove both stay in the library.
void EditChords(Tavlo& tavlo, ScriptedPrompts& prompts) {
    ChordWorkshop ws;
    ScriptedChordNamePrompt names;
    OpenChordWorkshop(tavlo, ws);
    OnListOptionChosen(tavlo, ws, true);
    OnChordWorkshopAdd(tavlo, ws);
    for (int n : {0, 2, 5, 7, 10}) OnIntervalPanelClicked(tavlo, ws, n);  // 1 2 4 5 b7
    names.answers = {{"7sus24", "seventh, second and fourth"}};
    prompts.answers = {Answer::Yes};
    // OK returns false and goes back to Browse, so the window stays open for the removal.
    ASSERT_FALSE(OnChordWorkshopOk(tavlo, ws, names));
    ASSERT_EQ(ws.WorkshopState, ChordWorkshopState::Browse);
    OnGridRowChosen(ws, 3);
    prompts.answers = {Answer::Yes};
    OnChordWorkshopRemove(tavlo, ws);
    ASSERT_TRUE(OnChordWorkshopCancel(tavlo, ws));
}

// One state makes edits in both workshops and saves them at exit. A second state started on copies
// of the three files must format to the same libraries and keep the same current instrument.
TEST(WorkshopSaveTest, TheNextStartReadsWhatTheWorkshopsMade) {
    TavloFixture first;
    NoWindowsShell shell;
    CopyDeliveredData(first.dir);
    StartOn(first, shell);
    const int instruments = first.tavlo.instruments.InstrumentCount;
    const int chords = first.tavlo.chords.ChordCount;
    EditInstruments(first.tavlo, first.prompts);
    EditChords(first.tavlo, first.prompts);
    ASSERT_EQ(first.tavlo.instruments.InstrumentCount, instruments + 1);
    ASSERT_EQ(first.tavlo.chords.ChordCount, chords);  // one added, one removed

    first.prompts.answers = {Answer::Yes};
    // The exit question is answered Yes, which saves the libraries before Close.
    ASSERT_EQ(TavloExitProcedure(first.tavlo, shell), ExitAnswer::Close);

    TavloFixture second;
    for (const char* name : {"Tavlo.ini", "Chords.dat", "Instrums.dat"}) {
        // Only the data files are copied. StartOn writes an empty log in the new folder.
        second.dir.Write(name, first.dir.Read(name));
    }
    StartOn(second, shell);
    EXPECT_EQ(FormatInstrumentsText(second.tavlo.instruments),
              FormatInstrumentsText(first.tavlo.instruments));
    EXPECT_EQ(FormatChordsText(second.tavlo.chords), FormatChordsText(first.tavlo.chords));
    EXPECT_EQ(second.tavlo.instruments.CurrentInstrument,
              first.tavlo.instruments.CurrentInstrument);
    // The new instrument is the last one, since Add appends.
    const Instrument& added =
        second.tavlo.instruments
            .Instruments[static_cast<std::size_t>(second.tavlo.instruments.InstrumentCount - 1)];
    EXPECT_EQ(added.Name, "Bouzouki (Greek, 4 courses)");
    EXPECT_EQ(added.TuningCount, 2);
    EXPECT_EQ(added.Tunings[0].Notes[3], 2);
}

}  // namespace
}  // namespace tavlo::test
