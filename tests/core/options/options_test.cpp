// SPDX-License-Identifier: GPL-3.0-or-later
// Tavlo.opt: our own options beside the workspace file. It keeps what it does
// not know, falls back quietly on what is missing and never stops the start.

#include <gtest/gtest.h>

#include <filesystem>

#include "../startup/fake_shell.h"
#include "files/options.h"
#include "files/options_text.h"
#include "state/option_reads.h"
#include "state/options_file.h"
#include "state/startup.h"
#include "state/tavlo.h"
#include "support/app_dir.h"

namespace tavlo::test {
namespace {

namespace fs = std::filesystem;

struct ParseCase {
    std::string name;
    std::string text;
    std::vector<OptionEntry> entries;
    std::vector<int> badLines;
};

class OptionsParseTest : public ::testing::TestWithParam<ParseCase> {};

// Each case checks the kept entries and the reported bad lines, so a dropped line must still show
// up in badLines rather than vanish silently.
TEST_P(OptionsParseTest, ReadsKeyValueLines) {
    OptionsText parsed = ParseOptionsText(GetParam().text);
    EXPECT_EQ(parsed.entries, GetParam().entries);
    EXPECT_EQ(parsed.badLines, GetParam().badLines);
}

// The cases pin the split at the first '=' only ("k=x=y" keeps "x=y"), accept both CRLF and bare
// LF with or without a final break, keep tabs and empty values, and skip blank lines without
// reporting them.
INSTANTIATE_TEST_SUITE_P(
    Texts, OptionsParseTest,
    ::testing::Values(ParseCase{"Empty", "", {}, {}},
                      ParseCase{"CrLf", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}, {}},
                      ParseCase{"LfOnlyAndNoFinalBreak", "a=1\nb=2", {{"a", "1"}, {"b", "2"}}, {}},
                      ParseCase{"BlankLinesSkipped", "\r\na=1\r\n\r\n", {{"a", "1"}}, {}},
                      ParseCase{"ValueKeepsLaterEquals", "k=x=y\r\n", {{"k", "x=y"}}, {}},
                      ParseCase{"EmptyValue", "k=\r\n", {{"k", ""}}, {}},
                      ParseCase{"TabsInValue",
                                "k=Ukulele\tStandard\t1000\r\n",
                                {{"k", "Ukulele\tStandard\t1000"}},
                                {}},
                      ParseCase{"LinesWithoutKey", "junk\r\n=v\r\nk=v\r\n", {{"k", "v"}}, {1, 2}}),
    [](const auto& info) { return info.param.name; });

// Formatting writes one key=value line per entry with CRLF, keeping order and repeated keys, and
// parsing that text gives back the same entries.
TEST(OptionsTextTest, FormatReadsBackAsWritten) {
    std::vector<OptionEntry> entries = {{"b", "2"}, {"a", "x=y"}, {"list", "1"}, {"list", "2"}};
    EXPECT_EQ(FormatOptionsText(entries), "b=2\r\na=x=y\r\nlist=1\r\nlist=2\r\n");
    EXPECT_EQ(ParseOptionsText(FormatOptionsText(entries)).entries, entries);
}

// SetOption changes the value of the first "k" where it stands and removes the later "k=again"; a
// key not yet present is appended at the end.
TEST(OptionsStoreTest, SetReplacesInPlaceAndDropsRepeats) {
    OptionsState options{{{"a", "1"}, {"k", "old"}, {"b", "2"}, {"k", "again"}}};
    SetOption(options, "k", "new");
    EXPECT_EQ(options.entries, (std::vector<OptionEntry>{{"a", "1"}, {"k", "new"}, {"b", "2"}}));
    SetOption(options, "c", "3");
    EXPECT_EQ(options.entries.back(), (OptionEntry{"c", "3"}));
}

// FindOption returns the value of the last entry with the key, so a later line overrides an
// earlier one, and nullptr when no entry has the key.
TEST(OptionsStoreTest, TheLastRepeatWinsWhenRead) {
    OptionsState options{{{"k", "1"}, {"k", "2"}}};
    ASSERT_NE(FindOption(options, "k"), nullptr);
    EXPECT_EQ(*FindOption(options, "k"), "2");
    EXPECT_EQ(FindOption(options, "missing"), nullptr);
}

// OptionList gathers every value of the key in file order; SetOptionList puts the new values where
// the first old one stood, between "a" and "b", drops the other old ones, and with an empty list
// removes the key entirely.
TEST(OptionsStoreTest, ListsKeepTheirPlaceAndCanBeEmptied) {
    OptionsState options{{{"a", "1"}, {"m", "x"}, {"b", "2"}, {"m", "y"}}};
    EXPECT_EQ(OptionList(options, "m"), (std::vector<std::string>{"x", "y"}));
    SetOptionList(options, "m", {"p", "q", "r"});
    EXPECT_EQ(options.entries, (std::vector<OptionEntry>{
                                   {"a", "1"}, {"m", "p"}, {"m", "q"}, {"m", "r"}, {"b", "2"}}));
    SetOptionList(options, "m", {});
    EXPECT_EQ(options.entries, (std::vector<OptionEntry>{{"a", "1"}, {"b", "2"}}));
}

// Expected results of the flag and number readers for one text; nullopt means the reader refuses
// it.
struct ValueCase {
    std::string text;
    std::optional<bool> flag;
    std::optional<int> number;
};

class OptionValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(OptionValueTest, AcceptsOnlyWholeValues) {
    EXPECT_EQ(BoolOptionValue(GetParam().text), GetParam().flag);
    EXPECT_EQ(IntOptionValue(GetParam().text), GetParam().number);
}

// "1" and "0" read as both flag and number, "True" and "false" only as flags, "-15" only as a
// number; empty text, trailing letters, a leading space, a number too large for int and "yes" are
// refused by both.
INSTANTIATE_TEST_SUITE_P(Values, OptionValueTest,
                         ::testing::Values(ValueCase{"1", true, 1}, ValueCase{"0", false, 0},
                                           ValueCase{"True", true, std::nullopt},
                                           ValueCase{"false", false, std::nullopt},
                                           ValueCase{"-15", std::nullopt, -15},
                                           ValueCase{"", std::nullopt, std::nullopt},
                                           ValueCase{"12x", std::nullopt, std::nullopt},
                                           ValueCase{" 3", std::nullopt, std::nullopt},
                                           ValueCase{"99999999999", std::nullopt, std::nullopt},
                                           ValueCase{"yes", std::nullopt, std::nullopt}));

// Only values that are present but unusable are logged: "maybe" is not a flag and 9 lies outside 3
// to 6, so both fall back to the default and log it, the flag default written as 1; the missing
// key falls back without a log line.
TEST(OptionReadTest, BadValuesFallBackWithALogLine) {
    TavloFixture f;
    f.EnableLog();
    f.tavlo.options.entries = {{"flag", "maybe"}, {"span", "9"}, {"ok", "5"}};

    EXPECT_TRUE(ReadBoolOption(f.tavlo, "flag", true));
    EXPECT_EQ(ReadIntOption(f.tavlo, "span", 3, 6, 4), 4);
    EXPECT_EQ(ReadIntOption(f.tavlo, "ok", 3, 6, 4), 5);
    EXPECT_FALSE(ReadBoolOption(f.tavlo, "missing", false));

    EXPECT_EQ(f.LogLines(),
              (std::vector<std::string>{"Tavlo.opt: flag=maybe is not a valid value, using 1",
                                        "Tavlo.opt: span=9 is not a valid value, using 4"}));
}

// A program started on the delivered data files and the given options text.
class OptionsFileTest : public ::testing::Test {
  protected:
    TavloFixture f;
    RecordingShell shell;

