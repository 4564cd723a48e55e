// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/instruments_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/number_text.h"
#include "core/library/golden.h"
#include "library/instruments_text.h"
#include "state/messages.h"
#include "support/app_dir.h"

namespace tavlo {
namespace {

using test::ReadTestData;

// These are the pitch classes of the six strings, low to high. The seventh slot is 0 because a
// six-string instrument does not fill it.
const std::array<int, 7> kStandardGuitar = {4, 9, 2, 7, 11, 4, 0};  // E A D G B E

// Numbers are written with a leading space. The row holds a string count of 6, a fret count of 17,
// then kStoredDots dot fields, all " 0".
std::string InstrumentLine(const std::string& name) {
    std::string line = name + "\t 6\t 17";
    for (int k = 0; k < kStoredDots; ++k) line += "\t 0";
    return line + "\r\n";
}

// The six notes equal kStandardGuitar's first six slots.
std::string TuningLine(const std::string& name) {
    return name + "\t 4\t 9\t 2\t 7\t 11\t 4\r\n";
}

// A file with `instruments` guitars, the first with `tunings` tunings.
std::string LibraryText(int instruments, int tunings) {
    std::string text = "[Instruments]\r\n";
    for (int i = 0; i < instruments; ++i) text += InstrumentLine("Guitar " + std::to_string(i));
    text += "\r\n[Guitar 0]\r\n";
    for (int t = 0; t < tunings; ++t) text += TuningLine("Tuning " + std::to_string(t));
    return text + "\r\n[End]\r\n";
}

struct InstrumentsFileTest : ::testing::Test {
    test::TavloFixture f;
    Tavlo& tavlo = f.tavlo;

    InstrumentsFileTest() {
        CreateMessageTable(tavlo);
        tavlo.messages.MessageShowFlags.fill(true);
    }

