// SPDX-License-Identifier: GPL-3.0-or-later
// The Voicings window in the running program: opened from the Window menu, a
// typed chord, a grip clicked onto the fingerboard, and paging.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "analysis/voicing_finder.h"
#include "files/options.h"
#include "frame_fixture.h"
#include "ui/toolbar.h"
#include "ui/voicings_form.h"
#include "ui/voicings_grid.h"

namespace tavlo::test {
namespace {

// Starts the program and drives the Voicings window through its widgets. The Window menu entry
// opens it, Type enters a chord name and presses Return, a click on a grid cell puts a grip onto
// the fingering, and the Next button and the Page keys turn pages. Results are read from
// tavlo.voicings, tavlo.fingering and tavlo.scan, and the window's options are looked up in
// tavlo.options after it closes. Errors are expected inside the window, with no recorded prompt
// question.
class VoicingsWindowUiTest : public ::testing::Test {
  protected:
    FrameFixture app;
    Tavlo& tavlo = app.f.tavlo;

    void SetUp() override { ASSERT_TRUE(app.Start()); }

    VoicingsForm& Window() { return *app.frame->Voicings(); }
    // The edit is cleared first, so each call replaces the chord instead of appending to it;
    // Return commits the name.
    void Type(const QString& text) {
        Window().ChordEdit()->clear();
        QTest::keyClicks(Window().ChordEdit(), text);
        QTest::keyClick(Window().ChordEdit(), Qt::Key_Return);
    }
};

TEST_F(VoicingsWindowUiTest, TypedChordGripClickedAndPagedThrough) {
    EXPECT_FALSE(Window().isVisible()) << "closed until asked for";
    app.Main().Menu().voicingsWindow->trigger();
    ASSERT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().windowTitle(), "Voicings");
    EXPECT_TRUE(tavlo.voicings.WindowOpen);
    EXPECT_EQ(app.LogLinesStartingWith("Showing Voicings Window").size(), 1u);

    Type("C");
    ASSERT_FALSE(tavlo.voicings.grips.empty());
    EXPECT_EQ(VoicingFretsText(tavlo.voicings.grips[0]), "x32010");
    EXPECT_EQ(Window().HeadingLabel()->text().toStdString(),
              "C: " + std::to_string(tavlo.voicings.grips.size()) + " grips");
    // Only the first ten characters are compared, because the page total depends on how many grips
    // were found.
    EXPECT_EQ(Window().PageLabel()->text().left(10), "Page 1 of ");
    EXPECT_FALSE(Window().PreviousButton()->isEnabled());

    // CellCentre(0) is the first cell of the shown page. Clicking it writes the grip onto the six
    // strings, with -1 for a muted string.
    QTest::mouseClick(Window().Grid(), Qt::LeftButton, {}, Window().Grid()->CellCentre(0));
    EXPECT_EQ(std::vector<int>(tavlo.fingering.Fret.begin(), tavlo.fingering.Fret.begin() + 6),
              (std::vector<int>{-1, 3, 2, 0, 1, 0}));
    // A selected scan result must exist before its name is read.
    ASSERT_GE(tavlo.scan.SelectedScanResult, 0);
    EXPECT_EQ(tavlo.scan.ScanResults[static_cast<std::size_t>(tavlo.scan.SelectedScanResult)].Name,
              "C");

    QTest::mouseClick(Window().NextButton(), Qt::LeftButton);
    EXPECT_EQ(tavlo.voicings.page, 1);
    EXPECT_EQ(Window().PageLabel()->text().left(10), "Page 2 of ");
    EXPECT_TRUE(Window().PreviousButton()->isEnabled());
    // Page Down and then Page Up return to page index 1.
    QTest::keyClick(Window().ChordEdit(), Qt::Key_PageDown);
    QTest::keyClick(Window().ChordEdit(), Qt::Key_PageUp);
    EXPECT_EQ(tavlo.voicings.page, 1) << "Page Down and Page Up turn the pages";
    QTest::mouseClick(Window().Grid(), Qt::LeftButton, {}, Window().Grid()->CellCentre(0));
    // After turning to page index 1, cell 0 is expected to hold grip 12, which means twelve grips
    // per page.
    const Voicing& thirteenth = tavlo.voicings.grips[12];
    for (int s = 0; s < thirteenth.stringCount; ++s) {
        EXPECT_EQ(tavlo.fingering.Fret[static_cast<std::size_t>(s)],
                  thirteenth.frets[static_cast<std::size_t>(s)]);
    }
}

TEST_F(VoicingsWindowUiTest, AnUnreadableNameIsExplainedInTheWindow) {
    app.Main().Menu().voicingsWindow->trigger();
    // A valid chord is typed first, so the test can check that the heading keeps it when the next
    // name fails.
    Type("Cmaj7");
    Type("Xyz");
    EXPECT_TRUE(Window().ErrorLabel()->isVisible());
    EXPECT_TRUE(Window().ErrorLabel()->text().contains("\"Xyz\" is not a chord name"));
    EXPECT_TRUE(Window().HeadingLabel()->text().startsWith("Cmaj7: "));
    EXPECT_TRUE(app.f.prompts.questions.empty()) << "no dialog";
    Type("Am");
    EXPECT_FALSE(Window().ErrorLabel()->isVisible());
}

TEST_F(VoicingsWindowUiTest, OptionsAndFlagLiveInTheOptionsState) {
    app.Main().Menu().voicingsWindow->trigger();
    // Span combo index 0 stands for a span of 3.
    Window().SpanCombo()->setCurrentIndex(0);
    EXPECT_EQ(tavlo.voicings.span, 3);
    Window().RootCheck()->setChecked(true);
    EXPECT_TRUE(tavlo.voicings.rootInBass);
    Window().close();
    EXPECT_FALSE(tavlo.voicings.WindowOpen);
    // FindOption gives null for a missing key, so the test asserts that the option exists before
    // reading it.
    const std::string* span = FindOption(tavlo.options, "VoicingsSpan");
    ASSERT_NE(span, nullptr);
    EXPECT_EQ(*span, "3");
    const std::string* open = FindOption(tavlo.options, "VoicingsWindowOpen");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(*open, "0");
}

// The page and the chord window's chart leave through a file dialog.
TEST_F(VoicingsWindowUiTest, ExportAsksForAFile) {
    app.Main().Menu().voicingsWindow->trigger();
    Type("C");
    ASSERT_TRUE(Window().ExportButton()->isEnabled());
    {
        // Each scope has its own catcher, which records the title of every modal dialog shown
        // while it exists, so each export is checked on its own.
        ModalCatcher catcher;
        Window().ExportButton()->click();
        EXPECT_EQ(catcher.titles, (std::vector<std::string>{"Export Voicings Page"}));
    }
    {
        ModalCatcher catcher;
        app.Main().Menu().exportChart->trigger();
        EXPECT_EQ(catcher.titles, (std::vector<std::string>{"Export Chord Chart"}));
    }
}

}  // namespace
}  // namespace tavlo::test
