// SPDX-License-Identifier: GPL-3.0-or-later
// Chord charts written to files: SVG and PDF keep names as text, a sheet
// holds every chart, and a file that cannot be written is reported and left
// as it was.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <string>
#include <vector>

#include "ui/chart_export.h"

namespace tavlo::test {
namespace {

// Builds a six-string chart with played notes shown. In every grip here a fret of -1 comes with an
// empty note name, so that string contributes no note text.
ChartInput Chart(const std::string& title, std::array<int, 6> frets,
                 std::array<std::string, 6> notes) {
    ChartInput input;
    input.stringCount = 6;
    input.frets = frets;
    // The notes array is taken by value, so it is moved into the input rather than copied again.
    input.noteNames = std::move(notes);
    input.showPlayedNotes = true;
    input.title = title;
    return input;
}

ChartInput OpenC() {
    // The note names hold C twice, E twice and G once; with the title "C" this gives the counts
    // the SVG test expects: three "C", two "E" and one "G".
    return Chart("C", {-1, 3, 2, 0, 1, 0}, {"", "C", "E", "G", "C", "E"});
}

std::vector<ChartInput> FourChords() {
    // None of the titles G7, Am or Fmaj7 is also a note name, so each should appear exactly once
    // as text in a sheet of these four charts.
    return {OpenC(), Chart("G7", {3, 2, 0, 0, 0, 1}, {"G", "B", "D", "G", "B", "F"}),
            Chart("Am", {-1, 0, 2, 2, 1, 0}, {"", "A", "E", "A", "C", "E"}),
            Chart("Fmaj7", {-1, -1, 3, 2, 1, 0}, {"", "", "F", "A", "C", "E"})};
}

// The text of every <text> element, in document order; fails on XML that
// does not parse.
std::vector<QString> SvgTexts(const QString& path) {
    QFile file(path);
    // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in functions
    // returning void, and this one returns the texts.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::vector<QString> texts;
    bool svg = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // The flag checks that an <svg> element appears anywhere in the file, not just that the
        // XML is well formed.
        if (xml.name() == u"svg") svg = true;
        // readElementText consumes the element up to its end tag. Trimming drops surrounding
        // whitespace so that a name compares equal to "C".
        if (xml.name() == u"text") texts.push_back(xml.readElementText().trimmed());
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(svg) << "no <svg> element";
    return texts;
}

int Count(const std::vector<QString>& texts, const QString& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

class ChartExport : public ::testing::Test {
  protected:
    // Every file goes inside the fixture's QTemporaryDir, which by default is removed with its
    // contents when the fixture is destroyed.
    QString Path(const char* name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(ChartExport, SvgParsesAndNamesTheChordAndItsNotes) {
    const QString path = Path("c.svg");
    // WriteChartSheet returns an empty string on success and a message naming the problem
    // otherwise; the refusal test relies on the latter.
    ASSERT_EQ(WriteChartSheet(path, {"", {OpenC()}}), "");
    const std::vector<QString> texts = SvgTexts(path);
    EXPECT_EQ(Count(texts, "C"), 3) << "the title and two C strings";
    EXPECT_EQ(Count(texts, "E"), 2);
    EXPECT_EQ(Count(texts, "G"), 1);
}

TEST_F(ChartExport, ASheetOfFourChordsHoldsFourCharts) {
    const QString path = Path("sheet.svg");
    ASSERT_EQ(WriteChartSheet(path, {"", FourChords()}), "");
    const std::vector<QString> texts = SvgTexts(path);
    for (const char* title : {"G7", "Am", "Fmaj7"}) {
        EXPECT_EQ(Count(texts, title), 1) << title;
    }
    // Four title texts, each followed by the chart it names: four grids.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    // A raw substring count of "<text". Titles and note names together must give more than four,
    // one title per chart.
    EXPECT_GT(svg.count("<text"), 4);
    // A picture of four charts in a row is about four charts wide.
    QXmlStreamReader xml(svg);
    // The empty body is intended: the loop only advances the reader to the first <svg> start
    // element, whose attributes are read next.
    while (!xml.atEnd() &&
           !(xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"svg")) {
    }
    const double width = xml.attributes().value("width").toString().remove("mm").toDouble();
    // Between four and five chart widths: room for margins and gaps, but not for a fifth chart.
    EXPECT_GT(width, 4 * kChartWidthMm);
    EXPECT_LT(width, 5 * kChartWidthMm);
}

TEST_F(ChartExport, PdfHasAPageForEveryTwentyCharts) {
    std::vector<ChartInput> charts;
    // Twenty-one charts: with twenty to a page, the twenty-first must open a second page.
    for (int i = 0; i < 21; ++i) charts.push_back(OpenC());
    const QString path = Path("sheet.pdf");
    ASSERT_EQ(WriteChartSheet(path, {"C", charts}), "");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The trailing newline keeps "/Type /Pages" from being counted, since it also begins with
    // "/Type /Page".
    EXPECT_EQ(pdf.count("/Type /Page\n"), 2);
}

TEST_F(ChartExport, PngScaleMultipliesTheSize) {
    ASSERT_EQ(WriteChartSheet(Path("1.png"), {"", {OpenC()}}, 1), "");
    ASSERT_EQ(WriteChartSheet(Path("3.png"), {"", {OpenC()}}, 3), "");
    const QImage one(Path("1.png"));
    const QImage three(Path("3.png"));
    ASSERT_FALSE(one.isNull());
    // A tolerance of three pixels allows for rounding. For example, a width of 100 at scale 1
    // accepts 297 to 303 at scale 3.
    EXPECT_NEAR(three.width(), 3 * one.width(), 3);
    EXPECT_NEAR(three.height(), 3 * one.height(), 3);
}

TEST_F(ChartExport, RefusedFilesAreNamedAndNothingIsLeft) {
    // The folder does not exist, so the write has to fail before any file is created.
    const QString missing = Path("no such folder/c.png");
    const std::string problem = WriteChartSheet(missing, {"", {OpenC()}});
    EXPECT_NE(problem.find("Cannot write"), std::string::npos) << problem;
    EXPECT_FALSE(QFile::exists(missing));

    // The .jpg ending is refused, and the message lists the endings that are accepted.
    const std::string ending = WriteChartSheet(Path("c.jpg"), {"", {OpenC()}});
    EXPECT_NE(ending.find(".png, .svg or .pdf"), std::string::npos) << ending;
    EXPECT_FALSE(QFile::exists(Path("c.jpg")));
    // Hidden files are counted too, so neither refused write may leave a partial or temporary file
    // behind.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

}  // namespace
}  // namespace tavlo::test
