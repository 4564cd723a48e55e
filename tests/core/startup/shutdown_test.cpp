// SPDX-License-Identifier: GPL-3.0-or-later
// The save question at exit and on "Save Settings Now", and the unload of the main window.

#include <gtest/gtest.h>

#include <filesystem>

#include "fake_shell.h"
#include "state/startup.h"
#include "state/tavlo.h"
#include "support/app_dir.h"

namespace tavlo::test {
namespace {

namespace fs = std::filesystem;

// The 62 dashes that frame the banner in the log.
const std::string kRule(62, '-');
// The three files an exit can save; Tavlo.opt is not among them.
const std::vector<std::string> kDataFiles = {"Tavlo.ini", "Chords.dat", "Instrums.dat"};
// Written over each data file after the start, so any file that differs afterwards was written by
// the exit.
constexpr const char* kStale = "not saved\r\n";

// A program that has started on the delivered data, with its log on.
class ShutdownTest : public ::testing::Test {
  protected:
    TavloFixture f;
    RecordingShell shell;

    // An empty Tavlo.Log present before the start turns the log on; the shell calls from the start
    // are cleared so only those of the exit remain.
    void SetUp() override {
        CopyDataFiles(f.dir);
        f.dir.Write("Tavlo.Log", "");
        ASSERT_EQ(RunStartup(f.tavlo, shell, {f.dir.path(), "now"}), StartupResult::Ok);
        shell.calls.clear();
        // Stale stand-ins show which files the exit writes.
        for (const std::string& name : kDataFiles) f.dir.Write(name, kStale);
    }

