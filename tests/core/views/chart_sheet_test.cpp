// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "views/chart_sheet.h"
#include "views/chord_chart.h"

namespace tavlo::test {
namespace {

// Only the last extension decides, and its letter case does not matter; a name without a dot, even
// "png", and an unlisted ending such as jpeg both give Unknown.
TEST(ChartSheet, FileKindFollowsTheEndingInAnyLetterCase) {
    const struct {
        const char* name;
        ChartFileKind kind;
    } cases[] = {
        {"c.png", ChartFileKind::Png},
        {"/tmp/F barre.SVG", ChartFileKind::Svg},
        {"songs/sheet.Pdf", ChartFileKind::Pdf},
        {"chart", ChartFileKind::Unknown},
        {"chart.png.txt", ChartFileKind::Unknown},
        {"png", ChartFileKind::Unknown},
        {"chart.jpeg", ChartFileKind::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(ChartFileKindOf(c.name), c.kind) << c.name;
}

// Every chart once, in order, inside the picture or page and clear of the
// heading, and no two overlapping.
void ExpectWellPlaced(const SheetLayout& layout, int charts, double margin, double top) {
    // Counts charts across all pages, so numbering must carry on from one page to the next rather
    // than restart.
    int next = 0;
    for (const SheetPage& page : layout.pages) {
        for (std::size_t i = 0; i < page.charts.size(); ++i) {
            const SheetPlace& place = page.charts[i];
            EXPECT_EQ(place.chart, next++);
            // The 1e-9 allowance absorbs floating-point rounding in the sums of gaps and chart
            // sizes.
            EXPECT_GE(place.left, margin - 1e-9);
            EXPECT_GE(place.top, top - 1e-9);
            // The right and bottom edges of each chart must stay a full margin inside the layout.
            EXPECT_LE(place.left + kChartWidthMm, layout.width - margin + 1e-9);
            EXPECT_LE(place.top + kChartHeightMm, layout.height - margin + 1e-9);
            for (std::size_t j = 0; j < i; ++j) {
                const SheetPlace& other = page.charts[j];
                // Each chart is checked only against earlier ones on the page, so it must lie
                // wholly to the right of or wholly below each of them; a later chart placed up and
                // to the left would fail.
                const bool apart = place.left >= other.left + kChartWidthMm ||
                                   place.top >= other.top + kChartHeightMm;
                EXPECT_TRUE(apart) << "charts " << other.chart << " and " << place.chart;
            }
        }
    }
    // Together with the per-chart numbering, this proves that no chart was dropped or repeated.
    EXPECT_EQ(next, charts);
}

TEST(ChartSheet, ALoneChartIsAPictureOfItsOwnSize) {
    // Without a heading, both the picture and the page layout of a single chart shrink to that
    // chart, with no margin.
    for (const SheetLayout& layout : {LayOutChartPicture(1, false), LayOutChartPages(1, false)}) {
        EXPECT_DOUBLE_EQ(layout.width, kChartWidthMm);
        EXPECT_DOUBLE_EQ(layout.height, kChartHeightMm);
        ASSERT_EQ(layout.pages.size(), 1u);
        // The one place is all zeros: chart 0 at the layout's corner.
        EXPECT_EQ(layout.pages[0].charts, (std::vector<SheetPlace>{{0, 0, 0}}));
    }
}

TEST(ChartSheet, FourChordsStandInOneRow) {
    const SheetLayout layout = LayOutChartPicture(4, false);
    ASSERT_EQ(layout.pages.size(), 1u);
    ASSERT_EQ(layout.pages[0].charts.size(), 4u);
    for (const SheetPlace& place : layout.pages[0].charts) {
        // A single row has every chart one gap below the top edge.
        EXPECT_DOUBLE_EQ(place.top, kSheetGapMm);
    }
    // One gap at the left and one after each chart: gap + 4 × (width + gap).
    EXPECT_DOUBLE_EQ(layout.width, kSheetGapMm + 4 * (kChartWidthMm + kSheetGapMm));
    ExpectWellPlaced(layout, 4, kSheetGapMm, kSheetGapMm);
}

TEST(ChartSheet, AHeadedPageOfTwelveHasTwoRowsOfSixBelowTheHeading) {
    const SheetLayout layout = LayOutChartPicture(12, true);
    ASSERT_EQ(layout.pages.size(), 1u);
    // Charts 0 to 5 share a top and chart 6 lies lower, so a headed row holds exactly six.
    EXPECT_DOUBLE_EQ(layout.pages[0].charts[5].top, layout.pages[0].charts[0].top);
    EXPECT_GT(layout.pages[0].charts[6].top, layout.pages[0].charts[0].top);
    // The heading's height is added to the top bound, so no chart may overlap it.
    ExpectWellPlaced(layout, 12, kSheetGapMm, kSheetGapMm + kSheetHeadingMm);
    // Thirteen start a third row.
    EXPECT_GT(LayOutChartPicture(13, true).height, layout.height);
}

TEST(ChartSheet, PrintedChartsFillA4PagesInOrder) {
    const SheetLayout one = LayOutChartPages(2, false);
    ASSERT_EQ(one.pages.size(), 1u);
    // The capacity of a page is measured by laying out far more charts than fit and counting those
    // on the first page.
    const int perPage = static_cast<int>(LayOutChartPages(1000, false).pages[0].charts.size());
    // 33.6 x 45.2 mm charts in 180 x 267 mm: four across, five down.
    EXPECT_EQ(perPage, 20);
    for (int charts : {4, 20, 21, 45}) {
        const SheetLayout layout = LayOutChartPages(charts, true);
        EXPECT_DOUBLE_EQ(layout.width, kSheetPageWidthMm);
        EXPECT_DOUBLE_EQ(layout.height, kSheetPageHeightMm);
        // Ceiling of charts / 20: 4 and 20 give 1 page, 21 gives 2, 45 gives 3.
        const std::size_t pages = static_cast<std::size_t>((charts + 19) / 20);
        EXPECT_EQ(layout.pages.size(), pages) << charts << " charts";
        // Printed pages use the page margin on every side, with the heading added at the top.
        ExpectWellPlaced(layout, charts, kSheetPageMarginMm, kSheetPageMarginMm + kSheetHeadingMm);
    }
}

// Zero charts still give one page, which holds no charts.
TEST(ChartSheet, NoChartsStillMakeOnePage) {
    EXPECT_EQ(LayOutChartPages(0, true).pages.size(), 1u);
    EXPECT_TRUE(LayOutChartPages(0, true).pages[0].charts.empty());
}

}  // namespace
}  // namespace tavlo::test
