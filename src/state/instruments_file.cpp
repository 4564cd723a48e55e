#include "state/instruments_file.h"

#include <algorithm>

#include "base/text_file.h"
#include "library/instruments_text.h"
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
    auto& pitch = tavlo.fingering.OpenPitch;
    if (lib.CurrentInstrument < 0 || lib.CurrentInstrument >= kMaxInstruments ||
        lib.CurrentTuning < 0 || lib.CurrentTuning >= kMaxTunings) {
        pitch.fill(0);
        return;
    }
    const auto& notes = lib.CurrentTuningRecord().Notes;
    // Each string sounds the nearest pitch of its class at or above the string
    // below it: E A D G B E (4 9 2 7 11 4) gives 4 9 14 19 23 28.
    pitch[0] = notes[0];
    for (std::size_t s = 1; s < kMaxStrings; ++s) {
        int step = ((notes[s] - notes[s - 1]) % 12 + 12) % 12;
        pitch[s] = pitch[s - 1] + step;
    }
    // A re-entrant string sounds above what the rule gives: the ukulele's G C
    // E A gives 7 12 16 21, and its marked G sounds 19, between the E and the A.
    const auto& octaves = lib.CurrentTuningRecord().Octaves;
    const int strings = std::clamp(lib.Current().StringCount, 0, kMaxStrings);
    for (std::size_t s = 0; s < static_cast<std::size_t>(strings); ++s) {
        pitch[s] += 12 * octaves[s];
    }
}

}  // namespace tavlo
