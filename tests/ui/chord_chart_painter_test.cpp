// SPDX-License-Identifier: GPL-3.0-or-later
// The painted chord chart: what the elements promise must hold on the pixels.

#include <gtest/gtest.h>

#include <QImage>

#include "ui/chord_chart_painter.h"

namespace tavlo::test {
namespace {

constexpr double kPixelsPerMm = 96.0 / 25.4;
constexpr qreal kRatio = 2;

bool ColumnIsWhite(const QImage& image, int x, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        if (qGray(image.pixel(x, y)) < 200) return false;
    }
    return true;
}

// Double sharps on neighbouring strings are wider than the strings are apart;
// each name still ends before the next one begins.
TEST(ChordChartPainter, PlayedNoteNamesKeepClearOfEachOther) {
    ChartInput input;
    input.stringCount = 6;
    input.frets = {4, 6, 5, 5, 4, -1};
    input.noteNames = {"G#", "D#", "F##", "A##", "D#", ""};
    input.showPlayedNotes = true;
    const QImage image = RenderChordChart(input, kRatio);
    const auto px = [](double mm) { return static_cast<int>(mm * kPixelsPerMm * kRatio); };
    const int top = px(kChartNutY + kChartGridHeight + 1);
    const int bottom = px(kChartNutY + kChartGridHeight + 4);
    for (int s = 0; s < 4; ++s) {
        // The left edge of the next string's name, and the stretch before it.
        const int nextName = px(ChartStringX(s + 1) - kChartStringSpacing / 4);
        bool gap = false;
        for (int x = nextName - px(0.5); x < nextName && !gap; ++x) {
            gap = ColumnIsWhite(image, x, top, bottom);
        }
        EXPECT_TRUE(gap) << "between the names of strings " << s + 1 << " and " << s + 2;
    }
}

}  // namespace
}  // namespace tavlo::test
