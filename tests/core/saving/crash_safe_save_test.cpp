// SPDX-License-Identifier: GPL-3.0-or-later
// A save that is cut off, by a killed process or by a disk that fills up,
// leaves each data file, and a chord file saved over an older one, either as
// it was or as the save wrote it, never half written.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/text_file.h"
#include "files/chord_file_record.h"
#include "state/chord_file.h"
#include "state/chords_file.h"
#include "state/instruments_file.h"
#include "state/messages.h"
#include "state/workspace_file.h"
#include "support/app_dir.h"

namespace tavlo::test {
namespace {

namespace fs = std::filesystem;

using SaveFunction = bool (*)(Tavlo&, int);

struct DataFile {
    const char* name;
    SaveFunction file;
    bool fullPathInMessage;  // message 5 names the file by its whole path
};

constexpr const char* kChordFileName = "Mine.cff";

// A chord file in the program folder, with the data files' directions: 1
// reads it (into the chord file record), 0 saves the record over it.
bool MineChordFile(Tavlo& tavlo, int direction) {
    return ChordFile(tavlo, direction == 1 ? 0 : 1, (tavlo.app.AppPath / kChordFileName).string());
}

// The three data files in the order the exit procedure saves them, then a
// chord file the user saves over an older one.
const DataFile kDataFiles[] = {
    {"Tavlo.ini", WorkspaceFile, false},
    {"Chords.dat", ChordsFile, false},
    {"Instrums.dat", InstrumentsFile, false},
    {kChordFileName, MineChordFile, true},
};

std::string TestDataFile(const std::string& name) {
    std::ifstream in(std::string(TAVLO_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CrashSafeSave : public ::testing::Test {
  protected:
    CrashSafeSave() {
        CreateMessageTable(tavlo);
        tavlo.app.ChordFileHeader = "[Chord File Format (cff) v2.0]";  // as the start-up sets it
        f.dir.Write(kChordFileName, TestDataFile("chord_c_major.cff"));
        for (const DataFile& data : kDataFiles) {
            if (std::string_view(data.name) != kChordFileName) f.dir.CopyDelivered(data.name);
            old_[data.name] = f.dir.Read(data.name);
            EXPECT_TRUE(data.file(tavlo, 1)) << data.name;
        }
        ChangeEverything();
        // What a save that runs to its end writes, taken from another folder.
        TempAppDir elsewhere;
        tavlo.app.AppPath = elsewhere.path();
        for (const DataFile& data : kDataFiles) {
            EXPECT_TRUE(data.file(tavlo, 0)) << data.name;
            new_[data.name] = elsewhere.Read(data.name);
        }
        tavlo.app.AppPath = f.dir.path();
    }

    // New values in every file, and long texts, so that each save writes
    // many kilobytes and a kill can land in the middle of one.
    void ChangeEverything() {
        tavlo.windows.DiagramLeft = 4321.5f;
        tavlo.scan.ScanMatchMode = 2;
        const std::string longText(300, 'x');
        for (int c = 0; c < tavlo.chords.ChordCount; ++c) {
            tavlo.chords.Chords[static_cast<std::size_t>(c)].Description += longText;
        }
        for (int i = 0; i < tavlo.instruments.InstrumentCount; ++i) {
            Instrument& instrument = tavlo.instruments.Instruments[static_cast<std::size_t>(i)];
            for (int t = 0; t < instrument.TuningCount; ++t) {
                instrument.Tunings[static_cast<std::size_t>(t)].Name += longText;
            }
        }
        ChordFileRecord& chord = tavlo.chordFile.record;
        for (int line = 0; line < 20; ++line) chord.Description += longText;
        chord.Frets[0] = 3;
    }

    void RestoreOldFiles() {
        for (const DataFile& data : kDataFiles) f.dir.Write(data.name, old_.at(data.name));
    }

    // A save's unfinished temporary files beside the data files: one left by
    // the kill means the kill landed while that file was being written,
    // before it replaced the old one. They are removed, so the next trial
    // starts clean.
    int RemoveUnfinishedTemporaries() {
        int unfinished = 0;
        std::vector<fs::path> temporaries;
        for (const auto& entry : fs::directory_iterator(f.dir.path())) {
            temporaries.push_back(entry.path());
        }
        for (const fs::path& path : temporaries) {
            const std::optional<fs::path> savedFile = SavedFileOfTemporary(path);
            if (!savedFile) continue;
            EXPECT_EQ(new_.count(savedFile->filename().string()), 1u)
                << path.filename() << " belongs to no data file";
            ++unfinished;
            fs::remove(path);
        }
        return unfinished;
    }

    // Whole old or whole new; reports which.
    void ExpectOldOrNew(const DataFile& data, std::map<std::string, int>& seen) {
        const std::string now = f.dir.Read(data.name);
        if (now == old_.at(data.name)) {
            ++seen[std::string(data.name) + " old"];
        } else if (now == new_.at(data.name)) {
            ++seen[std::string(data.name) + " new"];
        } else {
            ADD_FAILURE() << data.name << " is neither the old nor the new file (" << now.size()
                          << " bytes)";
        }
    }

    TavloFixture f;
    Tavlo& tavlo = f.tavlo;
    std::map<std::string, std::string> old_;
    std::map<std::string, std::string> new_;
};

TEST_F(CrashSafeSave, KilledWhileSavingLeavesOldOrNewFiles) {
    for (const DataFile& data : kDataFiles) {
        ASSERT_NE(old_.at(data.name), new_.at(data.name)) << data.name;
    }
    std::mt19937 random(20261213);
    std::map<std::string, int> seen;
    // Trials go on until enough kills landed in the middle of a save, so the
    // check below is not left to chance; the cap keeps a save loop that
    // writes nothing from running for ever.
    constexpr int kMidSaveWanted = 5;
    constexpr int kMaxTrials = 400;
    int midSaveKills = 0;
    for (int trial = 0; trial < kMaxTrials && midSaveKills < kMidSaveWanted; ++trial) {
        RestoreOldFiles();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves the three files over and over, as the exit procedure
            // does, until it is killed.
            for (;;) {
                for (const DataFile& data : kDataFiles) data.file(tavlo, 0);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        for (const DataFile& data : kDataFiles) ExpectOldOrNew(data, seen);
        if (RemoveUnfinishedTemporaries() > 0) ++midSaveKills;
    }
    for (const auto& [outcome, count] : seen) std::cout << outcome << ": " << count << '\n';
    // Only a kill in the middle of a save puts the old-or-new promise to the
    // test; kills that all fell between saves would prove nothing.
    EXPECT_GE(midSaveKills, kMidSaveWanted) << "kills that landed while a file was being saved";
}

// The file size limit makes write() fail part way, as a full disk does.
TEST_F(CrashSafeSave, WriteThatFailsPartWayLeavesTheOldFileAndReports) {
    for (const DataFile& data : kDataFiles) {
        SCOPED_TRACE(data.name);
        RestoreOldFiles();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);  // fail the write instead of ending the process
            const auto limit = static_cast<rlim_t>(new_.at(data.name).size() / 2);
            const rlimit fileSize{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &fileSize);
            f.prompts.dialogs.clear();
            const bool saved = data.file(tavlo, 0);
            const std::string shownName =
                data.fullPathInMessage ? (tavlo.app.AppPath / data.name).string() : data.name;
            const bool reported = f.prompts.dialogs.size() == 1 &&
                                  f.prompts.dialogs[0].errorText == shownName + ": File too large";
            ::_exit(saved ? 1 : reported ? 0 : 2);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save claimed success, 2: no message 5";
        EXPECT_EQ(f.dir.Read(data.name), old_.at(data.name));
        int files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(f.dir.path())) ++files;
        EXPECT_EQ(files, static_cast<int>(std::size(kDataFiles)))
            << "the unfinished temporary file is removed";
    }
}

}  // namespace
}  // namespace tavlo::test
