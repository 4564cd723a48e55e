// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/registers.h"

#include "library/tuning_lines.h"

namespace tavlo {

std::optional<RegisterLine> ParseRegisterLine(std::string_view value) {
    auto fields = SplitTuningLine(value);
    // The value must be exactly one character, so "4" is read while "04" or "10" is refused.
    if (!fields || fields->value.size() != 1) return std::nullopt;
    // A non-digit gives a number outside the register range, which the next test refuses.
    const int octave = fields->value[0] - '0';
    if (octave < kLowestRegister || octave > kHighestRegister) return std::nullopt;
    TuningLineName& name = fields->name;
    return RegisterLine{std::move(name.instrument), std::move(name.tuning), octave, name.shape};
}

std::string FormatRegisterLine(const RegisterLine& line) {
    // std::to_string writes the single digit that ParseRegisterLine expects for octaves 0 to 6.
    return JoinTuningLine({line.instrument, line.tuning, line.shape}, std::to_string(line.octave));
}

std::optional<std::string> ApplyRegisterLine(InstrumentLibrary& library, const std::string& value) {
    auto line = ParseRegisterLine(value);
    if (!line) {
        return "is not <instrument> TAB <tuning> TAB <octave " + std::to_string(kLowestRegister) +
               " to " + std::to_string(kHighestRegister) + ">";
    }
    TuningRef ref = FindTuning(library, {line->instrument, line->tuning, line->shape});
    if (ref.tuning == nullptr) return "names no tuning of the instrument library";
    // No string count is checked, since a register moves the whole tuning; a later line for the
    // same tuning overwrites this one.
    ref.tuning->Register = line->octave;
    return std::nullopt;
}

}  // namespace tavlo
