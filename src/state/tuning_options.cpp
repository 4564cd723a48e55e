#include "state/tuning_options.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/options.h"
#include "library/octave_marks.h"
#include "library/registers.h"
#include "state/instruments_file.h"
#include "state/log.h"
#include "state/tavlo.h"

namespace tavlo {

namespace {

using ApplyLine = std::function<std::optional<std::string>(InstrumentLibrary&, const std::string&)>;
// The option line of one tuning, or nothing when the tuning needs none.
using TuningLineText = std::function<std::optional<std::string>(const Instrument&, const Tuning&)>;

void ApplyLines(Tavlo& tavlo, std::string_view key, UnappliedTuningLines& kept,
                const ApplyLine& apply) {
    kept.unapplied.clear();
    for (const std::string& value : OptionList(tavlo.options, key)) {
        if (auto problem = apply(tavlo.instruments, value)) {
            WriteLog(tavlo, "Tavlo.opt: " + std::string(key) + "=" + value + " " + *problem +
                                ", ignored");
            kept.unapplied.push_back(value);
        }
    }
}

void StoreLines(Tavlo& tavlo, std::string_view key, UnappliedTuningLines& kept,
                const TuningLineText& lineOf) {
    InstrumentLibrary& library = tavlo.instruments;
    std::vector<std::string> values;
    const int count = std::clamp(library.InstrumentCount, 0, kMaxInstruments);
    for (int i = 0; i < count; ++i) {
        const Instrument& instrument = library.Instruments[static_cast<std::size_t>(i)];
        for (int t = 0; t < std::clamp(instrument.TuningCount, 0, kMaxTunings); ++t) {
            const Tuning& tuning = instrument.Tunings[static_cast<std::size_t>(t)];
            if (auto line = lineOf(instrument, tuning)) values.push_back(*line);
        }
    }
    // A line kept for a tuning this library lacks would return to the tuning
    // once one takes its name; the library's own lines speak for it now.
    std::erase_if(kept.unapplied,
                  [&](const std::string& value) { return NamesLibraryTuning(library, value); });
    values.insert(values.end(), kept.unapplied.begin(), kept.unapplied.end());
    SetOptionList(tavlo.options, key, values);
}

std::optional<std::string> MarkLineOf(const Instrument& instrument, const Tuning& tuning) {
    const int strings = std::clamp(instrument.StringCount, 0, kMaxStrings);
    if (!HasOctaveMarks(tuning, strings)) return std::nullopt;
    OctaveMarkLine line{instrument.Name, tuning.Name, {}};
    line.octaves.assign(tuning.Octaves.begin(), tuning.Octaves.begin() + strings);
    return FormatOctaveMarkLine(line);
}

std::optional<std::string> RegisterLineOf(const Instrument& instrument, const Tuning& tuning) {
    if (!tuning.Register) return std::nullopt;
    return FormatRegisterLine({instrument.Name, tuning.Name, *tuning.Register});
}

}  // namespace

void ApplyTuningOptions(Tavlo& tavlo) {
    for (Instrument& instrument : tavlo.instruments.Instruments) {
        for (Tuning& tuning : instrument.Tunings) {
            tuning.Octaves.fill(0);
            tuning.Register.reset();
        }
    }
    ApplyLines(tavlo, kOctaveMarksKey, tavlo.octaveMarks, ApplyOctaveMarkLine);
    ApplyLines(tavlo, kRegisterKey, tavlo.registers, ApplyRegisterLine);
    UpdateOpenStringPitches(tavlo);
}

void StoreTuningOptions(Tavlo& tavlo) {
    StoreLines(tavlo, kOctaveMarksKey, tavlo.octaveMarks, MarkLineOf);
    StoreLines(tavlo, kRegisterKey, tavlo.registers, RegisterLineOf);
}

}  // namespace tavlo
