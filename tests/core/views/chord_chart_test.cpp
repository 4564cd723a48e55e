// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "views/chord_chart.h"

namespace tavlo::test {
namespace {

// Builds a chart input from six frets, -1 muted and 0 open, with capo 0, a 5-fret range and 6
// strings unless given; every other field keeps its default.
ChartInput Grip(std::array<int, 6> frets, int capo = 0, int range = 5, int strings = 6) {
    ChartInput input;
    input.stringCount = strings;
    input.frets = frets;
    input.capo = capo;
    input.range = range;
    return input;
}

struct ValuesCase {
    const char* what;
    ChartInput input;
    // Expected highest fret, lowest fret and base fret, the fret just above the chart's first row.
    int highest, lowest, base;
    bool fits;
};

void PrintTo(const ValuesCase& c, std::ostream* os) {
    *os << c.what;
}

// The rows agree with lowest counting only frets above the capo (17 and highest 0 when none), fits
// when highest − lowest < range, and base = max(capo, highest − range) when it fits, else lowest:
// 8 and 10 give 10 − 5 = 5; 1 and 6 span 5, which is not below 5, so base is 1.
const ValuesCase kValuesCases[] = {
    {"nothing played starts at the nut", Grip({-1, -1, -1, -1, -1, -1}), 0, 17, 0, true},
    {"nothing played with a capo starts at the capo", Grip({-1, -1, -1, -1, -1, -1}, 3), 0, 17, 3,
     true},
    {"open C", Grip({-1, 3, 2, 0, 1, 0}), 3, 1, 0, true},
    {"capo 3, fret 5 in the second space", Grip({3, 5, 3, 3, -1, -1}, 3), 5, 5, 3, true},
    {"frets 8 and 10 in a 5-fret chart", Grip({8, 10, -1, -1, -1, -1}), 10, 8, 5, true},
    {"fret 1 to 5 fits 5 frets", Grip({1, 5, -1, -1, -1, -1}), 5, 1, 0, true},
    {"fret 1 to 6 does not fit 5 frets", Grip({1, 6, -1, -1, -1, -1}), 6, 1, 1, false},
    {"frets 2 and 8 do not fit 6 frets", Grip({2, 8, -1, -1, -1, -1}, 0, 6), 8, 2, 2, false},
    {"frets 2 and 8 fit 7 frets", Grip({2, 8, -1, -1, -1, -1}, 0, 7), 8, 2, 1, true},
    {"barre at 5 with capo 2", Grip({5, 7, 7, 6, 5, 5}, 2), 7, 5, 2, true},
    {"a fret beyond the neck is still the lowest", Grip({20, 21, -1, -1, -1, -1}), 21, 20, 16,
     true},
    {"a range out of bounds counts as 5 frets", Grip({1, 6, -1, -1, -1, -1}, 0, 0), 6, 1, 1, false},
};

class ChartValuesTable : public ::testing::TestWithParam<ValuesCase> {};

TEST_P(ChartValuesTable, HighestLowestAndBaseFret) {
    const ValuesCase& c = GetParam();
    // Only the four derived values are checked here; the drawing tests below show where they place
    // the dots.
    const ChartValues v = ComputeChartValues(c.input);
    EXPECT_EQ(v.highestFret, c.highest);
    EXPECT_EQ(v.lowestFret, c.lowest);
    EXPECT_EQ(v.baseFret, c.base);
    EXPECT_EQ(v.fits, c.fits);
}

INSTANTIATE_TEST_SUITE_P(Grips, ChartValuesTable, ::testing::ValuesIn(kValuesCases));

// Coordinates are compared within 1e-9 because derived positions such as 12 + 27/5 are not exact
// in binary; pen widths must match exactly.
void ExpectNear(const ChartLine& got, const ChartLine& want) {
    EXPECT_NEAR(got.x1, want.x1, 1e-9);
    EXPECT_NEAR(got.y1, want.y1, 1e-9);
    EXPECT_NEAR(got.x2, want.x2, 1e-9);
    EXPECT_NEAR(got.y2, want.y2, 1e-9);
    EXPECT_EQ(got.penWidth, want.penWidth);
}

// Circles likewise: position and radius within 1e-9, and the filled flag exactly.
void ExpectNear(const ChartCircle& got, const ChartCircle& want) {
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
    EXPECT_NEAR(got.radius, want.radius, 1e-9);
    EXPECT_EQ(got.filled, want.filled);
}

// Keeps the elements of one kind from the variant list in drawing order, so the tests can index
// lines, circles and texts separately.
template <typename T>
std::vector<T> Only(const std::vector<ChartElement>& elements) {
    std::vector<T> found;
    for (const ChartElement& e : elements) {
        // get_if gives null for any other alternative, so those elements are skipped.
        if (const T* item = std::get_if<T>(&e)) found.push_back(*item);
    }
    return found;
}

// Grid order is strings first (x 6 to 28.5 in 4.5 mm steps), then the five fret lines down to y
// 39, then the nut at y 12 with pen 3, last among the grid lines.
TEST(ChordChart, GridHasStringsFretsAndAThickNut) {
    const auto lines = Only<ChartLine>(DrawChordChart(Grip({0, 0, 0, 0, 0, 0})));
    ASSERT_EQ(lines.size(), 6u + 5u + 1u);
    EXPECT_EQ(lines[0], (ChartLine{6, 12, 6, 39, 1}));
    EXPECT_EQ(lines[5], (ChartLine{28.5, 12, 28.5, 39, 1}));
    // The grid is 27 mm tall in five spaces of 5.4 mm, so the first fret line lies at 17.4 mm.
    EXPECT_EQ(lines[6], (ChartLine{6, 12 + 27.0 / 5, 28.5, 12 + 27.0 / 5, 1}));
    EXPECT_EQ(lines[10], (ChartLine{6, 39, 28.5, 39, 1}));
    EXPECT_EQ(lines[11], (ChartLine{6, 12, 28.5, 12, 3}));
}

// Three strings stand at 6, 10.5 and 15 mm, and the nut spans only those strings.
TEST(ChordChart, ThreeStringsSpanNineMillimetres) {
    const auto lines = Only<ChartLine>(DrawChordChart(Grip({0, 0, 0, -1, -1, -1}, 0, 5, 3)));
    EXPECT_EQ(lines[2].x1 - lines[0].x1, 9);
    EXPECT_EQ(lines.back(), (ChartLine{6, 12, 15, 12, 3}));
}

TEST(ChordChart, MarkersForMutedOpenAndFrettedStrings) {
    const auto elements = DrawChordChart(Grip({-1, 3, 2, 0, 1, 0}));
    const auto lines = Only<ChartLine>(elements);
    // The cross over string 0 follows the grid's 12 lines: 0.8667 mm either
    // side of the string, from 0.8667 mm above the marker line at 9.4 mm to
    // 1.0833 mm below it.
    ASSERT_GE(lines.size(), 14u);
    ExpectNear(lines[12], {5.133333333333, 8.533333333333, 6.866666666667, 10.483333333333, 2});
    // The second diagonal of the cross runs between the same corners as the first, with its y ends
    // swapped.
    ExpectNear(lines[13], {5.133333333333, 10.483333333333, 6.866666666667, 8.533333333333, 2});
    const auto circles = Only<ChartCircle>(elements);
    // A dot sits mid-space: fret 3 with base 0 lies at 12 + 5.4 × 2.5 = 25.5 mm.
    const double space = 27.0 / 5;
    // Open strings get unfilled rings at 9.4 mm above the nut; the muted string gets a cross and
    // no circle, so five circles remain.
    const std::vector<ChartCircle> want = {
        {10.5, 12 + space * 2.5, 1.3, true},  // C on fret 3
        {15, 12 + space * 1.5, 1.3, true},    // E on fret 2
        {19.5, 9.4, 1.3, false},              // open G
        {24, 12 + space * 0.5, 1.3, true},    // C on fret 1
        {28.5, 9.4, 1.3, false},              // open E
    };
    ASSERT_EQ(circles.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) ExpectNear(circles[i], want[i]);
}

// With base 5, fret 8 falls in the third space and fret 10 in the fifth.
TEST(ChordChart, HighGripSitsInTheLastSpacesWithItsPosition) {
    ChartInput input = Grip({8, 10, -1, -1, -1, -1});
    input.showChordPosition = true;
    const auto elements = DrawChordChart(input);
    const double space = 27.0 / 5;
    const auto circles = Only<ChartCircle>(elements);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_DOUBLE_EQ(circles[0].y, 12 + space * 2.5);  // third space
    EXPECT_DOUBLE_EQ(circles[1].y, 12 + space * 4.5);  // last space
    const auto texts = Only<ChartText>(elements);
    // The position text " 8" stands at the left edge, level with fret 8's dots: 12 + 5.4 × 3 − 2.7
    // = 25.5 mm.
    EXPECT_EQ(texts[0], (ChartText{0, 12 + space * 3 - space / 2, " 8", 8, false}));
}

// With capo 3, fret 3 is played at the capo and drawn as an unfilled ring like an open string, and
// fret 5 falls in the second space.
TEST(ChordChart, CapoRingsOpenStringsAndPointsAtTheNut) {
    ChartInput input = Grip({3, 5, 3, -1, -1, -1}, 3);
    input.showCapoPosition = true;
    input.showChordPosition = true;
    const auto elements = DrawChordChart(input);
    const auto circles = Only<ChartCircle>(elements);
    const double space = 27.0 / 5;
    ExpectNear(circles[0], {6, 9.4, 1.3, false});
    ExpectNear(circles[1], {10.5, 12 + space * 1.5, 1.3, true});  // second space
    const auto texts = Only<ChartText>(elements);
    // Position counted from the capo, then the capo mark, then the title.
    ASSERT_EQ(texts.size(), 3u);
    // The position is counted from the capo: 5 − 3 = 2.
    EXPECT_EQ(texts[0].text, " 2");
    // The capo mark " 3>" sits just above the nut, at 12 − 0.4 × 4.5 = 10.2 mm.
    EXPECT_EQ(texts[1], (ChartText{0, 12 - 0.4 * 4.5, " 3>", 8, false}));
    // Grip sets no title, and the title text comes out as " ...".
    EXPECT_EQ(texts[2], (ChartText{1, 0, " ...", 9, true}));
}

// With capo 0 no text carries the '>' of a capo mark, even with the capo option on.
TEST(ChordChart, NoCapoMarkWithoutACapo) {
    ChartInput input = Grip({0, 2, 2, 1, 0, 0});
    input.showCapoPosition = true;
    for (const ChartText& text : Only<ChartText>(DrawChordChart(input))) {
        EXPECT_EQ(text.text.find('>'), std::string::npos);
    }
}

TEST(ChordChart, TuningAbovePlayedNotesBelow) {
    ChartInput input = Grip({-1, 3, 2, 0, 1, 0});
    input.showTuning = true;
    input.showPlayedNotes = true;
    input.tuningNames = {"E", "A", "D", "G", "B", "E"};
    input.noteNames = {"", "C", "E", "G", "C", "E"};
    input.title = "C";
    const auto texts = Only<ChartText>(DrawChordChart(input));
    // Five played-note names (the muted string has none), six tuning names and the title make 12
    // texts, in that order.
    ASSERT_EQ(texts.size(), 5u + 6u + 1u);
    // A note name starts 1.125 mm (4.5 / 4) left of its string, 1.125 mm below the grid's bottom
    // at 39 mm.
    EXPECT_EQ(texts[0], (ChartText{10.5 - 1.125, 39 + 1.125, "C", 7, false, 4.5 - 4.5 / 5}));
    // Tuning names sit above the open rings, at 12 − 6 × 1.3 = 4.2 mm.
    EXPECT_EQ(texts[5], (ChartText{6 - 1.125, 12 - 6 * 1.3, "E", 8, false}));
    EXPECT_EQ(texts.back(), (ChartText{1, 0, "C", 9, true}));
}

// A grip that does not fit the range yields the remark alone, with no grid, dots or title.
TEST(ChordChart, GripTooWideIsOnlyARemark) {
    const auto elements = DrawChordChart(Grip({1, 6, -1, -1, -1, -1}));
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(std::get<ChartText>(elements[0]),
              (ChartText{0, 12, "  Finger cracker chord!\n  Don't try this at home!", 8, false}));
}

// With a 7-fret range each space is 27/7 mm, and the six muted-or-unplayed strings' crosses add
// two lines each for the four muted ones.
TEST(ChordChart, SevenFretsNarrowTheSpaces) {
    const auto lines = Only<ChartLine>(DrawChordChart(Grip({2, 8, -1, -1, -1, -1}, 0, 7)));
    // Grid lines first, then the crosses of the four muted strings.
    ASSERT_EQ(lines.size(), 6u + 7u + 1u + 4u * 2u);
    EXPECT_DOUBLE_EQ(lines[6].y1, 12 + 27.0 / 7);
    // Index 13 is the nut: 6 strings + 7 fret lines, then the nut before any cross.
    EXPECT_EQ(lines[13].penWidth, 3);
}

// Charts that start at the lowest fret, as players draw grips up the neck.
struct LowestFretCase {
    // A case for charts drawn from the lowest fret rather than from the nut.
    const char* what;
    ChartInput input;
    int firstRow;       // the fret of the chart's first row
    int nutPen;         // the top line: 3 for the nut, 1 for a fret
    const char* place;  // the fret number beside the first row, or "" for none
};

void PrintTo(const LowestFretCase& c, std::ostream* os) {
    *os << c.what;
}

// Same as Grip, with the option to start the chart at the lowest fret turned on.
ChartInput FromLowestFret(std::array<int, 6> frets, int capo = 0) {
    ChartInput input = Grip(frets, capo);
    input.startAtLowestFret = true;
    return input;
}

// The capo counts as the nut: with capo 2 and lowest fretted fret 4, the first row is fret 3 under
// a thick top line; at fret 7 the label is 7 − 2 = " 5". Open strings never set the first row.
const LowestFretCase kLowestFretCases[] = {
    {"open C starts at the nut", FromLowestFret({-1, 3, 2, 0, 1, 0}), 1, 3, ""},
    {"open A starts at the nut, its open strings ring there", FromLowestFret({-1, 0, 2, 2, 2, 0}),
     1, 3, ""},
    {"the A barre at fret 5", FromLowestFret({5, 7, 7, 6, 5, 5}), 5, 1, " 5"},
    {"the C barre at fret 3", FromLowestFret({-1, 3, 5, 5, 5, 3}), 3, 1, " 3"},
    {"E7#9 at fret 6", FromLowestFret({-1, 7, 6, 7, 8, -1}), 6, 1, " 6"},
    {"a grip at the twelfth fret", FromLowestFret({12, 14, 14, 13, 12, 12}), 12, 1, " 12"},
    {"a grip with fret 1 starts at the nut", FromLowestFret({1, 3, 3, 2, 1, 1}), 1, 3, ""},
    {"the capo is the nut: a grip right above it", FromLowestFret({-1, 2, 4, 4, 4, 2}, 2), 3, 3,
     ""},
    {"a grip above the capo counts from the capo", FromLowestFret({7, 9, 9, 8, 7, 7}, 2), 7, 1,
     " 5"},
    {"an open string high on the neck does not pull the chart down",
     FromLowestFret({0, 7, 9, 9, 9, 0}), 7, 1, " 7"},
};

class LowestFretTable : public ::testing::TestWithParam<LowestFretCase> {};

TEST_P(LowestFretTable, FirstRowNutAndFretNumber) {
    const LowestFretCase& c = GetParam();
    const auto elements = DrawChordChart(c.input);
    const double space = 27.0 / 5;
    // Smallest y among filled dots is the topmost, so it belongs to the lowest fret; 1e9 is above
    // any chart y.
    double lowestDot = 1e9;
    for (const ChartCircle& dot : Only<ChartCircle>(elements)) {
        if (dot.filled) lowestDot = std::min(lowestDot, dot.y);
    }
    // The lowest fretted fret's dots lie in the row of that fret.
    int lowest = 99;
    for (int fret : c.input.frets) {
        if (fret > c.input.capo) lowest = std::min(lowest, fret);
    }
    // The dot lies mid-row in row lowest − firstRow: the A barre at 5 gives 12 + 0 + 2.7 mm.
    EXPECT_DOUBLE_EQ(lowestDot, 12 + space * (lowest - c.firstRow) + space / 2);
    const auto lines = Only<ChartLine>(elements);
    // With the default 5-fret range, index stringCount + 5 skips the string lines and the five
    // fret lines and lands on the top line.
    const ChartLine top = lines[static_cast<std::size_t>(c.input.stringCount + 5)];
    EXPECT_EQ(top.y1, 12);
    EXPECT_EQ(top.penWidth, c.nutPen);
    std::string place;
    for (const ChartText& text : Only<ChartText>(elements)) {
        // Only the fret-number text is drawn at x 0 (the title is at x 1); place stays empty when
        // none is drawn.
        if (text.x == 0) {
            place = text.text;
            EXPECT_DOUBLE_EQ(text.y, 12 + space / 2);  // beside the first row
        }
    }
    EXPECT_EQ(place, c.place);
}

INSTANTIATE_TEST_SUITE_P(Grips, LowestFretTable, ::testing::ValuesIn(kLowestFretCases));

TEST(ChordChart, WithoutTheOptionAHighGripKeepsTheNut) {
    const auto lines = Only<ChartLine>(DrawChordChart(Grip({5, 7, 7, 6, 5, 5})));
    EXPECT_EQ(lines.back().penWidth, 3);
    // Without the option the base is 7 − 5 = 2, yet the top line keeps the nut's pen width.
    EXPECT_EQ(ComputeChartValues(Grip({5, 7, 7, 6, 5, 5})).baseFret, 2);
}

// A left-handed chart is the right-handed one seen in a mirror across the
// middle of its strings: every dot, ring and cross changes sides, nothing
// moves up or down, and each note name stays under its own string.
struct MirrorCase {
    const char* what;
    ChartInput input;
};

void PrintTo(const MirrorCase& c, std::ostream* os) {
    *os << c.what;
}

// Turns on every label, so the mirror test covers the note, tuning, position and title texts as
// well as the dots.
ChartInput Labelled(ChartInput input) {
    input.showTuning = true;
    input.showPlayedNotes = true;
    input.showChordPosition = true;
    input.tuningNames = {"E", "A", "D", "G", "B", "E"};
    input.noteNames = {"F", "C", "F", "A", "C", "F"};
    input.title = "F";
    return input;
}

const MirrorCase kMirrorCases[] = {
    {"open C", Labelled(Grip({-1, 3, 2, 0, 1, 0}))},
    {"F barre", Labelled(Grip({1, 3, 3, 2, 1, 1}))},
    {"a high grip with its fret number", Labelled(FromLowestFret({-1, 7, 6, 7, 8, -1}))},
    {"ukulele C on four strings", Labelled(Grip({0, 0, 0, 3, -1, -1}, 0, 5, 4))},
    {"capo 2", Labelled(Grip({-1, 2, 4, 4, 4, 2}, 2))},
};

class MirroredChartTable : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(MirroredChartTable, DotsAreTheOriginalsMirrored) {
    const ChartInput right = GetParam().input;
    ChartInput left = right;
    left.leftHanded = true;
    // The outer strings stand at 6 mm and at 6 + 4.5 (n - 1) mm.
    const double sum = 2 * 6 + 4.5 * (right.stringCount - 1);
    const auto mirror = [sum](double x) { return sum - x; };

