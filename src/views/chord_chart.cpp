// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/chord_chart.h"

#include <algorithm>
#include <cstddef>

#include "base/number_text.h"

namespace tavlo {

namespace {

constexpr double kGridBottom = kChartNutY + kChartGridHeight;
// Open and mute markers stand one dot diameter above the nut.
constexpr double kMarkerY = kChartNutY - 2 * kChartDotRadius;
constexpr double kTuningTop = kChartNutY - 6 * kChartDotRadius;
constexpr double kCapoTop = kChartNutY - 0.4 * kChartStringSpacing;
constexpr double kNoteShift = kChartStringSpacing / 4;
// A played note's name keeps this much clear of the next string's name: a
// double sharp such as "F##" is wider than the strings are apart.
constexpr double kNoteGap = kChartStringSpacing / 5;

int Strings(const ChartInput& input) {
    return std::clamp(input.stringCount, 0, 6);
}

int FretOf(const ChartInput& input, int s) {
    return input.frets[static_cast<std::size_t>(s)];
}

void AddCross(std::vector<ChartElement>& out, double x) {
    const double across = kChartDotRadius / 1.5;
    const double top = kMarkerY - kChartDotRadius / 1.5;
    const double bottom = kMarkerY + kChartDotRadius / 1.2;
    out.emplace_back(ChartLine{x - across, top, x + across, bottom, 2});
    out.emplace_back(ChartLine{x - across, bottom, x + across, top, 2});
}

void AddGrid(std::vector<ChartElement>& out, const ChartInput& input, const ChartValues& v) {
    const int strings = Strings(input);
    const int range = ChartRange(input.range);
    const double spacing = ChartFretSpacing(input.range);
    for (int s = 0; s < strings; ++s) {
        out.emplace_back(ChartLine{ChartStringX(s), kChartNutY, ChartStringX(s), kGridBottom, 1});
    }
    const double right = ChartStringX(std::max(strings - 1, 0));
    for (int k = 1; k <= range; ++k) {
        const double y = kChartNutY + spacing * k;
        out.emplace_back(ChartLine{ChartStringX(0), y, right, y, 1});
    }
    // Charts placed by their highest fret keep the nut thick also higher up
    // the neck; a chart that starts at the lowest fret shows the nut only
    // where it is there.
    const bool nut = !input.startAtLowestFret || ChartStartsAtNut(input, v);
    out.emplace_back(ChartLine{ChartStringX(0), kChartNutY, right, kChartNutY, nut ? 3 : 1});
}

void AddMarkers(std::vector<ChartElement>& out, const ChartInput& input, const ChartValues& v) {
    const double spacing = ChartFretSpacing(input.range);
    for (int s = 0; s < Strings(input); ++s) {
        const double x = ChartStringXOf(input, s);
        const int fret = FretOf(input, s);
        if (fret == -1) {
            AddCross(out, x);
        } else if (fret == input.capo) {
            out.emplace_back(ChartCircle{x, kMarkerY, kChartDotRadius, false});
        } else if (fret > input.capo) {
            // The middle of fret space fret - baseFret.
            const double y = kChartNutY + spacing * (fret - v.baseFret - 1) + spacing / 2;
            out.emplace_back(ChartCircle{x, y, kChartDotRadius, true});
        }
    }
}

void AddLabels(std::vector<ChartElement>& out, const ChartInput& input, const ChartValues& v) {
    const double spacing = ChartFretSpacing(input.range);
    if (input.showPlayedNotes) {
        for (int s = 0; s < Strings(input); ++s) {
            if (FretOf(input, s) < 0) continue;
            out.emplace_back(ChartText{ChartStringXOf(input, s) - kNoteShift,
                                       kGridBottom + kNoteShift,
                                       input.noteNames[static_cast<std::size_t>(s)], 7, false,
                                       kChartStringSpacing - kNoteGap});
        }
    }
    // Up the neck, a chart without the nut is placed by its fret number.
    const bool placeByNumber = input.startAtLowestFret && !ChartStartsAtNut(input, v);
    if ((input.showChordPosition || placeByNumber) && v.fretted) {
        const double top = kChartNutY + spacing * (v.lowestFret - v.baseFret) - spacing / 2;
        out.emplace_back(ChartText{0, top, NumberText(v.lowestFret - input.capo), 8, false});
    }
    if (input.showTuning) {
        for (int s = 0; s < Strings(input); ++s) {
            out.emplace_back(ChartText{ChartStringXOf(input, s) - kNoteShift, kTuningTop,
                                       input.tuningNames[static_cast<std::size_t>(s)], 8, false});
        }
    }
    if (input.capo > 0 && input.showCapoPosition) {
        out.emplace_back(ChartText{0, kCapoTop, NumberText(input.capo) + ">", 8, false});
    }
}

}  // namespace

int ChartRange(int range) {
    return std::clamp(range, 5, 7);
}

double ChartFretSpacing(int range) {
    return kChartGridHeight / ChartRange(range);
}

double ChartStringX(int s) {
    return 6 + kChartStringSpacing * s;
}

double ChartStringXOf(const ChartInput& input, int s) {
    return ChartStringX(input.leftHanded ? Strings(input) - 1 - s : s);
}

ChartValues ComputeChartValues(const ChartInput& input) {
    ChartValues v;
    v.lowestFret = input.fretCount;
    bool hasOpenString = false;
    for (int s = 0; s < Strings(input); ++s) {
        const int fret = FretOf(input, s);
        if (fret == input.capo) hasOpenString = true;
        if (fret <= input.capo) continue;
        v.highestFret = std::max(v.highestFret, fret);
        // The lowest fretted note, also where it lies beyond the instrument's
        // last fret (a grip read from a chord file).
        v.lowestFret = v.fretted ? std::min(v.lowestFret, fret) : fret;
        v.fretted = true;
    }
    const int range = ChartRange(input.range);
    v.baseFret = std::max(v.highestFret - range, input.capo);
    // A grip with an open string is read against the nut: the open string
    // rings there. Any other grip starts at its lowest fret.
    if (input.startAtLowestFret && v.fretted &&
        !(hasOpenString && v.highestFret - input.capo <= range)) {
        v.baseFret = v.lowestFret - 1;
    }
    v.fits = v.highestFret - v.lowestFret < range;
    return v;
}

bool ChartStartsAtNut(const ChartInput& input, const ChartValues& values) {
    return values.baseFret <= input.capo;
}

std::vector<ChartElement> DrawChordChart(const ChartInput& input) {
    std::vector<ChartElement> out;
    const ChartValues values = ComputeChartValues(input);
    if (!values.fits) {
        out.emplace_back(ChartText{0, kChartNutY,
                                   "  Finger cracker chord!\n  Don't try this at home!", 8, false});
        return out;
    }
    AddGrid(out, input, values);
    AddMarkers(out, input, values);
    AddLabels(out, input, values);
    out.emplace_back(ChartText{1, 0, input.title, 9, true});
    return out;
}

}  // namespace tavlo
