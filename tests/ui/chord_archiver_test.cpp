// SPDX-License-Identifier: GPL-3.0-or-later
// The Chord Archiver through the main window's File menu, on the offscreen
// platform: saving the chord on show and opening a stored one.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame_fixture.h"
#include "state/chord_scan.h"
#include "state/instruments_file.h"
#include "ui/chord_archiver_form.h"
#include "ui/chord_preview_widget.h"
#include "ui/toolbar.h"

namespace tavlo::test {
namespace {

namespace fs = std::filesystem;

// Reads a file from tests/data next to the parent of the delivered data directory. Binary mode
// keeps the CRLF line endings intact. A file that cannot be opened yields an empty string.
std::string GoldenChordFile(const std::string& name) {
    std::ifstream in(fs::path(TAVLO_DELIVERED_DATA_DIR).parent_path() / "tests" / "data" / name,
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Waits, handling events, until the condition holds or ten seconds pass.
template <typename Condition>
bool WaitFor(Condition condition) {
    // qWait processes events while waiting. This lets asynchronous work, such as a file model
    // listing a folder, make progress between the 10 ms checks.
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 10000) QTest::qWait(10);
    // Checked once more after the loop, so a condition that became true during the last wait is
    // still reported as met.
    return condition();
}

class ChordArchiverTest : public ::testing::Test {
  protected:
    FrameFixture app;
    Tavlo& tavlo = app.f.tavlo;
    fs::path chords;

    // Each test starts with an empty "chords" folder inside the fixture's directory, and the
    // archiver is pointed at it.
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        chords = app.f.dir.path() / "chords";
        fs::create_directory(chords);
        tavlo.app.ArchiverPath = chords;
    }

    void FingerCMajor() {
        tavlo.windows.DiagramWindowOpen = true;
        // The same grip the other tests click as "x32010": -1 marks the unfingered first string,
        // and the seventh entry is -1 as well. ScanChord then names the chord, which is why the
        // archiver proposes "C.cff".
        tavlo.fingering.Fret = {-1, 3, 2, 0, 1, 0, -1};
        ScanChord(tavlo);
    }

    // Opens the archiver from the menu and runs `act` on it while it is shown.
    void WithArchiver(QAction* entry, std::function<void(ChordArchiverForm&)> act) {
        bool ran = false;
        // Registered before the trigger because the modal dialog blocks inside trigger(). The
        // callback runs while the dialog is shown. The ASSERT inside it returns only from the
        // lambda.
        WhenModalShows([&](QWidget* modal) {
            auto* form = qobject_cast<ChordArchiverForm*>(modal);
            ASSERT_NE(form, nullptr);
            ran = true;
            act(*form);
            // If `act` left the dialog open, it is rejected so that the modal loop ends and
            // trigger() returns.
            if (form->isVisible()) form->reject();
        });
        entry->trigger();
        // Fails if no modal dialog appeared at all.
        EXPECT_TRUE(ran);
    }

    void WriteChordFile(const std::string& name, const std::string& golden) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement.
        std::ofstream(chords / name, std::ios::binary) << GoldenChordFile(golden);
    }
};

TEST_F(ChordArchiverTest, SavesTheChordOnShowUnderTheProposedName) {
    FingerCMajor();
    WithArchiver(app.Main().Menu().saveChord, [&](ChordArchiverForm& form) {
        EXPECT_EQ(form.windowTitle(), "Chord Archiver");
        EXPECT_EQ(form.OkCommand()->text(), "Save");
        EXPECT_TRUE(form.OkCommand()->isEnabled());
        EXPECT_EQ(form.FileText()->text(), "C.cff");
        EXPECT_EQ(form.FileCombo()->currentText(), "Chord File Format (*.cff)");
        // The folder is the one SetUp stored in ArchiverPath.
        EXPECT_EQ(form.Folder().toStdString(), chords.string());
        QTest::keyClicks(form.ChordDescriptionText(), "Open C, first position");
        QTest::mouseClick(form.OkCommand(), Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
    });
    std::ifstream saved(chords / "C.cff", std::ios::binary);
    std::ostringstream bytes;
    bytes << saved.rdbuf();
    // The saved file uses CRLF line ends and puts the description on a line of its own.
    EXPECT_NE(bytes.str().find("\r\nOpen C, first position\r\n"), std::string::npos);
    // The " 6" field is the one the refused-chord test changes to " 8", which is then reported as
    // "8 strings".
    EXPECT_NE(bytes.str().find("\r\nGuitar\t 0\t 6\t 17\r\n"), std::string::npos);
    // Saving to a free name in an empty folder asks nothing.
    EXPECT_TRUE(app.f.prompts.questions.empty());
}

TEST_F(ChordArchiverTest, TheDescriptionHoldsAtMost85Characters) {
    WithArchiver(app.Main().Menu().saveChord, [&](ChordArchiverForm& form) {
        QTest::keyClicks(form.ChordDescriptionText(), QString(100, 'x'));
        // One hundred characters are typed, but the field stops accepting input at 85.
        EXPECT_EQ(form.ChordDescriptionText()->text().size(), 85);
    });
}

TEST_F(ChordArchiverTest, ProposesAFreeNameWhenNoChordIsFound) {
    // Only the file's existence matters. With no chord fingered the proposed name is "noname",
    // which is taken, so "(1)" is appended.
    std::ofstream(chords / "noname.cff") << "taken";
    WithArchiver(app.Main().Menu().saveChord, [&](ChordArchiverForm& form) {
        EXPECT_EQ(form.FileText()->text(), "noname(1).cff");
    });
}

TEST_F(ChordArchiverTest, RefusedNamesAndDeclinedReplacesKeepTheDialogOpen) {
    std::ofstream(chords / "mine.cff") << "precious";
    WithArchiver(app.Main().Menu().saveChord, [&](ChordArchiverForm& form) {
        // The '*' is one of the forbidden characters, so OK asks a question and leaves the dialog
        // open.
        form.FileText()->setText("chord*.cff");
        QTest::mouseClick(form.OkCommand(), Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());
        ASSERT_EQ(app.f.prompts.questions.size(), 1u);
        EXPECT_EQ(app.f.prompts.questions[0].text,
                  "A file name cannot contain any of the following characters: \\/:*?<>|");

        // Answers are consumed in order. Cancelling the replace question must keep both the dialog
        // and the existing file.
        app.f.prompts.answers = {Answer::Cancel};
        form.FileText()->setText("mine.cff");
        QTest::mouseClick(form.OkCommand(), Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());
        ASSERT_EQ(app.f.prompts.questions.size(), 2u);
        EXPECT_EQ(app.f.prompts.questions[1].text,
                  (chords / "mine.cff").string() + " exists! Replace File?");
    });
    std::ifstream kept(chords / "mine.cff");
    std::string text;
    // Reads only the first word; "precious" shows the file was not overwritten.
    kept >> text;
    EXPECT_EQ(text, "precious");
}

TEST_F(ChordArchiverTest, OpensAStoredChordAddingItsTuning) {
    WriteChordFile("g7.cff", "chord_g7_fourths.cff");
    // A file with the .cff ending that is not a chord file, used to check how a bad file is
    // previewed.
    std::ofstream(chords / "notes.cff") << "not a chord file\r\n";
    const int tunings = tavlo.instruments.Current().TuningCount;
    app.f.views.calls.clear();
    WithArchiver(app.Main().Menu().openChord, [&](ChordArchiverForm& form) {
        EXPECT_EQ(form.OkCommand()->text(), "Open");
        // In Open mode nothing is selected yet, so Open is disabled and the description cannot be
        // edited.
        EXPECT_FALSE(form.OkCommand()->isEnabled());
        EXPECT_FALSE(form.ChordDescriptionText()->isEnabled());

        form.ClickFile("notes.cff");
        // Selecting an invalid file shows " Invalid chord" in the preview but keeps Open disabled.
        EXPECT_FALSE(form.OkCommand()->isEnabled());
        ASSERT_TRUE(form.Preview()->Chart().has_value());
        EXPECT_EQ(form.Preview()->Chart()->texts.at(0).text, " Invalid chord");

        form.ClickFile("g7.cff");
        // Selecting a valid file enables Open and fills in its description, its name and a preview
        // starting at fret 5.
        EXPECT_TRUE(form.OkCommand()->isEnabled());
        EXPECT_EQ(form.ChordDescriptionText()->text(), "G7 in fourths, up the neck");
        EXPECT_EQ(form.FileText()->text(), "g7.cff");
        EXPECT_EQ(form.Preview()->Chart()->baseFret, 5);
        QTest::mouseClick(form.OkCommand(), Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
    });
    // Opening added the stored tuning as a new one, selected it in the main window's combo and
    // applied the grip.
    EXPECT_EQ(tavlo.instruments.Current().TuningCount, tunings + 1);
    EXPECT_EQ(tavlo.instruments.CurrentTuningRecord().Name, "All fourths");
    EXPECT_EQ(app.Main().TuningCombo()->currentText(), "All fourths");
    EXPECT_EQ(tavlo.fingering.Fret[1], 10);
    ASSERT_EQ(app.f.prompts.dialogs.size(), 1u);
    EXPECT_EQ(app.f.prompts.dialogs[0].codeText, " 103");
}

// The file list itself: a double click on a listed chord file opens it.
TEST_F(ChordArchiverTest, DoubleClickInTheFileListOpens) {
    WriteChordFile("c.cff", "chord_c_major.cff");
    // A different instrument is chosen first, so the check after opening shows that the file
    // switched back to "Guitar".
    tavlo.instruments.CurrentInstrument = 3;
    WithArchiver(app.Main().Menu().openChord, [&](ChordArchiverForm& form) {
        QListView* list = form.FileList();
        auto* model = qobject_cast<QFileSystemModel*>(list->model());
        ASSERT_NE(model, nullptr);
        // QFileSystemModel fills in folder contents asynchronously, so the test waits until the
        // one file is listed.
        ASSERT_TRUE(WaitFor([&] { return model->rowCount(list->rootIndex()) == 1; }));
        const QModelIndex file = model->index(0, 0, list->rootIndex());
        EXPECT_EQ(model->fileName(file), "c.cff");
        // Scrolled into view so that its visual rectangle lies inside the viewport and the click
        // lands on it.
        list->scrollTo(file);
        const QPoint at = list->visualRect(file).center();
        // A single click selects the file and enables Open. The double click at the same point
        // then opens it and closes the dialog.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        EXPECT_TRUE(form.OkCommand()->isEnabled());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_EQ(tavlo.instruments.Current().Name, "Guitar");
    EXPECT_TRUE(app.f.prompts.dialogs.empty());
}

TEST_F(ChordArchiverTest, AFolderChangeIsRememberedForTheRun) {
    fs::create_directory(chords / "jazz");
    WithArchiver(app.Main().Menu().openChord, [&](ChordArchiverForm& form) {
        form.SetFolder(QString::fromStdString((chords / "jazz").string()));
        // Changing folders clears the preview.
        EXPECT_FALSE(form.Preview()->Chart().has_value());
    });
    // The new folder is stored in ArchiverPath, so the next opening of the dialog starts there.
    EXPECT_EQ(tavlo.app.ArchiverPath, chords / "jazz");
    WithArchiver(app.Main().Menu().openChord, [&](ChordArchiverForm& form) {
        EXPECT_EQ(form.Folder().toStdString(), (chords / "jazz").string());
    });
}

TEST_F(ChordArchiverTest, AFolderThatIsGoneIsAskedAbout) {
    tavlo.app.ArchiverPath = chords / "gone";
    // The first answer, Ok, retries the missing folder and is asked again. The second, Cancel,
    // ends the asking, and the dialog opens on the fixture's directory.
    app.f.prompts.answers = {Answer::Ok, Answer::Cancel};
    WithArchiver(app.Main().Menu().openChord, [&](ChordArchiverForm& form) {
        EXPECT_EQ(form.Folder().toStdString(), app.f.dir.path().string());
    });
    ASSERT_EQ(app.f.prompts.questions.size(), 2u);
    EXPECT_EQ(app.f.prompts.questions[0].text,
              (chords / "gone").string() + ": the folder cannot be found, try again?");
}

TEST_F(ChordArchiverTest, ARefusedChordKeepsTheDialogOpen) {
    std::string text = GoldenChordFile("chord_c_major.cff");
    // " 6\t 17" is six characters (space, 6, tab, space, 1, 7), so exactly that field is replaced
    // by " 8\t 17".
    text.replace(text.find(" 6\t 17"), 6, " 8\t 17");
    std::ofstream(chords / "eight.cff", std::ios::binary) << text;
    WithArchiver(app.Main().Menu().openChord, [&](ChordArchiverForm& form) {
        form.ClickFile("eight.cff");
        QTest::mouseClick(form.OkCommand(), Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());
        ASSERT_EQ(app.f.prompts.questions.size(), 1u);
        EXPECT_NE(app.f.prompts.questions[0].text.find("8 strings"), std::string::npos);
    });
    // The refused file left the instrument's string count unchanged.
    EXPECT_EQ(tavlo.instruments.Current().StringCount, 6);
}

}  // namespace
}  // namespace tavlo::test
