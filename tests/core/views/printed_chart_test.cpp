// SPDX-License-Identifier: GPL-3.0-or-later
// A chart that leaves the program is drawn as chord books draw a grip,
// whatever the chord window shows, and mirrored as Tavlo.opt says.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "state/chord_scan.h"
#include "state/diagram_window.h"
#include "views/chord_chart.h"
#include "views_fixture.h"

namespace tavlo::test {
namespace {

bool HasThickNut(const std::vector<ChartElement>& elements) {
    for (const ChartElement& element : elements) {
        const auto* line = std::get_if<ChartLine>(&element);
        if (line != nullptr && line->penWidth == 3) return true;
    }
    return false;
}

bool HasText(const std::vector<ChartElement>& elements, const std::string& text) {
    for (const ChartElement& element : elements) {
        const auto* label = std::get_if<ChartText>(&element);
        // Numbers are written with the blank of a sign before them.
        if (label == nullptr) continue;
        const std::size_t start = label->text.find_first_not_of(' ');
        if (start != std::string::npos && label->text.substr(start) == text) return true;
    }
    return false;
}

TEST_F(ViewsTest, APrintedBarreUpTheNeckStartsAtItsLowestFret) {
    tavlo.player.ChartStartsAtLowestFret = false;  // the window draws from the nut
    tavlo.diagram.DiagramChordPositionFlag = 0;
    tavlo.fingering.Fret = {5, 7, 7, 6, 5, 5, -1};
    ScanChord(tavlo);
    const std::vector<ChartElement> window = DrawChordChart(ChartInputFromState(tavlo));
    EXPECT_TRUE(HasThickNut(window));
    const std::vector<ChartElement> printed = DrawChordChart(PrintedChartFromState(tavlo));
    EXPECT_FALSE(HasThickNut(printed));
    EXPECT_TRUE(HasText(printed, "5"));
    // At the nut, the nut is drawn.
    Finger("x32010");
    ScanChord(tavlo);
    EXPECT_TRUE(HasThickNut(DrawChordChart(PrintedChartFromState(tavlo))));
}

TEST_F(ViewsTest, APrintedChartIsMirroredForALeftHandedPlayer) {
    Finger("x32010");
    ScanChord(tavlo);
    EXPECT_FALSE(PrintedChartFromState(tavlo).leftHanded);
    tavlo.player.LeftHanded = true;
    EXPECT_TRUE(PrintedChartFromState(tavlo).leftHanded);
}

}  // namespace
}  // namespace tavlo::test
