// SPDX-License-Identifier: GPL-3.0-or-later
// Registers: each delivered tuning sounds at its instrument's real pitch, as
// the help's table says; the staff writes it as its music is written; the
// option lines follow their tunings; and a register never renames a chord.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "files/options.h"
#include "library/open_strings.h"
#include "library/registers.h"
#include "octave_fixture.h"
#include "state/instrument_workshop.h"
#include "state/midi_output.h"
#include "state/notation_window.h"
#include "state/tuning_options.h"
#include "support/fakes.h"

namespace tavlo::test {
namespace {

// "G4" to its MIDI key, 67; scientific pitch, middle C is C4.
int KeyOf(const std::string& name) {
    // A letter's place in this string is its semitone above C: C at 0, E at 4, F at 5, B at 11;
    // the blanks stand where the sharps would be.
    static const std::string kLetters = "C D EF G A B";
    int key = static_cast<int>(kLetters.find(name[0]));
    std::size_t i = 1;
    // Each '#' raises and each 'b' lowers by one semitone; whatever follows is the octave number.
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i)
        key += name[i] == '#' ? 1 : -1;
    // MIDI puts C4 at 60, so octave n starts at 12 × (n + 1): "G4" gives 7 + 60 = 67, and "Bb3"
    // gives 11 − 1 + 48 = 58.
    return key + 12 * (std::stoi(name.substr(i)) + 1);
}

// Splits the text on whitespace and converts each name in turn.
std::vector<int> KeysOf(const std::string& names) {
    std::istringstream words(names);
    std::vector<int> keys;
    for (std::string name; words >> name;) keys.push_back(KeyOf(name));
    return keys;
}

class RegistersTest : public OctaveMarksTest {
  protected:
    // The open strings' MIDI keys as the program sounds them.
    std::vector<int> OpenKeys() const {
        // A sounded open string is the MIDI base note plus the tuning's register shift plus its
        // open pitch; the shift is 0 once a tuning has no register.
        std::vector<int> keys;
        for (int s = 0; s < tavlo.instruments.Current().StringCount; ++s) {
            keys.push_back(tavlo.midi.MidiBaseNote + tavlo.fingering.RegisterShift +
                           tavlo.fingering.OpenPitch[static_cast<std::size_t>(s)]);
        }
        return keys;
    }
};

// ---- the option line ------------------------------------------------------

struct LineCase {
    // Names the generated test once its blanks and apostrophes become underscores.
    const char* what;
    const char* value;
    std::optional<RegisterLine> parsed;
};

class RegisterLineTest : public ::testing::TestWithParam<LineCase> {};

// As with octave marks, every accepted line must format back to exactly the same text.
TEST_P(RegisterLineTest, ReadsOnlyWholeLines) {
    const LineCase& c = GetParam();
    EXPECT_EQ(ParseRegisterLine(c.value), c.parsed);
    if (c.parsed) {
        EXPECT_EQ(FormatRegisterLine(*c.parsed), c.value);
    }
}

// The register is one digit from 0 to 6, so 7, two digits and a sign are all refused. A neck shape
// in the second field must read exactly "N strings, M frets", with N positive.
INSTANTIATE_TEST_SUITE_P(
    Lines, RegisterLineTest,
    ::testing::Values(
        LineCase{"ukulele", "Ukulele\tStandard\t4", RegisterLine{"Ukulele", "Standard", 4}},
        LineCase{"lowest", "Bass (5 strings)\tStandard\t0",
                 RegisterLine{"Bass (5 strings)", "Standard", 0}},
        LineCase{"highest", "Piccolo\tHigh\t6", RegisterLine{"Piccolo", "High", 6}},
        LineCase{"above MIDI's room", "Piccolo\tHigh\t7", std::nullopt},
        LineCase{"two digits", "Ukulele\tStandard\t14", std::nullopt},
        LineCase{"negative", "Ukulele\tStandard\t-1", std::nullopt},
        LineCase{"no octave", "Ukulele\tStandard\t", std::nullopt},
        LineCase{"no tuning", "Ukulele\t\t4", std::nullopt},
        LineCase{"four fields", "Ukulele\tStandard\t4\t4", std::nullopt},
        LineCase{"a later namesake", "Ukulele\t4 strings, 12 frets\tStandard\t3",
                 RegisterLine{"Ukulele", "Standard", 3, InstrumentShape{4, 12}}},
        LineCase{"a neck without frets", "Ukulele\t4 strings\tStandard\t3", std::nullopt},
        LineCase{"a neck run together", "Ukulele\t4 strings,12 frets\tStandard\t3", std::nullopt},
        LineCase{"a neck of no strings", "Ukulele\t-4 strings, 12 frets\tStandard\t3",
                 std::nullopt}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        std::replace(name.begin(), name.end(), '\'', '_');
        return name;
    });

// ---- the delivered registers ------------------------------------------------

struct PitchCase {
    const char* instrument;
    const char* tuning;
    const char* openStrings;
};

// The instruments' real pitches, from the players' own references.
TEST_F(RegistersTest, DeliveredTuningsSoundAtTheInstrumentsRealPitch) {
    // Each case is a delivered tuning with its open strings in scientific pitch, first string
    // first.
    const PitchCase cases[] = {
        {"Guitar", "Standard", "E2 A2 D3 G3 B3 E4"},
        {"Bass (4 strings)", "Standard", "E1 A1 D2 G2"},
        {"Bass (5 strings)", "Standard", "B0 E1 A1 D2 G2"},
        {"Ukulele", "Standard", "G4 C4 E4 A4"},
        {"Baritone ukulele", "Standard", "D3 G3 B3 E4"},
        {"Mandolin", "Standard", "G3 D4 A4 E5"},
        {"Mandola", "Standard", "C3 G3 D4 A4"},
        {"Tenor banjo", "Standard", "C3 G3 D4 A4"},
        {"Tenor guitar", "Standard", "C3 G3 D4 A4"},
        {"Banjo (5 strings)", "Open G", "G4 D3 G3 B3 D4"},
        {"Cavaquinho", "Standard", "D4 G4 B4 D5"},
        {"Balalaika", "Academic", "E4 E4 A4"},
    };
    for (const PitchCase& c : cases) {
        // Names the case in any failure inside the loop.
        SCOPED_TRACE(std::string(c.instrument) + " / " + c.tuning);
        Use(c.instrument, c.tuning);
        EXPECT_EQ(OpenKeys(), KeysOf(c.openStrings));
    }
}

struct HelpRow {
    std::string instrument, tuning, openStrings, written;
};

std::vector<HelpRow> HelpRegisterTable() {
    // Reads the delivered help file and cuts out the part from the "registers" anchor to the next
    // closing table tag.
    std::ifstream file(std::string(TAVLO_DELIVERED_DATA_DIR) + "/Tavlo.Hlp");
    std::stringstream text;
    text << file.rdbuf();
    const std::string help = text.str();
    const std::size_t start = help.find("<a name=\"registers\">");
    const std::size_t end = help.find("</table>", start);
    const std::string table = help.substr(start, end - start);
    // Matches rows of four plain-text cells: instrument, tuning, open strings and how the staff
    // writes them; a cell holding markup does not match.
    const std::regex row(
        "<tr><td>([^<]+)</td><td>([^<]+)</td><td>([^<]+)</td><td>([^<]+)</td></tr>");
    std::vector<HelpRow> rows;
    for (auto it = std::sregex_iterator(table.begin(), table.end(), row);
         it != std::sregex_iterator(); ++it) {
        rows.push_back({(*it)[1], (*it)[2], (*it)[3], (*it)[4]});
    }
    return rows;
}

TEST_F(RegistersTest, EveryDeliveredTuningSoundsAndIsWrittenAsTheHelpSays) {
    const std::vector<HelpRow> rows = HelpRegisterTable();
    int tunings = 0;
    for (int i = 0; i < tavlo.instruments.InstrumentCount; ++i) {
        tunings += tavlo.instruments.Instruments[static_cast<std::size_t>(i)].TuningCount;
    }
    // Catches a help row that is missing or extra before the rows are checked one by one.
    EXPECT_EQ(static_cast<int>(rows.size()), tunings) << "one row per delivered tuning";
    for (const HelpRow& row : rows) {
        SCOPED_TRACE(row.instrument + " / " + row.tuning);
        Use(row.instrument, row.tuning);
        EXPECT_EQ(OpenKeys(), KeysOf(row.openStrings));
        // Only the exact text "an octave up" in the fourth column means the staff writes the
        // strings an octave above their sound.
        EXPECT_EQ(tavlo.fingering.WrittenOctaveUp, row.written == "an octave up");
        const Tuning& tuning = tavlo.instruments.CurrentTuningRecord();
        // Every delivered tuning must carry its own register, and its open-string names must read
        // exactly like the help's third column.
        EXPECT_TRUE(tuning.Register.has_value());
        EXPECT_EQ(OpenStringNames(tuning, tavlo.instruments.Current().StringCount),
                  row.openStrings);
    }
}

TEST_F(RegistersTest, TheStringsSoundAtTheirRegister) {
    // Messages go to the recorder through tavlo.midiOut; the pointer is reset at the end because
    // out lives only in this test.
    RecordingMidiOut out;
    tavlo.midiOut = &out;
    tavlo.midi.MidiSoundChordFlag = true;
    // With no arpeggio, all four notes are sent at once.
    tavlo.midi.ArpeggioValue = 0;
    OpenMidiOutput(tavlo);
    Use("Ukulele", "Standard");
    Finger("0000");
    // Whatever was sent while opening the output or fingering is dropped, so only the press is
    // compared.
    out.sent.clear();
    SoundFingeredChord(tavlo, kSoundPress);
    std::vector<int> keys;
    // The first value of each unpacked short message is its key.
    for (std::uint32_t message : out.sent) keys.push_back(UnpackShortMessage(message).first);
    EXPECT_EQ(keys, KeysOf("G4 C4 E4 A4"));
    CloseMidiOutput(tavlo);
    tavlo.midiOut = nullptr;
}

// ---- the staff ----------------------------------------------------------------

struct StaffCase {
    const char* instrument;
    const char* tuning;
    const char* frets;
    std::vector<int> steps;  // staff steps, 0 = middle C
};

TEST_F(RegistersTest, TheStaffWritesEachInstrumentAsItsMusicIsWritten) {
    // Staff steps count letters from middle C: the guitar sounds E2 but is written an octave up at
    // E3, five steps below C4; the bass is also written an octave up, and the ukulele and mandolin
    // at pitch.
    const StaffCase cases[] = {
        // A guitar's low E is written E3, three ledger lines below the staff.
        {"Guitar", "Standard", "000000", {-5, -2, 1, 4, 6, 9}},
        {"Bass (4 strings)", "Standard", "0000", {-12, -9, -6, -3}},  // E2 A2 D3 G3 written
        {"Ukulele", "Standard", "0000", {4, 0, 2, 5}},                // G4 C4 E4 A4 at pitch
        {"Mandolin", "Standard", "0000", {-3, 1, 5, 9}},              // G3 D4 A4 E5 at pitch
        {"Tenor guitar", "Standard", "0000", {0, 4, 8, 12}},          // C4 G4 D5 A5 written
    };
    for (const StaffCase& c : cases) {
        SCOPED_TRACE(c.instrument);
        Use(c.instrument, c.tuning);
        Finger(c.frets);
        std::vector<int> steps;
        // Only each drawn note's step is compared, in string order.
        for (const StaffStepOf& written : DrawNotation(tavlo).steps) steps.push_back(written.step);
        EXPECT_EQ(steps, c.steps);
    }
}

// ---- the names -----------------------------------------------------------------

TEST_F(RegistersTest, ARegisterChangesNoName) {
    Use("Ukulele", "Standard");
    Finger("0003");
    // The names are taken with the registers in place, then again once every tuning's register is
    // removed.
    const std::vector<std::string> withRegister = Names();
    for (Instrument& instrument : tavlo.instruments.Instruments) {
        for (Tuning& tuning : instrument.Tunings) tuning.Register.reset();
    }
    // A fresh Use is needed so the open-string pitches are recomputed without the register.
    Use("Ukulele", "Standard");
    Finger("0003");
    EXPECT_EQ(Names(), withRegister);
    EXPECT_EQ(tavlo.fingering.RegisterShift, 0);
    // With no register the shift is 0 and the ukulele drops an octave, yet the chord names stay
    // the same.
    EXPECT_EQ(OpenKeys(), KeysOf("G3 C3 E3 A3"));  // the rising rule's octave
}

// ---- the options and the workshop -----------------------------------------------

TEST_F(RegistersTest, LinesThatFitNoTuningAreLoggedIgnoredAndKept) {
    f.EnableLog();
    const std::vector<std::string> lines = {
        "Ukulele\tStandard\t5",  // applied
        "Lute\tRenaissance\t3",  // no such instrument
        "Ukulele\tStandard\t9",  // no such octave
    };
    // The list replaces every delivered Register line, so the mandolin loses its own.
    SetOptionList(tavlo.options, kRegisterKey, lines);
    ApplyTuningOptions(tavlo);
    Use("Ukulele", "Standard");
    // A register of 5 lifts every ukulele string one octave above its delivered register of 4.
    EXPECT_EQ(OpenKeys(), KeysOf("G5 C5 E5 A5"));
    Use("Mandolin", "Standard");  // its line is gone: the rising rule's octave
    // Without its line the mandolin drops an octave below its real G3 D4 A4 E5.
    EXPECT_EQ(OpenKeys(), KeysOf("G2 D3 A3 E4"));
    // The line with 9 is read but refused, so it is kept next to the unknown instrument's line,
    // and both are logged.
    EXPECT_EQ(tavlo.registers.unapplied, (std::vector<std::string>{lines[1], lines[2]}));
    int logged = 0;
    for (const std::string& line : f.LogLines()) {
        logged += line.rfind("Tavlo.opt: Register=", 0) == 0 && line.ends_with(", ignored");
    }
    EXPECT_EQ(logged, 2);
}

TEST_F(RegistersTest, TheWorkshopSetsTheRegisterAndItFollowsRenames) {
    InstrumentWorkshop ws;
    OpenInstrumentWorkshop(tavlo, ws);
    OnWorkshopInstrumentChosen(tavlo, ws, 3);  // the delivered Ukulele
    ASSERT_EQ(ws.Shown().Name, "Ukulele");
    OnTune(ws);
    // Tune mode shows the tuning's register and the open strings named from it.
    EXPECT_EQ(TunedRegister(ws), 4);
    EXPECT_EQ(TunedStringNames(ws), "G4 C4 E4 A4");
    OnRegisterChosen(ws, 5);
    EXPECT_EQ(TunedStringNames(ws), "G5 C5 E5 A5");
    // 9 is not among the box's choices and is ignored.
    OnRegisterChosen(ws, 9);  // outside the box's range: no change
    EXPECT_EQ(TunedRegister(ws), 5);
    // With its mark gone the G stays in octave 5 and the strings after it rise, so C, E and A move
    // up to octave 6.
    OnOctaveMarkClicked(ws, 0, false);  // the G below the C now, still in octave 5
    EXPECT_EQ(TunedStringNames(ws), "G5 C6 E6 A6");
    EXPECT_FALSE(OnInstrumentWorkshopExit(tavlo, ws));  // "Save"
    // The rename comes after tune mode is left; the confirmed Exit then commits both to the
    // library.
    ASSERT_TRUE(CheckInstrumentName(tavlo, ws, "Soprano ukulele"));
    f.prompts.answers = {Answer::Yes};
    ASSERT_TRUE(OnInstrumentWorkshopExit(tavlo, ws));

    const std::vector<std::string> lines = OptionList(tavlo.options, kRegisterKey);
    // The register line moves to the new instrument name, and no line keeps the old one.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Soprano ukulele\tStandard\t5"), lines.end());
    for (const std::string& line : lines) EXPECT_NE(line.rfind("Ukulele\t", 0), 0u) << line;
    // The current tuning sounds the edited register at once.
    EXPECT_EQ(OpenKeys(), KeysOf("G5 C6 E6 A6"));
}

TEST_F(RegistersTest, ATuningWithoutARegisterGetsNoneFromTheWorkshop) {
    // Every tuning in the library starts without a register.
    for (Instrument& instrument : tavlo.instruments.Instruments) {
        for (Tuning& tuning : instrument.Tunings) tuning.Register.reset();
    }
    InstrumentWorkshop ws;
    OpenInstrumentWorkshop(tavlo, ws);
    OnTune(ws);  // the guitar's standard tuning
    // The box shows 2 for the guitar's standard tuning even though no register is stored.
    EXPECT_EQ(TunedRegister(ws), 2);
    EXPECT_FALSE(OnInstrumentWorkshopExit(tavlo, ws));
    f.prompts.answers = {Answer::Yes};
    ASSERT_TRUE(OnInstrumentWorkshopExit(tavlo, ws));
    // Leaving without choosing a register writes no Register line for the tuning.
    EXPECT_TRUE(OptionList(tavlo.options, kRegisterKey).empty());
}

}  // namespace
}  // namespace tavlo::test
