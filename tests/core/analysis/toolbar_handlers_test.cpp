// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_fixture.h"
#include "state/toolbar_handlers.h"

namespace tavlo::test {
namespace {

using Names = std::vector<std::string>;
using Calls = std::vector<std::string>;

// Fixture for the toolbar handlers: each test starts with the three lists filled by
// UpdateInstrument, while the view calls and log lines that filling produced are already gone.
class ToolbarTest : public AnalysisTest {
  protected:
    // The order matters: the lists are filled first, then the recorded view calls are cleared,
    // then the log is enabled. Tests therefore see only what their own step does.
    void SetUp() override {
        UpdateInstrument(tavlo);
        ViewCalls().clear();
        fixture.EnableLog();
    }
    // Keeps the first six fret slots and drops the seventh, so the expectations compare six-string
    // grips.
    std::vector<int> CurrentFrets() const {
        return std::vector<int>(tavlo.fingering.Fret.begin(), tavlo.fingering.Fret.begin() + 6);
    }
};

TEST_F(ToolbarTest, UpdateInstrumentFillsTheThreeLists) {
    const ToolbarState& bar = tavlo.toolbar;
    EXPECT_EQ(bar.instrumentList.items, (Names{"Guitar", "Three strings"}));
    EXPECT_EQ(bar.instrumentList.selected, 0);
    EXPECT_EQ(bar.tuningList.items, (Names{"Standard", "Drop D"}));
    EXPECT_EQ(bar.tuningList.selected, 0);
    ASSERT_EQ(bar.capoList.items.size(), 13u);
    EXPECT_EQ(bar.capoList.items.front(), "0");
    EXPECT_EQ(bar.capoList.items.back(), "12");
    EXPECT_EQ(bar.capoList.selected, 0);
    EXPECT_TRUE(fixture.LogLines().empty());  // filling the lists chooses nothing
}

// With MIDI on, UpdateInstrument shows the capo, instrument and tuning lists in that order, then
// the patch label.
TEST_F(ToolbarTest, UpdateInstrumentOrderAndThePatchWhenMidiIsOn) {
    tavlo.midi.MidiEnabled = true;
    tavlo.midi.PatchIndex = 25;
    UpdateInstrument(tavlo);
    EXPECT_EQ(ViewCalls(), (Calls{"ShowCapoList", "ShowInstrumentList", "ShowTuningList",
                                  "ShowInstrumentMIDIPatch"}));
    EXPECT_EQ(tavlo.toolbar.instrumentSoundText, "MIDI: Patch 25");
}

// The label shows the clamped patch: 128 becomes 127 and -3 becomes 0, while 0 and 127 pass
// unchanged.
TEST_F(ToolbarTest, PatchIndexOutsideTheTableIsClamped) {
    tavlo.midi.MidiEnabled = true;
    const std::pair<int, const char*> cases[] = {{0, "MIDI: Patch 0"},
                                                 {127, "MIDI: Patch 127"},
                                                 {128, "MIDI: Patch 127"},
                                                 {-3, "MIDI: Patch 0"}};
    for (const auto& [patch, text] : cases) {
        tavlo.midi.PatchIndex = patch;
        ShowInstrumentMIDIPatch(tavlo);
        // Streaming the patch names the failing case in the output.
        EXPECT_EQ(tavlo.toolbar.instrumentSoundText, text) << patch;
    }
}

TEST_F(ToolbarTest, WithoutMidiThePatchLabelSaysSo) {
    tavlo.midi.PatchIndex = 25;
    ShowInstrumentMIDIPatch(tavlo);
    EXPECT_EQ(tavlo.toolbar.instrumentSoundText, "<< MIDI not enabled >>");
}

// Instrument 1 is given no tunings. Choosing it empties the tuning list, sets selected to -1 and
// leaves the open pitches alone, so OpenPitch[0] keeps the 1 set here.
TEST_F(ToolbarTest, InstrumentWithoutTuningsLeavesTheTuningListEmpty) {
    tavlo.instruments.Instruments[1].TuningCount = 0;
    tavlo.fingering.OpenPitch = {1, 2, 3, 4, 5, 6, 0};
    OnInstrumentChosen(tavlo, 1);
    EXPECT_TRUE(tavlo.toolbar.tuningList.items.empty());
    EXPECT_EQ(tavlo.toolbar.tuningList.selected, -1);
    EXPECT_EQ(tavlo.fingering.OpenPitch[0], 1);
}

// Choosing another instrument resets the tuning to 0 and the capo to 0, mutes every string and
// drops the scan results, even though a grip was fingered.
TEST_F(ToolbarTest, NewInstrumentStartsSilentOnItsFirstTuning) {
    Finger("x32010");
    tavlo.instruments.CurrentTuning = 1;
    tavlo.instruments.CurrentCapo = 0;
    OnInstrumentChosen(tavlo, 1);
    EXPECT_EQ(fixture.LogLines(),
              Names{"Setting instrument: Instrument = Three strings (list item  1)"});
    EXPECT_EQ(tavlo.instruments.CurrentInstrument, 1);
    EXPECT_EQ(tavlo.instruments.CurrentTuning, 0);
    EXPECT_EQ(tavlo.instruments.CurrentCapo, 0);
    EXPECT_EQ(tavlo.toolbar.instrumentList.selected, 1);
    EXPECT_EQ(tavlo.toolbar.tuningList.items, Names{"G D G"});
    EXPECT_EQ(tavlo.toolbar.tuningList.selected, 0);
    EXPECT_EQ(tavlo.toolbar.capoList.selected, 0);
    // 14 rather than 2: the second open string is counted past 11, above the first string's G,
    // instead of wrapping.
    EXPECT_EQ(tavlo.fingering.OpenPitch[1], 14);  // G D: D above G
    for (int s = 0; s < 3; ++s) EXPECT_EQ(tavlo.fingering.Fret[static_cast<std::size_t>(s)], -1);
    EXPECT_EQ(tavlo.scan.ScanResultCount, 0);
    // After a new instrument the whole fingerboard is rebuilt, layout included, and the fingering
    // is updated with -1.
    EXPECT_EQ(ViewCalls(),
              (Calls{"ShowTuningList", "ShowCapoList", "UpdateFingering(-1)",
                     "UpdateFingerboardLayout", "UpdateFingerboard", "DrawFingerboardDots",
                     "UpdateChordDiagram", "UpdateNotation", "UpdateKeyboardFingering"}));
}

// A new tuning keeps the frets as they are. Only the open pitches, note names and chord name
// change. With match mode 1 the grip is named "C9 (D)".
TEST_F(ToolbarTest, NewTuningKeepsTheGripAndRenamesIt) {
    Finger("032010");
    tavlo.scan.ScanMatchMode = 1;
    OnTuningChosen(tavlo, 1);  // drop D: the open low string now sounds D
    EXPECT_EQ(fixture.LogLines(), Names{"Setting instrument: Tuning = Drop D (list item  1)"});
    EXPECT_EQ(CurrentFrets(), (std::vector<int>{0, 3, 2, 0, 1, 0}));
    EXPECT_EQ(tavlo.fingering.OpenPitch[0], 2);
    EXPECT_EQ(ResultNames(), Names{"C9 (D)"});
    EXPECT_EQ(tavlo.fingering.NoteName[0], "D");
    EXPECT_EQ(tavlo.toolbar.tuningList.selected, 1);
    // Unlike a new instrument, the layout and dots are not rebuilt here.
    EXPECT_EQ(ViewCalls(), (Calls{"UpdateFingerboard", "UpdateChordDiagram", "UpdateNotation",
                                  "UpdateKeyboardFingering"}));
}

// The capo moves from 3 to 1. Strings that sat at the old capo fret 3 are muted, while the string
// at fret 5 keeps its fret.
TEST_F(ToolbarTest, NewCapoAppliesTheCapoRuleAndRedraws) {
    tavlo.instruments.CurrentCapo = 3;
    FingerFrets({3, 5, 3, -1, -1, -1});
    OnCapoChosen(tavlo, 1);
    EXPECT_EQ(fixture.LogLines(), Names{"Setting instrument: Capo = 1 (list item  1)"});
    EXPECT_EQ(tavlo.instruments.CurrentCapo, 1);
    EXPECT_EQ(CurrentFrets(), (std::vector<int>{-1, 5, -1, -1, -1, -1}));
    EXPECT_EQ(tavlo.toolbar.capoList.selected, 1);
    EXPECT_EQ(ViewCalls(),
              (Calls{"UpdateFingerboardLayout", "UpdateFingerboard", "UpdateChordDiagram",
                     "UpdateNotation", "UpdateKeyboardFingering"}));
}

// Choosing the value already selected does nothing. So does choosing an index past the lists:
// there are 2 instruments, 2 tunings and 13 capo entries (0 to 12). Nothing is logged or redrawn,
// and the grip is kept.
TEST_F(ToolbarTest, ChoosingThePresentValueDoesNothing) {
    Finger("x32010");
    OnInstrumentChosen(tavlo, 0);
    OnTuningChosen(tavlo, 0);
    OnCapoChosen(tavlo, 0);
    // Choices that do not exist are ignored as well.
    OnInstrumentChosen(tavlo, 2);
    OnTuningChosen(tavlo, 2);
    OnCapoChosen(tavlo, 13);
    EXPECT_TRUE(ViewCalls().empty());
    EXPECT_TRUE(fixture.LogLines().empty());
    EXPECT_EQ(CurrentFrets(), (std::vector<int>{-1, 3, 2, 0, 1, 0}));
}

// With no instruments both the instrument and tuning lists stay empty, but the capo list is always
// the 13 entries 0 to 12.
TEST_F(ToolbarTest, NoInstrumentsLeavesBothListsEmpty) {
    tavlo.instruments.InstrumentCount = 0;
    UpdateInstrument(tavlo);
    EXPECT_TRUE(tavlo.toolbar.instrumentList.items.empty());
    EXPECT_TRUE(tavlo.toolbar.tuningList.items.empty());
    EXPECT_EQ(tavlo.toolbar.capoList.items.size(), 13u);
}

}  // namespace
}  // namespace tavlo::test
