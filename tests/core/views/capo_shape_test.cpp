// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "state/player_options.h"
#include "state/toolbar_handlers.h"
#include "views_fixture.h"

namespace tavlo::test {
namespace {

// With "Capo keeps the shape" on, a guitarist's grip moves with the capo and
// the chord window names the shape they hold.
struct ShapeCase {
    // Text that PrintTo shows for the case, so a failing parameter is reported by its description.
    const char* what;
    const char* before;
    // Capo fret before the grip is fingered and the capo fret then chosen through the toolbar
    // handler.
    int from, to;
    // Expected fret per string after the move, with -1 for muted: x32010 from capo 0 to 2 adds 2
    // to each played fret, giving {-1, 5, 4, 2, 3, 2}.
    std::array<int, 6> after;
    const char* status;  // the status line up to its second " = "
};

// Found by gtest through argument lookup, so failures print the case's sentence instead of the
// struct's raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.what;
}

// Each grip moves by to minus from: x54232 from capo 2 to 0 subtracts 2, giving x32010, and the
// status then names no shape because the grip is the chord itself.
const ShapeCase kShapeCases[] = {
    {"the C shape at capo 2 sounds D", "x32010", 0, 2, {-1, 5, 4, 2, 3, 2}, "D, C shape = D major"},
    {"the E minor shape at capo 3 sounds G minor",
     "022000",
     0,
     3,
     {3, 5, 5, 3, 3, 3},
     "Gm, Em shape = G minor"},
    {"the D shape at capo 5 sounds G",
     "xx0232",
     0,
     5,
     {-1, -1, 5, 7, 8, 7},
     "G, D shape = G major"},
    {"down from capo 2 to the nut: an open C again",
     "x54232",
     2,
     0,
     {-1, 3, 2, 0, 1, 0},
     "C = C major"},
    {"up one fret from capo 2: the C shape sounds D#",
     "x54232",
     2,
     3,
     {-1, 6, 5, 3, 4, 3},
     "D#, C shape = D# major"},
};

class CapoShapeTable : public ViewsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(CapoShapeTable, TheGripMovesAndTheShapeIsNamed) {
    const ShapeCase& c = GetParam();
    // The diagram window is opened as in the option-off test below, which also checks the status
    // line; the test with a grip that cannot move leaves it closed and checks only frets.
    tavlo.windows.DiagramWindowOpen = true;
    SetCapoKeepsShape(tavlo, true);
    // The starting capo is set directly, so the only capo move in the test is the one made by
    // OnCapoChosen.
    tavlo.instruments.CurrentCapo = c.from;
    Finger(c.before);
    OnCapoChosen(tavlo, c.to);
    std::array<int, 6> frets{};
    // Only the first six fret entries are compared against the expected array.
    std::copy_n(tavlo.fingering.Fret.begin(), 6, frets.begin());
    EXPECT_EQ(frets, c.after);
    const std::string& status = tavlo.scan.statusText;
    // Cuts the status before its second " = ": the inner find starts one past the first match. "D,
    // C shape = D major = ..." keeps "D, C shape = D major"; with no second match find gives npos
    // and substr keeps the whole line.
    EXPECT_EQ(status.substr(0, status.find(" = ", status.find(" = ") + 1)), c.status) << status;
}

INSTANTIATE_TEST_SUITE_P(Shapes, CapoShapeTable, ::testing::ValuesIn(kShapeCases));

// Fret 16 raised by the capo's 2 would reach 18 on a 17-fret neck, so the grip stays where it is
// and the capo mutes what lies below it.
TEST_F(ViewsTest, AGripThatCannotMoveWholeFollowsTheUsualCapoRule) {
    SetCapoKeepsShape(tavlo, true);
    Finger("x32010");
    tavlo.fingering.Fret[1] = 16;  // moved up by 2 it would leave a 17-fret neck
    OnCapoChosen(tavlo, 2);
    EXPECT_EQ(tavlo.fingering.Fret[1], 16);
    EXPECT_EQ(tavlo.fingering.Fret[3], -1);  // the open G, now below the capo
}

// With the option off the fretted notes keep their frets; only the open G string, now below capo
// 2, is muted.
TEST_F(ViewsTest, WithTheOptionOffTheCapoMutesWhatFallsBelowIt) {
    tavlo.windows.DiagramWindowOpen = true;
    Finger("x32010");
    OnCapoChosen(tavlo, 2);
    EXPECT_EQ(tavlo.fingering.Fret[2], 2);
    EXPECT_EQ(tavlo.fingering.Fret[3], -1);
    EXPECT_EQ(tavlo.scan.statusText.find("shape"), std::string::npos);
}

// Round trip: both options are set, the in-memory options are cleared, and reading them back must
// restore both.
TEST_F(ViewsTest, TheOptionsAreKeptInTavloOpt) {
    SetCapoKeepsShape(tavlo, true);
    SetChartStartsAtLowestFret(tavlo, true);
    tavlo.player = {};
    ReadPlayerOptions(tavlo);
    EXPECT_TRUE(tavlo.player.CapoKeepsShape);
    EXPECT_TRUE(tavlo.player.ChartStartsAtLowestFret);
}

}  // namespace
}  // namespace tavlo::test
