// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/workspace_file.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>

#include "core/library/golden.h"
#include "state/chords_file.h"
#include "state/instruments_file.h"
#include "state/messages.h"
#include "state/workspace_text.h"
#include "support/app_dir.h"

namespace tavlo {
namespace {

using test::ReadTestData;

// Splits only at CRLF pairs, so a lone "\n" stays inside a line. A final CRLF adds no empty line:
// "a\r\nb\r\n" gives {"a","b"}, and an empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        // Stepping two past the separator skips the CRLF. At the end of the text, `end` is
        // text.size(), so `start` passes the size and the loop stops.
        start = end + 2;
    }
    return lines;
}

// Ends every line with CRLF, the last one included. Joined(Lines(t)) therefore gives back any text
// t that ends in CRLF, e.g. "a\r\n\r\n" → {"a",""} → "a\r\n\r\n".
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// The golden workspace with line `number` (1-based) replaced.
std::string GoldenWith(int number, const std::string& line) {
    // The index is number − 1, so GoldenWith(21, "4") replaces lines[20]. `number` must lie
    // between 1 and the golden file's line count, since the index is not checked.
    auto lines = Lines(ReadTestData("workspace_golden.ini"));
    lines[static_cast<std::size_t>(number - 1)] = line;
    return Joined(lines);
}

// Each test gets its own temporary folder and a fresh state. The message table is created in the
// constructor, before any test body calls WorkspaceFile.
struct WorkspaceFileTest : ::testing::Test {
    test::TavloFixture f;
    Tavlo& tavlo = f.tavlo;

    WorkspaceFileTest() { CreateMessageTable(tavlo); }

    // Writes the bytes as Tavlo.ini in the temporary folder and calls WorkspaceFile with 1. These
    // tests pass 1 to read the workspace and 0 to save it back to the same file.
    bool Restore(const std::string& bytes) {
        f.dir.Write("Tavlo.ini", bytes);
        return WorkspaceFile(tavlo, 1);
    }
    // The errorText of the last dialog ScriptedPrompts recorded, or "" when no dialog was shown.
    std::string Error() const {
        return f.prompts.dialogs.empty() ? "" : f.prompts.dialogs.back().errorText;
    }
};

// Each expected value is what the golden file stores. The floats are compared exactly: values such
// as 1234.5, 9900.75 and 0.25 are exact in binary, so EXPECT_EQ cannot fail from rounding.
TEST_F(WorkspaceFileTest, GoldenFileRestoresEverySetting) {
    ASSERT_TRUE(Restore(ReadTestData("workspace_golden.ini")));
    EXPECT_EQ(tavlo.instruments.CurrentInstrument, 2);
    EXPECT_EQ(tavlo.instruments.CurrentCapo, 3);
    EXPECT_EQ(tavlo.instruments.CurrentTuning, 1);
    EXPECT_EQ(tavlo.tmpl.TemplateKey, 7);
    EXPECT_EQ(tavlo.tmpl.Template.Root, 9);
    EXPECT_EQ(tavlo.tmpl.Template.ChordIndex, 12);
    EXPECT_EQ(tavlo.tmpl.TemplateModeIndex, 4);
    const WindowState& w = tavlo.windows;
    EXPECT_TRUE(w.FingerboardWindowOpen);
    EXPECT_EQ(w.FingerboardLeft, 1234.5f);
    EXPECT_EQ(w.FingerboardTop, -60.0f);
    EXPECT_FALSE(w.DiagramWindowOpen);
    EXPECT_TRUE(w.KeyboardWindowOpen);
    EXPECT_EQ(w.NotationLeft, 9900.75f);
    EXPECT_EQ(w.ToolbarLeft, 15.0f);
    EXPECT_EQ(w.ToolbarHeight, 570.0f);
    EXPECT_TRUE(tavlo.reserved.line9Flag);
    EXPECT_EQ(tavlo.reserved.line9First, 17.0f);
    EXPECT_EQ(tavlo.reserved.line9Second, 0.25f);
    EXPECT_EQ(tavlo.reserved.line13, 42.0f);
    EXPECT_TRUE(tavlo.reserved.line24Flag);
    EXPECT_EQ(tavlo.diagram.DiagramTuningFlag, -1);
    EXPECT_EQ(tavlo.diagram.DiagramPlayedNotesFlag, 0);
    EXPECT_EQ(tavlo.diagram.DiagramRange, 7);
    EXPECT_EQ(tavlo.tmpl.TemplateMode, 1);
    EXPECT_EQ(tavlo.scan.BassMode, 1);
    EXPECT_EQ(tavlo.scan.ScanMatchMode, 3);
    EXPECT_TRUE(tavlo.scan.EnharmonicEquivalents);
    EXPECT_FALSE(tavlo.tmpl.NoModeFlag);
    EXPECT_EQ(tavlo.midi.PatchIndex, 105);
    EXPECT_EQ(tavlo.midi.ArpeggioValue, 250);
    EXPECT_FALSE(tavlo.midi.MidiSoundStringFlag);
    EXPECT_TRUE(tavlo.midi.MidiSoundChordFlag);
    // Index 0 is skipped, and the nine flags 1 to 9 are compared in order.
    const auto& shown = tavlo.messages.MessageShowFlags;
    EXPECT_EQ((std::vector<bool>(shown.begin() + 1, shown.end())),
              (std::vector<bool>{true, false, true, true, false, true, true, true, false}));
}

