// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Chord charts written to a file, as the chord window draws them: a PNG
// picture, an SVG picture or a PDF document, told by the file name's ending.
// The chord names and note names stay text in the SVG and the PDF.

#include <QString>
#include <string>
#include <vector>

#include "views/chart_sheet.h"

namespace tavlo {

// PNG scales offered: times the chart's size on a 96-dpi screen.
inline constexpr int kMinChartPngScale = 1;
inline constexpr int kMaxChartPngScale = 8;
inline constexpr int kDefaultChartPngScale = 2;

// "Save the chart as PNG, SVG or PDF: ..." when the ending is none of them.
std::string ChartFileEndingProblem(const QString& path);

// Writes the sheet; a PDF with many charts has as many A4 pages as they
// need, a picture holds them in rows. Returns the problem, or an empty text.
// The file is written whole or not at all: a file that was there before
// stays as it was when writing fails.
std::string WriteChartSheet(const QString& path, const ChartSheet& sheet,
                            int pngScale = kDefaultChartPngScale);

}  // namespace tavlo
