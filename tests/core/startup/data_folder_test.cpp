// SPDX-License-Identifier: GPL-3.0-or-later
// An installed program's start: the user's folder is made and filled from
// the delivered files, an edited library survives the next start, and a
// folder that cannot be made stops the start with message 5.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "fake_shell.h"
#include "files/data_folder_setup.h"
#include "state/startup.h"
#include "state/tavlo.h"
#include "support/app_dir.h"

namespace tavlo::test {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// prefix/bin holds the program, prefix/share/tavlo the delivered files;
// home/data is the user's XDG_DATA_HOME.
class InstalledStartTest : public ::testing::Test {
  protected:
    TempAppDir prefix, home;
    std::unique_ptr<TavloFixture> f;
    RecordingShell shell;
    fs::path bin = prefix.path() / "bin";
    fs::path shared = prefix.path() / "share" / "tavlo";
    fs::path userFolder = home.path() / "data" / "tavlo";

    InstalledStartTest() {
        fs::create_directories(bin);
        fs::create_directories(shared);
        for (const char* name :
             {"Tavlo.ini", "Tavlo.opt", "Chords.dat", "Instrums.dat", "Tavlo.Hlp"}) {
            fs::copy_file(fs::path(TAVLO_DELIVERED_DATA_DIR) / name, shared / name);
            fs::permissions(shared / name, fs::perms::owner_write, fs::perm_options::remove);
        }
    }

    StartupResult Start() {
        f = std::make_unique<TavloFixture>();
        shell = RecordingShell();
        UserEnvironment user{(home.path() / "data").string(), home.path().string(), {}};
        return RunStartup(f->tavlo, shell, {bin, "now", user});
    }
};

TEST_F(InstalledStartTest, FirstStartCopiesTheDeliveredFilesAndRunsFromTheUsersFolder) {
    ASSERT_EQ(Start(), StartupResult::Ok);

    EXPECT_EQ(f->tavlo.app.AppPath, userFolder);
    EXPECT_EQ(f->tavlo.app.DeliveredPath, shared);
    EXPECT_EQ(f->tavlo.app.ArchiverPath, home.path());  // no documents folder known
    for (const char* name : {"Tavlo.ini", "Tavlo.opt", "Chords.dat", "Instrums.dat"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadFile(userFolder / name), ReadFile(shared / name));
        // The user's copy takes saving although the delivered one is read-only.
        EXPECT_EQ(::access((userFolder / name).c_str(), W_OK), 0);
    }
    EXPECT_FALSE(fs::exists(userFolder / "Tavlo.Hlp"));  // the help stays with the program
    EXPECT_TRUE(fs::is_empty(bin));
    EXPECT_TRUE(f->prompts.dialogs.empty());
}

TEST_F(InstalledStartTest, LaterStartKeepsTheUsersEditedLibrary) {
    ASSERT_EQ(Start(), StartupResult::Ok);
    std::string chords = ReadFile(userFolder / "Chords.dat");
    const std::string kEdited = "\tmy own chord\t1\t4\t5\t\t\t\r\n";
    chords.insert(chords.find("\r\n") + 2, kEdited);
    std::ofstream(userFolder / "Chords.dat", std::ios::binary) << chords;
    fs::remove(userFolder / "Tavlo.opt");

    ASSERT_EQ(Start(), StartupResult::Ok);

    EXPECT_EQ(ReadFile(userFolder / "Chords.dat"), chords);
    const auto& types = f->tavlo.chords.Chords;
    EXPECT_TRUE(std::any_of(types.begin(), types.end(), [](const ChordRecord& type) {
        return type.Description == "my own chord";
    }));
    EXPECT_TRUE(fs::exists(userFolder / "Tavlo.opt"));  // a lost file comes back
}

// A file where the folder should be stops even root, who writes into any folder.
TEST_F(InstalledStartTest, DataFolderThatCannotBeMadeStopsWithMessageFive) {
    std::ofstream(home.path() / "data") << "a file, not a folder";

    EXPECT_EQ(Start(), StartupResult::Failed);

    ASSERT_EQ(f->prompts.dialogs.size(), 1u);
    EXPECT_EQ(f->prompts.dialogs[0].codeText, " 205");
    EXPECT_EQ(f->prompts.dialogs[0].errorText.rfind(userFolder.string() + ": ", 0), 0u)
        << f->prompts.dialogs[0].errorText;
    EXPECT_EQ(shell.calls, std::vector<std::string>{"ShowSplash"});
    EXPECT_EQ(ReadFile(home.path() / "data"), "a file, not a folder");
}

// A link planted under a data file's name in the user's folder, pointing
// anywhere, counts as the user's file: the start never copies through it.
TEST_F(InstalledStartTest, APlantedLinkIsNeverWrittenThrough) {
    fs::create_directories(userFolder);
    const fs::path target = home.path() / "elsewhere";
    fs::create_symlink(target, userFolder / "Chords.dat");  // points at nothing yet

    Start();

    EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "the copy went through the link";
    EXPECT_TRUE(fs::is_symlink(userFolder / "Chords.dat"));
    EXPECT_EQ(ReadFile(userFolder / "Instrums.dat"), ReadFile(shared / "Instrums.dat"));
}

// The disk fills up (here: the file size limit) while the first start copies
// the library: no short Chords.dat is left to be read as the user's, and the
// next start copies it whole.
TEST_F(InstalledStartTest, ACopyCutShortIsRedoneAtTheNextStart) {
    const std::string delivered = ReadFile(shared / "Chords.dat");
    DataFolderPlan plan;
    plan.folder = userFolder;
    plan.deliveredFolder = shared;
    plan.copies = {"Chords.dat"};
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);  // fail the write instead of ending the process
        const auto limit = static_cast<rlim_t>(delivered.size() / 2);
        const rlimit fileSize{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
        ::_exit(CarryOutDataFolderPlan(plan).empty() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the cut copy was not reported";
    EXPECT_FALSE(fs::exists(fs::symlink_status(userFolder / "Chords.dat")))
        << ReadFile(userFolder / "Chords.dat").size() << " bytes kept";

    ASSERT_EQ(Start(), StartupResult::Ok);
    EXPECT_EQ(ReadFile(userFolder / "Chords.dat"), delivered);
}

TEST_F(InstalledStartTest, NoHomeAndNoXdgDataHomeStopsWithMessageFive) {
    f = std::make_unique<TavloFixture>();
    EXPECT_EQ(RunStartup(f->tavlo, shell, {bin, "now", {}}), StartupResult::Failed);
    ASSERT_EQ(f->prompts.dialogs.size(), 1u);
    EXPECT_EQ(f->prompts.dialogs[0].errorText,
              "Tavlo finds no folder for your files: neither XDG_DATA_HOME nor HOME names one");
}

}  // namespace
}  // namespace tavlo::test
