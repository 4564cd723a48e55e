// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paints a chord chart into any rectangle of any surface: the chord window,
// the clipboard picture, a preview. The rectangle stands for the chart's
// whole picture; lines, dots and text scale with it.

#include <QImage>
#include <QRectF>
#include <vector>

#include "views/chord_chart.h"

class QPainter;

namespace tavlo {

// White background, then the chart's elements.
void PaintChartElements(QPainter& painter, const QRectF& area,
                        const std::vector<ChartElement>& elements);
void PaintChordChart(QPainter& painter, const QRectF& area, const ChartInput& input);

// The chart as a picture of its window size times the given pixel ratio.
QImage RenderChordChart(const ChartInput& input, qreal pixelRatio);

// The chart picture's size on screen, in logical pixels.
QSize ChordChartPictureSize();

}  // namespace tavlo
