// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its selectors through the real combo boxes, the save
// question from its menu and its close box, docking, and minimising.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <filesystem>

#include "frame_fixture.h"
#include "ui/toolbar.h"
#include "ui/twips.h"

namespace tavlo::test {
namespace {

namespace fs = std::filesystem;

// Drives the started program's main toolbar window through a FrameFixture and checks what each
// action does to the shared Tavlo state, the log, the data files and the exit status. ToolbarTest
// starts the program in SetUp. Tests about saving first overwrite the three data files with a
// marker, then list the files that no longer hold it. Answers to prompts are queued in
// app.f.prompts.answers before the action that asks, and the questions asked are read back from
// app.f.prompts.questions. ExitQuestionTest runs the close-box test once per answer, and the last
// test starts a fixture with a data file removed.
const std::vector<std::string> kDataFiles = {"Tavlo.ini", "Chords.dat", "Instrums.dat"};
// Marker written into each data file before a save; a file whose content differs from it
// afterwards counts as written.
constexpr const char* kStale = "not saved\r\n";

// Copies a combo box's entries in order, so one EXPECT_EQ can compare them with the item vectors
// in the Tavlo state.
std::vector<std::string> Items(const QComboBox& combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo.count(); ++i) items.push_back(combo.itemText(i).toStdString());
    return items;
}

class ToolbarTest : public ::testing::Test {
  protected:
    FrameFixture app;

    // A failed start is a fatal failure in SetUp, so the test body does not run.
    void SetUp() override { ASSERT_TRUE(app.Start()); }

    // Overwrites every data file with the marker, so a later save shows up as changed content.
    void MarkDataFilesStale() {
        for (const std::string& name : kDataFiles) app.f.dir.Write(name, kStale);
    }
    // Returns the files that no longer hold the marker, in kDataFiles order, so a full save
    // compares equal to kDataFiles itself and no save gives an empty list.
    std::vector<std::string> SavedFiles() const {
        std::vector<std::string> saved;
        for (const std::string& name : kDataFiles) {
            if (app.f.dir.Read(name) != kStale) saved.push_back(name);
        }
        return saved;
    }
};

TEST_F(ToolbarTest, ShowsTheSelectorsTheCaptionAndThePatch) {
    Toolbar& main = app.Main();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.windowTitle(), "Tavlo v2.2");
    EXPECT_EQ(Items(*main.InstrumentCombo()), app.f.tavlo.toolbar.instrumentList.items);
    EXPECT_EQ(Items(*main.TuningCombo()), app.f.tavlo.toolbar.tuningList.items);
    // The capo list covers positions 0 through 12, which makes 13 entries, and the last one reads
    // "12".
    EXPECT_EQ(main.CapoCombo()->count(), 13);
    EXPECT_EQ(main.CapoCombo()->itemText(12), "12");
    EXPECT_EQ(main.InstrumentCombo()->currentText(), "Guitar");
    EXPECT_EQ(main.InstrumentSoundLabel()->text(), "MIDI: Acoustic Guitar (steel)");
    EXPECT_TRUE(main.Menu().midiOptions->isEnabled());  // the recorder opened
}

TEST_F(ToolbarTest, MenuBarHoldsEveryEntryWithItsAccessKey) {
    std::vector<std::string> captions;
    // Builds one line per top-level menu: its caption and a colon, then each entry's caption with
    // a separator shown as "-". The whole bar, & access-key markers included, is then checked in
    // one comparison.
    for (QAction* menu : app.Main().menuBar()->actions()) {
        std::string line = menu->text().toStdString() + ":";
        for (QAction* entry : menu->menu()->actions()) {
            line += " " + (entry->isSeparator() ? std::string("-") : entry->text().toStdString());
        }
        captions.push_back(line);
    }
    EXPECT_EQ(captions,
              (std::vector<std::string>{
                  "&File: &Open Chord &Save Chord - Open So&ng... Sa&ve Song... Expor&t Song... - "
                  "Copy Diagram to &Clipboard &Export Chord Chart... - E&xit",
                  "&Options: &Diagram Layout &MIDI Options &General Options Ca&po Keeps the Shape "
                  "&Save Settings Now",
                  "&Tools: &Instruments Workshop &Chords Workshop", "&Chord: &Listen",
                  "&Window: &Chords &Fingerboard &Keyboard &Notation &Voicings &Song - Show &All",
                  "&Help: &Tavlo Help - &About Tavlo"}));
}

