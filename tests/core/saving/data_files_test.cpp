// SPDX-License-Identifier: GPL-3.0-or-later
// What the three data files share: each reads and saves its delivered file
// unchanged, reads LF line ends as CRLF, refuses garbage, reports a failed
// read or save in message 5 with the file's name, and logs both directions.
// What each file holds is tested beside its reader.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/library/golden.h"
#include "library/chords_text.h"
#include "library/instruments_text.h"
#include "state/chords_file.h"
#include "state/instruments_file.h"
#include "state/messages.h"
#include "state/workspace_file.h"
#include "state/workspace_text.h"
#include "support/app_dir.h"

namespace tavlo::test {
namespace {

// A text read and written again; nothing when the reader refuses it.
using Reformat = std::optional<std::string> (*)(const std::string&);

struct DataFileCase {
    const char* name;
    bool (*file)(Tavlo&, int);
    const char* golden;  // under tests/data
    const char* logged;  // what the log lines call the file's content
    const char* header;  // the first line a reader looks for, garbage after it
    Reformat reformat;
    std::string (*refused)();  // a text the reader refuses, and why
    const char* refusal;
};

void PrintTo(const DataFileCase& c, std::ostream* os) {
    *os << c.name;
}

std::optional<std::string> ReformatChords(const std::string& text) {
    auto library = std::make_unique<ChordLibrary>();
    if (ParseChordsText(text, *library)) return std::nullopt;
    return FormatChordsText(*library);
}

std::optional<std::string> ReformatInstruments(const std::string& text) {
    auto library = std::make_unique<InstrumentLibrary>();
    if (ParseInstrumentsText(text, *library)) return std::nullopt;
    return FormatInstrumentsText(*library);
}

std::optional<std::string> ReformatWorkspace(const std::string& text) {
    auto fresh = std::make_unique<Tavlo>();
    if (ParseWorkspaceText(text, *fresh)) return std::nullopt;
    return FormatWorkspaceText(*fresh);
}

std::string TooManyChordTypes() {
    std::string text = "[Chords]\r\n";
    for (int c = 0; c < 101; ++c) text += "c" + std::to_string(c) + "\tchord\t1\t3\t5\t\t\t\r\n";
    return text + "\r\n[End]\r\n";
}

std::string TooManyInstruments() {
    std::string text = "[Instruments]\r\n";
    for (int i = 0; i < 26; ++i) {
        text += "Guitar " + std::to_string(i) + "\t 6\t 17";
        for (int k = 0; k < kStoredDots; ++k) text += "\t 0";
        text += "\r\n";
    }
    return text + "\r\n[Guitar 0]\r\nTuning\t 4\t 9\t 2\t 7\t 11\t 4\r\n\r\n[End]\r\n";
}

// The golden workspace that silences message 5 on line 50 and then breaks
// off before its last line.
std::string SilencedWorkspaceCutShort() {
    std::string text = ReadTestData("workspace_golden.ini");
    std::size_t line50 = 0;
    for (int line = 1; line < 50; ++line) line50 = text.find("\r\n", line50) + 2;
    text.replace(line50, text.find("\r\n", line50) - line50, "#FALSE#");
    text.erase(text.rfind("\r\n", text.size() - 3) + 2);
    return text;
}

const DataFileCase kDataFiles[] = {
    {"Chords.dat", ChordsFile, "chords_golden.dat", "chords and modes", "[Chords]\r\n",
     ReformatChords, TooManyChordTypes, "line 102: more than 100 chord types"},
    {"Instrums.dat", InstrumentsFile, "instruments_golden.dat", "instruments and tunings",
     "[Instruments]\r\n", ReformatInstruments, TooManyInstruments,
     "line 27: more than 25 instruments"},
    {"Tavlo.ini", WorkspaceFile, "workspace_golden.ini", "Tavlo workspace", "", ReformatWorkspace,
     SilencedWorkspaceCutShort, "line 54: expected #TRUE# or #FALSE#, found the end of the file"},
};

class DataFileTest : public ::testing::TestWithParam<DataFileCase> {
  protected:
    TavloFixture f;
    Tavlo& tavlo = f.tavlo;

    DataFileTest() { CreateMessageTable(tavlo); }
    bool Restore(const std::string& bytes) {
        f.dir.Write(GetParam().name, bytes);
        return GetParam().file(tavlo, 1);
    }
    std::string Error() const {
        return f.prompts.dialogs.empty() ? "" : f.prompts.dialogs.back().errorText;
    }
};

TEST_P(DataFileTest, DeliveredFileRestoresAndSavesUnchanged) {
    const std::string delivered = ReadDelivered(GetParam().name);
    ASSERT_FALSE(delivered.empty());
    ASSERT_TRUE(Restore(delivered));
    ASSERT_TRUE(GetParam().file(tavlo, 0));
    EXPECT_EQ(f.dir.Read(GetParam().name), delivered);
    EXPECT_TRUE(f.prompts.dialogs.empty());
}

TEST_P(DataFileTest, LfLineEndsReadAsCrLf) {
    const std::string golden = ReadTestData(GetParam().golden);
    ASSERT_EQ(GetParam().reformat(golden), golden);
    EXPECT_EQ(GetParam().reformat(WithLfLineEnds(golden)), golden);
}

TEST_P(DataFileTest, BinaryGarbageIsRefused) {
    const std::string garbage = BinaryGarbage(100000);
    EXPECT_EQ(GetParam().reformat(garbage), std::nullopt);
    EXPECT_EQ(GetParam().reformat(GetParam().header + garbage), std::nullopt);
}

// Message 5 names the file, and shows even while the messages are silenced:
// the flags are all false before the workspace is read.
TEST_P(DataFileTest, FailureShowsMessageFiveAndReportsFalse) {
    const std::string name = GetParam().name;
    EXPECT_FALSE(GetParam().file(tavlo, 1));  // no file at all
    ASSERT_EQ(f.prompts.dialogs.size(), 1u);
    EXPECT_EQ(f.prompts.dialogs[0].errorText, name + ": No such file or directory");
    EXPECT_EQ(f.prompts.dialogs[0].codeText, " 205");
    EXPECT_FALSE(f.prompts.dialogs[0].checkEnabled);
    EXPECT_EQ(f.views.calls, std::vector<std::string>{"NormalPointer"});

    f.prompts.dialogs.clear();
    EXPECT_FALSE(Restore(GetParam().refused()));
    ASSERT_EQ(f.prompts.dialogs.size(), 1u);
    EXPECT_EQ(Error(), name + ": " + GetParam().refusal);
}

TEST_P(DataFileTest, SaveFailureShowsMessageFive) {
    std::filesystem::create_directory(f.dir.file(GetParam().name));
    EXPECT_FALSE(GetParam().file(tavlo, 0));
    EXPECT_EQ(Error(), std::string(GetParam().name) + ": Is a directory");
}

TEST_P(DataFileTest, RestoreAndSaveAreLogged) {
    f.EnableLog();
    ASSERT_TRUE(Restore(ReadTestData(GetParam().golden)));
    ASSERT_TRUE(GetParam().file(tavlo, 0));
    const std::string path = f.dir.file(GetParam().name).string();
    const std::string logged = GetParam().logged;
    EXPECT_EQ(f.LogLines(), (std::vector<std::string>{"Restoring " + logged + " (" + path + ")",
                                                      "Saving " + logged + " (" + path + ")"}));
}

INSTANTIATE_TEST_SUITE_P(EachDataFile, DataFileTest, ::testing::ValuesIn(kDataFiles),
                         [](const ::testing::TestParamInfo<DataFileCase>& info) {
                             std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace tavlo::test
