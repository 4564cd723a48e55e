// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Voicings window's grid of small chord charts, in twips from the grid's
// top left corner: where each cell lies, which cell a point falls in, and how
// the grips divide into pages.

namespace tavlo {

inline constexpr int kVoicingColumns = 6;
inline constexpr int kVoicingRows = 2;
inline constexpr int kVoicingsPerPage = kVoicingColumns * kVoicingRows;

// A chart at three quarters of the chord window's picture (1905 x 2565
// twips): small enough for twelve on a page, large enough to read the dots.
inline constexpr double kVoicingChartWidth = 1905.0 * 3 / 4;
inline constexpr double kVoicingChartHeight = 2565.0 * 3 / 4;
inline constexpr double kVoicingCellGap = 150;  // around and between the charts

struct CellBox {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const CellBox&) const = default;
};

// Cells run along the rows: 0..5 on the first, 6..11 on the second. A cell
// outside the page gives an empty box.
CellBox VoicingCellBox(int cell);

// The cell under a point, -1 when it lies in a gap or outside the grid.
int VoicingCellAt(double x, double y);

double VoicingGridWidth();
double VoicingGridHeight();

// At least one page, also for no grips, so the window can say "page 1 of 1".
int VoicingPageCount(int grips);
// How many grips page `page` shows (0 for a page past the end).
int VoicingsOnPage(int page, int grips);

}  // namespace tavlo
