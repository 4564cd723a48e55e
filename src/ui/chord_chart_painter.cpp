// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chord_chart_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <type_traits>

#include "ui/twips.h"

namespace tavlo {

namespace {

// 96 logical pixels per inch over 25.4 mm per inch gives about 3.78 pixels per millimetre at scale
// 1.
constexpr double kLogicalPixelsPerMm = 96.0 / 25.4;
// A point is 1/72 inch, so one logical pixel of a 96-dpi screen is 0.75 points.
constexpr double kPointsPerLogicalPixel = 72.0 / 96.0;

// Millimetres of the chart to pixels of the area.
struct ChartMapping {
    QRectF area;
    double scale;  // area pixels per logical screen pixel

    // Offsets are measured from the area's top-left corner. For example, at scale 2, x = 10 mm
    // lands about 75.6 pixels right of area.left().
    QPointF At(double xMm, double yMm) const {
        const double perMm = kLogicalPixelsPerMm * scale;
        return {area.left() + xMm * perMm, area.top() + yMm * perMm};
    }
    double Length(double mm) const { return mm * kLogicalPixelsPerMm * scale; }
    // Pen widths are counted in logical pixels rather than millimetres, so they only follow the
    // scale.
    double Pen(int width) const { return width * scale; }
};

void Paint(QPainter& painter, const ChartMapping& map, const ChartLine& line) {
    painter.setPen(QPen(Qt::black, map.Pen(line.penWidth), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(map.At(line.x1, line.y1), map.At(line.x2, line.y2));
}

void Paint(QPainter& painter, const ChartMapping& map, const ChartCircle& circle) {
    painter.setPen(QPen(Qt::black, map.Pen(1)));
    painter.setBrush(circle.filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
    const double r = map.Length(circle.radius);
    painter.drawEllipse(map.At(circle.x, circle.y), r, r);
    // Leaves no fill behind for whatever this painter draws next.
    painter.setBrush(Qt::NoBrush);
}

void Paint(QPainter& painter, const ChartMapping& map, const ChartText& text) {
    QFont font("Arial");
    // Points of a 96-dpi screen, scaled with the area and independent of the
    // surface's own resolution.
    font.setPixelSize(std::max(
        1, static_cast<int>(std::lround(text.points / kPointsPerLogicalPixel * map.scale))));
    font.setBold(text.bold);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QPointF at = map.At(text.x, text.y);
    const QString shown = QString::fromStdString(text.text);
    // Text wider than maxWidth is compressed horizontally. For example, 200 pixels of text against
    // 150 allowed gives squeeze 0.75, and text that fits keeps 1.0.
    double squeeze = 1.0;
    if (text.maxWidth > 0) {
        const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(shown);
        const double allowed = map.Length(text.maxWidth);
        if (width > allowed) squeeze = allowed / width;
    }
    painter.save();
    painter.translate(at);
    painter.scale(squeeze, 1.0);
    // The box is divided by squeeze so that, after the horizontal scale, it still spans twice the
    // area. Top-left alignment makes text.y the top of the text, not its baseline.
    const QRectF box(QPointF(0, 0),
                     QSizeF((2 * map.area.width()) / squeeze, 2 * map.area.height()));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, shown);
    painter.restore();
}

}  // namespace

QSize ChordChartPictureSize() {
    return TwipsSize(1905, 2565);
}

void PaintChartElements(QPainter& painter, const QRectF& area,
                        const std::vector<ChartElement>& elements) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(area, Qt::white);
    // The clip keeps text or dots that reach past the chart's edge inside the area.
    painter.setClipRect(area);
    // Only the area's width sets the scale. An area with another aspect ratio keeps the chart's
    // proportions and is cut off, or left white, at the bottom.
    const ChartMapping map{area, area.width() / ChordChartPictureSize().width()};
    for (const ChartElement& element : elements) {
        // std::visit calls the Paint overload that matches the element's alternative type.
        std::visit([&](const auto& item) { Paint(painter, map, item); }, element);
    }
    painter.restore();
}

void PaintChordChart(QPainter& painter, const QRectF& area, const ChartInput& input) {
    PaintChartElements(painter, area, DrawChordChart(input));
}

QImage RenderChordChart(const ChartInput& input, qreal pixelRatio) {
    const QSize logical = ChordChartPictureSize();
    QImage image(logical * pixelRatio, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The area is the image's full pixel size, so the mapping's scale works out to pixelRatio.
    PaintChordChart(painter, QRectF(QPointF(0, 0), QSizeF(image.size())), input);
    return image;
}

}  // namespace tavlo
