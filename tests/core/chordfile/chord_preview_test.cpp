// SPDX-License-Identifier: GPL-3.0-or-later
// The archiver's small chart: which frets it shows and where the marks go.

#include "files/chord_preview.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tavlo {
namespace {

ChordFileRecord Guitar(std::array<int, 7> frets, int capo = 0) {
    ChordFileRecord r;
    r.ChordName = "X";
    r.StringCount = 6;
    r.FretCount = 17;
    r.Capo = capo;
    r.TuningNotes = {4, 9, 2, 7, 11, 4, 0};
    r.Frets = frets;
    return r;
}

// Returns the first non-bold text at the given x that holds only blanks and digits, so that titles
// and string names are left out. It returns nullptr when no such text exists.
const PreviewText* TextAt(const ChordPreview& chart, double x) {
    for (const PreviewText& text : chart.texts) {
        if (std::abs(text.x - x) < 1e-9 && !text.bold &&
            text.text.find_first_not_of(" 0123456789") == std::string::npos) {
            return &text;
        }
    }
    return nullptr;
}

// baseFret is the fret above which the chart's rows begin. position is the label beside the lowest
// fretted note, and positionY is that label's y.
struct WindowCase {
    const char* what;
    std::array<int, 7> frets;
    int capo;
    int base;
    const char* position;  // the number beside the lowest fretted note, "" for none
    double positionY;
};

TEST(ChordPreview, FretWindowAndPositionNumber) {
    // positionY is 9 + 3.6 × row − 1.8, the middle of the row, where row is the lowest fretted
    // fret minus the base fret. In the first case, 5 − 2 gives row 3, so y = 18. With the capo at
    // 3, fret 5 is row 2 and the label is " 2", counted from the capo.
    const WindowCase cases[] = {
        {"frets 5 to 7: rows 3 to 7, 5 beside fret 5",
         {-1, 5, 7, 7, 6, 5, 0},
         0,
         2,
         " 5",
         9 + 3.6 * 3 - 1.8},
        {"frets 2 to 8 start at fret 2", {-1, 2, 4, 8, 3, 2, 0}, 0, 1, " 2", 9 + 3.6 - 1.8},
        {"open chord in the first position", {-1, 3, 2, 0, 1, 0, 0}, 0, 0, " 1", 9 + 3.6 - 1.8},
        {"capo 2, every string open or muted", {2, 2, 2, -1, 2, 2, 0}, 2, 2, "", 0},
        {"capo 3, fretted two above it", {-1, 5, 5, 3, 3, 3, 0}, 3, 3, " 2", 9 + 3.6 * 2 - 1.8},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.what);
        ChordPreview chart = LayoutChordPreview(Guitar(c.frets, c.capo));
        EXPECT_EQ(chart.baseFret, c.base);
        const PreviewText* position = nullptr;
        for (const PreviewText& text : chart.texts) {
            // The capo number is also placed at x 1.0, but at y 7.385, so that y keeps it out of
            // the search for the position label.
            if (text.x == 1.0 && text.y != 7.385) position = &text;
        }
        if (std::string(c.position).empty()) {
            EXPECT_EQ(position, nullptr);
        } else {
            ASSERT_NE(position, nullptr);
            EXPECT_EQ(position->text, c.position);
            EXPECT_NEAR(position->y, c.positionY, 1e-9);
        }
    }
}

TEST(ChordPreview, MarksPerString) {
    // With the capo at 2, strings 1, 2 and 6 sit at the capo and count as open, string 4 is muted,
    // and strings 3 and 5 at frets 4 and 3 are fretted.
    ChordPreview chart = LayoutChordPreview(Guitar({2, 2, 4, -1, 3, 2, 0}, 2));
    // Muted string 4: a cross of two lines of pen width 2.
    const double x4 = 5 + 3.23 * 3;
    EXPECT_EQ(std::count_if(chart.lines.begin(), chart.lines.end(),
                            [x4](const PreviewLine& l) {
                                return l.penWidth == 2 && std::abs(l.x1 - (x4 - 0.6)) < 1e-9;
                            }),
              2);
    // Open at the capo: unfilled circles above the grid; fretted: filled dots in their rows.
    int open = 0, dots = 0;
    for (const PreviewCircle& c : chart.circles) {
        if (!c.filled) {
            // The unfilled circles sit at y 7.2, above the grid, whose top line is at y 9.
            EXPECT_DOUBLE_EQ(c.y, 7.2);
            ++open;
        } else {
            ++dots;
        }
    }
    EXPECT_EQ(open, 3);
    EXPECT_EQ(dots, 2);
    // The capo fret printed at the left.
    const PreviewText* capo = TextAt(chart, 1.0);
    ASSERT_NE(capo, nullptr);
    bool capoShown = std::any_of(chart.texts.begin(), chart.texts.end(), [](const PreviewText& t) {
        return t.text == " 2" && t.y == 7.385;
    });
    EXPECT_TRUE(capoShown);
}

TEST(ChordPreview, GridNamesAndTitle) {
    // Five rows of 3.6 below the top line at 9 end at 9 + 18 = 27, and each of the six strings
    // runs down to there.
    ChordPreview chart = LayoutChordPreview(Guitar({-1, 3, 2, 0, 1, 0, 0}));
    // Six strings, five fret lines and the thick top line.
    EXPECT_EQ(std::count_if(chart.lines.begin(), chart.lines.end(),
                            [](const PreviewLine& l) { return l.x1 == l.x2 && l.y2 == 27.0; }),
              6);
    // Exactly one line at y 9 has pen width 2, and that is the thick top line of the grid.
    EXPECT_EQ(std::count_if(chart.lines.begin(), chart.lines.end(),
                            [](const PreviewLine& l) { return l.y1 == 9.0 && l.penWidth == 2; }),
              1);
    std::vector<std::string> names;
    for (const PreviewText& text : chart.texts) {
        // The string names are the texts at y 3.6, in order from string 1 to string 6.
        if (text.y == 3.6) names.push_back(text.text);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"E", "A", "D", "G", "B", "E"}));
    // The title is added last, in bold at 8 points.
    EXPECT_EQ(chart.texts.back().text, "X");
    EXPECT_TRUE(chart.texts.back().bold);
    EXPECT_EQ(chart.texts.back().points, 8);
}

// Whatever a file holds, the chart stays within the six strings a record has.
TEST(ChordPreview, ImpossibleValuesDrawNoMoreThanSixStrings) {
    // The record holds extreme fret values, a string count of 32767 and a note of 200. The marks
    // drawn must still stay within the bound for six strings, and a negative string count draws no
    // circles at all.
    ChordFileRecord r = Guitar({32767, -32768, 5, 5, 5, 5, 0});
    r.StringCount = 32767;
    r.TuningNotes[0] = 200;
    ChordPreview chart = LayoutChordPreview(r);
    EXPECT_LE(chart.circles.size() + chart.lines.size(), 6u + 6u + 12u);
    r.StringCount = -3;
    EXPECT_TRUE(LayoutChordPreview(r).circles.empty());
}

TEST(ChordPreview, InvalidFile) {
    // Invalid chord files get a chart of two texts and nothing else, the bold first text above the
    // second.
    ChordPreview chart = InvalidChordPreview();
    ASSERT_EQ(chart.texts.size(), 2u);
    EXPECT_EQ(chart.texts[0].text, " Invalid chord");
    EXPECT_EQ(chart.texts[1].text, "   file format");
    EXPECT_TRUE(chart.texts[0].bold);
    EXPECT_GT(chart.texts[1].y, chart.texts[0].y);
}

}  // namespace
}  // namespace tavlo
