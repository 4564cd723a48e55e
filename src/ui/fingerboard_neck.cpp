// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fingerboard_neck.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "ui/twips.h"
#include "views/fingerboard_geometry.h"

namespace tavlo {

namespace {

const QColor kBackground(236, 233, 226);
const QColor kMapleLight(240, 214, 160);
const QColor kMapleDark(222, 186, 124);
const QColor kHeadstock(205, 165, 104);
const QColor kNut(250, 246, 232);
const QColor kFretWire(150, 150, 156);
const QColor kFretWireShine(225, 225, 230);

// Maps twips to pixels inside the area with one factor for both axes, so the neck keeps its
// proportions; positions are offsets from the area's top-left corner. For example, with perTwip
// 0.05 and area.left() 10, X(200) gives 10 + 200 × 0.05 = 20.
struct Scale {
    QRect area;
    double perTwip;
    double X(double twips) const { return area.left() + twips * perTwip; }
    double Y(double twips) const { return area.top() + twips * perTwip; }
    QRectF Rect(const TwipsArea& a) const {
        return {X(a.left), Y(a.top), a.width * perTwip, a.height * perTwip};
    }
};

// Paints a vertical dark–light–dark gradient so the middle of the neck looks rounded. Sloping
// grain lines follow every 7 px, starting 3 px down. Last comes a translucent (alpha 150)
// headstock tint over everything left of fret wire 0, so the tint lies on top of the grain.
void PaintWood(QPainter& painter, const Scale& scale, const QRectF& wood) {
    QLinearGradient grain(wood.topLeft(), wood.bottomLeft());
    grain.setColorAt(0, kMapleDark);
    grain.setColorAt(0.5, kMapleLight);
    grain.setColorAt(1, kMapleDark);
    painter.fillRect(wood, grain);
    // Faint grain lines along the neck.
    painter.setPen(QPen(QColor(200, 160, 100, 60), 1));
    for (double y = wood.top() + 3; y < wood.bottom(); y += 7) {
        painter.drawLine(QPointF(wood.left(), y), QPointF(wood.right(), y + 1.5));
    }
    // Left of the nut the headstock begins.
    const double nut = scale.X(FretWireX(0));
    painter.fillRect(QRectF(wood.left(), wood.top(), nut - wood.left(), wood.height()),
                     QColor(kHeadstock.red(), kHeadstock.green(), kHeadstock.blue(), 150));
}

// The nut is a bar 90 twips wide that starts 60 twips left of wire 0, so it reaches 30 twips past
// the wire. Wires 1 to 17 are each drawn at FretWireX(k) with a 1-px shine line half a pixel to
// their left.
void PaintWires(QPainter& painter, const Scale& scale, const QRectF& wood) {
    const double nut = scale.X(FretWireX(0));
    painter.fillRect(
        QRectF(nut - 60 * scale.perTwip, wood.top(), 90 * scale.perTwip, wood.height()), kNut);
    for (int k = 1; k <= 17; ++k) {
        const double x = scale.X(FretWireX(k));
        // Wire width is 30 twips scaled, but never under 1 px, so wires stay visible at small
        // scales: with perTwip 0.02 the scaled width is 0.6, which becomes 1.
        painter.setPen(QPen(kFretWire, std::max(1.0, 30 * scale.perTwip)));
        painter.drawLine(QPointF(x, wood.top()), QPointF(x, wood.bottom()));
        painter.setPen(QPen(kFretWireShine, 1));
        painter.drawLine(QPointF(x - 0.5, wood.top()), QPointF(x - 0.5, wood.bottom()));
    }
}

void PaintStrings(QPainter& painter, const Scale& scale, int stringCount) {
    const double from = scale.X(FretWireX(0)) - 60 * scale.perTwip;
    const double to = scale.X(kNeckWidth);
    for (int s = 0; s < stringCount; ++s) {
        const double y = scale.Y(StringLineY(s));
        // The low strings are the thick, wound ones.
        const double width = std::max(1.0, (2.6 - 0.35 * s) * scale.perTwip * 15);
        painter.setPen(QPen(QColor(120, 96, 60), width));
        painter.drawLine(QPointF(from, y + 0.6), QPointF(to, y + 0.6));
        painter.setPen(QPen(QColor(205, 200, 190), std::max(0.8, width * 0.6)));
        painter.drawLine(QPointF(from, y), QPointF(to, y));
    }
}

}  // namespace

// Wrapped in save and restore so the antialiasing hint and pens set here do not leak into the
// caller's painter.
void PaintNeck(QPainter& painter, const QRect& area, int stringCount) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, kBackground);
    if (stringCount >= 3 && stringCount <= kFingerboardStrings) {
        // The factor comes from the width alone, and the height uses the same factor.
        const Scale scale{area, area.width() / kFingerboardWidth};
        const QRectF wood = scale.Rect(NeckWoodArea(stringCount));
        PaintWood(painter, scale, wood);
        PaintWires(painter, scale, wood);
        PaintStrings(painter, scale, stringCount);
    }
    painter.restore();
}

// The half-pixel inset keeps the 1-px black border inside the dot rectangle instead of being cut
// at its edges.
void PaintFretDot(QPainter& painter, const QRectF& dot) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(dot.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

// A horizontal dark–light–dark gradient, with its highlight at 0.45 just left of centre, gives the
// bar a rounded look. It is drawn with corners of radius 3 and no outline.
void PaintCapo(QPainter& painter, const QRect& area) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bar(area.topLeft(), area.topRight());
    bar.setColorAt(0, QColor(40, 40, 44));
    bar.setColorAt(0.45, QColor(95, 95, 102));
    bar.setColorAt(1, QColor(30, 30, 34));
    painter.setPen(Qt::NoPen);
    painter.setBrush(bar);
    painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.restore();
}

}  // namespace tavlo
