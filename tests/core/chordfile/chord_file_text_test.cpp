// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's rules, each as a row of small files, and the writer's layout.

#include "files/chord_file_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/chordfile/chord_file_fixture.h"

namespace tavlo {
namespace {

using test::kHeader;

// A file from its lines, each ending in CR LF.
std::string Lines(const std::vector<std::string>& lines) {
    // Every line, the last one included, ends in CR LF, which is the layout the writer produces.
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

const std::vector<std::string>& CompleteFile() {
    static const std::vector<std::string> lines = {kHeader,
                                                   "",
                                                   "[Chord]",
                                                   "C7",
                                                   "7\tdominant seventh",
                                                   "1\t3\t5\tb7\t\t",
                                                   "-1\t 3\t 2\t 3\t 1\t 0",
                                                   "My C7",
                                                   "",
                                                   "[Instrument]",
                                                   "Guitar\t 0\t 6\t 17",
                                                   "",
                                                   "[Tuning]",
                                                   "Standard\t 4\t 9\t 2\t 7\t 11\t 4",
                                                   ""};
    return lines;
}

struct ReadCase {
    const char* what;
    std::string text;
    ChordFileParse outcome;
    std::function<void(const ChordFileRecord&)> check;
};

using R = const ChordFileRecord&;
using Ints = std::array<int, 7>;

std::vector<ReadCase> ReadCases() {
    // Every row's record starts with ChordName "untouched". A NotChordFile outcome leaves that
    // name in place, while a recognised header clears the record even if reading then fails.
    return {
        {"a complete file", Lines(CompleteFile()), ChordFileParse::Ok,
         [](R r) {
             // The fields of each section line are split at TABs. For example, "Guitar\t 0\t 6\t
             // 17" gives the name, a capo of 0, 6 strings and 17 frets.
             EXPECT_EQ(r.ChordName, "C7");
             EXPECT_EQ(r.ChordTypeName, "7");
             EXPECT_EQ(r.ChordTypeDescription, "dominant seventh");
             EXPECT_EQ(r.Intervals[3], "b7");
             EXPECT_EQ(r.Intervals[4], "");
             // The frets line has six values, so the seventh slot of the array stays 0.
             EXPECT_EQ(r.Frets, (Ints{-1, 3, 2, 3, 1, 0, 0}));
             EXPECT_EQ(r.Description, "My C7");
             EXPECT_EQ(r.InstrumentName, "Guitar");
             EXPECT_EQ(r.StringCount, 6);
             EXPECT_EQ(r.FretCount, 17);
             EXPECT_EQ(r.TuningName, "Standard");
             EXPECT_EQ(r.TuningNotes, (Ints{4, 9, 2, 7, 11, 4, 0}));
         }},
        {"the header in other letter case",
         Lines({"[CHORD FILE FORMAT (CFF) V2.0]", "", "[Chord]", "Am"}), ChordFileParse::Ok,
         [](R r) { EXPECT_EQ(r.ChordName, "Am"); }},
        {"another first line", Lines({"[Chords]", "[Chord]", "Am"}), ChordFileParse::NotChordFile,
         [](R r) { EXPECT_EQ(r.ChordName, "untouched"); }},
        {"an empty file", "", ChordFileParse::NotChordFile,
         [](R r) { EXPECT_EQ(r.ChordName, "untouched"); }},
        {"the header and nothing else", Lines({kHeader, "", ""}), ChordFileParse::Failed,
         [](R r) { EXPECT_EQ(r.ChordName, ""); }},
        {"three intervals", Lines({kHeader, "[Chord]", "C", "\tmajor", "1\t3\t5", "0", "x"}),
         ChordFileParse::Ok,
         [](R r) {
             // An intervals line with three fields leaves the slots after the third at the marker
             // "-1". The next two lines are read as the frets and the description.
             EXPECT_EQ(r.Intervals[2], "5");
             EXPECT_EQ(r.Intervals[3], "-1");
             EXPECT_EQ(r.Intervals[5], "-1");
         }},
        {"four frets", Lines({kHeader, "[Chord]", "C", "\tmajor", "1\t3\t5", "0\t1\t2\t3", "x"}),
         ChordFileParse::Ok,
         [](R r) {
             // Frets that are not given read as -1 up to the sixth string, and the seventh slot
             // stays 0.
             EXPECT_EQ(r.Frets, (Ints{0, 1, 2, 3, -1, -1, 0}));
         }},
        {"a seventh interval", Lines({kHeader, "[Chord]", "C", "\tmajor", "1\t3\t5\t\t\t\t", "x"}),
         ChordFileParse::Failed, [](R r) { EXPECT_EQ(r.ChordName, "C"); }},
        {"a seventh fret", Lines({kHeader, "[Chord]", "C", "\t", "1", "0\t0\t0\t0\t0\t0\t0"}),
         ChordFileParse::Failed, nullptr},
        {"a seventh note", Lines({kHeader, "[Tuning]", "Odd\t0\t0\t0\t0\t0\t0\t0"}),
         ChordFileParse::Failed, [](R r) { EXPECT_EQ(r.TuningName, "Odd"); }},
        {"headers with text behind them",
         Lines({kHeader, "[Chord] stored by hand", "Dm", "[Tuning]   (DADGAD)", "DADGAD\t2"}),
         ChordFileParse::Ok,
         [](R r) {
             // Text after "]" on a header line is ignored. A tuning line with one note gives {2,
             // -1, -1, -1, -1, -1, 0}.
             EXPECT_EQ(r.ChordName, "Dm");
             EXPECT_EQ(r.TuningName, "DADGAD");
             EXPECT_EQ(r.TuningNotes, (Ints{2, -1, -1, -1, -1, -1, 0}));
         }},
        {"sections in another order, one missing",
         Lines({kHeader, "[Tuning]", "Low\t 1\t 2\t 3", "[Instrument]", "Lute\t 1\t 3\t 9", "x"}),
         ChordFileParse::Ok,
         [](R r) {
             // With no [Chord] section, the chord fields keep their defaults: an empty name and
             // frets that are all zero. In "Lute\t 1\t 3\t 9" the capo is the second field, and in
             // "Low\t 1\t 2\t 3" the third note is 3.
             EXPECT_EQ(r.ChordName, "");
             EXPECT_EQ(r.Frets, (Ints{}));
             EXPECT_EQ(r.InstrumentName, "Lute");
             EXPECT_EQ(r.Capo, 1);
             EXPECT_EQ(r.TuningNotes[2], 3);
         }},
        {"a repeated section reads from its first line again",
         Lines({kHeader, "[Chord]", "C", "[Chord]", "D", "\tmajor", "x"}), ChordFileParse::Ok,
         [](R r) {
             // A second [Chord] section starts again at the name line, so "D" replaces "C" and the
             // type is read from the line after it.
             EXPECT_EQ(r.ChordName, "D");
             EXPECT_EQ(r.ChordTypeDescription, "major");
         }},
        {"the type line goes on in the next line",
         Lines({kHeader, "[Chord]", "Cm", "m", "minor\tignored", "1\tb3\t5", "x"}),
         ChordFileParse::Ok,
         [](R r) {
             // When the type line holds only the type name, the next line supplies the
             // description; its text after a TAB is dropped, and the intervals follow.
             EXPECT_EQ(r.ChordTypeName, "m");
             EXPECT_EQ(r.ChordTypeDescription, "minor");
             EXPECT_EQ(r.Intervals[1], "b3");
         }},
        {"the instrument line goes on over two lines",
         Lines({kHeader, "[Instrument]", "Guitar\t 2", " 6\t 15\t ignored", " 12"}),
         ChordFileParse::Ok,
         [](R r) {
             // The capo comes from the first line of the section, and the string count from the
             // line after it.
             EXPECT_EQ(r.Capo, 2);
             EXPECT_EQ(r.StringCount, 6);
             EXPECT_EQ(r.FretCount, 12);  // every further line sets the frets again
         }},
        {"the tuning name alone, its notes on the next line",
         Lines({kHeader, "[Tuning]", "Open G", "2\t7\t2\t7\t11\t2", "9\t9"}), ChordFileParse::Ok,
         [](R r) {
             // A name line with no TAB makes the following line the notes. The line after that,
             // "9\t9", changes nothing.
             EXPECT_EQ(r.TuningName, "Open G");
             EXPECT_EQ(r.TuningNotes, (Ints{2, 7, 2, 7, 11, 2, 0}));
         }},
        {"the last description line wins, empty lines skipped",
         Lines({kHeader, "[Chord]", "C", "\t", "1", "0", "first", "", "second\tignored", "",
                "[Tuning]", "T\t1", ""}),
         ChordFileParse::Ok, [](R r) { EXPECT_EQ(r.Description, "second"); }},
        {"lines ended by LF alone",
         std::string(kHeader) + "\n\n[Chord]\nG\n\tmajor\n1\t3\t5\n3\t2\t0\t0\t0\t3\nLF\n",
         ChordFileParse::Ok,
         [](R r) {
             // Lines ended by LF alone are read just as lines ended by CR LF.
             EXPECT_EQ(r.ChordName, "G");
             EXPECT_EQ(r.Frets[5], 3);
             EXPECT_EQ(r.Description, "LF");
         }},
        {"numbers rounded half to even, blanks skipped, text as 0",
         Lines({kHeader, "[Chord]", "C", "\t", "1", "2.5\t3.5\t  -1\tx\t1e1\t 7abc", "x"}),
         ChordFileParse::Ok,
         [](R r) {
             // Working through the line: 2.5 rounds to 2, 3.5 to 4, "  -1" to -1, "x" to 0, "1e1"
             // to 10 and " 7abc" to 7.
             EXPECT_EQ(r.Frets, (Ints{2, 4, -1, 0, 10, 7, 0}));
         }},
        {"a number beyond 16 bits", Lines({kHeader, "[Instrument]", "Big\t 0\t 40000\t 17"}),
         ChordFileParse::Failed, [](R r) { EXPECT_EQ(r.InstrumentName, "Big"); }},
        {"a line that is no section ends the reading",
         Lines({kHeader, "[Chord]", "C", "[Notes]", "[Tuning]", "Never\t1"}), ChordFileParse::Ok,
         [](R r) {
             // "[Notes]" is not a known section, so reading stops there, returns Ok, and never
             // reaches the [Tuning] that follows.
             EXPECT_EQ(r.ChordName, "C");
             EXPECT_EQ(r.TuningName, "");
         }},
    };
}

// Each row is one small file read on its own.
TEST(ChordFileText, ReaderRules) {
    for (const ReadCase& row : ReadCases()) {
        SCOPED_TRACE(row.what);
        ChordFileRecord record;
        record.ChordName = "untouched";
        ChordFileParseResult result = ParseChordFileText(row.text, kHeader, record);
        EXPECT_EQ(result.outcome, row.outcome) << result.error;
        // An error text is present exactly when the outcome is Failed, for rows that succeed and
        // for rows that are rejected as not chord files alike.
        EXPECT_EQ(result.error.empty(), row.outcome != ChordFileParse::Failed);
        if (row.check) row.check(record);
    }
}

// Each section of a saved file with the empty line that follows it, in every
// order: the empty line at the end of the file holds no field.
TEST(ChordFileText, SectionsInAnyOrderReadEveryField) {
    const std::vector<std::string>& file = CompleteFile();
    // The slices are [Chord] through the empty line after the description, [Instrument] with its
    // empty line, and [Tuning] up to the final empty line.
    const std::vector<std::vector<std::string>> sections = {
        {file.begin() + 2, file.begin() + 9},
        {file.begin() + 9, file.begin() + 12},
        {file.begin() + 12, file.end()},
    };
    ChordFileRecord expected;
    // The reference record is the complete file read in its written order.
    ASSERT_EQ(ParseChordFileText(Lines(file), kHeader, expected).outcome, ChordFileParse::Ok);
    std::vector<int> order = {0, 1, 2};
    // std::next_permutation steps from {0, 1, 2} through all six orders and returns false after
    // {2, 1, 0}.
    do {
        std::vector<std::string> lines = {kHeader, ""};
        std::string orderText;
        for (int k : order) {
            const auto& section = sections[static_cast<std::size_t>(k)];
            lines.insert(lines.end(), section.begin(), section.end());
            // The first line of each section is joined into the trace, for example
            // "[Tuning][Chord][Instrument]".
            orderText += section.front();
        }
        SCOPED_TRACE(orderText);
        ChordFileRecord record;
        ChordFileParseResult result = ParseChordFileText(Lines(lines), kHeader, record);
        EXPECT_EQ(result.outcome, ChordFileParse::Ok) << result.error;
        EXPECT_EQ(record, expected);
        // Two values are pinned directly as well, so that a wrong reference record cannot make the
        // equality check pass on its own.
        EXPECT_EQ(record.FretCount, 17);
        EXPECT_EQ(record.Description, "My C7");
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(ChordFileText, ErrorsNameTheirLine) {
    ChordFileRecord record;
    auto result = ParseChordFileText(Lines({kHeader, "[Chord]", "C", "\t", "1\t2\t3\t4\t5\t6\t7"}),
                                     kHeader, record);
    EXPECT_EQ(result.error, "line 5: more than six intervals");
}

TEST(ChordFileText, WritesFifteenLinesWithCrLf) {
    ChordFileRecord record;
    record.Header = kHeader;
    record.ChordName = "C7";
    record.ChordTypeName = "7";
    record.ChordTypeDescription = "dominant seventh";
    // Only six interval slots are written. The seventh, "", does not appear in the line
    // "1\t3\t5\tb7\t\t".
    record.Intervals = {"1", "3", "5", "b7", "", "", ""};
    // A fret of -1 is written as "-1", and every other value gets a leading blank, so 3 becomes "
    // 3".
    record.Frets = {-1, 3, 2, 3, 1, 0, 0};
    record.Description = "My C7";
    record.InstrumentName = "Guitar";
    record.StringCount = 6;
    record.FretCount = 17;
    record.TuningName = "Standard";
    record.TuningNotes = {4, 9, 2, 7, 11, 4, 0};
    EXPECT_EQ(FormatChordFileText(record), Lines(CompleteFile()));

    ChordFileRecord back;
    ASSERT_EQ(ParseChordFileText(FormatChordFileText(record), kHeader, back).outcome,
              ChordFileParse::Ok);
    // Reading the written text back gives the same record, field for field.
    EXPECT_EQ(back, record);
}

// A TAB or a line end typed into a text would split it on reading.
TEST(ChordFileText, TabsAndLineEndsInTextsBecomeBlanks) {
    ChordFileRecord record;
    record.Header = kHeader;
    record.ChordName = "C";
    // The TAB becomes one blank, and the CR and the LF become one blank each, which accounts for
    // the two blanks in the expected text.
    record.Description = "two\tparts\r\nand lines";
    ChordFileRecord back;
    ASSERT_EQ(ParseChordFileText(FormatChordFileText(record), kHeader, back).outcome,
              ChordFileParse::Ok);
    EXPECT_EQ(back.Description, "two parts  and lines");
}

}  // namespace
}  // namespace tavlo
