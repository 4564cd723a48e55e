// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/chord_preview.h"

#include <algorithm>

#include "base/number_text.h"
#include "theory/pitch_names.h"

namespace tavlo {

namespace {

// Five fret rows are drawn, and WindowOf also takes a span of five or more frets as the point
// where the window follows the lowest note.
constexpr int kRows = 5;
constexpr double kLeft = 5.0;         // x of the first string
constexpr double kStringStep = 3.23;  // between strings
constexpr double kTop = 9.0;          // y of the top line
constexpr double kBottom = 27.0;      // lower end of the strings
constexpr double kRowStep = 3.6;      // between frets
constexpr double kDotRadius = 0.9;
constexpr double kCrossHalfWidth = 0.6;
constexpr double kCrossTop = 6.75;
constexpr double kCrossBottom = 8.1;
constexpr double kOpenCircleY = 7.2;
constexpr double kNoteNameShift = 0.8075;
constexpr double kNoteNameY = 3.6;
constexpr double kLabelX = 1.0;
constexpr double kCapoLabelY = 7.385;
constexpr int kSmallPoints = 7;
constexpr int kTitlePoints = 8;
// The second line of the invalid-file text, one 8-point line lower.
constexpr double kInvalidFirstY = 5.0;
constexpr double kInvalidSecondY = kInvalidFirstY + 3.25;

// String s lies kStringStep right of the one before: string 2 sits at 5 + 6.46 = 11.46.
double StringX(int s) {
    return kLeft + kStringStep * s;
}

// Frets a record holds, whatever its string count says.
int Strings(const ChordFileRecord& r) {
    // The clamp keeps every loop inside the six stored slots even when StringCount is negative or
    // larger than six.
    return std::clamp(r.StringCount, 0, kChordFileSlots);
}

int Fret(const ChordFileRecord& r, int s) {
    return r.Frets[static_cast<std::size_t>(s)];
}

// A fret f is drawn in row f - base - 1, so fret base + 1 sits in the top row. `low` is the lowest
// fretted note, and it is meaningful only when anyFretted is set.
struct FretWindow {
    int base;
    int low;
    bool anyFretted;
};

// The five frets on show: the highest fretted note on the lowest row, unless
// the chord spans five frets or more, then from the fret below its lowest
// note; never below the capo.
FretWindow WindowOf(const ChordFileRecord& r) {
    int high = 0;
    int low = 0;
    bool anyFretted = false;
    for (int s = 0; s < Strings(r); ++s) {
        const int fret = Fret(r, s);
        // Frets at or below the capo, open strings included, do not widen the window.
        if (fret <= r.Capo) continue;
        low = anyFretted ? std::min(low, fret) : fret;
        high = std::max(high, fret);
        anyFretted = true;
    }
    // Frets 7 and 9 give high 9 and base 4, so rows show frets 5 to 9. Frets 2 and 7 span five, so
    // base becomes 1 and fret 2 takes the top row.
    int base = high - kRows;
    if (anyFretted && high - low >= kRows) base = low - 1;
    // With capo 3 and frets 4 and 5, base would be 0. It is raised to 3, so the top row is fret 4.
    base = std::max(base, r.Capo);
    return {base, low, anyFretted};
}

void AddGrid(const ChordFileRecord& r, ChordPreview& chart) {
    const int strings = Strings(r);
    // With no strings only the capo label and the title are added.
    if (strings == 0) return;
    const double right = StringX(strings - 1);
    for (int s = 0; s < strings; ++s)
        chart.lines.push_back({StringX(s), kTop, StringX(s), kBottom, 1});
    for (int row = 1; row <= kRows; ++row) {
        const double y = kTop + kRowStep * row;
        chart.lines.push_back({kLeft, y, right, y, 1});
    }
    // The top line goes in last, with 2 in its final field where the other grid lines have 1.
    chart.lines.push_back({kLeft, kTop, right, kTop, 2});
}

void AddStrings(const ChordFileRecord& r, int base, ChordPreview& chart) {
    for (int s = 0; s < Strings(r); ++s) {
        const double x = StringX(s);
        const int fret = Fret(r, s);
        // A muted string gets a cross of two diagonals, drawn above the top line (y 6.75 to 8.1,
        // kTop being 9).
        if (fret == -1) {
            chart.lines.push_back(
                {x - kCrossHalfWidth, kCrossTop, x + kCrossHalfWidth, kCrossBottom, 2});
            chart.lines.push_back(
                {x - kCrossHalfWidth, kCrossBottom, x + kCrossHalfWidth, kCrossTop, 2});
        } else if (fret == r.Capo) {
            chart.circles.push_back({x, kOpenCircleY, kDotRadius, false});
        } else {
            // The dot is centred in its row: fret base + 1 lands at 9 + 1.8 = 10.8.
            const double y = kTop + kRowStep * (fret - base - 1) + kRowStep / 2;
            chart.circles.push_back({x, y, kDotRadius, true});
        }
    }
}

void AddLabels(const ChordFileRecord& r, const FretWindow& window, ChordPreview& chart) {
    if (window.anyFretted) {
        // The label sits level with the lowest fretted note's row and counts from the capo: low 5
        // with capo 2 prints "3".
        const double y = kTop + kRowStep * (window.low - window.base) - kRowStep / 2;
        chart.texts.push_back({kLabelX, y, NumberText(window.low - r.Capo), kSmallPoints, false});
    }
    for (int s = 0; s < Strings(r); ++s) {
        const int note = r.TuningNotes[static_cast<std::size_t>(s)];
        // A negative note gets no name.
        if (note < 0) continue;
        chart.texts.push_back(
            {StringX(s) - kNoteNameShift, kNoteNameY, LookupNoteName(note), kSmallPoints, false});
    }
    if (r.Capo > 0) {
        chart.texts.push_back({kLabelX, kCapoLabelY, NumberText(r.Capo), kSmallPoints, false});
    }
    chart.texts.push_back({0.0, 0.0, r.ChordName, kTitlePoints, true});
}

}  // namespace

ChordPreview LayoutChordPreview(const ChordFileRecord& record) {
    ChordPreview chart;
    const FretWindow window = WindowOf(record);
    chart.baseFret = window.base;
    AddGrid(record, chart);
    AddStrings(record, window.base, chart);
    AddLabels(record, window, chart);
    return chart;
}

ChordPreview InvalidChordPreview() {
    ChordPreview chart;
    chart.texts.push_back({kLabelX, kInvalidFirstY, " Invalid chord", kTitlePoints, true});
    chart.texts.push_back({kLabelX, kInvalidSecondY, "   file format", kTitlePoints, true});
    return chart;
}

}  // namespace tavlo
