// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Diagram Layout" dialog's settings: what the chord chart shows besides
// its grid and markers, and how many fret spaces it spans.

namespace tavlo {

struct Tavlo;

// The dialog's controls: four check boxes and the range option (0..2 for
// 5, 6 or 7 frets).
struct DiagramLayoutChoice {
    bool tuning = false;
    bool playedNotes = false;
    bool capoPosition = false;
    bool chordPosition = false;
    int rangeIndex = 0;
    bool startAtLowestFret = false;  // kept in Tavlo.opt

    bool operator==(const DiagramLayoutChoice&) const = default;
};

// What the dialog shows when it opens.
DiagramLayoutChoice CurrentDiagramLayout(const Tavlo& tavlo);

// "Apply": stores the choice and redraws the chart, without a log line.
void ApplyDiagramLayout(Tavlo& tavlo, const DiagramLayoutChoice& choice);

// "OK" (or "Exit"): stores the choice with one log line per setting. The
// caller closes the dialog, then calls RedrawDiagramAfterLayout.
void SaveDiagramLayout(Tavlo& tavlo, const DiagramLayoutChoice& choice);
void RedrawDiagramAfterLayout(Tavlo& tavlo);

}  // namespace tavlo
