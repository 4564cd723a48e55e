// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/voicings_layout.h"

#include <algorithm>
#include <cmath>

namespace tavlo {

namespace {

// One chart plus one gap, so column c starts at 150 + c * 1578.75 twips.
constexpr double kColumnStep = kVoicingChartWidth + kVoicingCellGap;
constexpr double kRowStep = kVoicingChartHeight + kVoicingCellGap;

// The column (or row) whose chart covers `at`, -1 in a gap or outside.
int IndexAt(double at, double step, double size, int count) {
    // Removes the leading gap; a remainder within one step that reaches the chart's size lies in a
    // gap. With x = 1600: from is 1450, column 0, but 1450 is at least 1428.75, so the result is
    // -1.
    const double from = at - kVoicingCellGap;
    if (from < 0) return -1;
    const int index = static_cast<int>(std::floor(from / step));
    if (index >= count || from - index * step >= size) return -1;
    return index;
}

}  // namespace

CellBox VoicingCellBox(int cell) {
    if (cell < 0 || cell >= kVoicingsPerPage) return {};
    const int column = cell % kVoicingColumns;
    const int row = cell / kVoicingColumns;
    return {kVoicingCellGap + column * kColumnStep, kVoicingCellGap + row * kRowStep,
            kVoicingChartWidth, kVoicingChartHeight};
}

int VoicingCellAt(double x, double y) {
    const int column = IndexAt(x, kColumnStep, kVoicingChartWidth, kVoicingColumns);
    const int row = IndexAt(y, kRowStep, kVoicingChartHeight, kVoicingRows);
    if (column < 0 || row < 0) return -1;
    return row * kVoicingColumns + column;
}

double VoicingGridWidth() {
    return kVoicingCellGap + kVoicingColumns * kColumnStep;
}

double VoicingGridHeight() {
    return kVoicingCellGap + kVoicingRows * kRowStep;
}

// Ceiling division with a floor of one: 12 grips give 1 page, 13 give 2, and 0 give 1.
int VoicingPageCount(int grips) {
    return std::max(1, (grips + kVoicingsPerPage - 1) / kVoicingsPerPage);
}

int VoicingsOnPage(int page, int grips) {
    if (page < 0) return 0;
    // The grips left after the earlier pages, capped at a full page: page 1 of 13 grips shows 1.
    return std::clamp(grips - page * kVoicingsPerPage, 0, kVoicingsPerPage);
}

}  // namespace tavlo
