// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/staff_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlo::test {
namespace {

// The expected offset is the letter's place from C = 0 to B = 6. Accidentals after the letter make
// no difference. A lowercase letter, H, an empty name or a lone sign gets -1.
TEST(StaffLayout, ScoreOffsetOfTheLetter) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"C", 0}, {"D#", 1}, {"Eb", 2}, {"F", 3}, {"G##", 4}, {"Abb", 5},
        {"B", 6}, {"c", -1}, {"H", -1}, {"", -1}, {"#", -1},
    };
    for (const auto& [name, offset] : cases) EXPECT_EQ(LookupScoreOffset(name), offset) << name;
}

// One note to place: its spelling, its semitone counted from the lowest C, an octave shift, and
// the diatonic step expected from NoteStaffStep.
struct StepCase {
    const char* name;
    int pitch;
    int shift;
    int step;
    const char* what;
};

// Step 0 is middle C (pitch 12), and each octave adds 7 steps, so the lowest C is -7. The step
// follows the letter, so C# and Db of the same pitch differ by one. Cb (23) is placed as the C
// above its B, at 7, and B# (24) as the B below its C, at 6. Each octave of shift adds 7 steps: E
// at 4 moves from -5 to 2. A name with no letter still gets a step, -1 here.
const StepCase kSteps[] = {
    {"E", 4, 0, -5, "open low E: three ledger lines below"},
    {"A", 9, 0, -2, "open A: two ledger lines below"},
    {"D", 14, 0, 1, "open D: just below the bottom line"},
    {"G", 19, 0, 4, "open G: the second line"},
    {"B", 23, 0, 6, "open B: the middle line"},
    {"E", 28, 0, 9, "open high E: the top space"},
    {"C", 12, 0, 0, "middle C"},
    {"C", 0, 0, -7, "the lowest C"},
    {"G", 43, 0, 18, "the keyboard's top G"},
    {"C#", 13, 0, 0, "a sharp stands on its letter"},
    {"Db", 13, 0, 1, "the same pitch as a flat stands one letter higher"},
    {"Cb", 23, 0, 7, "C flat: one position above the B of the same pitch"},
    {"B", 23, 0, 6, "...that B"},
    {"B#", 24, 0, 6, "B sharp: one position below the C of the same pitch"},
    {"C", 24, 0, 7, "...that C"},
    {"Cbb", 22, 0, 7, "C double flat is written above its B flat too"},
    {"B##", 25, 0, 6, "B double sharp below its C sharp"},
    {"Fb", 28, 0, 10, "F flat shares E's octave"},
    {"E#", 29, 0, 9, "E sharp shares F's octave"},
    {"E", 4, 1, 2, "an octave up"},
    {"G", 19, -1, -3, "an octave down"},
    {"Cb", 23, -1, 0, "octave shift and the C flat rule together"},
    {"?", 12, 0, -1, "a name without a letter still gets a place"},
};

TEST(StaffLayout, StaffStepForNotesAndSpellings) {
    for (const StepCase& c : kSteps) {
        EXPECT_EQ(NoteStaffStep(c.name, c.pitch, c.shift), c.step) << c.what;
    }
}

// With no notes the five lines lie 90 apart, from 795 to 1155. The head positions below fit y =
// 1245 - 45 × step, so the bottom line is step 2 and the top line is step 10.
TEST(StaffLayout, FiveLinesAndTheClef) {
    StaffDrawing d = LayOutStaff({}, 0, " ...");
    std::vector<StaffLine> lines;
    for (double y : {795, 885, 975, 1065, 1155}) lines.push_back({75, y, 3075, y});
    EXPECT_EQ(d.staffLines, lines);
    EXPECT_EQ(d.clef.left, -75);
    EXPECT_EQ(d.clef.top, 585);
    EXPECT_EQ(d.clef.width, 600);
    EXPECT_EQ(d.clef.height, 825);
    // Nothing played: staff, clef and the title only.
    EXPECT_TRUE(d.heads.empty());
    EXPECT_TRUE(d.ledgerLines.empty());
    EXPECT_EQ(d.marks, (std::vector<StaffText>{{75, 0, " ...", StaffFont::Title}}));
}

// Each note is put on the next string index in order, starting at 0.
std::vector<StaffNote> Notes(const std::vector<std::pair<int, std::string>>& played) {
    std::vector<StaffNote> notes;
    int s = 0;
    for (const auto& [pitch, name] : played) notes.push_back({s++, pitch, name});
    return notes;
}