TEST_F(ToolbarTest, ChoosingAnInstrumentRunsItsHandlerOnce) {
    QComboBox& instruments = *app.Main().InstrumentCombo();
    // The capo is set to 2 first, so the test can see that choosing an instrument resets it to 0.
    app.f.tavlo.instruments.CurrentCapo = 2;
    // Down moves the combo from entry 0 to entry 1 and emits activated, which runs the instrument
    // handler once.
    QTest::keyClick(&instruments, Qt::Key_Down);

    EXPECT_EQ(app.f.tavlo.instruments.CurrentInstrument, 1);
    std::string name = instruments.itemText(1).toStdString();
    // Exactly one matching log line is expected; the two spaces before the item number are part of
    // the expected text.
    EXPECT_EQ(
        app.LogLinesStartingWith("Setting instrument:"),
        std::vector<std::string>{"Setting instrument: Instrument = " + name + " (list item  1)"});
    // The refilled tuning and capo lists show entry 0 and ran no handler of their own.
    QComboBox& tunings = *app.Main().TuningCombo();
    EXPECT_EQ(Items(tunings), app.f.tavlo.toolbar.tuningList.items);
    EXPECT_EQ(tunings.currentIndex(), 0);
    EXPECT_EQ(app.Main().CapoCombo()->currentIndex(), 0);
    EXPECT_EQ(app.f.tavlo.instruments.CurrentCapo, 0);
}

TEST_F(ToolbarTest, ChoosingATuningAndACapoLogsOneLineEach) {
    // Each Down moves its combo from entry 0 to entry 1. The tuning and the capo each log one
    // line, in that order.
    QTest::keyClick(app.Main().TuningCombo(), Qt::Key_Down);
    QTest::keyClick(app.Main().CapoCombo(), Qt::Key_Down);

    std::string tuning = app.f.tavlo.toolbar.tuningList.items.at(1);
    EXPECT_EQ(
        app.LogLinesStartingWith("Setting instrument:"),
        (std::vector<std::string>{"Setting instrument: Tuning = " + tuning + " (list item  1)",
                                  "Setting instrument: Capo = 1 (list item  1)"}));
    EXPECT_EQ(app.f.tavlo.instruments.CurrentTuning, 1);
    EXPECT_EQ(app.f.tavlo.instruments.CurrentCapo, 1);
}

TEST_F(ToolbarTest, ChoosingTheSelectedEntryAgainDoesNothing) {
    for (QComboBox* combo :
         {app.Main().InstrumentCombo(), app.Main().TuningCombo(), app.Main().CapoCombo()}) {
        // Emits activated with the index that is already current, as picking the shown entry again
        // would, and expects no handler to log.
        emit combo->activated(combo->currentIndex());
    }
    EXPECT_TRUE(app.LogLinesStartingWith("Setting instrument:").empty());
}

// One answer to the save question, together with whether the window should close and whether all
// data files should be written.
struct AnswerCase {
    Answer answer;
    bool closes;
    bool saves;
};

// gtest uses this to name each parameter in test output as Yes, No or Cancel.
void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << (c.answer == Answer::Yes ? "Yes" : c.answer == Answer::No ? "No" : "Cancel");
}

class ExitQuestionTest : public ToolbarTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ExitQuestionTest, TheCloseBoxAsksAndActsOnTheAnswer) {
    MarkDataFilesStale();
    // Only one answer is queued, and the size check below confirms that the close asks exactly
    // once.
    app.f.prompts.answers = {GetParam().answer};

    // QWidget::close returns whether the close was accepted; Cancel makes it refuse.
    bool closed = app.Main().close();

