// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/instruments_file.h"

#include <algorithm>

#include "base/text_file.h"
#include "library/instruments_text.h"
#include "library/open_strings.h"
#include "state/data_file_failure.h"
#include "state/log.h"
#include "state/tavlo.h"

namespace tavlo {

namespace {

constexpr const char* kFileName = "Instrums.dat";

// The capo list offers frets 0..12.
constexpr int kHighestCapo = 12;

// The workspace may name an instrument or tuning that the library no longer
// holds; the first one stands in for it. A capo beyond the instrument's last
// fret (or the capo list) could not be shown or chosen again: no capo then.
void ClampSelection(InstrumentLibrary& lib) {
    if (lib.CurrentInstrument > lib.InstrumentCount - 1 || lib.CurrentInstrument < 0) {
        lib.CurrentInstrument = 0;
    }
    if (lib.CurrentTuning > lib.Current().TuningCount - 1 || lib.CurrentTuning < 0) {
        lib.CurrentTuning = 0;
    }
    const int highestCapo = std::min(lib.Current().FretCount, kHighestCapo);
    if (lib.CurrentCapo < 0 || lib.CurrentCapo > highestCapo) lib.CurrentCapo = 0;
}

bool Restore(Tavlo& tavlo) {
    auto path = tavlo.DataFile(kFileName);
    WriteLog(tavlo, "Restoring instruments and tunings (" + path.string() + ")");
    TextReadResult file = ReadTextFile(path);
    if (!file.ok) return ReportDataFileFailure(tavlo, kFileName, file.error);
    if (auto error = ParseInstrumentsText(file.text, tavlo.instruments)) {
        return ReportDataFileFailure(tavlo, kFileName, *error);
    }
    ClampSelection(tavlo.instruments);
    UpdateOpenStringPitches(tavlo);
    return true;
}

bool Save(Tavlo& tavlo) {
    auto path = tavlo.DataFile(kFileName);
    WriteLog(tavlo, "Saving instruments and tunings (" + path.string() + ")");
    if (auto error = SaveTextFile(path, FormatInstrumentsText(tavlo.instruments))) {
        return ReportDataFileFailure(tavlo, kFileName, *error);
    }
    return true;
}

}  // namespace

bool InstrumentsFile(Tavlo& tavlo, int direction) {
    return direction == 1 ? Restore(tavlo) : Save(tavlo);
}

void UpdateOpenStringPitches(Tavlo& tavlo) {
    const InstrumentLibrary& lib = tavlo.instruments;
    Fingering& fingering = tavlo.fingering;
    if (lib.CurrentInstrument < 0 || lib.CurrentInstrument >= kMaxInstruments ||
        lib.CurrentTuning < 0 || lib.CurrentTuning >= kMaxTunings) {
        fingering.OpenPitch.fill(0);
        fingering.RegisterShift = 0;
        fingering.WrittenOctaveUp = true;
        return;
    }
    const OpenStrings open =
        ComputeOpenStrings(lib.CurrentTuningRecord(), lib.Current().StringCount);
    fingering.OpenPitch = open.pitch;
    fingering.RegisterShift = open.registerShift;
    fingering.WrittenOctaveUp = open.writtenOctaveUp;
}

}  // namespace tavlo
