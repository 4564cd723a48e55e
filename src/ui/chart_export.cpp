// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_export.h"

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>

#include "ui/chord_chart_painter.h"
#include "views/chart_sheet.h"

namespace tavlo {

namespace {

// The PNG and SVG pictures reckon 96 pixels per inch, which is about 3.78 pixels per millimetre.
constexpr double kScreenDpi = 96;
constexpr double kMmPerInch = 25.4;
constexpr double kHeadingPoints = 12;

// Paints one page of the layout; `perMm` is device units per millimetre.
void PaintPage(QPainter& painter, const SheetLayout& layout, const SheetPage& page,
               const ChartSheet& sheet, double perMm) {
    if (!sheet.heading.empty()) {
        QFont font("Arial");
        font.setBold(true);
        // Points on paper: 1/72 inch, whatever the device's resolution.
        font.setPixelSize(std::max(1, static_cast<int>(kHeadingPoints / 72 * kMmPerInch * perMm)));
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The heading takes the page width less the same margin on each side, and is
        // kSheetHeadingMm tall.
        const QRectF line(layout.headingLeft * perMm, layout.headingTop * perMm,
                          (layout.width - 2 * layout.headingLeft) * perMm, kSheetHeadingMm * perMm);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         QString::fromStdString(sheet.heading));
    }
    for (const SheetPlace& place : page.charts) {
        const QRectF area(place.left * perMm, place.top * perMm, kChartWidthMm * perMm,
                          kChartHeightMm * perMm);
        // place.chart indexes sheet.charts, so a layout may put the charts in any order.
        PaintChordChart(painter, area, sheet.charts[static_cast<std::size_t>(place.chart)]);
    }
}

std::string Problem(const QString& path, const QString& reason) {
    return ("Cannot write " + path + ": " + reason).toStdString();
}

// Opens the file's stand-in, lets `write` fill it, and puts it in place.
std::string SaveThrough(const QString& path, const std::function<bool(QSaveFile&)>& write) {
    // QSaveFile writes to a temporary file, and only commit() puts it in place of the path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return Problem(path, file.errorString());
    if (!write(file)) {
        // Cancelling drops the temporary file, so any earlier file at the path stays untouched.
        file.cancelWriting();
        // A device error is reported in its own words. Otherwise the writer itself failed, such as
        // an image too big to allocate or a painter that would not begin.
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("the picture could not be drawn");
        return Problem(path, reason);
    }
    if (!file.commit()) return Problem(path, file.errorString());
    // An empty text means the file was written and committed.
    return {};
}

bool WritePng(QSaveFile& file, const ChartSheet& sheet, int scale) {
    const SheetLayout layout =
        LayOutChartPicture(static_cast<int>(sheet.charts.size()), !sheet.heading.empty());
    // At scale 2 this gives 96 / 25.4 × 2 ≈ 7.56 pixels per millimetre.
    const double perMm = kScreenDpi / kMmPerInch * scale;
    // Rounding up keeps the last partial millimetre on the picture. The image is null when its
    // memory cannot be had.
    QImage image(static_cast<int>(std::ceil(layout.width * perMm)),
                 static_cast<int>(std::ceil(layout.height * perMm)), QImage::Format_RGB32);
    if (image.isNull()) return false;
    image.fill(Qt::white);
    // Printed, the picture keeps the chart's own size.
    image.setDotsPerMeterX(static_cast<int>(std::lround(perMm * 1000)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(perMm * 1000)));
    {
        // The painter is scoped so that it ends, and the drawing is finished, before the image is
        // saved.
        QPainter painter(&image);
        // Only the layout's first page is painted into the picture.
        PaintPage(painter, layout, layout.pages.front(), sheet, perMm);
    }
    return image.save(&file, "PNG");
}

QString Title(const ChartSheet& sheet) {
    if (!sheet.heading.empty()) return QString::fromStdString(sheet.heading);
    // A single chart with no heading takes its own trimmed title.
    if (sheet.charts.size() == 1)
        return QString::fromStdString(sheet.charts.front().title).trimmed();
    return QStringLiteral("Chord charts");
}

bool WriteSvg(QSaveFile& file, const ChartSheet& sheet) {
    const SheetLayout layout =
        LayOutChartPicture(static_cast<int>(sheet.charts.size()), !sheet.heading.empty());
    const double perMm = kScreenDpi / kMmPerInch;
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    // With the resolution set to 96, SVG units match kScreenDpi, so one millimetre is about 3.78
    // units.
    svg.setResolution(static_cast<int>(kScreenDpi));
    const QSizeF size(layout.width * perMm, layout.height * perMm);
    svg.setSize(size.toSize());
    // The view box equals the size, so one SVG user unit is one pixel of the layout.
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setTitle(Title(sheet));
    svg.setDescription(QStringLiteral("Chord charts drawn by Tavlo"));
    QPainter painter;
    // When begin fails, false makes SaveThrough cancel the file.
    if (!painter.begin(&svg)) return false;
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    PaintPage(painter, layout, layout.pages.front(), sheet, perMm);
    // end() flushes the SVG to the file, so a device error is checked only after it.
    return painter.end() && file.error() == QFileDevice::NoError;
}

bool WritePdf(QSaveFile& file, const ChartSheet& sheet) {
    const SheetLayout layout =
        LayOutChartPages(static_cast<int>(sheet.charts.size()), !sheet.heading.empty());
    QPdfWriter pdf(&file);
    pdf.setTitle(Title(sheet));
    pdf.setCreator(QStringLiteral("Tavlo"));
    pdf.setPageLayout(
        QPageLayout(QPageSize(QSizeF(layout.width, layout.height), QPageSize::Millimeter),
                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    // Device units per millimetre follow from the writer's own resolution.
    const double perMm = pdf.resolution() / kMmPerInch;
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        // Every page after the first starts a new PDF page, so no blank page comes first.
        if (p > 0) pdf.newPage();
        PaintPage(painter, layout, layout.pages[p], sheet, perMm);
    }
    return painter.end() && file.error() == QFileDevice::NoError;
}

}  // namespace

std::string ChartFileEndingProblem(const QString& path) {
    if (ChartFileKindOf(path.toStdString()) != ChartFileKind::Unknown) return {};
    return ("Save the chart as PNG, SVG or PDF: end the file name with .png, .svg or .pdf (" +
            path + ")")
        .toStdString();
}

std::string WriteChartSheet(const QString& path, const ChartSheet& sheet, int pngScale) {
    if (std::string problem = ChartFileEndingProblem(path); !problem.empty()) return problem;
    // The scale is clamped, so 0 becomes 1 and 20 becomes 8.
    const int scale = std::clamp(pngScale, kMinChartPngScale, kMaxChartPngScale);
    switch (ChartFileKindOf(path.toStdString())) {
        case ChartFileKind::Png:
            return SaveThrough(path, [&](QSaveFile& file) { return WritePng(file, sheet, scale); });
        case ChartFileKind::Svg:
            return SaveThrough(path, [&](QSaveFile& file) { return WriteSvg(file, sheet); });
        case ChartFileKind::Pdf:
            return SaveThrough(path, [&](QSaveFile& file) { return WritePdf(file, sheet); });
        case ChartFileKind::Unknown:
            // This case is never reached, because the ending was checked above.
            break;
    }
    return {};
}

}  // namespace tavlo
