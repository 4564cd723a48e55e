// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing chord files on disk: golden files byte for byte, the
// file-name check, the replace question, the log and message 5.

#include "state/chord_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/chordfile/chord_file_fixture.h"
#include "files/chord_file_text.h"

namespace tavlo {
namespace {

namespace fs = std::filesystem;
using test::ReadTestData;

// Every test gets a fresh fixture folder, prompt recorder and tavlo state from the base class. The
// second argument of ChordFile is 0 for reading and 1 for writing in these tests.
class ChordFileIo : public test::ChordFileTest {};

struct GoldenCase {
    const char* file;
    const char* chordName;
    // Bytes 0xE2 0x80 0x93 and 0xC3 0xA9 are the UTF-8 forms of an en dash and an accented e. The
    // round trip checks that the text the file holds comes back as these bytes.
    const char* description;  // UTF-8 in memory
    int strings;
};

TEST_F(ChordFileIo, GoldenFilesRoundTripByteForByte) {
    const GoldenCase cases[] = {
        {"chord_c_major.cff", "C", "Open C \xE2\x80\x93 caf\xC3\xA9 version", 6},
        {"chord_unnamed.cff", "...", "", 4},
        {"chord_g7_fourths.cff", "G7", "G7 in fourths, up the neck", 6},
    };
    for (const GoldenCase& golden : cases) {
        SCOPED_TRACE(golden.file);
        const std::string bytes = ReadTestData(golden.file);
        fixture.dir.Write("in.cff", bytes);
        ASSERT_TRUE(ChordFile(tavlo, 0, Path("in.cff")));
        const ChordFileRecord& record = tavlo.chordFile.record;
        EXPECT_EQ(record.ChordName, golden.chordName);
        EXPECT_EQ(record.Description, golden.description);
        EXPECT_EQ(record.StringCount, golden.strings);

        fs::remove(fixture.dir.file("out.cff"));
        ASSERT_TRUE(ChordFile(tavlo, 1, Path("out.cff")));
        EXPECT_EQ(fixture.dir.Read("out.cff"), bytes);
    }
    // No golden file raises a question or an error dialog, whether it is read or written.
    EXPECT_TRUE(fixture.prompts.questions.empty());
    EXPECT_TRUE(fixture.prompts.dialogs.empty());
}

TEST_F(ChordFileIo, UnnamedChordReadsItsMarkers) {
    fixture.dir.Write("in.cff", ReadTestData("chord_unnamed.cff"));
    ASSERT_TRUE(ChordFile(tavlo, 0, Path("in.cff")));
    const ChordFileRecord& record = tavlo.chordFile.record;
    EXPECT_EQ(record.ChordTypeName, "");
    EXPECT_EQ(record.ChordTypeDescription, "");
    // A file with no recognised chord stores "-1" in every interval slot, and the reader keeps
    // that marker as text rather than turning it into an empty string.
    for (int k = 0; k < kChordFileSlots; ++k) EXPECT_EQ(record.Intervals[k], "-1");
    EXPECT_EQ(record.Capo, 2);
    // Four of the six strings are given, the others hold -1, and the seventh slot of the array
    // stays 0.
    EXPECT_EQ(record.Frets, (std::array<int, 7>{-1, 2, 4, 2, -1, -1, 0}));
}

TEST_F(ChordFileIo, OtherFilesAreNoChordFilesWithoutAMessage) {
    fixture.EnableLog();
    // The text contains a "[Chord]" line, but its first line is not the header, so the reader
    // rejects it before looking further.
    fixture.dir.Write("notes.txt", "Shopping list\r\n[Chord]\r\nC\r\n");
    tavlo.chordFile.record.ChordName = "kept";
    EXPECT_FALSE(ChordFile(tavlo, 0, Path("notes.txt")));
    // A file that is not in .cff format leaves the record as it was and shows no dialog; the
    // rejection is written only to the log.
    EXPECT_EQ(tavlo.chordFile.record.ChordName, "kept");
    EXPECT_TRUE(fixture.prompts.dialogs.empty());
    auto log = fixture.LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "Reading " + Path("notes.txt")), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), Path("notes.txt") + " is not in .cff format"),
              log.end());
}

