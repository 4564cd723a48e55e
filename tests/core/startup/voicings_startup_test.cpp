// SPDX-License-Identifier: GPL-3.0-or-later
// The Voicings window at start-up and at the exit save: its flag and place
// live in Tavlo.opt, beside the workspace.

#include <gtest/gtest.h>

#include <algorithm>

#include "fake_shell.h"
#include "state/startup.h"
#include "state/tavlo.h"
#include "support/app_dir.h"

namespace tavlo::test {
namespace {

using CallList = std::vector<std::string>;

// SetUp copies the data files before each test, so every test starts from the delivered workspace.
class VoicingsStartupTest : public ::testing::Test {
  protected:
    TavloFixture f;
    RecordingShell shell;

    void SetUp() override { CopyDataFiles(f.dir); }
    // Only the folder and the EXE date text are passed, and the other start-up arguments keep
    // their defaults.
    StartupResult Start() { return RunStartup(f.tavlo, shell, {f.dir.path(), "now"}); }
};

TEST_F(VoicingsStartupTest, OpensAfterTheViewWindowsWhenItsFlagIsSet) {
    f.dir.Write("Tavlo.opt", "VoicingsWindowOpen=1\r\nVoicingsSpan=5\r\n");
    ASSERT_EQ(Start(), StartupResult::Ok);
    // The Voicings window opens after the view windows and before the main window.
    EXPECT_EQ(shell.calls, (CallList{"ShowSplash", "ShowFingerboard", "ShowDiagram", "ShowVoicings",
                                     "ShowMainWindow", "CloseSplash"}));
    // The span is read from VoicingsSpan in the options file.
    EXPECT_EQ(f.tavlo.voicings.span, 5);
}

TEST_F(VoicingsStartupTest, StaysClosedWithoutItsFlag) {
    // Of the values tried, only "1" in the first test opens the window. An empty file, "0" and
    // "yes" all leave it closed.
    for (const char* options : {"", "VoicingsWindowOpen=0\r\n", "VoicingsWindowOpen=yes\r\n"}) {
        f.dir.Write("Tavlo.opt", options);
        // The shell is shared across the loop, so calls from the previous start are cleared first.
        shell.calls.clear();
        ASSERT_EQ(Start(), StartupResult::Ok);
        EXPECT_EQ(std::find(shell.calls.begin(), shell.calls.end(), "ShowVoicings"),
                  shell.calls.end())
            << options;
    }
}

TEST_F(VoicingsStartupTest, TheExitSaveKeepsItsPlaceInTheOptionsFile) {
    f.dir.Write("Tavlo.opt", "VoicingsWindowOpen=1\r\nSomethingElse=1\r\n");
    ASSERT_EQ(Start(), StartupResult::Ok);
    // Start-up calls are cleared, so only the calls made by the exit procedure remain.
    shell.calls.clear();
    // This is the position the shell reports for the Voicings window when asked.
    shell.voicingsPosition = WindowPosition{3000, 4500};
    f.prompts.answers = {Answer::Yes};

    ASSERT_EQ(TavloExitProcedure(f.tavlo, shell), ExitAnswer::Close);

    // Exit reads each window's position, with Voicings between the diagram and the main window.
    EXPECT_EQ(shell.calls, (CallList{"PositionFingerboard", "PositionDiagram", "PositionVoicings",
                                     "PositionMain"}));
    const std::string saved = f.dir.Read("Tavlo.opt");
    // The save keeps the unknown key SomethingElse, writes the reported position, and writes span
    // 4 and RootInBass 0, though the file named neither.
    for (const char* line :
         {"VoicingsWindowOpen=1\r\n", "SomethingElse=1\r\n", "VoicingsLeft=3000\r\n",
          "VoicingsTop=4500\r\n", "VoicingsSpan=4\r\n", "VoicingsRootInBass=0\r\n"}) {
        EXPECT_NE(saved.find(line), std::string::npos) << line << " in\n" << saved;
    }
}

}  // namespace
}  // namespace tavlo::test
