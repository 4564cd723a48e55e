// SPDX-License-Identifier: GPL-3.0-or-later
// Naming the chord stored in a chord file, without keeping what the file adds.

#include "app/name/namer.h"
#include "files/chord_file_import.h"
#include "state/chord_file.h"
#include "state/chord_file_state.h"
#include "state/chord_scan.h"
#include "state/instruments_file.h"
#include "state/tavlo.h"

namespace tavlo::name {

namespace {

// Names the chord stored in one chord file by loading it into the shared Tavlo state, scanning it,
// and then putting that state back. NameChordFile sets the header the loader checks and clears old
// error text. It then snapshots the instrument, chord, fingering, option and tuning-mark state in
// a SavedState before the file is read. The SavedState's destructor restores them on every return,
// so one file's instrument or chord type never carries into the next file.
constexpr const char* kChordFileHeader = "[Chord File Format (cff) v2.0]";

// The state a chord file's import may change, put back after each file.
struct SavedState {
    explicit SavedState(Tavlo& tavlo)
        : tavlo_(tavlo),
          instruments_(tavlo.instruments),
          chords_(tavlo.chords),
          fingering_(tavlo.fingering),
          options_(tavlo.options),
          octaveMarks_(tavlo.octaveMarks),
          registers_(tavlo.registers) {}
    // Runs on every exit of NameChordFile, early error returns included; open-string pitches are
    // recomputed last, from the restored state.
    ~SavedState() {
        tavlo_.instruments = instruments_;
        tavlo_.chords = chords_;
        tavlo_.fingering = fingering_;
        tavlo_.options = options_;
        tavlo_.octaveMarks = octaveMarks_;
        tavlo_.registers = registers_;
        UpdateOpenStringPitches(tavlo_);
    }
    // Copying is refused because a copy's destructor would write the state back a second time.
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

  private:
    Tavlo& tavlo_;
    InstrumentLibrary instruments_;
    ChordLibrary chords_;
    Fingering fingering_;
    OptionsState options_;
    UnappliedTuningLines octaveMarks_;
    UnappliedTuningLines registers_;
};

}  // namespace

ChordFileNaming Namer::NameChordFile(const std::string& path) {
    Tavlo& tavlo = *tavlo_;
    tavlo.app.ChordFileHeader = kChordFileHeader;
    prompts_.ClearErrorText();
    // Constructed after the header is set and before ChordFile runs, so whatever the loading and
    // import change is covered by the restore.
    SavedState saved(tavlo);
    ChordFileNaming naming;
    if (!ChordFile(tavlo, 0, path)) {
        // When the loader failed but left no error text, the failure is reported as a wrong first
        // line.
        naming.error =
            prompts_.errorText().empty()
                ? std::string("not a chord file: its first line is not ") + kChordFileHeader
                : prompts_.errorText();
        return naming;
    }
    if (auto refusal = ImportChordFileRecord(tavlo)) {
        naming.error = *refusal;
        return naming;
    }
    UpdateOpenStringPitches(tavlo);
    tavlo.scan.SelectedScanResult = -1;
    tavlo.scan.KeepScanSelection = false;
    ScanChord(tavlo);
    // The record and CollectResult are read before the SavedState destructor restores the state at
    // return.
    naming.record = tavlo.chordFile.record;
    naming.result = CollectResult();
    return naming;
}

}  // namespace tavlo::name
