// SPDX-License-Identifier: GPL-3.0-or-later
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
// The option line of tuning t of instrument i, or nothing when it needs none.
using TuningLineText =
    std::function<std::optional<std::string>(const InstrumentLibrary&, int i, int t)>;

// Clears kept first, so it holds only this run's leftovers. Each value for key goes to apply; a
// returned problem text means the line was not applied, so the line is logged and kept verbatim
// for StoreLines to write back.
void ApplyLines(Tavlo& tavlo, std::string_view key, UnappliedTuningLines& kept,
                const ApplyLine& apply) {
    kept.unapplied.clear();
    for (const std::string& value : OptionList(tavlo.options, key)) {
        if (auto problem = apply(tavlo.instruments, value)) {
            WriteLog(tavlo,
                     "Tavlo.opt: " + std::string(key) + "=" + value + " " + *problem + ", ignored");
            kept.unapplied.push_back(value);
        }
    }
}

// Builds the key's values in instrument-then-tuning order, one line for each tuning where lineOf
// gives text. The counts are clamped as elsewhere so only the listed slots are read. The kept
// lines are appended, and the whole option list is replaced.
void StoreLines(Tavlo& tavlo, std::string_view key, UnappliedTuningLines& kept,
                const TuningLineText& lineOf) {
    InstrumentLibrary& library = tavlo.instruments;
    std::vector<std::string> values;
    const int count = std::clamp(library.InstrumentCount, 0, kMaxInstruments);
    for (int i = 0; i < count; ++i) {
        const Instrument& instrument = library.Instruments[static_cast<std::size_t>(i)];
        for (int t = 0; t < std::clamp(instrument.TuningCount, 0, kMaxTunings); ++t) {
            if (auto line = lineOf(library, i, t)) values.push_back(*line);
        }
    }
    // A line kept for a tuning this library lacks would return to the tuning
    // once one takes its name; the library's own lines speak for it now.
    std::erase_if(kept.unapplied,
                  [&](const std::string& value) { return NamesLibraryTuning(library, value); });
    // The lines that were never applied follow the library's own, so they survive a store
    // unchanged.
    values.insert(values.end(), kept.unapplied.begin(), kept.unapplied.end());
    SetOptionList(tavlo.options, key, values);
}

// No bounds check happens here; callers pass i and t from loops already clamped to the counts.
const Tuning& TuningAt(const InstrumentLibrary& library, int i, int t) {
    return library.Instruments[static_cast<std::size_t>(i)].Tunings[static_cast<std::size_t>(t)];
}

// Gives no line when the tuning carries no octave marks on its first strings strings.
std::optional<std::string> MarkLineOf(const InstrumentLibrary& library, int i, int t) {
    const Tuning& tuning = TuningAt(library, i, t);
    const int strings =
        std::clamp(library.Instruments[static_cast<std::size_t>(i)].StringCount, 0, kMaxStrings);
    if (!HasOctaveMarks(tuning, strings)) return std::nullopt;
    TuningLineName name = LineNameOf(library, i, t);
    OctaveMarkLine line{std::move(name.instrument), std::move(name.tuning), {}, name.shape};
    // Only the instrument's strings are written; for example, a six-string instrument stores
    // Octaves[0..5] and ignores the rest of the array.
    line.octaves.assign(tuning.Octaves.begin(), tuning.Octaves.begin() + strings);
    return FormatOctaveMarkLine(line);
}

std::optional<std::string> RegisterLineOf(const InstrumentLibrary& library, int i, int t) {
    const Tuning& tuning = TuningAt(library, i, t);
    // A tuning without a register gives no line, so its old line drops out of the options.
    if (!tuning.Register) return std::nullopt;
    TuningLineName name = LineNameOf(library, i, t);
    return FormatRegisterLine(
        {std::move(name.instrument), std::move(name.tuning), *tuning.Register, name.shape});
}

}  // namespace

void ApplyTuningOptions(Tavlo& tavlo) {
    // Every array slot is reset, not only the counted ones, so a tuning absent from the options
    // ends up unmarked and without a register.
    for (Instrument& instrument : tavlo.instruments.Instruments) {
        for (Tuning& tuning : instrument.Tunings) {
            tuning.Octaves.fill(0);
            tuning.Register.reset();
        }
    }
    ApplyLines(tavlo, kOctaveMarksKey, tavlo.octaveMarks, ApplyOctaveMarkLine);
    ApplyLines(tavlo, kRegisterKey, tavlo.registers, ApplyRegisterLine);
    // This runs after both kinds of line are applied, so the pitches reflect them.
    UpdateOpenStringPitches(tavlo);
}

void StoreTuningOptions(Tavlo& tavlo) {
    // Marks and registers live under separate keys, each with its own list of unapplied lines.
    StoreLines(tavlo, kOctaveMarksKey, tavlo.octaveMarks, MarkLineOf);
    StoreLines(tavlo, kRegisterKey, tavlo.registers, RegisterLineOf);
}

}  // namespace tavlo