    EXPECT_EQ(closed, GetParam().closes);
    EXPECT_EQ(app.Main().isVisible(), !GetParam().closes);
    ASSERT_EQ(app.f.prompts.questions.size(), 1u);
    EXPECT_EQ(app.f.prompts.questions[0].buttons, Buttons::YesNoCancel);
    // Yes must write all three files; No and Cancel write none.
    EXPECT_EQ(SavedFiles(), GetParam().saves ? kDataFiles : std::vector<std::string>{});
    if (GetParam().closes) {
        EXPECT_EQ(app.frame->ExitStatus(), 0);
        // A finished close ends the log with a rule of 62 dashes and logs the shutdown once.
        EXPECT_EQ(app.f.LogLines().back(), std::string(62, '-'));
        EXPECT_EQ(app.LogLinesStartingWith("Shutting down").size(), 1u);
    } else {
        EXPECT_FALSE(app.frame->ExitStatus().has_value());
        EXPECT_TRUE(app.LogLinesStartingWith("Shutting down").empty());
    }
}

// Yes closes and saves. No closes without saving. Cancel keeps the window open and writes nothing.
INSTANTIATE_TEST_SUITE_P(Answers, ExitQuestionTest,
                         ::testing::Values(AnswerCase{Answer::Yes, true, true},
                                           AnswerCase{Answer::No, true, false},
                                           AnswerCase{Answer::Cancel, false, false}));

TEST_F(ToolbarTest, ExitFromTheMenuAsksTheSameQuestion) {
    // No lets the exit go through without writing the data files.
    app.f.prompts.answers = {Answer::No};
    app.Main().Menu().exit->trigger();
    EXPECT_FALSE(app.Main().isVisible());
    EXPECT_EQ(app.f.prompts.questions.size(), 1u);
    EXPECT_EQ(app.frame->ExitStatus(), 0);
}

// The tests close the program with no event loop running: nothing is left
// behind that would make a later dialog return before it is answered.
TEST_F(ToolbarTest, AnEndWithoutAnEventLoopLeavesLaterDialogsWorking) {
    app.f.prompts.answers = {Answer::No};
    app.Main().Menu().exit->trigger();
    ASSERT_EQ(app.frame->ExitStatus(), 0);

    QDialog later;
    // Accepts the next modal dialog as soon as it shows, so Accepted from exec means the dialog
    // ran until it was answered.
    WhenModalShows([](QWidget* modal) { qobject_cast<QDialog*>(modal)->done(QDialog::Accepted); });
    EXPECT_EQ(later.exec(), QDialog::Accepted);
}

TEST_F(ToolbarTest, SaveSettingsNowSavesAndKeepsRunning) {
    MarkDataFilesStale();
    // Save Settings Now also asks first; Yes writes all three files and leaves the program
    // running.
    app.f.prompts.answers = {Answer::Yes};

    app.Main().Menu().saveSettings->trigger();

    EXPECT_EQ(SavedFiles(), kDataFiles);
    EXPECT_TRUE(app.Main().isVisible());
    EXPECT_FALSE(app.frame->ExitStatus().has_value());
    EXPECT_TRUE(app.LogLinesStartingWith("Shutting down").empty());
    // Each answer keeps it running; only Yes saves.
    MarkDataFilesStale();
    // Each trigger uses one queued answer, No and then Cancel, and neither writes a file.
    app.f.prompts.answers = {Answer::No, Answer::Cancel};
    app.Main().Menu().saveSettings->trigger();
    app.Main().Menu().saveSettings->trigger();
    EXPECT_TRUE(SavedFiles().empty());
    EXPECT_TRUE(app.Main().isVisible());
}

TEST_F(ToolbarTest, AFailedSaveEndsTheProgramAtOnce) {
    MarkDataFilesStale();
    // Replacing Chords.dat with a directory of the same name makes writing it fail.
    fs::remove(app.f.dir.file("Chords.dat"));
    fs::create_directory(app.f.dir.file("Chords.dat"));
    app.f.prompts.answers = {Answer::Yes};

    app.Main().Menu().saveSettings->trigger();

    EXPECT_EQ(app.frame->ExitStatus(), kExitDataFileFailed);
    EXPECT_FALSE(app.Main().isVisible());
    EXPECT_EQ(app.f.prompts.questions.size(), 1u);  // no second question on the way out
    // Instrums.dat still holds the marker, so the save is expected to stop at the failed file.
    EXPECT_EQ(app.f.dir.Read("Instrums.dat"), kStale);
    EXPECT_TRUE(app.LogLinesStartingWith("Shutting down").empty());
}

