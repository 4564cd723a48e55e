// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/general_options.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "staff_keyboard_fixture.h"
#include "state/chord_template.h"
#include "state/diagram_window.h"
#include "state/player_options.h"

namespace tavlo::test {
namespace {

using CallList = std::vector<std::string>;

class GeneralOptionsTest : public StaffKeyboardTest {
  protected:
    void SetUp() override {
        tavlo.windows.DiagramWindowOpen = true;
        tavlo.windows.KeyboardWindowOpen = true;
        tavlo.windows.NotationWindowOpen = true;
        Finger("xx3311");  // F Bb C F
        fixture.EnableLog();
        Calls().clear();
    }

    std::vector<std::string> LinesStartingWith(const std::string& start) const {
        std::vector<std::string> found;
        for (const std::string& line : fixture.LogLines()) {
            if (line.rfind(start, 0) == 0) found.push_back(line);
        }
        return found;
    }
};

TEST_F(GeneralOptionsTest, TheChoiceRespellsTheChord) {
    OnNotesPresentationChosen(tavlo, true);
    EXPECT_TRUE(tavlo.scan.EnharmonicEquivalents);
    EXPECT_EQ(NoteNames(), (std::vector<std::string>{"F", "A#", "C", "F"}));
    OnNotesPresentationChosen(tavlo, false);
    EXPECT_FALSE(tavlo.scan.EnharmonicEquivalents);
    EXPECT_EQ(NoteNames(), (std::vector<std::string>{"F", "Bb", "C", "F"}));
}

TEST_F(GeneralOptionsTest, RefreshesInItsOrderAfterTheScan) {
    OnNotesPresentationChosen(tavlo, true);
    const CallList& calls = Calls();
    // The scan refills the chord window's list first; the choice's own
    // refreshes follow it, in this order, and close the sequence.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(CallList(calls.end() - 4, calls.end()),
              (CallList{"UpdateChordDiagram", "UpdateNotation", "UpdateKeyboardFingering",
                        "ShowTemplateKeyList"}));
    EXPECT_EQ(calls.front(), "ShowScanResultList");
}

TEST_F(GeneralOptionsTest, RebuildsTheScaleTableAndWritesNoSettingLineOfItsOwn) {
    OnNotesPresentationChosen(tavlo, true);
    std::vector<std::string> lines = fixture.LogLines();
    lines.erase(std::remove(lines.begin(), lines.end(), std::string()), lines.end());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Creating ScaleLookupTable");
    // The only "Setting" line is the chord list's own, from the rescan.
    for (const std::string& line : LinesStartingWith("Setting")) {
        EXPECT_EQ(line.rfind("Setting scanned chord selection: Chord = ", 0), 0u) << line;
    }
}

TEST_F(GeneralOptionsTest, OpeningRunsTheCurrentChoiceOnce) {
    tavlo.scan.EnharmonicEquivalents = false;
    OnGeneralOptionsOpened(tavlo);
    EXPECT_FALSE(tavlo.scan.EnharmonicEquivalents);
    EXPECT_EQ(LinesStartingWith("Creating ScaleLookupTable").size(), 1u);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "UpdateNotation"), 2)
        << "once from the chord list's selection, once from the choice";
}

// The chord window's box keeps the state it showed, however often the
// rescans that follow the choice find a chord and redraw the window.
TEST_F(GeneralOptionsTest, LeavesTheChordWindowsEnharmonicBoxAsItWas) {
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "box ticked" : "box clear");
        tavlo.windows.DiagramWindowOpen = false;
        tavlo.scan.EnharmonicEquivalents = shown;
        OnDiagramWindowLoaded(tavlo);
        ASSERT_EQ(DiagramCheckStates(tavlo).sharp, shown);

        OnNotesPresentationChosen(tavlo, !shown);
        ASSERT_GT(tavlo.scan.ScanResultCount, 0);
        EXPECT_EQ(tavlo.scan.EnharmonicEquivalents, !shown);
        EXPECT_EQ(DiagramCheckStates(tavlo).sharp, shown);
        OnGeneralOptionsOpened(tavlo);
        EXPECT_EQ(DiagramCheckStates(tavlo).sharp, shown);

        // A click on the box itself shows and sets the new state.
        OnSharpCheckClicked(tavlo, !shown);
        EXPECT_EQ(DiagramCheckStates(tavlo).sharp, !shown);
    }
}

TEST_F(GeneralOptionsTest, TheRescanReturnsTheChordWindowToItsFirstEntry) {
    // A rescan from this choice returns to the first entry, as every
    // rescan that is not the chord window's own does.
    tavlo.scan.SelectedScanResult = 1;
    OnNotesPresentationChosen(tavlo, true);
    ASSERT_GT(tavlo.scan.ScanResultCount, 1);
    EXPECT_EQ(tavlo.scan.SelectedScanResult, 0);
}

TEST_F(GeneralOptionsTest, LeftHandedRedrawsTheNeckAndTheChartsMirroredAndIsKept) {
    OnLeftHandedChosen(tavlo, true);
    EXPECT_TRUE(ChartInputFromState(tavlo).leftHanded);
    EXPECT_EQ(Calls(), (CallList{"UpdateFingerboardLayout", "DrawFingerboardDots",
                                 "UpdateChordDiagram", "UpdateVoicings"}));
    EXPECT_EQ(LinesStartingWith("Setting option: LeftHanded = 1").size(), 1u);
    tavlo.player = {};
    ReadPlayerOptions(tavlo);
    EXPECT_TRUE(tavlo.player.LeftHanded) << "kept in Tavlo.opt";
    Calls().clear();
    OnLeftHandedChosen(tavlo, true);
    EXPECT_TRUE(Calls().empty()) << "nothing to redraw";
    OnLeftHandedChosen(tavlo, false);
    EXPECT_FALSE(ChartInputFromState(tavlo).leftHanded);
}

}  // namespace
}  // namespace tavlo::test
