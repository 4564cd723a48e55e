// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/diagram_layout.h"

#include <algorithm>
#include <string>

#include "base/number_text.h"
#include "state/log.h"
#include "state/player_options.h"
#include "state/tavlo.h"

namespace tavlo {

namespace {

constexpr int kTrue = -1;  // the workspace keeps booleans as 16-bit -1 and 0
// Range index 0..2 maps to DiagramRange 5..7.
constexpr int kShortestRange = 5;
constexpr int kLastRangeIndex = 2;

int FlagValue(bool on) {
    return on ? kTrue : 0;
}

// Apply and Save share this step. Each flag becomes -1 or 0.
void Store(Tavlo& tavlo, const DiagramLayoutChoice& choice) {
    DiagramOptions& options = tavlo.diagram;
    options.DiagramTuningFlag = FlagValue(choice.tuning);
    options.DiagramPlayedNotesFlag = FlagValue(choice.playedNotes);
    options.DiagramCapoPositionFlag = FlagValue(choice.capoPosition);
    options.DiagramChordPositionFlag = FlagValue(choice.chordPosition);
    // A rangeIndex of 4 clamps to 2, giving DiagramRange 7; a negative index gives 5.
    options.DiagramRange = kShortestRange + std::clamp(choice.rangeIndex, 0, kLastRangeIndex);
    // This choice lives in the player options, not in DiagramOptions.
    SetChartStartsAtLowestFret(tavlo, choice.startAtLowestFret);
}

void LogOption(Tavlo& tavlo, const char* name, int value) {
    WriteLog(tavlo, std::string("Setting diagram option: ") + name + " = " + NumberText(value));
}

}  // namespace

DiagramLayoutChoice CurrentDiagramLayout(const Tavlo& tavlo) {
    const DiagramOptions& options = tavlo.diagram;
    // Any nonzero flag reads as checked, not only -1. A stored DiagramRange of 9 gives clamp(4, 0,
    // 2) = 2.
    return {options.DiagramTuningFlag != 0,
            options.DiagramPlayedNotesFlag != 0,
            options.DiagramCapoPositionFlag != 0,
            options.DiagramChordPositionFlag != 0,
            std::clamp(options.DiagramRange - kShortestRange, 0, kLastRangeIndex),
            tavlo.player.ChartStartsAtLowestFret};
}

void ApplyDiagramLayout(Tavlo& tavlo, const DiagramLayoutChoice& choice) {
    Store(tavlo, choice);
    // Apply redraws at once. Save leaves the redraw to RedrawDiagramAfterLayout after the dialog
    // closes.
    tavlo.views->UpdateChordDiagram();
}

void SaveDiagramLayout(Tavlo& tavlo, const DiagramLayoutChoice& choice) {
    Store(tavlo, choice);
    // The log lines cover only the five DiagramOptions values, not startAtLowestFret.
    if (!tavlo.log.LogEnabled) return;
    const DiagramOptions& options = tavlo.diagram;
    LogOption(tavlo, "DiagramTuningFlag", options.DiagramTuningFlag);
    LogOption(tavlo, "DiagramPlayedNotesFlag", options.DiagramPlayedNotesFlag);
    LogOption(tavlo, "DiagramCapoPositionFlag", options.DiagramCapoPositionFlag);
    LogOption(tavlo, "DiagramChordPositionFlag", options.DiagramChordPositionFlag);
    LogOption(tavlo, "DiagramRange", options.DiagramRange);
}

void RedrawDiagramAfterLayout(Tavlo& tavlo) {
    tavlo.views->UpdateChordDiagram();
}

}  // namespace tavlo
