// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "support/app_dir.h"

namespace tavlo {
namespace {

namespace fs = std::filesystem;
using test::TempAppDir;

// All 256 byte values must come back unchanged; bytes that cp1252 leaves undefined travel as the
// matching C1 code points, as the 0x8D case below shows.
TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(bytes)), bytes);
}

// UTF-8 input and the cp1252 bytes it must become.
struct ConversionCase {
    const char* utf8;
    const char* cp1252;
};

// Shown with its bytes in hex, since most are not printable.
void PrintTo(const ConversionCase& c, std::ostream* out) {
    // The mask is needed because char may be signed, which would print 0xE2 as ffffffe2.
    for (const char* b = c.utf8; *b != 0; ++b) {
        *out << std::hex << (static_cast<unsigned>(*b) & 0xFFu) << ' ';
    }
}

class Cp1252Conversion : public testing::TestWithParam<ConversionCase> {};

// Only the UTF-8 to cp1252 direction; the reverse is checked by the round trip and by
// ReadsTheSpecialCharactersAsUtf8.
TEST_P(Cp1252Conversion, ToCp1252) {
    EXPECT_EQ(Utf8ToCp1252(GetParam().utf8), GetParam().cp1252);
}

// An unmappable character becomes one '?', however many bytes it has, while malformed input gives
// one '?' per bad byte: two for the cut-off sequence and three for the surrogate. U+0080 cannot
// map to 0x80 because that byte is the euro sign.
INSTANTIATE_TEST_SUITE_P(
    Characters, Cp1252Conversion,
    testing::Values(ConversionCase{"Em7 / A", "Em7 / A"},
                    ConversionCase{"\xE2\x82\xAC", "\x80"},   // euro sign
                    ConversionCase{"\xC5\xBD", "\x8E"},       // Z with caron
                    ConversionCase{"\xE2\x80\x99", "\x92"},   // right quote
                    ConversionCase{"\xC3\xA9", "\xE9"},       // e acute
                    ConversionCase{"\xC2\xA0", "\xA0"},       // no-break space
                    ConversionCase{"\xC2\x81", "\x81"},       // undefined byte kept
                    ConversionCase{"\xC2\x80", "?"},          // C1 control: 0x80 is the euro
                    ConversionCase{"\xCE\xA9", "?"},          // Greek omega
                    ConversionCase{"\xF0\x9F\x8E\xB8", "?"},  // one four-byte character
                    ConversionCase{"a\xFF"
                                   "b",
                                   "a?b"},                    // invalid byte
                    ConversionCase{"\xE2\x82", "??"},         // cut-off sequence
                    ConversionCase{"\xC0\xAF", "??"},         // overlong form
                    ConversionCase{"\xED\xA0\x80", "???"}));  // surrogate

// 0x9F is Ÿ (U+0178, C5 B8 in UTF-8), and the undefined byte 0x8D becomes U+008D.
TEST(Cp1252, ReadsTheSpecialCharactersAsUtf8) {
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");
    EXPECT_EQ(Cp1252ToUtf8("D\x9F\xE9"), "D\xC5\xB8\xC3\xA9");
    EXPECT_EQ(Cp1252ToUtf8("\x8D"), "\xC2\x8D");
}

// Reading converts cp1252 to UTF-8 and leaves the CRLF as it is.
TEST(ReadTextFile, ConvertsTheBytes) {
    TempAppDir dir;
    dir.Write("a.dat", "A\x80\r\n");
    TextReadResult read = ReadTextFile(dir.file("a.dat"));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.text, "A\xE2\x82\xAC\r\n");
}

// Failures are reported as system error texts instead of being thrown.
TEST(ReadTextFile, ReportsWhatWentWrong) {
    TempAppDir dir;
    TextReadResult missing = ReadTextFile(dir.file("missing.dat"));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, "No such file or directory");

    TextReadResult folder = ReadTextFile(dir.path());
    EXPECT_FALSE(folder.ok);
    EXPECT_EQ(folder.error, "Is a directory");
}

// Opening a named pipe for reading waits until something writes to it: a
// pipe named Chords.dat would hold the start for ever.
TEST(ReadTextFile, RefusesWhatIsNotARegularFile) {
    // The FIFO is checked before it is opened; otherwise the read would block the test.
    TempAppDir dir;
    ASSERT_EQ(::mkfifo(dir.file("Chords.dat").c_str(), 0600), 0);
    TextReadResult pipe = ReadTextFile(dir.file("Chords.dat"));
    EXPECT_FALSE(pipe.ok);
    EXPECT_EQ(pipe.error, "a named pipe, not a regular file");

    TextReadResult device = ReadTextFile("/dev/zero");
    EXPECT_FALSE(device.ok);
    EXPECT_EQ(device.error, "a device, not a regular file");

    dir.Write("real.dat", "x");
    fs::create_symlink("real.dat", dir.file("link.dat"));
    // The link is followed, and the file it points to is a regular file.
    EXPECT_TRUE(ReadTextFile(dir.file("link.dat")).ok);  // a link to a file is a file
}