// Heads are 255 apart from 435. Each name starts 75 left of its head's centre and sits on one line
// at 2100. The head y values follow 1245 - 45 × step, for example -5 → 1470.
TEST(StaffLayout, OpenGuitarWrittenLeftToRightWithLedgerLines) {
    StaffDrawing d = LayOutStaff(
        Notes({{4, "E"}, {9, "A"}, {14, "D"}, {19, "G"}, {23, "B"}, {28, "E"}}), 0, "Em11");
    ASSERT_EQ(d.heads.size(), 6u);
    const double y[] = {1470, 1335, 1200, 1065, 975, 840};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(d.heads[i], (StaffHead{435 + 255.0 * static_cast<double>(i), y[i]})) << i;
        EXPECT_EQ(d.names[i].left, 360 + 255.0 * static_cast<double>(i));
        EXPECT_EQ(d.names[i].top, 2100);
    }
    // E: positions -4, -2 and 0; A: -2 and 0.
    std::vector<StaffLine> ledgers = {{322.5, 1425, 547.5, 1425},
                                      {322.5, 1335, 547.5, 1335},
                                      {322.5, 1245, 547.5, 1245},
                                      {577.5, 1335, 802.5, 1335},
                                      {577.5, 1245, 802.5, 1245}};
    // Each ledger reaches 112.5 on either side of its head's centre.
    EXPECT_EQ(d.ledgerLines, ledgers);
    EXPECT_TRUE(d.accidentals.empty());
    EXPECT_EQ(d.marks.back().text, "Em11");
    std::vector<StaffStepOf> steps = {{0, -5}, {1, -2}, {2, 1}, {3, 4}, {4, 6}, {5, 9}};
    EXPECT_EQ(d.steps, steps);
}

// Above the staff, ledgers are drawn on the even positions from 12 up, at 705 and 615, and an odd
// position such as 13 uses the ledger below it. Below the staff, middle C gets the ledger at 1245,
// while D at position 1 gets none.
TEST(StaffLayout, LedgerLinesAboveTheStaff) {
    auto ledgersOf = [](int pitch, const std::string& name) {
        std::vector<double> ys;
        for (const StaffLine& line : LayOutStaff(Notes({{pitch, name}}), 0, "").ledgerLines) {
            ys.push_back(line.y1);
        }
        return ys;
    };
    EXPECT_EQ(ledgersOf(31, "G"), std::vector<double>{}) << "G above the staff: position 11";
    EXPECT_EQ(ledgersOf(33, "A"), std::vector<double>{705}) << "position 12";
    EXPECT_EQ(ledgersOf(35, "B"), std::vector<double>{705}) << "position 13";
    EXPECT_EQ(ledgersOf(36, "C"), (std::vector<double>{705, 615})) << "position 14";
    EXPECT_EQ(ledgersOf(12, "C"), std::vector<double>{1245}) << "middle C";
    EXPECT_EQ(ledgersOf(14, "D"), std::vector<double>{}) << "position 1";
}

TEST(StaffLayout, AccidentalsTakeRoomExceptBeforeTheFirstNote) {
    StaffDrawing d = LayOutStaff(Notes({{18, "F#"}, {21, "A"}, {25, "C#"}, {28, "Fb"}}), 0, "");
    // F#: its sign at 360, the head moved 75 to the right.
    // A: 255 further on. C#: 81 taken back for its sign, then 75 given.
    // Fb: the same as C#.
    std::vector<double> heads;
    for (const StaffHead& head : d.heads) heads.push_back(head.centreX);
    // C#'s head: 765 + 255 - 81 + 75 = 1014. Fb's head: 1014 + 255 - 81 + 75 = 1263.
    EXPECT_EQ(heads, (std::vector<double>{510, 765, 1014, 1263}));
    ASSERT_EQ(d.accidentals.size(), 3u);
    // A sign is drawn 75 left of its head, so 435 - 75 = 360, at its step's y less 101.25.
    EXPECT_EQ(d.accidentals[0], (StaffText{360, StaffY(3) - 101.25, "#", StaffFont::Small}));
    EXPECT_EQ(d.accidentals[1], (StaffText{864, StaffY(7) - 101.25, "#", StaffFont::Small}));
    EXPECT_EQ(d.accidentals[2].text, "b");
    // C#'s name starts 75 left of its head, at 1014 - 75 = 939. Its sign stands another 75 further
    // left, at 864.
    EXPECT_EQ(d.names[2], (StaffText{939, 2100, "C#", StaffFont::Small}));
}

