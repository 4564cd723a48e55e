// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strings of the current instrument as the analysis reads them. Indexes
// that a damaged workspace or library could leave out of range never reach an
// array: an instrument or tuning that does not exist has no strings.

#include <algorithm>
#include <array>
#include <cstddef>

#include "analysis/pitch_set.h"
#include "analysis/string_notes.h"
#include "library/instrument.h"
#include "library/octave_marks.h"
#include "state/tavlo.h"

namespace tavlo {

inline const Instrument* CurrentInstrumentOrNull(const Tavlo& tavlo) {
    const InstrumentLibrary& lib = tavlo.instruments;
    if (lib.CurrentInstrument < 0 || lib.CurrentInstrument >= kMaxInstruments) return nullptr;
    return &lib.Current();
}

inline const Tuning* CurrentTuningOrNull(const Tavlo& tavlo) {
    const Instrument* instrument = CurrentInstrumentOrNull(tavlo);
    int tuning = tavlo.instruments.CurrentTuning;
    if (instrument == nullptr || tuning < 0 || tuning >= kMaxTunings) return nullptr;
    return &instrument->Tunings[static_cast<std::size_t>(tuning)];
}

// StringCount of the current instrument, kept within 0..6.
inline int CurrentStringCount(const Tavlo& tavlo) {
    if (CurrentTuningOrNull(tavlo) == nullptr) return 0;
    return std::clamp(CurrentInstrumentOrNull(tavlo)->StringCount, 0, kMaxStrings);
}

inline int CurrentFretCount(const Tavlo& tavlo) {
    const Instrument* instrument = CurrentInstrumentOrNull(tavlo);
    return instrument == nullptr ? 0 : instrument->FretCount;
}

// Pitch class that string s sounds at fret f: tuning note + fret, mod 12.
inline int StringPitchClass(const Tavlo& tavlo, int s, int fret) {
    const Tuning* tuning = CurrentTuningOrNull(tavlo);
    int note = tuning == nullptr ? 0 : tuning->Notes[static_cast<std::size_t>(s)];
    return Modulo12(note + fret);
}

// The current instrument's strings read once, for loops over every string.
inline CurrentStrings ReadCurrentStrings(const Tavlo& tavlo) {
    return CurrentStrings(CurrentTuningOrNull(tavlo), CurrentStringCount(tavlo));
}

// What the played strings sound, read from the state.
inline FingeredNotes ReadFingeredNotes(const Tavlo& tavlo) {
    const CurrentStrings strings = ReadCurrentStrings(tavlo);
    const Tuning* tuning = CurrentTuningOrNull(tavlo);
    const bool marked = tuning != nullptr && HasOctaveMarks(*tuning, strings.count);
    return ReadFingeredNotes(tavlo.fingering, strings, marked);
}

}  // namespace tavlo
