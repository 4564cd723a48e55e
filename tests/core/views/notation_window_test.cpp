// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/notation_window.h"

#include <gtest/gtest.h>

#include "staff_keyboard_fixture.h"

namespace tavlo::test {
namespace {

using CallList = std::vector<std::string>;

class NotationWindowTest : public StaffKeyboardTest {
  protected:
    std::vector<int> Steps() {
        std::vector<int> steps;
        for (const StaffStepOf& written : DrawNotation(tavlo).steps) steps.push_back(written.step);
        return steps;
    }
};

TEST_F(NotationWindowTest, OctaveButtonsStopAtOneOctaveEitherWay) {
    const std::vector<std::pair<void (*)(Tavlo&), int>> presses = {
        {OnOctaveUpClicked, 1},    {OnOctaveUpClicked, 1},    {OnOctaveDownClicked, 0},
        {OnOctaveDownClicked, -1}, {OnOctaveDownClicked, -1}, {OnOctaveUpClicked, 0},
    };
    for (const auto& [press, shift] : presses) {
        press(tavlo);
        EXPECT_EQ(tavlo.OctaveShift, shift);
    }
    EXPECT_EQ(Calls(), CallList(presses.size(), "UpdateNotation"));
}

TEST_F(NotationWindowTest, OpenStringsAreWrittenAsGuitarMusic) {
    Finger("000000");
    EXPECT_EQ(Steps(), (std::vector<int>{-5, -2, 1, 4, 6, 9}));
    EXPECT_EQ(tavlo.fingering.StaffStep[0], -5);
    EXPECT_EQ(tavlo.fingering.StaffStep[5], 9);
}

TEST_F(NotationWindowTest, TitleNamesTheChordOrShowsDots) {
    Finger("x32010");
    EXPECT_EQ(DrawNotation(tavlo).marks.back().text, "C");
    Finger("xxxxxx");
    StaffDrawing silent = DrawNotation(tavlo);
    EXPECT_EQ(silent.marks.back().text, " ...");
    EXPECT_TRUE(silent.heads.empty());
}

TEST_F(NotationWindowTest, AStaleSelectionShowsDotsInsteadOfReadingPastTheResults) {
    Finger("x32010");
    tavlo.scan.SelectedScanResult = tavlo.scan.ScanResultCount + 3;
    EXPECT_EQ(DrawNotation(tavlo).marks.back().text, " ...");
    tavlo.scan.SelectedScanResult = 5000;
    EXPECT_EQ(DrawNotation(tavlo).marks.back().text, " ...");
}

TEST_F(NotationWindowTest, MutedStringsKeepTheirLastStaffStep) {
    Finger("000000");
    DrawNotation(tavlo);
    const int highStringStep = tavlo.fingering.StaffStep[5];
    Finger("x0000x");
    EXPECT_EQ(NoteNames().size(), 4U);
    EXPECT_EQ(tavlo.fingering.StaffStep[0], -5);
    EXPECT_EQ(tavlo.fingering.StaffStep[5], highStringStep);
}

TEST_F(NotationWindowTest, CFlatAndBSharpStandOnTheirOwnLetters) {
    // F diminished seventh spelled by its intervals: F Cb Ebb Ab. The B
    // string's open-string pitch is written as Cb, above the B line.
    Finger("xx3434");
    EXPECT_EQ(NoteNames(), (std::vector<std::string>{"F", "Cb", "Ebb", "Ab"}));
    EXPECT_EQ(Steps(), (std::vector<int>{3, 7, 9, 12}));

    // G sharp major: the B string's C is a B sharp, below the C space.
    Finger("466544");
    EXPECT_EQ(NoteNames(), (std::vector<std::string>{"G#", "D#", "G#", "B#", "D#", "G#"}));
    EXPECT_EQ(Steps(), (std::vector<int>{-3, 1, 4, 6, 8, 11}));
}

TEST_F(NotationWindowTest, ClosedWindowsAreNotTheCoresConcern) {
    // The staff can be laid out whatever windows are open: the widget asks.
    tavlo.windows.NotationWindowOpen = false;
    Finger("x32010");
    EXPECT_EQ(DrawNotation(tavlo).heads.size(), 5u);
}

}  // namespace
}  // namespace tavlo::test
