// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Chord charts laid out for a file, in millimetres: one chart alone fills a
// picture of its own size; several stand in rows, on one picture or on the
// pages of a printed sheet, under a heading when there is one.

#include <string>
#include <string_view>
#include <vector>

#include "views/chord_chart.h"

namespace tavlo {

// What a file of charts holds.
struct ChartSheet {
    std::string heading;  // above the charts; none when empty
    std::vector<ChartInput> charts;
};

// The kinds of file a chart is written to, told by the file name's ending.
enum class ChartFileKind { Png, Svg, Pdf, Unknown };
ChartFileKind ChartFileKindOf(std::string_view fileName);

// An A4 page, which prints on Letter paper too: its margins are wider than
// what Letter lacks.
inline constexpr double kSheetPageWidthMm = 210;
inline constexpr double kSheetPageHeightMm = 297;
inline constexpr double kSheetPageMarginMm = 15;
// Around and between the charts of a picture, and the heading's height.
inline constexpr double kSheetGapMm = 4;
inline constexpr double kSheetHeadingMm = 9;
// Charts side by side on one picture, as many as the Voicings window shows.
inline constexpr int kSheetPictureColumns = 6;

struct SheetPlace {
    int chart = 0;  // index into the charts
    double left = 0, top = 0;
    bool operator==(const SheetPlace&) const = default;
};

struct SheetPage {
    std::vector<SheetPlace> charts;
    bool operator==(const SheetPage&) const = default;
};

struct SheetLayout {
    double width = 0, height = 0;  // of the picture or of each page
    double headingLeft = 0, headingTop = 0;
    std::vector<SheetPage> pages;  // a picture has one
};

// One picture: a lone chart without a heading is just the chart; otherwise
// rows of up to `columns` charts with the gap around them.
SheetLayout LayOutChartPicture(int charts, bool heading, int columns = kSheetPictureColumns);

// Pages for print: a lone chart without a heading is a page of its own
// size, as a picture for a songbook; more fill A4 pages row by row, with
// the heading at the top of each.
SheetLayout LayOutChartPages(int charts, bool heading);

}  // namespace tavlo
