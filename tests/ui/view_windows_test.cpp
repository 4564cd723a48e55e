// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and notation windows in the running program, their Window
// menu entries and the General Options dialog.

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "frame_fixture.h"
#include "state/fingering_ops.h"
#include "state/workspace_file.h"
#include "ui/general_options_form.h"
#include "ui/keyboard_form.h"
#include "ui/score_form.h"
#include "ui/toolbar.h"
#include "ui/twips.h"
#include "views/keyboard_layout.h"

namespace tavlo::test {
namespace {

// Starts the program and checks the keyboard and notation view windows: opening them from the
// Window menu, their sizes in twips, the notes they show for a fingering, key selection, octave
// buttons, and respelling through General Options. Finger fingers strings directly in the shared
// Tavlo state through FingerString. ClickKey clicks the centre of a key's box from the keyboard
// layout. Both windows render that shared state. Two tests start their own fixture: one checks
// that closed windows ignore updates, and one writes a workspace file with the open flags set
// before start-up and checks the windows and the order of the log lines.
class ViewWindowsTest : public ::testing::Test {
  protected:
    FrameFixture app;
    Tavlo& tavlo = app.f.tavlo;

    void SetUp() override { ASSERT_TRUE(app.Start()); }

    KeyboardForm& Keyboard() { return *app.frame->Keyboard(); }
    ScoreForm& Score() { return *app.frame->Score(); }

