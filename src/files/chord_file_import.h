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

struct Tavlo;

// The record for the chord on show: the selected chord (or "..." when none),
// the description typed by the user, the current instrument, tuning, capo
// and frets.
void FillChordFileRecord(Tavlo& tavlo, const std::string& description);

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

// Merges the chord file record into the libraries, selects its instrument,
// tuning and capo and takes its frets. Sets ImportAddedItem when something
// was added. Returns why the record was refused, in which case nothing
// changed.
std::optional<std::string> ImportChordFileRecord(Tavlo& tavlo);

}  // namespace tavlo