    void SetUp() override { CopyDataFiles(f.dir); }

    // Runs the whole start-up on the fixture's folder and the fake shell, so each test sees
    // options exactly as the start reads them from disk.
    StartupResult Start() { return RunStartup(f.tavlo, shell, {f.dir.path(), "now"}); }
};

TEST_F(OptionsFileTest, AMissingFileMeansNoOptions) {
    fs::remove(f.dir.file("Tavlo.opt"));
    ASSERT_EQ(Start(), StartupResult::Ok);
    EXPECT_TRUE(f.tavlo.options.entries.empty());
}

// The unread key and the value containing '=' survive the round trip in their order, the line
// without '=' is not written back, and the new key follows them; the one prompt answered Yes leads
// to the save.
TEST_F(OptionsFileTest, UnknownKeysAreWrittenBackOnSave) {
    f.dir.Write("Tavlo.opt", "FutureThing=42\r\nnot a line\r\nOther=a=b\r\n");
    ASSERT_EQ(Start(), StartupResult::Ok);
    SetOption(f.tavlo.options, "Mine", "1");
    f.prompts.answers = {Answer::Yes};

    ASSERT_EQ(TavloExitProcedure(f.tavlo, shell), ExitAnswer::Close);

    EXPECT_EQ(f.dir.Read("Tavlo.opt"), "FutureThing=42\r\nOther=a=b\r\nMine=1\r\n");
}

// A directory where the file should be makes the read fail; the start must still succeed with no
// options and no dialog, and the failure goes only to the log.
TEST_F(OptionsFileTest, AnUnreadableFileDoesNotStopTheStart) {
    fs::remove(f.dir.file("Tavlo.opt"));
    fs::create_directory(f.dir.file("Tavlo.opt"));
    f.dir.Write("Tavlo.Log", "");

    ASSERT_EQ(Start(), StartupResult::Ok);

    EXPECT_TRUE(f.tavlo.options.entries.empty());
    EXPECT_TRUE(f.prompts.dialogs.empty());
    bool logged = false;
    for (const std::string& line : f.LogLines()) {
        // rfind with position 0 only tests whether the line starts with the prefix.
        logged = logged || line.rfind("Tavlo.opt: ", 0) == 0;
    }
    EXPECT_TRUE(logged);
}

// A directory holding an entry cannot be replaced by the saved file; the first answer lets the
// exit go on to save, the second dismisses the warning that follows.
TEST_F(OptionsFileTest, AFailedSaveWarnsButTheExitGoesOn) {
    ASSERT_EQ(Start(), StartupResult::Ok);
    fs::remove(f.dir.file("Tavlo.opt"));
    fs::create_directory(f.dir.file("Tavlo.opt"));
    fs::create_directory(f.dir.file("Tavlo.opt") / "keep");  // a folder that cannot be replaced
    f.prompts.answers = {Answer::Yes, Answer::Ok};

    EXPECT_EQ(TavloExitProcedure(f.tavlo, shell), ExitAnswer::Close);

    // The warning comes as a second question with an exclamation icon, not as a message 5 dialog,
    // and the exit still closes.
    ASSERT_EQ(f.prompts.questions.size(), 2u);
    EXPECT_EQ(f.prompts.questions[1].text.rfind("Tavlo.opt: ", 0), 0u)
        << f.prompts.questions[1].text;
    EXPECT_EQ(f.prompts.questions[1].icon, Icon::Exclamation);
    EXPECT_TRUE(f.prompts.dialogs.empty());
}

}  // namespace
}  // namespace tavlo::test
