// SPDX-License-Identifier: GPL-3.0-or-later
// Two instruments of one name (ours and a friend's shorter neck from a chord
// file) each keep their own octave marks and register in Tavlo.opt, through
// the save and the next start; lines written before namesakes existed read
// as they always did.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/options.h"
#include "library/octave_marks.h"
#include "library/registers.h"
#include "library/tuning_lines.h"
#include "octave_fixture.h"
#include "state/chord_archiver.h"
#include "state/instrument_workshop.h"
#include "state/tuning_options.h"

namespace tavlo::test {
namespace {

constexpr int kUkulele = 3;  // the delivered Instrums.dat's fourth instrument

// A friend's ukulele of 12 frets (ours has 15), fingered 2000 in G C E A.
constexpr const char* kFriendsUkulele =
    "[Chord File Format (cff) v2.0]\n"
    "\n"
    "[Chord]\n"
    "...\n"
    "\t\n"
    "-1\t-1\t-1\t-1\t-1\t-1\n"
    " 2\t 0\t 0\t 0\t-1\t-1\n"
    "\n"
    "\n"
    "[Instrument]\n"
    "Ukulele\t 0\t 4\t 12\n"
    "\n"
    "[Tuning]\n"
    "Standard\t 7\t 0\t 4\t 9\t 0\t 0\n";

std::vector<int> Marks(const Tuning& tuning) {
    return {tuning.Octaves.begin(), tuning.Octaves.begin() + 4};
}

const Tuning& Standard(const Tavlo& tavlo, int instrument) {
    return tavlo.instruments.Instruments[static_cast<std::size_t>(instrument)].Tunings[0];
}

bool Holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class NamesakeLinesTest : public OctaveMarksTest {
  protected:
    // Opens the friend's chord as the Chord Archiver does; the index of the
    // instrument it added.
    int OpenFriendsUkulele() {
        f.dir.Write("friend.cff", kFriendsUkulele);
        const int count = tavlo.instruments.InstrumentCount;
        EXPECT_TRUE(ArchiverOpenChord(tavlo, f.dir.path().string(), "friend.cff"));
        OnChordFileOpened(tavlo);
        EXPECT_EQ(tavlo.instruments.InstrumentCount, count + 1);
        return count;
    }
};

TEST_F(NamesakeLinesTest, AFriendsUkuleleKeepsTheHighGOfOurs) {
    const int friends = OpenFriendsUkulele();
    EXPECT_EQ(tavlo.instruments.CurrentInstrument, friends);
    EXPECT_EQ(tavlo.instruments.Current().FretCount, 12);
    EXPECT_EQ(Marks(Standard(tavlo, friends)), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(Standard(tavlo, friends).Register, 4);
    Finger("2000");
    EXPECT_EQ(FirstName(), "Am (C)");  // the C is the lowest string, under the high G's A
}

// Another name or other notes are another instrument's tuning: it starts
// from the rising rule, unmarked, as every added tuning did before.
TEST_F(NamesakeLinesTest, OnlyTheSameNameAndNotesGiveMarks) {
    struct Case {
        const char* what;
        std::string from, to;
    } cases[] = {
        {"another tuning name", "Standard\t 7", "My GCEA\t 7"},
        {"other notes", "Standard\t 7\t 0", "Standard\t 7\t 2"},
        {"another instrument", "Ukulele\t 0", "Soprano\t 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = kFriendsUkulele;
        text.replace(text.find(c.from), c.from.size(), c.to);
        f.dir.Write("other.cff", text);
        ASSERT_TRUE(ArchiverOpenChord(tavlo, f.dir.path().string(), "other.cff"));
        const Tuning& added = tavlo.instruments.CurrentTuningRecord();
        EXPECT_EQ(Marks(added), (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(added.Register, std::nullopt);
    }
}

TEST(NamesakeLinesRestart, EachUkuleleKeepsItsRegisterThroughTheSave) {
    TavloFixture first;
    NoWindowsShell shell;
    CopyDeliveredDataWithMarks(first.dir);
    StartOn(first, shell);
    Tavlo& tavlo = first.tavlo;
    first.dir.Write("friend.cff", kFriendsUkulele);
    ASSERT_TRUE(ArchiverOpenChord(tavlo, first.dir.path().string(), "friend.cff"));
    OnChordFileOpened(tavlo);
    const int friends = tavlo.instruments.InstrumentCount - 1;

    // The friend's ukulele a fourth lower in the workshop: G3 C3 E3 A3 with the G high.
    InstrumentWorkshop ws;
    OpenInstrumentWorkshop(tavlo, ws);
    OnWorkshopInstrumentChosen(tavlo, ws, friends);
    ASSERT_EQ(ws.Shown().FretCount, 12);
    OnTune(ws);
    OnRegisterChosen(ws, 3);
    EXPECT_FALSE(OnInstrumentWorkshopExit(tavlo, ws));  // "Save"
    first.prompts.answers = {Answer::Yes};
    ASSERT_TRUE(OnInstrumentWorkshopExit(tavlo, ws));

    const std::vector<std::string> registers = OptionList(tavlo.options, kRegisterKey);
    EXPECT_TRUE(Holds(registers, "Ukulele\tStandard\t4")) << "ours, as before";
    EXPECT_TRUE(Holds(registers, "Ukulele\t4 strings, 12 frets\tStandard\t3"));
    const std::vector<std::string> marks = OptionList(tavlo.options, kOctaveMarksKey);
    EXPECT_TRUE(Holds(marks, "Ukulele\tStandard\t1000"));
    EXPECT_TRUE(Holds(marks, "Ukulele\t4 strings, 12 frets\tStandard\t1000"));

    TavloFixture second;
    SaveAndStartAgain(first, shell, second);
    if (HasFatalFailure()) return;
    const Tavlo& again = second.tavlo;
    ASSERT_EQ(again.instruments.InstrumentCount, friends + 1);
    EXPECT_EQ(Standard(again, kUkulele).Register, 4);
    EXPECT_EQ(Marks(Standard(again, kUkulele)), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(Standard(again, friends).Register, 3);
    EXPECT_EQ(Marks(Standard(again, friends)), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_TRUE(again.registers.unapplied.empty());
    EXPECT_EQ(OptionList(again.options, kRegisterKey), registers);
    EXPECT_EQ(OptionList(again.options, kOctaveMarksKey), marks);
}

// ---- which instrument a line names ------------------------------------------

struct OwnerCase {
    const char* what;
    std::string line;
    int owner;  // the instrument whose Standard takes the register; -1: none
};

// Ours (15 frets), a friend's of 12, one in other letters with our neck, and
// a twin of ours.
InstrumentLibrary FourUkuleles() {
    InstrumentLibrary library;
    for (auto [name, frets] : {std::pair{"Ukulele", 15}, std::pair{"Ukulele", 12},
                               std::pair{"UKULELE", 15}, std::pair{"Ukulele", 15}}) {
        Instrument& added = library.Instruments[static_cast<std::size_t>(library.InstrumentCount)];
        ++library.InstrumentCount;
        added.Name = name;
        added.StringCount = 4;
        added.FretCount = frets;
        added.Tunings[0] = Tuning{"Standard", {7, 0, 4, 9, 0, 0, 0}};
        added.TuningCount = 1;
    }
    return library;
}

class LineOwnerTest : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(LineOwnerTest, TheLineReachesItsOwnInstrumentOnly) {
    const OwnerCase& c = GetParam();
    InstrumentLibrary library = FourUkuleles();
    EXPECT_EQ(ApplyRegisterLine(library, c.line).has_value(), c.owner < 0);
    for (int i = 0; i < library.InstrumentCount; ++i) {
        SCOPED_TRACE(i);
        const bool owns = i == c.owner;
        EXPECT_EQ(library.Instruments[static_cast<std::size_t>(i)].Tunings[0].Register,
                  owns ? std::optional<int>(5) : std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineOwnerTest,
    ::testing::Values(
        OwnerCase{"the short form, the first of the name", "Ukulele\tStandard\t5", 0},
        OwnerCase{"the short form in other letters, as before", "ukulele\tStandard\t5", 0},
        OwnerCase{"a shorter neck", "Ukulele\t4 strings, 12 frets\tStandard\t5", 1},
        OwnerCase{"other letters are another name", "UKULELE\t4 strings, 15 frets\tStandard\t5", 2},
        // The first of a name is written in the short form: our neck and name
        // in full is the later twin.
        OwnerCase{"a twin of the first", "Ukulele\t4 strings, 15 frets\tStandard\t5", 3},
        OwnerCase{"a neck no one has", "Ukulele\t4 strings, 17 frets\tStandard\t5", -1},
        OwnerCase{"a neck without its strings", "Ukulele\t12 frets\tStandard\t5", -1}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace_if(
            name.begin(), name.end(),
            [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

// Each namesake's line names it, and only it, after a round trip.
TEST(NamesakeLines, WrittenLinesNameTheirOwnInstrument) {
    InstrumentLibrary library = FourUkuleles();
    std::vector<std::string> lines;
    for (int i = 0; i < library.InstrumentCount; ++i) {
        const TuningLineName name = LineNameOf(library, i, 0);
        lines.push_back(FormatRegisterLine({name.instrument, name.tuning, i, name.shape}));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Ukulele\tStandard\t0",
                                               "Ukulele\t4 strings, 12 frets\tStandard\t1",
                                               "UKULELE\t4 strings, 15 frets\tStandard\t2",
                                               "Ukulele\t4 strings, 15 frets\tStandard\t3"}));
    InstrumentLibrary read = FourUkuleles();
    for (const std::string& line : lines) EXPECT_EQ(ApplyRegisterLine(read, line), std::nullopt);
    for (int i = 0; i < read.InstrumentCount; ++i) {
        EXPECT_EQ(read.Instruments[static_cast<std::size_t>(i)].Tunings[0].Register, i);
    }
}

}  // namespace
}  // namespace tavlo::test
