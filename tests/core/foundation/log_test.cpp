// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/app_dir.h"

namespace tavlo {
namespace {

namespace fs = std::filesystem;

// The tests reach tavlo, dir, clock and prompts without qualification from the fixture they derive
// from.
class LogTest : public test::TavloFixture, public testing::Test {
  protected:
    // Lists the bare names in the temporary folder, so that a test can see whether a file was
    // created or renamed.
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

// With no log file present, StartLog leaves logging off, and a later WriteLog must not create the
// file.
TEST_F(LogTest, WithoutTheFileNothingIsLoggedOrCreated) {
    StartLog(tavlo);
    EXPECT_FALSE(tavlo.log.LogEnabled);
    WriteLog(tavlo, "Creating MessageTable");
    EXPECT_TRUE(FileNames().empty());
}

// The time is written without zero padding and each line ends in CRLF. The UTF-8 "ä" is stored as
// the single byte E4, and an empty message still gets its time and blank.
TEST_F(LogTest, StartEmptiesTheFileAndLinesCarryTheTime) {
    dir.Write("Tavlo.Log", "last run's lines\r\n");
    StartLog(tavlo);
    ASSERT_TRUE(tavlo.log.LogEnabled);
    EXPECT_EQ(dir.Read("Tavlo.Log"), "");

    WriteLog(tavlo, "Creating MessageTable");
    clock.time = {14, 30, 0};
    WriteLog(tavlo, "");
    clock.time = {0, 0, 59};
    WriteLog(tavlo, "C\xC3\xA4sar");
    EXPECT_EQ(dir.Read("Tavlo.Log"),
              "9:5:7 Creating MessageTable\r\n"
              "14:30:0 \r\n"
              "0:0:59 C\xE4sar\r\n");
}

// The file is matched whatever its letter case, and writing goes to the name as found, without
// creating a second file.
TEST_F(LogTest, FindsTheFileInAnyCaseAndKeepsWritingToIt) {
    dir.Write("TAVLO.LOG", "old");
    StartLog(tavlo);
    ASSERT_TRUE(tavlo.log.LogEnabled);
    WriteLog(tavlo, "Showing Tavlo splash");
    EXPECT_EQ(FileNames(), std::vector<std::string>{"TAVLO.LOG"});
    EXPECT_EQ(dir.Read("TAVLO.LOG"), "9:5:7 Showing Tavlo splash\r\n");
}

// StartLog keeps the name it found, so a file deleted later is created again under that name,
// lower case here.
TEST_F(LogTest, AFileRemovedDuringTheRunIsCreatedAgainUnderItsName) {
    dir.Write("tavlo.log", "");
    StartLog(tavlo);
    fs::remove(dir.file("tavlo.log"));
    WriteLog(tavlo, "again");
    EXPECT_EQ(FileNames(), std::vector<std::string>{"tavlo.log"});
    EXPECT_EQ(dir.Read("tavlo.log"), "9:5:7 again\r\n");
}

// A directory named like the log does not turn logging on.
TEST_F(LogTest, AFolderOfThatNameIsNoLog) {
    fs::create_directory(dir.file("Tavlo.Log"));
    StartLog(tavlo);
    EXPECT_FALSE(tavlo.log.LogEnabled);
}

// A line that cannot be written is lost, without a message, and the log
// goes on: once the file can be written again the next line lands in it.
TEST_F(LogTest, AFailedWriteLosesTheLineAndTheLogGoesOn) {
    EnableLog();
    fs::remove(dir.file("Tavlo.Log"));
    fs::create_directory(dir.file("Tavlo.Log"));
    WriteLog(tavlo, "lost");  // must neither throw nor crash
    EXPECT_TRUE(fs::is_directory(dir.file("Tavlo.Log")));
    // The failure leaves logging on and shows no dialog.
    EXPECT_TRUE(tavlo.log.LogEnabled);
    EXPECT_TRUE(prompts.dialogs.empty());

    fs::remove(dir.file("Tavlo.Log"));
    WriteLog(tavlo, "kept");
    EXPECT_EQ(dir.Read("Tavlo.Log"), "9:5:7 kept\r\n");
}

}  // namespace
}  // namespace tavlo
