// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chord diagram window's load and unload, the press on its chart, and
// the chart's values read from the program's state.

#include "views/chord_chart.h"

namespace tavlo {

struct Tavlo;

// Logs "Showing Chord Diagram Window", sets the open flag, scans, brings the
// four check boxes in line with the stored options (each box that changes
// does its click handling), fills the lists and redraws every view. The
// window has moved to its stored place.
void OnDiagramWindowLoaded(Tavlo& tavlo);
// Records where the window was (twips) and clears the open flag.
void OnDiagramWindowUnloaded(Tavlo& tavlo, float left, float top);

// The check boxes as the window shows them: they follow the stored options,
// but for "Enharmonic equivalents", which keeps what it showed when the
// window opened or was last clicked.
struct DiagramChecks {
    bool mode;
    bool templateOn;
    bool bass;
    bool sharp;
};
DiagramChecks DiagramCheckStates(const Tavlo& tavlo);

void OnChartPressed(Tavlo& tavlo);
void OnChartReleased(Tavlo& tavlo);

// The chart as the current state and layout options give it.
ChartInput ChartInputFromState(const Tavlo& tavlo);

// The chart as it leaves the program (exports, the clipboard, tavlo-name
// --chart), drawn as chord books draw a grip whatever the window shows: from
// its lowest fret, the fret number beside the first row, the nut only where
// the chart starts at it; mirrored when Tavlo.opt says "LeftHanded". Finger
// numbers, once the program has them, follow Tavlo.opt here too.
ChartInput PrintedChartFromState(const Tavlo& tavlo);

}  // namespace tavlo
