// SPDX-License-Identifier: GPL-3.0-or-later
// The export dialog: a name typed without an ending takes the chosen type's,
// and a file of that full name is replaced only when the user agrees.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>

#include "frame_fixture.h"
#include "ui/chart_export_dialog.h"

namespace tavlo::test {
namespace {

ChartSheet OpenCSheet() {
    ChartInput chart;
    chart.stringCount = 6;
    chart.frets = {-1, 3, 2, 0, 1, 0};
    chart.title = "C";
    return {"", {chart}};
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ReplaceCase {
    QMessageBox::StandardButton answer;
    bool written;
};

class ChartExportDialogTest : public ::testing::TestWithParam<ReplaceCase> {};

// "C" typed with the SVG type chosen names C.svg, which exists.
TEST_P(ChartExportDialogTest, AnEndingAddedToTheNameAsksBeforeReplacing) {
    QTemporaryDir dir;
    const QString existing = dir.filePath("C.svg");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("an older picture");
    }
    QString question;
    const QMessageBox::StandardButton answer = GetParam().answer;
    WhenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectNameFilter("SVG picture (*.svg)");
        dialog->selectFile(dir.filePath("C"));
        WhenModalShows([&](QWidget* asked) {
            auto* box = qobject_cast<QMessageBox*>(asked);
            ASSERT_NE(box, nullptr);
            question = box->text();
            box->button(answer)->click();
        });
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own, as its Save button
    });
    QString folder = dir.path();

    const bool written = ExportChartSheet(nullptr, "Export Chord Chart", "C", OpenCSheet(), folder);

    EXPECT_EQ(question, "C.svg already exists.\nDo you want to replace it?");
    EXPECT_EQ(written, GetParam().written);
    const QByteArray now = ReadAll(existing);
    if (GetParam().written) {
        EXPECT_TRUE(now.contains("<svg")) << now.left(80).toStdString();
    } else {
        EXPECT_EQ(now, "an older picture");
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ChartExportDialogTest,
                         ::testing::Values(ReplaceCase{QMessageBox::No, false},
                                           ReplaceCase{QMessageBox::Yes, true}));

}  // namespace
}  // namespace tavlo::test
