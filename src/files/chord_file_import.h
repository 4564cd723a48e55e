// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Between the chord file record and the program's state: the record filled
// from the chord on show, and a record merged into the libraries and made
// the current fingering.

#include <optional>
#include <string>

#include "files/chord_file_record.h"
#include "library/chord_record.h"
#include "library/instrument.h"

namespace tavlo {

// What opening a record changes. An import is all or nothing: when `refusal`
// is set nothing may change.
struct ChordFileImportPlan {
    std::optional<std::string> refusal;  // why the record cannot be opened
    int instrument = -1;                 // the instrument to select; -1 = add one
    int tuning = -1;                     // its tuning to select; -1 = add one
    bool addChordType = false;
    std::optional<std::string> chordTypeSkipped;  // why a missing chord type is not added
};

ChordFileImportPlan PlanChordFileImport(const ChordFileRecord& record,
                                        const InstrumentLibrary& instruments,
                                        const ChordLibrary& chords);

// What a plan adds, each at the end of its table. A tuning keeps the notes of
// strings the instrument does not have; a note the instruments file could
// not read back becomes C. It sounds as our tuning of its name and notes on
// an instrument of its name and strings does, with its octave marks and
// register: a friend's shorter "Ukulele" keeps the high G.
void AddInstrument(InstrumentLibrary& library, const ChordFileRecord& record);
void AddTuning(InstrumentLibrary& library, int instrument, const ChordFileRecord& record);
void AddChordType(ChordLibrary& chords, const ChordFileRecord& record);

}  // namespace tavlo