    // KeyTextBox gives the key's box in twips; its centre is converted to pixels and clicked in
    // the keyboard window's coordinates. For example, a box with left 100 and width 200 is clicked
    // at TwipsToPixels(200).
    void ClickKey(int key) {
        KeyBox box = KeyTextBox(key);
        QPoint at(TwipsToPixels(box.left + box.width / 2), TwipsToPixels(box.top + box.height / 2));
        QTest::mouseClick(&Keyboard(), Qt::LeftButton, {}, at);
    }
    // Reads one character per string, starting at string 0. An 'x' leaves that string alone and a
    // digit is its fret, so "x32010" fingers strings 1 to 5 at frets 3, 2, 0, 1 and 0. Only
    // single-digit frets can be written this way.
    void Finger(const std::string& frets) {
        for (std::size_t s = 0; s < frets.size(); ++s) {
            if (frets[s] != 'x')
                FingerString(tavlo, static_cast<int>(s), frets[s] - '0', MouseButton::Left);
        }
    }
};

TEST_F(ViewWindowsTest, WindowMenuOpensTheKeyboardAndTheStaff) {
    EXPECT_FALSE(Keyboard().isVisible()) << "the delivered workspace keeps them closed";
    app.Main().Menu().keyboardWindow->trigger();
    app.Main().Menu().notationWindow->trigger();
    EXPECT_TRUE(Keyboard().isVisible());
    EXPECT_TRUE(Score().isVisible());
    EXPECT_TRUE(tavlo.windows.KeyboardWindowOpen);
    EXPECT_TRUE(tavlo.windows.NotationWindowOpen);
    EXPECT_EQ(Keyboard().windowTitle(), "Keyboard");
    EXPECT_EQ(Score().windowTitle(), "Notation");
    // The expected sizes are given in twips and converted by TwipsSize.
    EXPECT_EQ(Keyboard().size(), TwipsSize(9375, 2040));
    EXPECT_EQ(Score().size(), TwipsSize(2415, 3090));
    EXPECT_EQ(app.LogLinesStartingWith("Showing Keyboard Window").size(), 1u);
    EXPECT_EQ(app.LogLinesStartingWith("Showing Notation Window").size(), 1u);
    // A second time only brings it to the front.
    app.Main().Menu().keyboardWindow->trigger();
    // The count stays at 1, so the second trigger did not show the window again.
    EXPECT_EQ(app.LogLinesStartingWith("Showing Keyboard Window").size(), 1u);
}

TEST_F(ViewWindowsTest, ShowAllOpensEveryWindowThereIs) {
    app.Main().Menu().showAll->trigger();
    EXPECT_TRUE(Keyboard().isVisible());
    EXPECT_TRUE(Score().isVisible());
}

TEST_F(ViewWindowsTest, KeysShowTheFingeredNotesAndAClickSelectsOrClears) {
    app.Main().Menu().keyboardWindow->trigger();
    Finger("x32010");
    // Key indexes follow the keyboard layout. The muted lowest string leaves key 4 without a name.
    EXPECT_EQ(Keyboard().KeyNames()[12], "C");
    EXPECT_EQ(Keyboard().KeyNames()[16], "E");
    EXPECT_EQ(Keyboard().KeyNames()[28], "E");
    EXPECT_EQ(Keyboard().KeyNames()[4], "") << "the muted low E";

    // A first click selects key 21 and fills it red. Clicking 22 moves the selection and restores
    // 21's white fill. Clicking 22 again clears the selection to -1 and restores its black fill.
    ClickKey(21);
    EXPECT_EQ(tavlo.SelectedKeyboardKey, 21);
    EXPECT_EQ(Keyboard().KeyFillOf(21), KeyFill::Red);
    ClickKey(22);
    EXPECT_EQ(tavlo.SelectedKeyboardKey, 22);
    EXPECT_EQ(Keyboard().KeyFillOf(21), KeyFill::White);
    ClickKey(22);
    EXPECT_EQ(tavlo.SelectedKeyboardKey, -1);
    EXPECT_EQ(Keyboard().KeyFillOf(22), KeyFill::Black);
}

TEST_F(ViewWindowsTest, ClosingTheKeyboardKeepsItsPlaceAndDropsTheSelection) {
    app.Main().Menu().keyboardWindow->trigger();
    // The window is moved so that its stored left edge can be checked after closing.
    Keyboard().move(300, 200);
    ClickKey(9);
    Keyboard().close();
    EXPECT_FALSE(tavlo.windows.KeyboardWindowOpen);
    EXPECT_EQ(tavlo.SelectedKeyboardKey, -1);
    // The left edge is stored in twips, converted from the frame geometry.
    EXPECT_EQ(tavlo.windows.KeyboardLeft, PixelsToTwips(Keyboard().frameGeometry().left()));
    // Reopened, it loads again and shows plain keys.
    app.Main().Menu().keyboardWindow->trigger();
    EXPECT_TRUE(tavlo.windows.KeyboardWindowOpen);
    EXPECT_EQ(Keyboard().KeyFillOf(9), KeyFill::White);
    EXPECT_EQ(app.LogLinesStartingWith("Showing Keyboard Window").size(), 2u);
}

TEST_F(ViewWindowsTest, StaffFollowsTheFingeringAndTheOctaveButtons) {
    app.Main().Menu().notationWindow->trigger();
    Finger("x32010");
    // This reference is read right away; later checks call Drawing() again after each button
    // press.
    const StaffDrawing& drawing = Score().Picture()->Drawing();
    EXPECT_EQ(drawing.heads.size(), 5u);
    EXPECT_EQ(drawing.marks.back().text, "C");

    // Two presses up leave OctaveShift at 1, so the test expects the shift to stop at 1; one press
    // down returns it to 0.
    QTest::mouseClick(Score().OctaveUpCommand(), Qt::LeftButton);
    QTest::mouseClick(Score().OctaveUpCommand(), Qt::LeftButton);
    EXPECT_EQ(tavlo.OctaveShift, 1);
    EXPECT_EQ(Score().Picture()->Drawing().marks.front().text, "8");
    EXPECT_EQ(Score().Picture()->Drawing().marks.front().top, 1260);
    QTest::mouseClick(Score().OctaveDownCommand(), Qt::LeftButton);
    EXPECT_EQ(tavlo.OctaveShift, 0);
    EXPECT_EQ(Score().Picture()->Drawing().marks.size(), 1u) << "the mark is gone";
}

TEST_F(ViewWindowsTest, ClosedWindowsIgnoreUpdates) {
    // Both windows are closed at start-up, so the fingering leaves the staff without note heads
    // and the keys without names.
    Finger("x32010");
    EXPECT_TRUE(Score().Picture()->Drawing().heads.empty());
    EXPECT_EQ(Keyboard().KeyNames()[12], "");
}

TEST_F(ViewWindowsTest, GeneralOptionsRespellsAtOnce) {
    // Starting with EnharmonicEquivalents true is what the dialog shows as the sharp option.
    tavlo.scan.EnharmonicEquivalents = true;
    app.Main().Menu().notationWindow->trigger();
    Finger("xx3311");  // F, Bb, C, F
    EXPECT_EQ(Score().Picture()->Drawing().names[1].text, "A#");
    // The dialog as the menu entry opens it, shown here without its own loop.
    EXPECT_TRUE(app.Main().Menu().generalOptions->isEnabled());
    // The form is built and shown directly instead of through the menu, so no modal loop blocks
    // the test.
    GeneralOptionsForm form(tavlo, &app.Main());
    form.show();
    EXPECT_EQ(form.windowTitle(), "General Options");
    EXPECT_TRUE(form.SharpOption()->isChecked());
    form.FlatOption()->click();
    form.CloseCommand()->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(tavlo.scan.EnharmonicEquivalents);
    EXPECT_EQ(Score().Picture()->Drawing().names[1].text, "Bb");
    // Once on opening, once for "Flats".
    EXPECT_EQ(app.LogLinesStartingWith("Creating ScaleLookupTable").size(), 3u);
    EXPECT_TRUE(app.LogLinesStartingWith("Setting EnharmonicEquivalents").empty());
}

// The workspace is pointed at the fixture's directory and passed to WorkspaceFile with 1, then
// again with 0 after the open flags and KeyboardLeft are set, all before the program starts.
TEST(ViewWindowsStartTest, OpenFlagsShowTheWindowsAtStartUp) {
    FrameFixture app;
    {
        Tavlo workspace;
        workspace.app.AppPath = app.f.dir.path();
        ASSERT_TRUE(WorkspaceFile(workspace, 1));
        workspace.windows.KeyboardWindowOpen = true;
        workspace.windows.NotationWindowOpen = true;
        workspace.windows.KeyboardLeft = 1500;
        ASSERT_TRUE(WorkspaceFile(workspace, 0));
    }
    ASSERT_TRUE(app.Start());
    EXPECT_TRUE(app.frame->Keyboard()->isVisible());
    EXPECT_TRUE(app.frame->Score()->isVisible());
    std::vector<std::string> showing = app.LogLinesStartingWith("Showing");
    // Expected order: the splash, then the fingerboard and diagram windows, then the flagged
    // keyboard and notation windows, and the toolbar last.
    EXPECT_EQ(showing,
              (std::vector<std::string>{"Showing Tavlo splash", "Showing Fingerboard Window",
                                        "Showing Chord Diagram Window", "Showing Keyboard Window",
                                        "Showing Notation Window", "Showing Tavlo Toolbar"}));
    // Closing the program closes them, which clears their flags.
    app.f.prompts.answers = {Answer::No};
    // The queued No lets the close go through without saving.
    app.Main().close();
    EXPECT_FALSE(app.frame->Keyboard()->isVisible());
    EXPECT_FALSE(app.f.tavlo.windows.KeyboardWindowOpen);
    EXPECT_FALSE(app.f.tavlo.windows.NotationWindowOpen);
}

}  // namespace
}  // namespace tavlo::test
