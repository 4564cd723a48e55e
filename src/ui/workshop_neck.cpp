// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/workshop_neck.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/twips.h"

namespace tavlo {

namespace {

// The whole fingerboard picture, of which the window shows the left part.
constexpr double kFullWidthTwips = 9750;
// SetNeck converts both sizes to pixels, and the geometry places everything as fractions of them.
constexpr double kFullHeightTwips = 2550;

}  // namespace

// scale makes fret 17 land at lastFret, and fret k lies at nutX + scale·(1 − 2^(−k/12)). For width
// 1000 this gives nutX 30, lastFret 985 and scale ≈ 955/0.6255 ≈ 1527, so fret 12 sits near 793.
NeckGeometry WorkshopNeckGeometry(int strings, const std::array<int, 21>& dots, QSizeF full) {
    NeckGeometry neck;
    neck.nutX = full.width() * 0.03;
    const double lastFret = full.width() * 0.985;
    const double scale = (lastFret - neck.nutX) / (1.0 - std::pow(2.0, -kNeckFrets / 12.0));
    for (int k = 1; k <= kNeckFrets; ++k) {
        neck.fretX.push_back(neck.nutX + scale * (1.0 - std::pow(2.0, -k / 12.0)));
    }
    neck.top = full.height() * 0.06;
    neck.bottom = full.height() * 0.94;
    // Counts outside 1..6 are clamped, so 0 still gives one string. Each string sits mid-band from
    // the bottom: height 100 and 4 strings give top 6, bottom 94, gap 22 and y 83, 61, 39, 17.
    const int count = std::clamp(strings, 1, 6);
    const double gap = (neck.bottom - neck.top) / count;
    for (int s = 0; s < count; ++s) neck.stringY.push_back(neck.bottom - gap * (s + 0.5));
    neck.dotRadius = std::min(gap * 0.3, full.height() * 0.05);
    const double middle = (neck.top + neck.bottom) / 2;
    // dots[k] marks the space ending at fret k + 1, and the first space starts at the nut; entries
    // past index 16 are not read.
    for (int k = 0; k < kNeckFrets; ++k) {
        if (dots[static_cast<std::size_t>(k)] == 0) continue;
        const double left = k == 0 ? neck.nutX : neck.fretX[static_cast<std::size_t>(k - 1)];
        neck.dots.emplace_back((left + neck.fretX[static_cast<std::size_t>(k)]) / 2, middle);
    }
    return neck;
}

NeckPicture::NeckPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1");
}

void NeckPicture::SetNeck(int strings, const std::array<int, 21>& dots) {
    geometry_ = WorkshopNeckGeometry(
        strings, dots, QSizeF(TwipsToPixels(kFullWidthTwips), TwipsToPixels(kFullHeightTwips)));
    update();
}

void NeckPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const NeckGeometry& neck = geometry_;
    // The board is drawn four widget widths long from the nut, so its right end is never in view.
    const QRectF board(neck.nutX, neck.top, width() * 4.0, neck.bottom - neck.top);
    painter.fillRect(board, QColor(92, 58, 33));  // rosewood
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 236, 222));  // mother-of-pearl
    for (const QPointF& dot : neck.dots) painter.drawEllipse(dot, neck.dotRadius, neck.dotRadius);
    painter.setPen(QPen(QColor(235, 230, 210), 5));
    painter.drawLine(QPointF(neck.nutX, neck.top), QPointF(neck.nutX, neck.bottom));
    painter.setPen(QPen(QColor(190, 190, 196), 2));
    for (double x : neck.fretX) painter.drawLine(QPointF(x, neck.top), QPointF(x, neck.bottom));
    // Pen width drops 0.3 per string from 2.4, so string 5 gets 0.9.
    for (std::size_t s = 0; s < neck.stringY.size(); ++s) {
        // Lower strings are thicker.
        painter.setPen(QPen(QColor(214, 200, 160), 2.4 - 0.3 * static_cast<double>(s)));
        painter.drawLine(QPointF(0, neck.stringY[s]), QPointF(width(), neck.stringY[s]));
    }
}

}  // namespace tavlo
