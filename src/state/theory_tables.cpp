// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/theory_tables.h"

#include <cstddef>

#include "sound/midi_patches.h"
#include "state/log.h"
#include "state/tavlo.h"

namespace tavlo {

// Each of the five steps below only writes its "Creating ..." log line and touches no table state,
// so their order and any repeat change nothing but the log.
void CreateNoteLookupTable(Tavlo& tavlo) {
    WriteLog(tavlo, "Creating NoteLookupTable");
}
void CreateScaleLookupTable(Tavlo& tavlo) {
    WriteLog(tavlo, "Creating ScaleLookupTable");
}
void CreateIntervalLookupTable(Tavlo& tavlo) {
    WriteLog(tavlo, "Creating IntervalLookupTable");
}
void CreateIntervalTable(Tavlo& tavlo) {
    WriteLog(tavlo, "Creating IntervalTable");
}
void CreateIntervalSortTable(Tavlo& tavlo) {
    WriteLog(tavlo, "Creating IntervalSortTable");
}

// Unlike the five steps above, this one checks LogEnabled before logging.
void CreateMidiPatchesTable(Tavlo& tavlo) {
    if (tavlo.log.LogEnabled) WriteLog(tavlo, "Creating MidiPatchesTable");
    const auto& names = GeneralMidiPatchNames();
    // Copies the names by index, so MidiPatchesTable must have room for every name
    // GeneralMidiPatchNames returns.
    for (std::size_t i = 0; i < names.size(); ++i) tavlo.midi.MidiPatchesTable[i] = names[i];
}

}  // namespace tavlo