// Restoring and then saving with 0 must give back the golden bytes exactly, CRLF line ends
// included.
TEST_F(WorkspaceFileTest, SaveReproducesTheGoldenFileInFiftyFourLines) {
    const std::string golden = ReadTestData("workspace_golden.ini");
    ASSERT_TRUE(Restore(golden));
    ASSERT_TRUE(WorkspaceFile(tavlo, 0));
    const std::string saved = f.dir.Read("Tavlo.ini");
    EXPECT_EQ(saved, golden);
    // Lines drops no content and adds no empty last line, so 54 is the count of CRLF-ended lines
    // in the saved file.
    EXPECT_EQ(Lines(saved).size(), 54u);
}

// The fifth match mode is one more number on line 21: stored and read back.
TEST_F(WorkspaceFileTest, TheFifthMatchModeIsKept) {
    // The replaced line is lines[20]. The same index is read back after the save.
    ASSERT_TRUE(Restore(GoldenWith(21, "4")));
    EXPECT_EQ(tavlo.scan.ScanMatchMode, 4);
    ASSERT_TRUE(WorkspaceFile(tavlo, 0));
    EXPECT_EQ(Lines(f.dir.Read("Tavlo.ini"))[20], "4");
}

TEST_F(WorkspaceFileTest, UnusedFieldsAndNumericBooleansAreRead) {
    // Lines 29..45 hold numbers, plain and quoted texts (with commas); some
    // Booleans are written as numbers. The next save writes the golden form.
    ASSERT_TRUE(Restore(ReadTestData("workspace_values.ini")));
    EXPECT_TRUE(tavlo.scan.EnharmonicEquivalents);  // -1
    EXPECT_FALSE(tavlo.midi.MidiSoundStringFlag);   // 0
    EXPECT_TRUE(tavlo.midi.MidiSoundChordFlag);     // 1
    // Flags 1 and 9 are the first and last of the nine message flags.
    EXPECT_TRUE(tavlo.messages.MessageShowFlags[1]);
    EXPECT_FALSE(tavlo.messages.MessageShowFlags[9]);
    ASSERT_TRUE(WorkspaceFile(tavlo, 0));
    EXPECT_EQ(f.dir.Read("Tavlo.ini"), ReadTestData("workspace_golden.ini"));
}

TEST_F(WorkspaceFileTest, LineEndsAndCommasSeparateFieldsAlike) {
    const std::string golden = ReadTestData("workspace_golden.ini");
    auto lines = Lines(golden);
    // The first three values on one line, the fingerboard values on three.
    std::vector<std::string> moved = {"2,3,1"};
    moved.insert(moved.end(), lines.begin() + 3, lines.begin() + 7);
    moved.insert(moved.end(), {"#TRUE#", "1234.5", "-60"});
    moved.insert(moved.end(), lines.begin() + 8, lines.end());
    // A default state, so nothing from the fixture's state can make the formatted text match.
    Tavlo fresh;
    // A returned value is an error message, so ASSERT_FALSE means the text was accepted.
    // Formatting then regroups the fields into the golden layout, which shows that parsing doesn't
    // care where the line breaks fall.
    ASSERT_FALSE(ParseWorkspaceText(Joined(moved), fresh));
    EXPECT_EQ(FormatWorkspaceText(fresh), golden);
}

