// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/staff_clef.h"

#include <QPainter>
#include <QPainterPath>

namespace tavlo {

namespace {

constexpr double kGLine = 480.0 / 825.0;  // the G line within the box
constexpr double kSpace = 90.0 / 825.0;   // one staff space
constexpr double kCentre = 0.47;          // the clef's upright within the box

}  // namespace

void PaintTrebleClef(QPainter& painter, const QRectF& box) {
    const double unit = box.height() * kSpace;
    const QPointF origin(box.left() + box.width() * kCentre, box.top() + box.height() * kGLine);
    // Points in staff spaces from the G line, y growing downwards.
    auto p = [&](double x, double y) { return origin + QPointF(x * unit, y * unit); };

    QPainterPath stroke;
    stroke.moveTo(p(0.2, 0.2));
    stroke.cubicTo(p(-0.35, 0.25), p(-0.5, -0.45), p(-0.1, -0.6));  // the curl's inner end
    stroke.cubicTo(p(0.35, -0.8), p(0.9, -0.45), p(0.9, 0.1));      // over the G line
    stroke.cubicTo(p(0.9, 0.7), p(0.5, 1.05), p(0.0, 1.05));        // round below the E line
    stroke.cubicTo(p(-0.6, 1.05), p(-0.95, 0.55), p(-0.95, 0.0));   // up the left side
    stroke.cubicTo(p(-0.95, -0.9), p(0.55, -1.6), p(0.55, -2.6));   // rising to the top loop
    stroke.cubicTo(p(0.55, -3.4), p(0.45, -4.4), p(0.15, -4.4));    // the top
    stroke.cubicTo(p(-0.2, -4.4), p(-0.45, -3.7), p(-0.3, -3.2));   // turning down
    stroke.cubicTo(p(-0.1, -1.8), p(0.4, 1.0), p(0.35, 2.3));       // the long stem
    stroke.cubicTo(p(0.35, 2.75), p(0.0, 2.85), p(-0.25, 2.75));    // the tail's hook

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black, unit * 0.24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stroke);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(p(-0.35, 2.35), unit * 0.32, unit * 0.32);
    painter.restore();
}

}  // namespace tavlo
