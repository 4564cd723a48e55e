// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_export_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>

#include "ui/chart_export.h"

namespace tavlo {

namespace {

const QString kPngFilter = QStringLiteral("PNG picture (*.png)");
const QString kSvgFilter = QStringLiteral("SVG picture (*.svg)");
const QString kPdfFilter = QStringLiteral("PDF document (*.pdf)");

QString EndingOf(const QString& filter) {
    if (filter == kSvgFilter) return ".svg";
    if (filter == kPdfFilter) return ".pdf";
    // Any filter but the SVG and PDF ones, including an empty one, gives ".png".
    return ".png";
}

// "100%" to "800%"; 0 when cancelled.
int AskPngScale(QWidget* parent, const QString& caption) {
    QStringList scales;
    for (int scale = kMinChartPngScale; scale <= kMaxChartPngScale; ++scale) {
        // Entry i reads (i + kMinChartPngScale) × 100 percent: "100%" through "800%".
        scales << QString("%1%").arg(scale * 100);
    }
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(parent, caption, "Size of the picture:", scales,
                              kDefaultChartPngScale - kMinChartPngScale, false, &ok);
    if (!ok) return 0;
    // For example, "300%" has index 2, which gives scale 3.
    return static_cast<int>(scales.indexOf(chosen)) + kMinChartPngScale;
}

// The file dialog asked about replacing the name as typed; the ending added
// after it names another file, which may exist as well.
bool MayReplace(QWidget* parent, const QString& caption, const QString& path) {
    if (!QFileInfo::exists(path)) return true;
    const QString question =
        QString("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
    return QMessageBox::question(parent, caption, question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace

QString SuggestedChartFileName(const std::string& title, const QString& ending) {
    QString name;
    for (const QChar c : QString::fromStdString(title).trimmed()) {
        // Slashes become hyphens, so "D/F#" gives "D-F#.png". Any character other than a letter,
        // digit, '#', '+', '-' or space is dropped.
        if (c == '/' || c == '\\') {
            name += '-';
        } else if (c.isLetterOrNumber() || c == '#' || c == '+' || c == '-' || c == ' ') {
            name += c;
        }
    }
    name = name.trimmed();
    if (name.isEmpty()) name = "chord";
    return name + ending;
}

bool ExportChartSheet(QWidget* parent, const QString& caption, const std::string& suggestedTitle,
                      const ChartSheet& sheet, QString& folder) {
    if (folder.isEmpty()) folder = QDir::homePath();
    QString filter = kPngFilter;
    // The name always ends in ".png", to match the PNG filter, which is selected first.
    const QString suggested = QDir(folder).filePath(SuggestedChartFileName(suggestedTitle, ".png"));
    QString path = QFileDialog::getSaveFileName(
        parent, caption, suggested, kPngFilter + ";;" + kSvgFilter + ";;" + kPdfFilter, &filter);
    if (path.isEmpty()) return false;
    // The chosen type's ending is added only to a name without a known ending, so "chart.txt"
    // becomes "chart.txt.png".
    if (!ChartFileEndingProblem(path).empty()) {
        path += EndingOf(filter);
        if (!MayReplace(parent, caption, path)) return false;
    }
    int scale = kDefaultChartPngScale;
    if (ChartFileKindOf(path.toStdString()) == ChartFileKind::Png) {
        scale = AskPngScale(parent, caption);
        // A scale of 0 means the user cancelled the scale question.
        if (scale == 0) return false;
    }
    // The folder is kept before writing, so the next dialog opens there even if this write fails.
    folder = QFileInfo(path).absolutePath();
    const std::string problem = WriteChartSheet(path, sheet, scale);
    if (problem.empty()) return true;
    QMessageBox::warning(parent, caption, QString::fromStdString(problem));
    return false;
}

}  // namespace tavlo
