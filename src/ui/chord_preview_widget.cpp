// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chord_preview_widget.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "ui/twips.h"

namespace tavlo {

namespace {

// The picture box of the archiver: 1260 x 1650 twips.
constexpr double kWidthTwips = 1260;
constexpr double kHeightTwips = 1650;
// 1440 twips per inch over 25.4 mm per inch.
constexpr double kTwipsPerMm = 1440.0 / 25.4;

// Millimetres go to twips, then to pixels through kTwipsPerPixel. For example, 10 mm is about
// 566.9 twips before that division.
double Px(double mm) {
    return mm * kTwipsPerMm / kTwipsPerPixel;
}

QPointF At(double x, double y) {
    return {Px(x), Px(y)};
}

QPen Pen(QColor color, int width) {
    QPen pen(color);
    pen.setWidth(width);
    // A cosmetic pen keeps its width in device pixels under any painter transform.
    pen.setCosmetic(true);
    return pen;
}

}  // namespace

ChordPreviewWidget::ChordPreviewWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("DiagramPictureBox");
    setFixedSize(TwipsSize(kWidthTwips, kHeightTwips));
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::white);
    setPalette(colors);
}

// update only schedules a repaint. An empty optional leaves just the white background in the next
// paint.
void ChordPreviewWidget::SetChart(std::optional<ChordPreview> chart, QColor color) {
    chart_ = std::move(chart);
    color_ = color;
    update();
}

void ChordPreviewWidget::paintEvent(QPaintEvent*) {
    // Without a chart, only the auto-filled white window background shows.
    if (!chart_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PreviewLine& line : chart_->lines) {
        painter.setPen(Pen(color_, line.penWidth));
        painter.drawLine(At(line.x1, line.y1), At(line.x2, line.y2));
    }
    for (const PreviewCircle& circle : chart_->circles) {
        painter.setPen(Pen(color_, 1));
        painter.setBrush(circle.filled ? QBrush(color_) : Qt::NoBrush);
        painter.drawEllipse(At(circle.x, circle.y), Px(circle.radius), Px(circle.radius));
    }
    painter.setPen(color_);
    for (const PreviewText& text : chart_->texts) {
        QFont font("Arial");
        // Text is sized in points, not through Px like the lines and circles.
        font.setPointSize(text.points);
        font.setBold(text.bold);
        painter.setFont(font);
        // drawText at a point places the baseline there, so adding the ascent makes text.y the top
        // of the text.
        const double ascent = QFontMetricsF(font).ascent();
        painter.drawText(QPointF(Px(text.x), Px(text.y) + ascent),
                         QString::fromStdString(text.text));
    }
}

}  // namespace tavlo