    // Lists, in kDataFiles order, the files whose content is no longer kStale.
    std::vector<std::string> SavedFiles() const {
        std::vector<std::string> saved;
        for (const std::string& name : kDataFiles) {
            if (f.dir.Read(name) != kStale) saved.push_back(name);
        }
        return saved;
    }
};

struct AnswerCase {
    Answer answer;
    ExitAnswer result;
    std::vector<std::string> saved;
};

void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << (c.answer == Answer::Yes ? "Yes" : c.answer == Answer::No ? "No" : "Cancel");
}

class SaveQuestionTest : public ShutdownTest, public ::testing::WithParamInterface<AnswerCase> {};

// Whatever the answer, exactly one question is asked and no error dialog appears; only Yes writes
// the files, and only Cancel keeps the program open.
TEST_P(SaveQuestionTest, SavesTheThreeFilesOnlyOnYes) {
    f.prompts.answers = {GetParam().answer};

    EXPECT_EQ(TavloExitProcedure(f.tavlo, shell), GetParam().result);

    ASSERT_EQ(f.prompts.questions.size(), 1u);
    const auto& question = f.prompts.questions[0];
    EXPECT_EQ(question.text,
              "Save changes to Tavlo chords, modes, instruments and workspace settings?");
    EXPECT_EQ(question.buttons, Buttons::YesNoCancel);
    EXPECT_EQ(question.icon, Icon::Question);
    EXPECT_EQ(question.title, "Tavlo");
    EXPECT_EQ(SavedFiles(), GetParam().saved);
    EXPECT_TRUE(f.prompts.dialogs.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveQuestionTest,
                         ::testing::Values(AnswerCase{Answer::Yes, ExitAnswer::Close, kDataFiles},
                                           AnswerCase{Answer::No, ExitAnswer::Close, {}},
                                           AnswerCase{Answer::Cancel, ExitAnswer::Cancel, {}}));

// Each "Saving " line is cut at " (" so only its title is compared; the titles must come in
// workspace, chords, instruments order.
TEST_F(ShutdownTest, YesSavesInOrderAndRestoresAfterwards) {
    f.prompts.answers = {Answer::Yes};

    ASSERT_EQ(TavloExitProcedure(f.tavlo, shell), ExitAnswer::Close);

    std::vector<std::string> lines = f.LogLines();
    std::vector<std::string> saving;
    for (const std::string& line : lines) {
        if (line.rfind("Saving ", 0) == 0) saving.push_back(line.substr(0, line.find(" (")));
    }
    EXPECT_EQ(saving, (std::vector<std::string>{"Saving Tavlo workspace", "Saving chords and modes",
                                                "Saving instruments and tunings"}));
    // What was saved starts the program again.
    TavloFixture again;
    // The saved files are copied into a fresh folder, and a start from them must succeed.
    for (const std::string& name : kDataFiles) again.dir.Write(name, f.dir.Read(name));
    RecordingShell shell2;
    EXPECT_EQ(RunStartup(again.tavlo, shell2, {again.dir.path(), "now"}), StartupResult::Ok);
}

// Positions are asked of the fingerboard, the diagram and the main window only; the keyboard is
// not open, so its stored 111 stays although the shell holds 7000 for it.
TEST_F(ShutdownTest, YesRecordsThePositionsOfTheOpenWindowsOnly) {
    // The delivered workspace has the fingerboard and the chord diagram open.
    f.tavlo.windows.KeyboardLeft = 111;
    shell.viewPositions[ViewWindow::Diagram] = {4500, 2400};
    shell.viewPositions[ViewWindow::Keyboard] = {7000, 7000};
    shell.mainPosition = WindowPosition{1200, 300};
    f.prompts.answers = {Answer::Yes};

    ASSERT_EQ(TavloExitProcedure(f.tavlo, shell), ExitAnswer::Close);

    EXPECT_EQ(shell.calls,
              (std::vector<std::string>{"PositionFingerboard", "PositionDiagram", "PositionMain"}));
    EXPECT_EQ(f.tavlo.windows.DiagramLeft, 4500);
    EXPECT_EQ(f.tavlo.windows.KeyboardLeft, 111);
    std::string ini = f.dir.Read("Tavlo.ini");
    // The diagram's new left and top, and the main window's line with its new left and top, must
    // appear in the saved workspace.
    EXPECT_NE(ini.find("\r\n#TRUE#,4500,2400\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("\r\n0,1200,300,9360,570\r\n"), std::string::npos) << ini;
}

// Both answers run on the same fixture; neither one queries any window position.
TEST_F(ShutdownTest, NoAndCancelAskNoWindowForItsPosition) {
    for (Answer answer : {Answer::No, Answer::Cancel}) {
        f.prompts.answers = {answer};
        TavloExitProcedure(f.tavlo, shell);
    }
    EXPECT_TRUE(shell.calls.empty());
}

// Tavlo.ini is saved before the failure and Instrums.dat, which would come after Chords.dat, is
// left stale; a single dialog shows code " 205" with the file name first.
TEST_F(ShutdownTest, AFailedSaveStopsBeforeTheLaterFiles) {
    // A folder where the chords file should be cannot be replaced by a file.
    fs::remove(f.dir.file("Chords.dat"));
    fs::create_directory(f.dir.file("Chords.dat"));
    f.prompts.answers = {Answer::Yes};

    EXPECT_EQ(TavloExitProcedure(f.tavlo, shell), ExitAnswer::SaveFailed);

    EXPECT_NE(f.dir.Read("Tavlo.ini"), kStale);
    EXPECT_EQ(f.dir.Read("Instrums.dat"), kStale);
    ASSERT_EQ(f.prompts.dialogs.size(), 1u);
    EXPECT_EQ(f.prompts.dialogs[0].codeText, " 205");
    EXPECT_EQ(f.prompts.dialogs[0].errorText.rfind("Chords.dat: ", 0), 0u)
        << f.prompts.dialogs[0].errorText;
}

// The banner forms the last four log lines: a blank line, a rule, the text and a rule; all four
// view windows and the voicings window are closed in this order, open or not.
TEST_F(ShutdownTest, UnloadWritesTheBannerAndClosesTheViewWindowsInOrder) {
    UnloadTavlo(f.tavlo, shell);

    std::vector<std::string> lines = f.LogLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"", kRule, "Shutting down Tavlo. Let's have a beer now.",
                                        kRule}));
    EXPECT_EQ(shell.calls,
              (std::vector<std::string>{"CloseFingerboard", "CloseDiagram", "CloseKeyboard",
                                        "CloseNotation", "CloseVoicings"}));
    // A whole run: the log holds this run's lines, from the first rule to the last.
    EXPECT_EQ(lines.front(), kRule);
}

}  // namespace
}  // namespace tavlo::test