TEST_F(WorkspaceFileTest, FractionsUseAPointWhateverTheLocale) {
    // A copy of the current global C++ locale, used to put it back afterwards.
    std::locale previous;
    const char* previousC = std::setlocale(LC_NUMERIC, nullptr);
    // Passing nullptr to setlocale only queries the locale. The returned pointer may be
    // overwritten by the next setlocale call, so the name is copied now.
    std::string savedC = previousC ? previousC : "C";
    // The first name that builds a locale wins. std::locale throws runtime_error for a name the
    // system doesn't know.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
        try {
            std::locale::global(std::locale(name));  // also sets the C locale
            break;
        } catch (const std::runtime_error&) {
            // Not installed here; the "." form is checked all the same.
        }
    }
    // In a comma-decimal locale, 12.5 printed naively would read "12,5" and split into two fields.
    tavlo.windows.DiagramLeft = 12.5f;
    tavlo.windows.ToolbarWidth = 1200.0f;
    std::string text = FormatWorkspaceText(tavlo);
    Tavlo fresh;
    auto error = ParseWorkspaceText(text, fresh);
    // Both locales are restored before any assertion, so an early return from the ASSERT below
    // cannot leave the German locale in place for later tests.
    std::locale::global(previous);
    std::setlocale(LC_NUMERIC, savedC.c_str());

    // Lines(text)[9] is the diagram window's flag, left and top. In [12], ToolbarWidth is the
    // fourth of five numbers, and 1200 is written without a fraction.
    EXPECT_EQ(Lines(text)[9], "#FALSE#,12.5,0");
    EXPECT_EQ(Lines(text)[12], "0,0,0,1200,0");
    ASSERT_FALSE(error);
    EXPECT_EQ(fresh.windows.DiagramLeft, 12.5f);
}

TEST_F(WorkspaceFileTest, BadValuesAreNamedWithTheirLine) {
    const std::string golden = ReadTestData("workspace_golden.ini");
    auto lines = Lines(golden);
    // Dropping the final line makes the parse run out where a Boolean is expected.
    std::vector<std::string> shortened(lines.begin(), lines.end() - 1);
    // 40000 and −32769 fall outside the first field's range of −32768 to 32767. 1e39 is above the
    // largest float, about 3.4e38.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Joined(shortened), "line 54: expected #TRUE# or #FALSE#, found the end of the file"},
        {"", "line 1: expected a number, found the end of the file"},
        {GoldenWith(26, "#TRUE#"), "line 26: expected a number, found \"#TRUE#\""},
        {GoldenWith(1, "40000"), "line 1: number out of range: 40000"},
        {GoldenWith(1, "-32769"), "line 1: number out of range: -32769"},
        {GoldenWith(25, "\"25\""), "line 25: expected a number, found \"25\""},
        {GoldenWith(3, ""), "line 3: expected a number, found \"\""},
        {GoldenWith(8, "#TRUE#,12,5x"), "line 8: expected a number, found \"5x\""},
        {GoldenWith(8, "#TRUE#,1e39,0"), "line 8: number out of range: 1e39"},
        {GoldenWith(22, "yes"), "line 22: expected #TRUE# or #FALSE#, found \"yes\""},
        // Not finite: no window can stand there, so it is a value of the wrong type.
        {GoldenWith(8, "#TRUE#,nan,0"), "line 8: expected a number, found \"nan\""},
        {GoldenWith(10, "#TRUE#,0,-inf"), "line 10: expected a number, found \"-inf\""},
        {GoldenWith(13, "+INF,0,0,0,0"), "line 13: expected a number, found \"+INF\""},
        {GoldenWith(13, "0,Infinity,0,0,0"), "line 13: expected a number, found \"Infinity\""},
        {GoldenWith(13, "0,0,-NaN,0,0"), "line 13: expected a number, found \"-NaN\""},
        {GoldenWith(1, "nan"), "line 1: expected a number, found \"nan\""},
        {GoldenWith(22, "inf"), "line 22: expected #TRUE# or #FALSE#, found \"inf\""},
    };
    // value_or turns an accepted text into "no error", so a missing error fails the comparison
    // with a readable message.
    for (const auto& [text, error] : cases) {
        Tavlo fresh;
        EXPECT_EQ(ParseWorkspaceText(text, fresh).value_or("no error"), error);
    }
}

