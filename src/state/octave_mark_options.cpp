/*
 * Carries each tuning's per-string octave marks between the options' list under kOctaveMarksKey
 * and the instrument library's tunings. ApplyOctaveMarkOptions wipes every tuning's marks, replays
 * each option line onto the library and keeps any line it cannot place in octaveMarks.unapplied.
 * StoreOctaveMarkOptions rebuilds the list from the marked tunings and appends those kept lines.
 * That kept list is the state the two share, so a line for a tuning the library lacks survives
 * each store until a library tuning takes its name.
 */
#include "state/octave_mark_options.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "files/options.h"
#include "library/octave_marks.h"
#include "state/instruments_file.h"
#include "state/log.h"
#include "state/tavlo.h"

namespace tavlo {

void ApplyOctaveMarkOptions(Tavlo& tavlo) {
    InstrumentLibrary& library = tavlo.instruments;
    for (Instrument& instrument : library.Instruments) {
        // Every tuning is cleared first, so a tuning whose line is gone or rejected ends up
        // unmarked instead of keeping old marks.
        for (Tuning& tuning : instrument.Tunings) tuning.Octaves.fill(0);
    }
    // Emptied before the replay, so applying twice does not keep the same rejected line twice.
    tavlo.octaveMarks.unapplied.clear();
    for (const std::string& value : OptionList(tavlo.options, kOctaveMarksKey)) {
        // A returned problem means the line changed nothing; the raw value is logged and kept word
        // for word for the next store.
        if (auto problem = ApplyOctaveMarkLine(library, value)) {
            WriteLog(tavlo, "Tavlo.opt: " + std::string(kOctaveMarksKey) + "=" + value + " " +
                                *problem + ", ignored");
            tavlo.octaveMarks.unapplied.push_back(value);
        }
    }
    // Run once after all lines, so the pitches reflect the final marks.
    UpdateOpenStringPitches(tavlo);
}

void StoreOctaveMarkOptions(Tavlo& tavlo) {
    InstrumentLibrary& library = tavlo.instruments;
    std::vector<std::string> values;
    // The counts are clamped to the fixed array sizes, so a bad count in the library cannot index
    // past them.
    const int count = std::clamp(library.InstrumentCount, 0, kMaxInstruments);
    for (int i = 0; i < count; ++i) {
        const Instrument& instrument = library.Instruments[static_cast<std::size_t>(i)];
        const int strings = std::clamp(instrument.StringCount, 0, kMaxStrings);
        for (int t = 0; t < std::clamp(instrument.TuningCount, 0, kMaxTunings); ++t) {
            const Tuning& tuning = instrument.Tunings[static_cast<std::size_t>(t)];
            // Tunings without marks write no line.
            if (!HasOctaveMarks(tuning, strings)) continue;
            OctaveMarkLine line{instrument.Name, tuning.Name, {}};
            // Only the instrument's first `strings` octaves are written; the slots beyond its
            // string count are left out of the line.
            line.octaves.assign(tuning.Octaves.begin(), tuning.Octaves.begin() + strings);
            values.push_back(FormatOctaveMarkLine(line));
        }
    }
    // A line kept for a tuning this library lacks would return to the tuning
    // once one takes its name; the library's own marks speak for it now.
    std::erase_if(tavlo.octaveMarks.unapplied,
                  [&](const std::string& value) { return NamesLibraryTuning(library, value); });
    // Kept lines go after the library's own, so a store keeps lines the library could not take.
    values.insert(values.end(), tavlo.octaveMarks.unapplied.begin(),
                  tavlo.octaveMarks.unapplied.end());
    SetOptionList(tavlo.options, kOctaveMarksKey, values);
}

}  // namespace tavlo
