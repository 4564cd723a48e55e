// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up's table steps. The tables themselves are fixed in theory/ and
// built on first use; what the start-up adds is the log line of each step.

namespace tavlo {

struct Tavlo;

// Each logs "Creating ..." with its table's name.
void CreateNoteLookupTable(Tavlo& tavlo);
void CreateScaleLookupTable(Tavlo& tavlo);
void CreateIntervalLookupTable(Tavlo& tavlo);
void CreateIntervalTable(Tavlo& tavlo);
void CreateIntervalSortTable(Tavlo& tavlo);

// Fills MidiPatchesTable and logs "Creating MidiPatchesTable".
void CreateMidiPatchesTable(Tavlo& tavlo);

}  // namespace tavlo