TEST_F(WorkspaceFileTest, RefusedTextLeavesEverySettingAsItWas) {
    // The parse loads the golden values into the fixture's state. `before` is that state as text,
    // for comparison after each refused parse.
    ASSERT_FALSE(ParseWorkspaceText(ReadTestData("workspace_golden.ini"), tavlo));
    const std::string before = FormatWorkspaceText(tavlo);
    // Fine up to its last line, which breaks off.
    auto lines = Lines(GoldenWith(1, "0"));
    lines.back() = "maybe";
    for (const std::string& text : {Joined(lines), GoldenWith(53, "nan")}) {
        // A returned error means refused. The formatted state must then match `before` field for
        // field.
        EXPECT_TRUE(ParseWorkspaceText(text, tavlo));
        EXPECT_EQ(FormatWorkspaceText(tavlo), before);
    }
}

// Binary garbage is refused with the other data files' (saving/data_files_test.cpp).
TEST_F(WorkspaceFileTest, EndlessSeparatorsAndQuotesAreRefused) {
    // A million commas and a hundred thousand quotes; each must come back with an error.
    for (const std::string& text : {std::string(1000000, ','), std::string(100000, '"')}) {
        Tavlo fresh;
        EXPECT_TRUE(ParseWorkspaceText(text, fresh));
    }
}

TEST_F(WorkspaceFileTest, WholeNumbersTakeTheirFullRange) {
    Tavlo fresh;
    ASSERT_FALSE(ParseWorkspaceText(GoldenWith(26, "40000"), fresh));
    EXPECT_EQ(fresh.midi.ArpeggioValue, 40000);  // a Long
    // −32768 is the lowest value the first field takes.
    ASSERT_FALSE(ParseWorkspaceText(GoldenWith(1, "-32768"), fresh));
    EXPECT_EQ(fresh.instruments.CurrentInstrument, -32768);
    // 2.5 rounds to 2, the even neighbour; 3.5 would give 4.
    ASSERT_FALSE(ParseWorkspaceText(GoldenWith(2, "2.5"), fresh));
    EXPECT_EQ(fresh.instruments.CurrentCapo, 2);  // halves round to even
}

// The message's text is checked with the other data files'
// (saving/data_files_test.cpp); here the flag that a failure turns on.
TEST_F(WorkspaceFileTest, FailureShowsMessageFiveEvenWhenSilenced) {
    // The flags are all false before the workspace is read.
    EXPECT_FALSE(WorkspaceFile(tavlo, 1));
    EXPECT_TRUE(tavlo.messages.MessageShowFlags[5]);
    ASSERT_EQ(f.prompts.dialogs.size(), 1u);

    // A file that silences message 5 and then breaks off still reports it.
    auto lines = Lines(GoldenWith(50, "#FALSE#"));
    // With the last line removed, the parse fails after the line that would have turned flag 5
    // off.
    lines.pop_back();
    // Cleared so the size check below counts only this second failure.
    f.prompts.dialogs.clear();
    EXPECT_FALSE(Restore(Joined(lines)));
    EXPECT_TRUE(tavlo.messages.MessageShowFlags[5]);
    ASSERT_EQ(f.prompts.dialogs.size(), 1u);
}

// Axis-aligned boxes with half-open edges, so boxes that only touch don't overlap. For (0,0,10,10)
// and (10,0,5,5), 10 < 10 is false, so there is no overlap.
bool Overlap(float left1, float top1, float width1, float height1, float left2, float top2,
             float width2, float height2) {
    return left1 < left2 + width2 && left2 < left1 + width1 && top1 < top2 + height2 &&
           top2 < top1 + height1;
}

