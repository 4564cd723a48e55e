// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chord chart as plain values: strings vertical, frets horizontal, drawn
// in millimetres from the picture's top left corner. The chart is worked out
// here, element by element; a painter only puts the elements on a surface.

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace tavlo {

inline constexpr double kChartGridHeight = 27;  // mm, nut to last fret line
inline constexpr double kChartStringSpacing = 4.5;
inline constexpr double kChartNutY = 12;
inline constexpr double kChartDotRadius = 1.3;
// The chart's picture: 1905 x 2565 twips.
inline constexpr double kChartWidthMm = 1905.0 * 25.4 / 1440.0;
inline constexpr double kChartHeightMm = 2565.0 * 25.4 / 1440.0;

// Everything the chart shows, read from the program's state.
struct ChartInput {
    int stringCount = 0;
    int fretCount = 17;
    int capo = 0;
    std::array<int, 6> frets{-1, -1, -1, -1, -1, -1};  // -1 = not played
    std::array<std::string, 6> noteNames{};            // of the played strings
    std::array<std::string, 6> tuningNames{};          // of the open strings
    bool showTuning = false;
    bool showPlayedNotes = false;
    bool showCapoPosition = false;
    bool showChordPosition = false;
    int range = 5;  // fret spaces shown: 5, 6 or 7
    // The first row is the lowest fretted fret, as players draw a grip up the
    // neck, unless an open string ties the grip to the nut; the nut is drawn
    // only where the chart starts there.
    bool startAtLowestFret = false;
    // Drawn for a left-handed player: the lowest string on the right. Only
    // the strings change places; every text still reads from left to right.
    bool leftHanded = false;
    std::string title = " ...";
};

struct ChartValues {
    int highestFret = 0;  // highest and lowest fret above the capo
    int lowestFret = 0;
    int baseFret = 0;      // the fret at the top line of the chart
    bool fretted = false;  // some string is fretted above the capo
    bool fits = true;      // the grip spans fewer frets than the chart shows
};

// Fret spaces shown, kept to 5..7.
int ChartRange(int range);
double ChartFretSpacing(int range);
double ChartStringX(int s);
// Where string s of the input stands: its own column, or the mirrored one.
double ChartStringXOf(const ChartInput& input, int s);

ChartValues ComputeChartValues(const ChartInput& input);

// Whether the chart's top line is the nut (or the capo): drawn thick, and no
// fret number needed to place the grip.
bool ChartStartsAtNut(const ChartInput& input, const ChartValues& values);

struct ChartLine {
    double x1, y1, x2, y2;
    int penWidth;  // in pixels of a 96-dpi screen
    bool operator==(const ChartLine&) const = default;
};
struct ChartCircle {
    double x, y, radius;
    bool filled;
    bool operator==(const ChartCircle&) const = default;
};
// Text placed by its top left corner; a second line starts again at the left.
// A text wider than maxWidth (mm, when above 0) is narrowed to fit, so that
// neighbouring names never run into each other.
struct ChartText {
    double x, y;
    std::string text;
    double points;
    bool bold;
    double maxWidth = 0;
    bool operator==(const ChartText&) const = default;
};
using ChartElement = std::variant<ChartLine, ChartCircle, ChartText>;

// The chart's elements in drawing order.
std::vector<ChartElement> DrawChordChart(const ChartInput& input);

}  // namespace tavlo
