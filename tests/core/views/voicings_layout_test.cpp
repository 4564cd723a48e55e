// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/voicings_layout.h"

#include <gtest/gtest.h>

namespace tavlo::test {
namespace {

// Distance from one cell to the next across: one chart plus one gap; kStepY is the same downward.
constexpr double kStepX = kVoicingChartWidth + kVoicingCellGap;
constexpr double kStepY = kVoicingChartHeight + kVoicingCellGap;

// Cells are numbered row by row, six to a row: cell 5 is the last of the first row, cell 6 starts
// the second row at the left margin, and cell 11 ends it.
TEST(VoicingsLayout, CellsRunAlongTheRows) {
    struct Case {
        int cell;
        CellBox box;
    };
    const Case cases[] = {
        {0, {kVoicingCellGap, kVoicingCellGap, kVoicingChartWidth, kVoicingChartHeight}},
        {5,
         {kVoicingCellGap + 5 * kStepX, kVoicingCellGap, kVoicingChartWidth, kVoicingChartHeight}},
        {6, {kVoicingCellGap, kVoicingCellGap + kStepY, kVoicingChartWidth, kVoicingChartHeight}},
        {11,
         {kVoicingCellGap + 5 * kStepX, kVoicingCellGap + kStepY, kVoicingChartWidth,
          kVoicingChartHeight}},
        {12, {}},  // past the page
        {-1, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(VoicingCellBox(c.cell), c.box) << "cell " << c.cell;
}

TEST(VoicingsLayout, EveryCellTakesTheClicksOnItsChartAndNoneInTheGaps) {
    for (int cell = 0; cell < kVoicingsPerPage; ++cell) {
        const CellBox box = VoicingCellBox(cell);
        // The centre, the top left corner and a point half a unit inside the bottom right corner
        // all hit the cell, so the left and top edges count as inside.
        EXPECT_EQ(VoicingCellAt(box.left + box.width / 2, box.top + box.height / 2), cell);
        EXPECT_EQ(VoicingCellAt(box.left, box.top), cell) << "top left corner is inside";
        EXPECT_EQ(VoicingCellAt(box.left + box.width - 0.5, box.top + box.height - 0.5), cell);
    }
    struct Case {
        const char* what;
        double x, y;
    };
    // Every point in a margin, in a gap between charts or outside the grid gives -1.
    const Case misses[] = {
        {"left margin", kVoicingCellGap / 2, kVoicingCellGap + 100},
        {"top margin", kVoicingCellGap + 100, kVoicingCellGap / 2},
        {"between the first two columns", kVoicingCellGap + kVoicingChartWidth + 10, 500},
        {"between the rows", 500, kVoicingCellGap + kVoicingChartHeight + 10},
        {"right of the grid", VoicingGridWidth() + 10, 500},
        {"below the grid", 500, VoicingGridHeight() + 10},
        {"right margin", VoicingGridWidth() - kVoicingCellGap / 2, 500},
        {"above and left", -10, -10},
    };
    for (const Case& c : misses) EXPECT_EQ(VoicingCellAt(c.x, c.y), -1) << c.what;
}

TEST(VoicingsLayout, GridHoldsSixColumnsAndTwoRowsWithMargins) {
    // Left margin, then six charts each followed by its gap; the right margin is therefore one gap
    // wide, and the same holds downward for the two rows.
    EXPECT_DOUBLE_EQ(VoicingGridWidth(), kVoicingCellGap + 6 * kStepX);
    EXPECT_DOUBLE_EQ(VoicingGridHeight(), kVoicingCellGap + 2 * kStepY);
    EXPECT_EQ(kVoicingsPerPage, 12);
}

TEST(VoicingsLayout, PagesDivideTheGrips) {
    struct Case {
        int grips, pages;
    };
    // Pages round up at 12 grips a page: 13 grips need 2 pages, 301 need 26. Zero grips still
    // count as one page.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{12, 1}, Case{13, 2}, Case{24, 2},
                          Case{300, 25}, Case{301, 26}}) {
        EXPECT_EQ(VoicingPageCount(c.grips), c.pages) << c.grips << " grips";
    }
    struct OnPage {
        int page, grips, shown;
    };
    // A full page shows 12; the last page shows the rest (page 2 of 30 grips: 30 - 24 = 6). Page 3
    // of 30 grips and page -1 show none.
    for (const OnPage& c : {OnPage{0, 0, 0}, OnPage{0, 5, 5}, OnPage{0, 30, 12}, OnPage{2, 30, 6},
                            OnPage{3, 30, 0}, OnPage{-1, 30, 0}}) {
        EXPECT_EQ(VoicingsOnPage(c.page, c.grips), c.shown)
            << "page " << c.page << " of " << c.grips << " grips";
    }
}

}  // namespace
}  // namespace tavlo::test