TEST_F(ToolbarTest, DocksAtTheTopEdgeAndUndocksBelowIt) {
    Toolbar& main = app.Main();
    // The view windows that open at start-up would lie over it and take the mouse moves.
    app.frame->CloseViewWindow(ViewWindow::Fingerboard);
    app.frame->CloseViewWindow(ViewWindow::Diagram);
    // Screen geometry is in global coordinates; the positions below are offsets from its top-left
    // corner.
    const QRect screen = main.screen()->geometry();

    // 200 pixels below the top edge is off the edge, so a mouse move leaves the window where it
    // is, at its design width converted from twips.
    main.move(screen.left() + 40, screen.top() + 200);
    // A mouse move over the window runs the docking check, so each step moves the window first and
    // then moves the mouse over it.
    QTest::mouseMove(main.centralWidget(), QPoint(5, 5));
    EXPECT_EQ(main.pos(), screen.topLeft() + QPoint(40, 200));
    EXPECT_EQ(main.width(), TwipsToPixels(kToolbarDesignWidth));

    // At offset 0 from the top edge, the mouse move docks the window: it snaps to the screen's
    // top-left corner and its frame spans the full screen width.
    main.move(screen.left() + 40, screen.top());
    QTest::mouseMove(main.InstrumentSoundLabel(), QPoint(3, 3));
    EXPECT_EQ(main.pos(), screen.topLeft());
    EXPECT_EQ(main.frameGeometry().width(), screen.width());

    // Moving the window back below the edge undocks it and restores the design width.
    main.move(screen.left() + 40, screen.top() + 200);
    QTest::mouseMove(main.centralWidget(), QPoint(6, 6));
    EXPECT_EQ(main.width(), TwipsToPixels(kToolbarDesignWidth));
}

TEST_F(ToolbarTest, MinimisingTakesTheOpenViewWindowsAlong) {
    // Plain widgets are registered as view windows; whether one follows the minimise depends on
    // its open flag, not on whether it is visible.
    QWidget fingerboard;
    QWidget keyboard;
    fingerboard.show();
    keyboard.show();
    app.frame->SetViewWindow(ViewWindow::Fingerboard, &fingerboard);
    app.frame->SetViewWindow(ViewWindow::Keyboard, &keyboard);
    // The keyboard widget is shown but flagged closed, so it must stay unminimised while the
    // flagged fingerboard is minimised.
    app.f.tavlo.windows.FingerboardWindowOpen = true;
    app.f.tavlo.windows.KeyboardWindowOpen = false;

    app.Main().setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(fingerboard.isMinimized());
    EXPECT_FALSE(keyboard.isMinimized());

    app.Main().setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(fingerboard.isMinimized());
    // Unregisters both widgets before they are destroyed at the end of the test, so the frame
    // keeps no pointer to them.
    app.frame->SetViewWindow(ViewWindow::Fingerboard, nullptr);
    app.frame->SetViewWindow(ViewWindow::Keyboard, nullptr);
}

// Without Instrums.dat the start fails. The test expects an exit status, no main window or splash,
// one dialog, no question and no override cursor left set.
TEST(StartFailureTest, EndsWithAStatusAndNoMainWindow) {
    FrameFixture app;
    fs::remove(app.f.dir.file("Instrums.dat"));

    EXPECT_FALSE(app.Start());

    EXPECT_EQ(app.frame->ExitStatus(), kExitDataFileFailed);
    EXPECT_EQ(app.frame->MainWindow(), nullptr);
    EXPECT_EQ(app.frame->Splash(), nullptr);
    ASSERT_EQ(app.f.prompts.dialogs.size(), 1u);
    // The code text is compared exactly as shown, leading space included.
    EXPECT_EQ(app.f.prompts.dialogs[0].codeText, " 205");
    EXPECT_TRUE(app.f.prompts.questions.empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace tavlo::test