    // Writes the bytes as Instrums.dat and restores with flag 1. It returns InstrumentsFile's
    // result.
    bool Restore(const std::string& bytes) {
        f.dir.Write("Instrums.dat", bytes);
        return InstrumentsFile(tavlo, 1);
    }
    const Instrument& Inst(int i) const {
        return tavlo.instruments.Instruments[static_cast<std::size_t>(i)];
    }
    // Gives the errorText of the last dialog the prompts recorded, or an empty string when none
    // was shown.
    std::string Error() const {
        return f.prompts.dialogs.empty() ? "" : f.prompts.dialogs.back().errorText;
    }
};

// Restores the golden file, checks a sample of fields, then saves with flag 0. The saved bytes
// must equal the golden file, and neither step may open a dialog.
TEST_F(InstrumentsFileTest, GoldenFileRestoresAndSavesUnchanged) {
    const std::string golden = ReadTestData("instruments_golden.dat");
    ASSERT_TRUE(Restore(golden));
    const InstrumentLibrary& lib = tavlo.instruments;
    ASSERT_EQ(lib.InstrumentCount, 3);
    EXPECT_EQ(Inst(0).Name, "Guitar");
    EXPECT_EQ(Inst(0).TuningCount, 2);
    EXPECT_EQ(Inst(0).Tunings[1].Name, "Drop D");
    EXPECT_EQ(Inst(0).Dots[2], 1);  // a dot on fret 3
    EXPECT_EQ(Inst(0).Dots[3], 0);
    // Names with "#" and "[" find their own tuning section.
    EXPECT_EQ(Inst(1).Name, "C# whistle [low]");
    ASSERT_EQ(Inst(1).TuningCount, 1);
    EXPECT_EQ(Inst(1).Tunings[0].Name, "Open \u2013 r\u00e9");
    // The third instrument has only 5 frets and no tuning section, so TuningCount stays 0.
    EXPECT_EQ(Inst(2).FretCount, 5);
    EXPECT_EQ(Inst(2).TuningCount, 0);

    ASSERT_TRUE(InstrumentsFile(tavlo, 0));
    EXPECT_EQ(f.dir.Read("Instrums.dat"), golden);
    EXPECT_TRUE(f.prompts.dialogs.empty());
}

// Checks that every delivered instrument has at least one tuning and that no dot is set on a fret
// index at or past its FretCount.
TEST_F(InstrumentsFileTest, DeliveredLibraryStartsWithGuitarInStandardTuning) {
    f.dir.Write("Instrums.dat", test::ReadDelivered("Instrums.dat"));
    ASSERT_TRUE(InstrumentsFile(tavlo, 1));
    const InstrumentLibrary& lib = tavlo.instruments;
    EXPECT_EQ(Inst(0).Name, "Guitar");
    EXPECT_EQ(Inst(0).Tunings[0].Name, "Standard");
    EXPECT_EQ(Inst(0).Tunings[0].Notes, kStandardGuitar);
    for (int i = 0; i < lib.InstrumentCount; ++i) {
        SCOPED_TRACE(Inst(i).Name);
        EXPECT_GE(Inst(i).TuningCount, 1);
        for (int k = Inst(i).FretCount; k < kStoredDots; ++k) {
            EXPECT_EQ(Inst(i).Dots[static_cast<std::size_t>(k)], 0) << "dot beyond the frets";
        }
    }
}

// Headers match regardless of letter case. "[mandolin]" finds "Mandolin", and "[end]" stops the
// read, so the row after it is not taken as an instrument.
TEST_F(InstrumentsFileTest, HeadersIgnoreLetterCase) {
    std::string text = "[INSTRUMENTS]\r\n" + InstrumentLine("Mandolin") + "\r\n[mandolin]\r\n" +
                       TuningLine("Standard") + "\r\n[end]\r\n" + InstrumentLine("after the end");
    InstrumentLibrary lib;
    ASSERT_FALSE(ParseInstrumentsText(text, lib));
    EXPECT_EQ(lib.InstrumentCount, 1);
    EXPECT_EQ(lib.Instruments[0].TuningCount, 1);
}

// Text before "[Instruments]" is ignored. "[Luth]" matches no instrument, so its two tunings are
// dropped rather than added to "Lute" or to a new instrument. The slots past the counts stay
// empty.
TEST_F(InstrumentsFileTest, TuningSectionOfUnknownInstrumentIsSkipped) {
    std::string text = "ignored before the header\r\n[Instruments]\r\n" + InstrumentLine("Lute") +
                       "\r\n[Lute]\r\n" + TuningLine("Renaissance") + "\r\n[Luth]\r\n" +
                       TuningLine("Other") + TuningLine("Another") + "\r\n[End]\r\n";
    InstrumentLibrary lib;
    ASSERT_FALSE(ParseInstrumentsText(text, lib));
    EXPECT_EQ(lib.InstrumentCount, 1);
    EXPECT_EQ(lib.Instruments[0].TuningCount, 1);
    EXPECT_EQ(lib.Instruments[0].Tunings[0].Name, "Renaissance");
    EXPECT_EQ(lib.Instruments[0].Tunings[1].Name, "");
    EXPECT_EQ(lib.Instruments[1].Name, "");
}

// A second section for the same instrument, here in other letter case, replaces the first one's
// tunings rather than appending to them. "A" and "B" give way to "C" alone.
TEST_F(InstrumentsFileTest, SecondSectionReplacesTunings) {
    std::string text = "[Instruments]\r\n" + InstrumentLine("Lute") + "\r\n[Lute]\r\n" +
                       TuningLine("A") + TuningLine("B") + "\r\n[LUTE]\r\n" + TuningLine("C") +
                       "\r\n[End]\r\n";
    InstrumentLibrary lib;
    ASSERT_FALSE(ParseInstrumentsText(text, lib));
    EXPECT_EQ(lib.Instruments[0].TuningCount, 1);
    EXPECT_EQ(lib.Instruments[0].Tunings[0].Name, "C");
}

// Two instruments of one name are saved with one section each; each section
// must go back to its own instrument, or a save and a restore would move
// tunings from one to the other.
TEST_F(InstrumentsFileTest, InstrumentsOfOneNameKeepTheirOwnTunings) {
    std::string text = "[Instruments]\r\n" + InstrumentLine("Lute") + InstrumentLine("lute") +
                       "\r\n[Lute]\r\n" + TuningLine("A") + "\r\n[lute]\r\n" + TuningLine("B") +
                       TuningLine("C") + "\r\n[End]\r\n";
    InstrumentLibrary lib;
    ASSERT_FALSE(ParseInstrumentsText(text, lib));
    EXPECT_EQ(lib.Instruments[0].TuningCount, 1);
    EXPECT_EQ(lib.Instruments[1].TuningCount, 2);
    // Formatting the parsed library reproduces the input text exactly, with both sections in
    // instrument order.
    EXPECT_EQ(FormatInstrumentsText(lib), text);

    // Found by fuzzing: two "Guitar" instruments, the first section cut short.
    const std::string found = ReadTestData("fuzz/fuzz_instruments/two-instruments-one-name.dat");
    ASSERT_FALSE(ParseInstrumentsText(found, lib));
    const std::string saved = FormatInstrumentsText(lib);
    InstrumentLibrary again;
    ASSERT_FALSE(ParseInstrumentsText(saved, again));
    EXPECT_EQ(FormatInstrumentsText(again), saved);
}

// A cut-off file is not refused. Whatever complete rows came before the cut are kept, and the
// parse reports no error.
TEST_F(InstrumentsFileTest, TruncatedFileRestoresWhatItHolds) {
    const std::string golden = ReadTestData("instruments_golden.dat");
    InstrumentLibrary lib;
    // Cut inside the second instrument's line: one instrument, no tunings.
    ASSERT_FALSE(ParseInstrumentsText(golden.substr(0, golden.find("C#") + 10), lib));
    EXPECT_EQ(lib.InstrumentCount, 1);
    EXPECT_EQ(lib.Instruments[0].TuningCount, 0);
    // Cut after the first tuning: guitar keeps that tuning.
    ASSERT_FALSE(ParseInstrumentsText(golden.substr(0, golden.find("Drop D")), lib));
    EXPECT_EQ(lib.InstrumentCount, 3);
    EXPECT_EQ(lib.Instruments[0].TuningCount, 1);
}

// Twenty-five instruments, and twenty-five tunings for one instrument, load without error. One
// more of either is refused with its line, as traced at LibraryText.
TEST_F(InstrumentsFileTest, CapacityIsTwentyFiveOfEach) {
    InstrumentLibrary lib;
    EXPECT_FALSE(ParseInstrumentsText(LibraryText(25, 25), lib));
    EXPECT_EQ(lib.InstrumentCount, 25);
    EXPECT_EQ(lib.Instruments[0].TuningCount, 25);

    auto instruments = ParseInstrumentsText(LibraryText(26, 1), lib);
    ASSERT_TRUE(instruments);
    EXPECT_EQ(*instruments, "line 27: more than 25 instruments");
    auto tunings = ParseInstrumentsText(LibraryText(1, 26), lib);
    ASSERT_TRUE(tunings);
    EXPECT_EQ(*tunings, "line 30: more than 25 tunings for Guitar 0");
}

TEST_F(InstrumentsFileTest, BadContentIsNamedWithItsLine) {
    const std::string head = "[Instruments]\r\n";
    struct Case {
        std::string text;
        std::string error;
    };
    // The number range is checked before the field's meaning. So " 99999" is reported as out of
    // range rather than as a bad fret count. An instrument named "end" in lower case is still
    // refused as "End", and an empty text is not an instruments file at all.
    const std::vector<Case> cases = {
        {head + "Big\t 6\t 99999\r\n", "line 2: number out of range: \" 99999\""},
        {head + "Harp\t 7\t 17\r\n", "line 2: expected a string count from 3 to 6, found \" 7\""},
        {head + "Stub\t 2\t 17\r\n", "line 2: expected a string count from 3 to 6, found \" 2\""},
        {head + "Long\t 6\t 24\r\n", "line 2: expected a fret count from 1 to 17, found \" 24\""},
        {head + InstrumentLine("Odd") + "\r\n[Odd]\r\nWrong\t 4\t 12\r\n",
         "line 5: expected a note (0 to 11) from 0 to 11, found \" 12\""},
        {head + InstrumentLine("Odd") + InstrumentLine("end"),
         "line 3: An instrument cannot be named \"Instruments\" or \"End\": Tavlo would read "
         "its tunings back as a section of the instruments file. Please type another name."},
        {"", "no [Instruments] line: not an instruments file"},
    };
    // Each case parses into a fresh library, and a failure prints the offending text.
    for (const auto& c : cases) {
        InstrumentLibrary lib;
        EXPECT_EQ(ParseInstrumentsText(c.text, lib).value_or("no error"), c.error) << c.text;
    }
}

// The instrument is checked first: an index outside 0 to 1 falls back to 0. The tuning is then
// checked against the instrument chosen. So {7, 2} gives {0, 2}, because instrument 0 has three
// tunings, while {1, 2} gives {1, 0}, because instrument 1 has one.
TEST_F(InstrumentsFileTest, SelectionOutsideTheLibraryFallsBackToTheFirst) {
    struct Case {
        int instrument, tuning, wantInstrument, wantTuning;
    };
    // Two instruments; the first has 3 tunings, the second 1.
    std::string text = "[Instruments]\r\n" + InstrumentLine("A") + InstrumentLine("B") +
                       "\r\n[A]\r\n" + TuningLine("1") + TuningLine("2") + TuningLine("3") +
                       "\r\n[B]\r\n" + TuningLine("1") + "\r\n[End]\r\n";
    const std::vector<Case> cases = {
        {1, 0, 1, 0}, {0, 2, 0, 2}, {7, 2, 0, 2}, {7, 3, 0, 0}, {1, 2, 1, 0}, {-1, -5, 0, 0},
    };
    for (const auto& c : cases) {
        tavlo.instruments.CurrentInstrument = c.instrument;
        tavlo.instruments.CurrentTuning = c.tuning;
        ASSERT_TRUE(Restore(text));
        EXPECT_EQ(tavlo.instruments.CurrentInstrument, c.wantInstrument) << c.instrument;
        EXPECT_EQ(tavlo.instruments.CurrentTuning, c.wantTuning) << c.instrument << c.tuning;
    }
}

// In these cases, a capo stays only while it is no higher than both the fret count and 12. A capo
// above either limit, or a negative one, becomes 0. For example, 13 is reset on a 17-fret neck,
// and 5 is reset on a 4-fret neck.
TEST_F(InstrumentsFileTest, CapoBeyondTheLastFretIsTakenOff) {
    struct Case {
        const char* what;
        int frets, capo, wantCapo;
    };
    const std::vector<Case> cases = {
        {"a capo on the neck stays", 17, 5, 5},
        {"the highest capo the list offers", 17, 12, 12},
        {"beyond the capo list", 17, 13, 0},
        {"beyond a short neck", 4, 5, 0},
        {"on the last fret of a short neck", 4, 4, 4},
        {"negative", 17, -2, 0},
    };
    for (const auto& c : cases) {
        std::string line = "Short\t 6\t " + std::to_string(c.frets);
        for (int k = 0; k < kStoredDots; ++k) line += "\t 0";
        std::string text =
            "[Instruments]\r\n" + line + "\r\n\r\n[Short]\r\n" + TuningLine("1") + "\r\n[End]\r\n";
        // Selects instrument 0, the only one in the text, so the capo is checked against this
        // neck's fret count.
        tavlo.instruments.CurrentInstrument = 0;
        tavlo.instruments.CurrentCapo = c.capo;
        ASSERT_TRUE(Restore(text)) << c.what;
        EXPECT_EQ(tavlo.instruments.CurrentCapo, c.wantCapo) << c.what;
    }
}

// Each string's pitch is the lowest one at or above the previous string's pitch that has the
// string's pitch class; the same class repeated gives a unison. For the standard guitar: 4, 9,
// then class 2 gives 14, class 7 gives 19, class 11 gives 23, and class 4 gives 28. The seventh
// slot stays 0.
TEST_F(InstrumentsFileTest, OpenStringPitchesRiseFromStringToString) {
    struct Case {
        const char* what;
        std::array<int, 7> notes;
        std::array<int, 7> pitches;
    };
    const std::vector<Case> cases = {
        {"standard guitar", kStandardGuitar, {4, 9, 14, 19, 23, 28, 0}},
        {"repeated class is a unison", {4, 4, 9, 0, 0, 0, 0}, {4, 4, 9, 12, 12, 12, 0}},
        {"re-entrant ukulele", {7, 0, 4, 9, 0, 0, 0}, {7, 12, 16, 21, 24, 24, 0}},
        {"a step down wraps upward", {11, 10, 0, 0, 0, 0, 0}, {11, 22, 24, 24, 24, 24, 0}},
    };
    // Edits instrument 0's first tuning, which UpdateOpenStringPitches reads as the selection in
    // this test.
    Tuning& tuning = tavlo.instruments.Instruments[0].Tunings[0];
    for (const auto& c : cases) {
        tuning.Notes = c.notes;
        UpdateOpenStringPitches(tavlo);
        EXPECT_EQ(tavlo.fingering.OpenPitch, c.pitches) << c.what;
    }
    // Restore ends with the pitches of the restored selection.
    tavlo.fingering.OpenPitch.fill(0);
    ASSERT_TRUE(Restore(LibraryText(1, 1)));
    EXPECT_EQ(tavlo.fingering.OpenPitch[5], 28);
}

}  // namespace
}  // namespace tavlo