// Binary garbage, a long first line and a huge file are all told apart by
// their first line, without reading them whole.
TEST_F(ChordFileIo, GarbageIsNoChordFile) {
    // 100000 bytes of garbage and a single 20000-character line of '[' must both be rejected as
    // not being chord files.
    fixture.dir.Write("garbage.cff", test::BinaryGarbage(100000));
    EXPECT_FALSE(ChordFile(tavlo, 0, Path("garbage.cff")));
    fixture.dir.Write("long.cff", std::string(20000, '['));
    EXPECT_FALSE(ChordFile(tavlo, 0, Path("long.cff")));
    EXPECT_TRUE(fixture.prompts.dialogs.empty());
}

TEST_F(ChordFileIo, ReadFailuresShowMessage5WithThePath) {
    fixture.dir.Write("broken.cff", std::string(test::kHeader) + "\r\n[Chord]\r\nC\r\n\t\r\n" +
                                        "1\t2\t3\t4\t5\t6\t7\r\n");
    fixture.dir.Write("short.cff", std::string(test::kHeader) + "\r\n\r\n");
    // A folder with a chord file's name must fail with its own message and not be read as an empty
    // file.
    fs::create_directory(fixture.dir.file("folder.cff"));
    struct Case {
        const char* name;
        const char* error;
    } cases[] = {
        {"missing.cff", "No such file or directory"},
        {"broken.cff", "line 5: more than six intervals"},
        {"short.cff", "line 2: the file ends before its first section"},
        {"folder.cff", "is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both recorders are cleared so that the dialog count and the view calls belong to this
        // row alone.
        fixture.prompts.dialogs.clear();
        fixture.views.calls.clear();
        EXPECT_FALSE(ChordFile(tavlo, 0, Path(c.name)));
        ASSERT_EQ(fixture.prompts.dialogs.size(), 1u);
        // The dialog carries the code text " 205" and an error text of the form "path: reason".
        EXPECT_EQ(fixture.prompts.dialogs[0].codeText, " 205");
        EXPECT_EQ(fixture.prompts.dialogs[0].errorText, Path(c.name) + ": " + c.error);
        // Each failure restores the normal mouse pointer exactly once and makes no other view
        // call.
        EXPECT_EQ(fixture.views.calls, (std::vector<std::string>{"NormalPointer"}));
    }
}

TEST_F(ChordFileIo, RefusedNamesTouchNoFile) {
    for (const char* name : {"what?.cff", "a*b.cff", "x:y.cff", "<x>.cff", "a|b.cff"}) {
        SCOPED_TRACE(name);
        fixture.prompts.questions.clear();
        EXPECT_FALSE(ChordFile(tavlo, 1, Path(name)));
        ASSERT_EQ(fixture.prompts.questions.size(), 1u);
        EXPECT_EQ(fixture.prompts.questions[0].text,
                  "A file name cannot contain any of the following characters: \\/:*?<>|");
        EXPECT_EQ(fixture.prompts.questions[0].icon, Icon::Critical);
        EXPECT_EQ(fixture.prompts.questions[0].title, "Tavlo");
        // A refused name shows a single critical question titled "Tavlo" and creates no file.
        EXPECT_FALSE(fs::exists(fixture.dir.file(name)));
    }
}

TEST_F(ChordFileIo, FileNameIsThePartAfterEitherSeparator) {
    // The file name is whatever follows the last separator, and a backslash counts as a separator
    // as much as a slash, even when the two are mixed.
    EXPECT_EQ(ChordFileName("/home/me/C.cff"), "C.cff");
    EXPECT_EQ(ChordFileName("C:\\Chords\\Am.cff"), "Am.cff");
    EXPECT_EQ(ChordFileName("a\\b/c.cff"), "c.cff");
    EXPECT_EQ(ChordFileName("plain.cff"), "plain.cff");
}

TEST_F(ChordFileIo, AnExistingFileIsReplacedOnlyAfterOk) {
    // The record of a golden file, so that the replacement is known byte for byte.
    const std::string golden = ReadTestData("chord_c_major.cff");
    fixture.dir.Write("golden.cff", golden);
    // Reading a golden file first fills the record, so the bytes that replace mine.cff are known
    // exactly.
    ASSERT_TRUE(ChordFile(tavlo, 0, Path("golden.cff")));
    fixture.EnableLog();
    fixture.dir.Write("mine.cff", "precious");

    // The answer Cancel leaves "precious" in place and still asks exactly one OK/Cancel question
    // with the critical icon.
    fixture.prompts.answers = {Answer::Cancel};
    EXPECT_FALSE(ChordFile(tavlo, 1, Path("mine.cff")));
    EXPECT_EQ(fixture.dir.Read("mine.cff"), "precious");
    ASSERT_EQ(fixture.prompts.questions.size(), 1u);
    EXPECT_EQ(fixture.prompts.questions[0].text, Path("mine.cff") + " exists! Replace File?");
    EXPECT_EQ(fixture.prompts.questions[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(fixture.prompts.questions[0].icon, Icon::Critical);

    fixture.prompts.answers = {Answer::Ok};
    EXPECT_TRUE(ChordFile(tavlo, 1, Path("mine.cff")));
    EXPECT_EQ(fixture.dir.Read("mine.cff"), golden);
    auto log = fixture.LogLines();
    // The log was enabled before both attempts, yet only one "Writing" line appears. The attempt
    // that was cancelled writes nothing to the log.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Writing " + Path("mine.cff")), 1);
}

// A link in the folder is replaced by the chord; what it pointed to stays.
TEST_F(ChordFileIo, ALinkIsReplacedNotWrittenThrough) {
    test::TempAppDir elsewhere;
    elsewhere.Write("target.txt", "keep me");
    // link.cff is a symbolic link to a file in another temporary folder. Because it exists, it
    // raises the replace question, which is answered with OK.
    fs::create_symlink(elsewhere.file("target.txt"), fixture.dir.file("link.cff"));
    tavlo.chordFile.record.Header = test::kHeader;
    fixture.prompts.answers = {Answer::Ok};
    EXPECT_TRUE(ChordFile(tavlo, 1, Path("link.cff")));
    EXPECT_EQ(elsewhere.Read("target.txt"), "keep me");
    // After the write, link.cff is an ordinary file and the file it pointed to still holds "keep
    // me".
    EXPECT_FALSE(fs::is_symlink(fixture.dir.file("link.cff")));
    EXPECT_EQ(fixture.prompts.questions.size(), 1u);
}

// The instrument "[Lute", the tuning "[open]" and the description "[live] take" are each refused.
// Each refusal asks one question and creates no file.
TEST_F(ChordFileIo, NamesThatWouldReadBackAsHeadersAreRefused) {
    struct Case {
        const char* what;
        std::function<void(ChordFileRecord&)> set;
    } cases[] = {
        {"instrument", [](ChordFileRecord& r) { r.InstrumentName = "[Lute"; }},
        {"tuning", [](ChordFileRecord& r) { r.TuningName = "[open]"; }},
        {"description", [](ChordFileRecord& r) { r.Description = "[live] take"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChordFileRecord& record = tavlo.chordFile.record;
        // The record is reset on every row so that a field set by an earlier row cannot make a
        // later row fail.
        record = ChordFileRecord{};
        record.Header = test::kHeader;
        c.set(record);
        fixture.prompts.questions.clear();
        EXPECT_FALSE(ChordFile(tavlo, 1, Path("refused.cff")));
        EXPECT_EQ(fixture.prompts.questions.size(), 1u);
        EXPECT_FALSE(fs::exists(fixture.dir.file("refused.cff")));
    }
    // The record still holds the last row's fields, and only its description is replaced. "[not
    // closed" has no closing bracket and is written without a question.
    tavlo.chordFile.record.Description = "[not closed";
    EXPECT_TRUE(ChordFile(tavlo, 1, Path("fine.cff")));
}

TEST_F(ChordFileIo, WriteFailureShowsMessage5) {
    tavlo.chordFile.record.Header = test::kHeader;
    EXPECT_FALSE(ChordFile(tavlo, 1, Path("no/such/folder/x.cff")));
    ASSERT_EQ(fixture.prompts.dialogs.size(), 1u);
    // rfind(..., 0) == 0 tests only that the error text begins with the path followed by ": ". The
    // reason that follows depends on the system.
    EXPECT_EQ(fixture.prompts.dialogs[0].errorText.rfind(Path("no/such/folder/x.cff") + ": ", 0),
              0u);
}

}  // namespace
}  // namespace tavlo
