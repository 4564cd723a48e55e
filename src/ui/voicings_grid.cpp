// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/voicings_grid.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstddef>

#include "state/tavlo.h"
#include "state/voicings_display.h"
#include "state/voicings_window.h"
#include "ui/chord_chart_painter.h"
#include "ui/twips.h"
#include "views/voicings_layout.h"

namespace tavlo {

namespace {

// Converts a cell box from twips to fractional pixels, keeping sub-pixel positions for painting. A
// box 150 twips from the left starts at 10 pixels.
QRectF PixelRect(const CellBox& box) {
    return {box.left / kTwipsPerPixel, box.top / kTwipsPerPixel, box.width / kTwipsPerPixel,
            box.height / kTwipsPerPixel};
}

}  // namespace

VoicingsGrid::VoicingsGrid(QWidget* parent, Tavlo& tavlo) : QWidget(parent), tavlo_(tavlo) {
    setObjectName("VoicingsGrid");
    // The size is fixed from the layout's twips, so the grid never stretches and the cells stay
    // where VoicingCellAt expects them.
    setFixedSize(TwipsSize(VoicingGridWidth(), VoicingGridHeight()));
    setCursor(Qt::PointingHandCursor);
}

QPoint VoicingsGrid::CellCentre(int cell) const {
    return PixelRect(VoicingCellBox(cell)).center().toPoint();
}

void VoicingsGrid::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(224, 224, 224));
    const VoicingsState& v = tavlo_.voicings;
    // shown is the number of grips VoicingsOnPage counts for the current page. Cell c on page p
    // shows grip p * kVoicingsPerPage + c.
    const int shown = VoicingsOnPage(v.page, static_cast<int>(v.grips.size()));
    for (int cell = 0; cell < shown; ++cell) {
        const Voicing& grip = v.grips[static_cast<std::size_t>(v.page * kVoicingsPerPage + cell)];
        const QRectF area = PixelRect(VoicingCellBox(cell));
        PaintChordChart(painter, area, VoicingChartInput(tavlo_, grip));
        // The grip on the fingerboard now is framed.
        if (IsFingeredNow(tavlo_, grip)) {
            painter.setPen(QPen(QColor(0, 90, 200), 3));
            painter.setBrush(Qt::NoBrush);
            // The frame is drawn 2 pixels outside the chart's area so it does not cover the chart.
            painter.drawRect(area.adjusted(-2, -2, 2, 2));
        }
    }
}

void VoicingsGrid::mousePressEvent(QMouseEvent* event) {
    // Pixels times 15 gives twips, the units of the layout: a press at (10, 20) is looked up at
    // (150, 300).
    const QPointF at = event->position() * kTwipsPerPixel;
    OnVoicingCellPressed(tavlo_, VoicingCellAt(at.x(), at.y()));
}

void VoicingsGrid::mouseReleaseEvent(QMouseEvent* /*event*/) {
    // A release carries no position; the core is only told that the press has ended.
    OnVoicingCellReleased(tavlo_);
}

}  // namespace tavlo
