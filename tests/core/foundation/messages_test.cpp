// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/app_dir.h"

namespace tavlo {
namespace {

// Every test begins with the log on and the table built, which is why the first log line is always
// "Creating MessageTable".
class MessagesTest : public test::TavloFixture, public testing::Test {
  protected:
    void SetUp() override {
        EnableLog();
        CreateMessageTable(tavlo);
    }
    // Sets every show flag. Without this no dialog appears at all, as the test of the time before
    // the workspace is read shows.
    void ShowAll() { tavlo.messages.MessageShowFlags.fill(true); }
};

// Texts are indexed by message code, and the check covers codes 1 to 6 only.
TEST_F(MessagesTest, TableHoldsTheSixTexts) {
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Creating MessageTable"});
    const auto& table = tavlo.messages.MessageTable;
    EXPECT_EQ(table[5],
              "A problem occurred while reading or writing an Tavlo system file. Please check the "
              "file mentioned in the system error description. If the problem persists then "
              "recover the file from your back-up media.");
    EXPECT_EQ(table[6],
              "Tavlo could not find a fingered chord. The 'copy from current chord' function "
              "makes the template equal to the chord name found for the fingered chord. Enter a "
              "chord first and then retry.");
    for (int code = 1; code <= 6; ++code) EXPECT_FALSE(table[code].empty()) << code;
}

TEST_F(MessagesTest, MessageWithoutSystemErrorCanBeSilenced) {
    ShowAll();
    ShowMessage(tavlo, 2, "");
    ASSERT_EQ(prompts.dialogs.size(), 1u);
    const MessageDialogContent& shown = prompts.dialogs[0];
    EXPECT_EQ(shown.messageText, tavlo.messages.MessageTable[2]);
    // The code text is NumberText of 100 + code, so it has a leading blank: code 2 gives " 102".
    EXPECT_EQ(shown.codeText, " 102");
    EXPECT_EQ(shown.errorText, "< none >");
    EXPECT_TRUE(shown.checkEnabled);
    EXPECT_EQ(tavlo.messages.CurrentMessageCode, 2);
    EXPECT_TRUE(tavlo.messages.MessageShowFlags[2]);

    // Ticking the box on the second showing still shows that dialog and then clears the flag, so
    // the third call shows nothing and the count stays at 2.
    prompts.checkDontShowAgain = true;
    ShowMessage(tavlo, 2, "");
    EXPECT_FALSE(tavlo.messages.MessageShowFlags[2]);
    ShowMessage(tavlo, 2, "");
    EXPECT_EQ(prompts.dialogs.size(), 2u);
    // Silenced or not, every message is logged.
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"Creating MessageTable", "Tavlo message: error  2 ;",
                                        "Tavlo message: error  2 ;", "Tavlo message: error  2 ;"}));
}

// A non-empty system error text raises the code to 200 + code and disables the box, so
// checkDontShowAgain changes no flag.
TEST_F(MessagesTest, SystemErrorShows2xxAndCannotBeSilenced) {
    ShowAll();
    prompts.checkDontShowAgain = true;
    ShowMessage(tavlo, 5, "Tavlo.ini: x");
    ASSERT_EQ(prompts.dialogs.size(), 1u);
    const MessageDialogContent& shown = prompts.dialogs[0];
    EXPECT_EQ(shown.codeText, " 205");
    EXPECT_EQ(shown.errorText, "Tavlo.ini: x");
    EXPECT_FALSE(shown.checkEnabled);
    EXPECT_TRUE(tavlo.messages.MessageShowFlags[5]);
    EXPECT_EQ(LogLines().back(), "Tavlo message: error  5 ;Tavlo.ini: x");
}

// Three log lines: the table creation plus both messages, although neither is shown.
TEST_F(MessagesTest, BeforeTheWorkspaceIsReadNothingShowsButAllIsLogged) {
    ShowMessage(tavlo, 5, "Tavlo.ini: No such file or directory");
    ShowMessage(tavlo, 2, "");
    EXPECT_TRUE(prompts.dialogs.empty());
    EXPECT_EQ(LogLines().size(), 3u);
}

// Codes 7 to 9 have a show flag in the workspace but no text: an empty
// dialog would say nothing, so only the log line remains, as for any code
// outside the table.
TEST_F(MessagesTest, CodesWithoutTextAreOnlyLogged) {
    ShowAll();
    // Each code goes through both the normal and the fatal call, and CurrentMessageCode follows
    // the last one, even outside the table.
    for (int code : {7, 8, 9, 0, -1, 10, 1000}) {
        ShowMessage(tavlo, code, "");
        ShowFatalMessage(tavlo, code, "x");
    }
    EXPECT_TRUE(prompts.dialogs.empty());
    EXPECT_EQ(LogLines().back(), "Tavlo message: error  1000 ;x");
    EXPECT_EQ(tavlo.messages.CurrentMessageCode, 1000);
}

// A fatal message ignores the show flag without resetting it.
TEST_F(MessagesTest, FatalMessageShowsEvenWhenSilenced) {
    ShowAll();
    tavlo.messages.MessageShowFlags[5] = false;
    ShowMessage(tavlo, 5, "Chords.dat: x");
    EXPECT_TRUE(prompts.dialogs.empty());
    ShowFatalMessage(tavlo, 5, "Chords.dat: x");
    ASSERT_EQ(prompts.dialogs.size(), 1u);
    EXPECT_EQ(prompts.dialogs[0].codeText, " 205");
    EXPECT_FALSE(tavlo.messages.MessageShowFlags[5]);  // the user's choice is kept
}

}  // namespace
}  // namespace tavlo
