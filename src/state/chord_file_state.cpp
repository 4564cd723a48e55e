// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/chord_file_state.h"

#include <cstddef>

#include "base/quoted.h"
#include "files/chord_file_import.h"
#include "library/chord_sort.h"
#include "state/log.h"
#include "state/tavlo.h"
#include "state/tuning_options.h"
#include "theory/pitch_names.h"

namespace tavlo {

namespace {

// Callers check the index range before calling; the cast itself checks nothing.
std::size_t Slot(int index) {
    return static_cast<std::size_t>(index);
}

// Sorting moves chord types; the template keeps the chord type it had.
void SortKeepingTemplate(Tavlo& tavlo) {
    ChordLibrary& chords = tavlo.chords;
    int& templateIndex = tavlo.tmpl.Template.ChordIndex;
    // The chord type is copied by value: SortChords reorders Chords, so a reference would
    // afterwards point at whatever type moved into that slot. An out-of-range template index is
    // left exactly as it was.
    const bool valid = templateIndex >= 0 && templateIndex < chords.ChordCount;
    const ChordRecord before = valid ? chords.Chords[Slot(templateIndex)] : ChordRecord{};
    SortChords(chords);
    if (!valid) return;
    // The type is found again by name, description and intervals together. Example: the template
    // points at slot 4 holding "m7", and after sorting that type sits in slot 1, so ChordIndex
    // becomes 1. If no entry matches all three, the old number stays.
    for (int c = 0; c < chords.ChordCount; ++c) {
        const ChordRecord& type = chords.Chords[Slot(c)];
        if (type.Name == before.Name && type.Description == before.Description &&
            type.Intervals == before.Intervals) {
            templateIndex = c;
            return;
        }
    }
}

}  // namespace

void FillChordFileRecord(Tavlo& tavlo, const std::string& description) {
    ChordFileRecord& r = tavlo.chordFile.record;
    r.Header = tavlo.app.ChordFileHeader;
    const ScanState& scan = tavlo.scan;
    // With no valid selection, the record gets the same "..." placeholder name, empty type texts
    // and "-1" in every interval slot.
    if (scan.SelectedScanResult < 0 || scan.SelectedScanResult >= scan.ScanResultCount) {
        r.ChordName = "...";
        r.ChordTypeName.clear();
        r.ChordTypeDescription.clear();
        for (std::size_t k = 0; k < static_cast<std::size_t>(kChordFileSlots); ++k) {
            r.Intervals[k] = "-1";
        }
    } else {
        const ChordRecord& result = scan.ScanResults[Slot(scan.SelectedScanResult)];
        const ChordRecord& type = tavlo.chords.Chords[Slot(result.ChordIndex)];
        // The chord name is the root's note name followed by the type name, while ChordTypeName
        // keeps the bare type name for matching on import.
        r.ChordName = LookupNoteName(result.Root) + type.Name;
        r.ChordTypeName = type.Name;
        r.ChordTypeDescription = type.Description;
        for (std::size_t k = 0; k < static_cast<std::size_t>(kChordFileSlots); ++k) {
            r.Intervals[k] = type.Intervals[k];
        }
    }
    r.Description = description;
    const InstrumentLibrary& library = tavlo.instruments;
    const Instrument& instrument = library.Current();
    r.InstrumentName = instrument.Name;
    r.StringCount = instrument.StringCount;
    r.FretCount = instrument.FretCount;
    r.Capo = library.CurrentCapo;
    const Tuning& tuning = library.CurrentTuningRecord();
    r.TuningName = tuning.Name;
    for (std::size_t s = 0; s < static_cast<std::size_t>(kChordFileSlots); ++s) {
        r.TuningNotes[s] = tuning.Notes[s];
        r.Frets[s] = tavlo.fingering.Fret[s];
    }
}

std::optional<std::string> ImportChordFileRecord(Tavlo& tavlo) {
    const ChordFileRecord& r = tavlo.chordFile.record;
    InstrumentLibrary& library = tavlo.instruments;
    // The plan settles every decision before anything is touched, so a refusal returns with the
    // libraries, selection and fingering unchanged. A negative instrument or tuning in the plan
    // means there was no match and one must be added.
    const ChordFileImportPlan plan = PlanChordFileImport(r, library, tavlo.chords);
    if (plan.refusal) {
        WriteLog(tavlo, *plan.refusal);
        return plan.refusal;
    }
    if (plan.instrument < 0) {
        AddInstrument(library, r);
        tavlo.chordFile.ImportAddedItem = true;
    }
    // AddInstrument appends, so the new instrument is the last one. Example: with 5 instruments,
    // the added one makes 6 and CurrentInstrument becomes 5.
    library.CurrentInstrument = plan.instrument < 0 ? library.InstrumentCount - 1 : plan.instrument;
    // The reference is taken after any AddInstrument, so it refers to the current contents of
    // Instruments.
    Instrument& instrument = library.Instruments[Slot(library.CurrentInstrument)];
    if (plan.tuning < 0) {
        AddTuning(library, library.CurrentInstrument, r);
        tavlo.chordFile.ImportAddedItem = true;
        // Tavlo.opt keeps the marks and register the new tuning took.
        StoreTuningOptions(tavlo);
    }
    // The same holds for tunings: an added tuning is the instrument's last, at TuningCount - 1.
    library.CurrentTuning = plan.tuning < 0 ? instrument.TuningCount - 1 : plan.tuning;
    library.CurrentCapo = r.Capo;
    if (plan.addChordType) {
        AddChordType(tavlo.chords, r);
        tavlo.chordFile.ImportAddedItem = true;
    } else if (plan.chordTypeSkipped) {
        WriteLog(tavlo,
                 "Chord type " + Quoted(r.ChordTypeName) + " not added: " + *plan.chordTypeSkipped);
    }
    // Sorting runs after any AddChordType, so a new type takes its sorted place while the template
    // keeps pointing at its own type.
    SortKeepingTemplate(tavlo);
    // Strings the instrument does not have are not played.
    for (int s = 0; s < kChordFileSlots; ++s) {
        // Example: with StringCount 4, slots 0 to 3 take the record's frets and every higher slot
        // gets -1.
        tavlo.fingering.Fret[Slot(s)] = s < r.StringCount ? r.Frets[Slot(s)] : -1;
    }
    return std::nullopt;
}

}  // namespace tavlo