// The first run: guitar in standard tuning, the template on C major, the
// fingerboard and chord windows open on a 1366 x 768 screen, sound on.
TEST_F(WorkspaceFileTest, DeliveredWorkspaceFitsTheDeliveredLibraries) {
    // The three delivered files are copied in, then read in the order workspace, chords,
    // instruments.
    for (const char* name : {"Tavlo.ini", "Chords.dat", "Instrums.dat"}) {
        f.dir.Write(name, test::ReadDelivered(name));
    }
    ASSERT_TRUE(WorkspaceFile(tavlo, 1));
    ASSERT_TRUE(ChordsFile(tavlo, 1));
    ASSERT_TRUE(InstrumentsFile(tavlo, 1));

    EXPECT_EQ(tavlo.instruments.Current().Name, "Guitar");
    EXPECT_EQ(tavlo.instruments.CurrentTuningRecord().Name, "Standard");
    EXPECT_EQ(tavlo.instruments.CurrentCapo, 0);
    const ChordRecord& chord =
        tavlo.chords.Chords[static_cast<std::size_t>(tavlo.tmpl.Template.ChordIndex)];
    EXPECT_EQ(tavlo.tmpl.Template.Root, 0);
    EXPECT_EQ(chord.Description, "major");
    EXPECT_EQ(tavlo.chords.Modes[static_cast<std::size_t>(tavlo.tmpl.TemplateModeIndex)].Name,
              "Ionian (major)");
    EXPECT_EQ(tavlo.tmpl.TemplateMode, 0);
    EXPECT_FALSE(tavlo.tmpl.NoModeFlag);

    const WindowState& w = tavlo.windows;
    EXPECT_TRUE(w.FingerboardWindowOpen);
    EXPECT_TRUE(w.DiagramWindowOpen);
    EXPECT_FALSE(w.KeyboardWindowOpen);
    EXPECT_FALSE(w.NotationWindowOpen);
    // Window sizes in twips with room for a frame and title bar; 15 twips a pixel.
    const float frame = 150, title = 450, screenWidth = 1366 * 15, screenHeight = 768 * 15;
    struct Box {
        float left, top, width, height;
    };
    // Each box is the window's client size plus its frame and title. The toolbar window also gets
    // 300 for its menu bar.
    const std::vector<Box> boxes = {
        {w.ToolbarLeft, w.ToolbarTop, 9360 + frame, 570 + title + 300},  // with its menu bar
        {w.FingerboardLeft, w.FingerboardTop, 9375 + frame, 2655 + title},
        {w.DiagramLeft, w.DiagramTop, 6810 + frame, 3075 + title},
        {w.KeyboardLeft, w.KeyboardTop, 9375 + frame, 2040 + title},
        {w.NotationLeft, w.NotationTop, 2415 + frame, 3090 + title},
    };
    // Every box, open or closed, must lie on the screen and be disjoint from every later box. The
    // indexes are streamed out to name the failing window.
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        const Box& box = boxes[a];
        EXPECT_GE(box.left, 0) << a;
        EXPECT_GE(box.top, 0) << a;
        EXPECT_LE(box.left + box.width, screenWidth) << a;
        EXPECT_LE(box.top + box.height, screenHeight) << a;
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            const Box& other = boxes[b];
            EXPECT_FALSE(Overlap(box.left, box.top, box.width, box.height, other.left, other.top,
                                 other.width, other.height))
                << a << " overlaps " << b;
        }
    }
    EXPECT_EQ(tavlo.diagram.DiagramRange, 5);
    EXPECT_TRUE(tavlo.midi.MidiSoundStringFlag);
    EXPECT_TRUE(tavlo.midi.MidiSoundChordFlag);
    EXPECT_EQ(tavlo.midi.PatchIndex, 25);
    // Codes 1 to 9 are every message flag the other tests use.
    for (int code = 1; code <= 9; ++code) {
        EXPECT_TRUE(tavlo.messages.MessageShowFlags[static_cast<std::size_t>(code)]) << code;
    }
}

}  // namespace
}  // namespace tavlo