// The cap is inclusive: exactly kMaxTextFileBytes is read, one byte more is refused and the text
// stays empty.
TEST(ReadTextFile, RefusesAFileOverTheCap) {
    TempAppDir dir;
    dir.Write("huge.dat", std::string(kMaxTextFileBytes + 1, 'x'));
    TextReadResult read = ReadTextFile(dir.file("huge.dat"));
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, "file too large (" + std::to_string(kMaxTextFileBytes + 1) + " bytes)");
    EXPECT_TRUE(read.text.empty());

    dir.Write("full.dat", std::string(kMaxTextFileBytes, 'x'));
    EXPECT_TRUE(ReadTextFile(dir.file("full.dat")).ok);
}

// The old content is longer than the new, so a passing read shows truncation. The euro sign is
// saved as 0x80, and a count of one file shows the temporary file is gone.
TEST(SaveTextFile, ReplacesTheFileAndLeavesNoTemporaryFile) {
    TempAppDir dir;
    dir.Write("Chords.dat", "old content that is longer than the new one");
    EXPECT_EQ(SaveTextFile(dir.file("Chords.dat"), "neu \xE2\x82\xAC\r\n"), std::nullopt);
    EXPECT_EQ(dir.Read("Chords.dat"), "neu \x80\r\n");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1);
}

// What the crash tests and a cleaner take for a save's unfinished file.
TEST(SavedFileOfTemporary, NamesTheFileATemporaryStandsFor) {
    // By these cases, a temporary is the saved path plus ".tmp" and one to six digits. Seven
    // digits, no digits, a non-digit or an empty base name give no saved file.
    struct Case {
        const char* path;
        const char* savedFile;  // "" for no temporary
    };
    for (const Case& c :
         {Case{"/d/Chords.dat.tmp123456", "/d/Chords.dat"}, Case{"/d/Mine.cff.tmp7", "/d/Mine.cff"},
          Case{"/d/a.tmp.tmp42", "/d/a.tmp"}, Case{"/d/Chords.dat", ""},
          Case{"/d/Chords.dat.tmp", ""}, Case{"/d/Chords.dat.tmp1234567", ""},
          Case{"/d/Chords.dat.tmp12a", ""}, Case{"/d/.tmp12", ""}}) {
        SCOPED_TRACE(c.path);
        const std::optional<fs::path> saved = SavedFileOfTemporary(c.path);
        // value_or("") lets "no temporary" compare as the empty string.
        EXPECT_EQ(saved.value_or("").string(), c.savedFile);
    }
}

// Saving over an existing file keeps its mode, here owner read and write only.
TEST(SaveTextFile, CreatesAMissingFileAndKeepsPermissions) {
    TempAppDir dir;
    EXPECT_EQ(SaveTextFile(dir.file("new.dat"), "x"), std::nullopt);
    EXPECT_EQ(dir.Read("new.dat"), "x");

    fs::permissions(dir.file("new.dat"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(SaveTextFile(dir.file("new.dat"), "y"), std::nullopt);
    EXPECT_EQ(fs::status(dir.file("new.dat")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

// The link itself is kept, and the new text lands in the file it points to.
TEST(SaveTextFile, WritesThroughALink) {
    TempAppDir dir;
    dir.Write("real.ini", "old");
    fs::create_symlink("real.ini", dir.file("Tavlo.ini"));
    EXPECT_EQ(SaveTextFile(dir.file("Tavlo.ini"), "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(dir.file("Tavlo.ini")));
    EXPECT_EQ(dir.Read("real.ini"), "new");
}

// The error comes back as text, and the file standing where the folder should be is left
// unchanged.
TEST(SaveTextFile, FailsWhenTheFolderIsAFile) {
    TempAppDir dir;
    dir.Write("plain", "x");
    EXPECT_EQ(SaveTextFile(dir.file("plain") / "Tavlo.ini", "data"), "Not a directory");
    EXPECT_EQ(dir.Read("plain"), "x");
}

// The temporary name is longer than the target's, so a target name at the
// file system's limit makes the save fail before a byte is written, even for
// root.
TEST(SaveTextFile, LeavesTheOldFileWholeWhenItCannotWrite) {
    TempAppDir dir;
    std::string name(250, 'n');
    dir.Write(name, "old\r\n");
    std::optional<std::string> error = SaveTextFile(dir.file(name), "new\r\n");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "File name too long");
    EXPECT_EQ(dir.Read(name), "old\r\n");
}

TEST(SaveTextFile, LeavesTheOldFileWholeInAReadOnlyFolder) {
    // Root can create files in a read-only folder, so the failure this test expects would not
    // happen.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TempAppDir dir;
    dir.Write("Tavlo.ini", "old\r\n");
    // Read and execute only: files in the folder can be read, but no temporary file can be created
    // beside them.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(SaveTextFile(dir.file("Tavlo.ini"), "new\r\n"), "Permission denied");
    EXPECT_EQ(dir.Read("Tavlo.ini"), "old\r\n");
}

// AppendTextFile reports success as a bool, converts to cp1252 like the other writers, and fails
// rather than create a missing folder.
TEST(AppendTextFile, CreatesThenAppends) {
    TempAppDir dir;
    EXPECT_TRUE(AppendTextFile(dir.file("x.log"), "one\r\n"));
    EXPECT_TRUE(AppendTextFile(dir.file("x.log"), "\xC3\xA9\r\n"));
    EXPECT_EQ(dir.Read("x.log"), "one\r\n\xE9\r\n");
    EXPECT_FALSE(AppendTextFile(dir.file("missing") / "x.log", "one\r\n"));
}

}  // namespace
}  // namespace tavlo