    const auto rightCircles = Only<ChartCircle>(DrawChordChart(right));
    const auto leftCircles = Only<ChartCircle>(DrawChordChart(left));
    // Circles are compared one by one, so the left-handed chart must draw them in the same order.
    ASSERT_EQ(leftCircles.size(), rightCircles.size());
    ASSERT_FALSE(rightCircles.empty());
    for (std::size_t i = 0; i < rightCircles.size(); ++i) {
        ChartCircle want = rightCircles[i];
        want.x = mirror(want.x);
        ExpectNear(leftCircles[i], want);
    }

    // The grid and the crosses, as a set of lines: each one drawn from its
    // left end, so that a line mirrored compares equal whichever end it
    // was drawn from.
    using Segment = std::array<double, 5>;
    // Normalises a line list: each line is written from its left (or upper) end, rounded to 1e-6
    // so float noise cannot break equality, and sorted so drawing order does not matter.
    const auto segments = [](const std::vector<ChartLine>& lines, auto place) {
        std::vector<Segment> out;
        for (const ChartLine& l : lines) {
            Segment a{place(l.x1), l.y1, place(l.x2), l.y2, double(l.penWidth)};
            if (a[2] < a[0] || (a[2] == a[0] && a[3] < a[1])) {
                a = {a[2], a[3], a[0], a[1], a[4]};
            }
            for (double& v : a) v = std::round(v * 1e6) / 1e6;
            out.push_back(a);
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(segments(Only<ChartLine>(DrawChordChart(left)), [](double x) { return x; }),
              segments(Only<ChartLine>(DrawChordChart(right)), mirror));

    // Texts keep their words and their side of the grid: a string's name
    // moves with its string, and the title and fret number stay at the left.
    const auto rightTexts = Only<ChartText>(DrawChordChart(right));
    const auto leftTexts = Only<ChartText>(DrawChordChart(left));
    ASSERT_EQ(leftTexts.size(), rightTexts.size());
    // String texts start 1.125 mm left of their string, so adding this shift recovers the string's
    // x before mirroring.
    const double shift = 4.5 / 4;
    for (std::size_t i = 0; i < rightTexts.size(); ++i) {
        const ChartText& r = rightTexts[i];
        const ChartText& l = leftTexts[i];
        EXPECT_EQ(l.text, r.text);
        EXPECT_EQ(l.y, r.y);
        // Texts left of 2 mm, the fret number at 0 and the title at 1, keep their place; every
        // other text follows its string to the mirrored side.
        if (r.x < 2) {
            EXPECT_EQ(l.x, r.x) << r.text;
        } else {
            EXPECT_NEAR(l.x + shift, mirror(r.x + shift), 1e-9) << r.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Grips, MirroredChartTable, ::testing::ValuesIn(kMirrorCases));

TEST(ChordChart, LeftHandedPutsTheLowestStringOnTheRight) {
    ChartInput input = Grip({-1, 3, 2, 0, 1, 0});
    input.leftHanded = true;
    const auto circles = Only<ChartCircle>(DrawChordChart(input));
    // The C on the A string, fret 3, stands on the second column from the right.
    ASSERT_FALSE(circles.empty());
    // The A string's C at 10.5 mm right-handed lands at 34.5 − 10.5 = 24 mm.
    ExpectNear(circles[0], {24, 12 + 27.0 / 5 * 2.5, 1.3, true});
}

}  // namespace
}  // namespace tavlo::test
