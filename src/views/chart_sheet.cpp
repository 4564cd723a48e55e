// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/chart_sheet.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "views/chord_chart.h"

namespace tavlo {

namespace {

// Only the name's characters are lowered, so the ending must be given in lower case; "x.PNG"
// matches ".png".
bool EndsWith(std::string_view name, std::string_view ending) {
    if (name.size() < ending.size()) return false;
    const std::string_view tail = name.substr(name.size() - ending.size());
    return std::equal(tail.begin(), tail.end(), ending.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

// A lone chart without a heading needs no room around it.
SheetLayout LoneChart() {
    // Fields in order are width, height, heading left and heading top, then one page holding chart
    // 0 at the origin.
    return {kChartWidthMm, kChartHeightMm, 0, 0, {SheetPage{{SheetPlace{0, 0, 0}}}}};
}

// Places charts first..first + count - 1 in rows of `columns`, from (left, top).
SheetPage Grid(int first, int count, int columns, double left, double top) {
    SheetPage page;
    // Fills rows left to right: with 6 columns, i = 7 goes to column 1 of row 1.
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        page.charts.push_back({first + i, left + column * (kChartWidthMm + kSheetGapMm),
                               top + row * (kChartHeightMm + kSheetGapMm)});
    }
    return page;
}

// How many charts of `size` with gaps between them fit into `room`; at least one.
int Fitting(double room, double size) {
    // Each item takes its size plus a gap, but the last needs no trailing gap, hence room + gap.
    // For example, room 180, size 50 and gap 4 give 184/54, which is 3.
    return std::max(1, static_cast<int>((room + kSheetGapMm) / (size + kSheetGapMm)));
}

}  // namespace

ChartFileKind ChartFileKindOf(std::string_view fileName) {
    if (EndsWith(fileName, ".png")) return ChartFileKind::Png;
    if (EndsWith(fileName, ".svg")) return ChartFileKind::Svg;
    if (EndsWith(fileName, ".pdf")) return ChartFileKind::Pdf;
    return ChartFileKind::Unknown;
}

SheetLayout LayOutChartPicture(int charts, bool heading, int columns) {
    charts = std::max(charts, 0);
    if (charts == 1 && !heading) return LoneChart();
    // Columns stay between 1 and the chart count, so 2 charts with 6 columns make a picture 2
    // charts wide. Zero charts give one column, zero rows and one empty page.
    columns = std::clamp(columns, 1, std::max(charts, 1));
    const int rows = (charts + columns - 1) / columns;
    const double top = kSheetGapMm + (heading ? kSheetHeadingMm : 0);
    SheetLayout layout;
    layout.width = kSheetGapMm + columns * (kChartWidthMm + kSheetGapMm);
    layout.height = top + rows * (kChartHeightMm + kSheetGapMm);
    layout.headingLeft = kSheetGapMm;
    layout.headingTop = kSheetGapMm;
    layout.pages.push_back(Grid(0, charts, columns, kSheetGapMm, top));
    return layout;
}

SheetLayout LayOutChartPages(int charts, bool heading) {
    charts = std::max(charts, 0);
    if (charts == 1 && !heading) return LoneChart();
    const double top = kSheetPageMarginMm + (heading ? kSheetHeadingMm : 0);
    // Columns fit between the side margins, and rows fit from below the heading down to the bottom
    // margin.
    const int columns = Fitting(kSheetPageWidthMm - 2 * kSheetPageMarginMm, kChartWidthMm);
    const int rows = Fitting(kSheetPageHeightMm - kSheetPageMarginMm - top, kChartHeightMm);
    const int perPage = columns * rows;
    SheetLayout layout;
    layout.width = kSheetPageWidthMm;
    layout.height = kSheetPageHeightMm;
    layout.headingLeft = kSheetPageMarginMm;
    layout.headingTop = kSheetPageMarginMm;
    // The first == 0 test forces one page even for zero charts, and the last page takes the
    // remainder: 10 charts at 4 per page make pages of 4, 4 and 2.
    for (int first = 0; first < charts || first == 0; first += perPage) {
        const int count = std::min(perPage, charts - first);
        layout.pages.push_back(Grid(first, count, columns, kSheetPageMarginMm, top));
    }
    return layout;
}

}  // namespace tavlo