TEST(StaffLayout, DoubleAccidentals) {
    // Bbb (pitch 21) next to a note two steps away, then far from one.
    StaffDrawing nearby = LayOutStaff(Notes({{19, "G"}, {21, "Bbb"}}), 0, "");
    StaffDrawing far = LayOutStaff(Notes({{12, "C"}, {21, "Bbb"}}), 0, "");
    // G: n 0 -> 255. Bbb: 81 back, its "bb" at n + 360, then 165 given.
    EXPECT_EQ(nearby.accidentals[0], (StaffText{534, StaffY(6) - 101.25, "bb", StaffFont::Small}));
    EXPECT_EQ(nearby.heads[1].centreX, 774);
    EXPECT_EQ(nearby.names[1].left, 624) << "a three-letter name starts 75 further left";
    // Six steps from the C: another 75 taken back.
    EXPECT_EQ(far.heads[1].centreX, 699);
}

// Muted strings write nothing and take no room: the notes of F diminished
// seventh on the top four strings (xx3434: F Cb Ebb Ab) are laid out as if
// the strings they stand on were the first ones, whichever strings are muted
// before the double flat.
TEST(StaffLayout, AMutedStringBeforeADoubleAccidentalTakesNoRoom) {
    // The expected drawing puts the same notes on strings 0, 1 and onwards. The drawn one puts
    // them on the listed strings, so only the string indices in steps may differ.
    const std::vector<StaffNote> played = Notes({{17, "F"}, {23, "Cb"}, {26, "Ebb"}, {32, "Ab"}});
    const std::vector<StaffNote> fromEbb = Notes({{26, "Ebb"}, {32, "Ab"}});
    struct Case {
        const char* what;
        std::vector<StaffNote> notes;
        std::vector<int> strings;
    };
    for (const Case& c : {Case{"strings 1 and 2 muted", played, {2, 3, 4, 5}},
                          Case{"strings 1 and 3 muted", played, {1, 3, 4, 5}},
                          Case{"the double flat first, four strings muted", fromEbb, {4, 5}},
                          Case{"a muted string between", fromEbb, {3, 5}}}) {
        SCOPED_TRACE(c.what);
        std::vector<StaffNote> onStrings = c.notes;
        for (std::size_t k = 0; k < onStrings.size(); ++k) onStrings[k].string = c.strings[k];
        const StaffDrawing expected = LayOutStaff(c.notes, 0, "Fdim7");
        const StaffDrawing drawn = LayOutStaff(onStrings, 0, "Fdim7");
        EXPECT_EQ(drawn.heads, expected.heads);
        EXPECT_EQ(drawn.accidentals, expected.accidentals);
        EXPECT_EQ(drawn.names, expected.names);
        EXPECT_EQ(drawn.ledgerLines, expected.ledgerLines);
        ASSERT_EQ(drawn.steps.size(), c.strings.size());
        // Steps keep the real string of each note, while the step values match the layout with no
        // gaps between strings.
        for (std::size_t k = 0; k < c.strings.size(); ++k) {
            EXPECT_EQ(drawn.steps[k].string, c.strings[k]);
            EXPECT_EQ(drawn.steps[k].step, expected.steps[k].step);
        }
        EXPECT_EQ(drawn.accidentals.back().text, "b");
    }
}

// With a shift of -1 the "8" stands at y 525, with +1 at y 1260, and in both cases at x 195. With
// no shift, marks holds only the title.
TEST(StaffLayout, OctaveMarkBesideTheClef) {
    auto marks = [](int shift) { return LayOutStaff(Notes({{4, "E"}}), shift, "E").marks; };
    EXPECT_EQ(marks(-1).front(), (StaffText{195, 525, "8", StaffFont::SmallBold}));
    EXPECT_EQ(marks(1).front(), (StaffText{195, 1260, "8", StaffFont::SmallBold}));
    EXPECT_EQ(marks(0).size(), 1u) << "no mark without a shift";
    // A shift of 1 moves E from step -5 to step 2, so its head is drawn at step 2's height.
    EXPECT_EQ(LayOutStaff(Notes({{4, "E"}}), 1, "E").heads[0].centreY, StaffY(2));
}

}  // namespace
}  // namespace tavlo::test
