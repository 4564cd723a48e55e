// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/octave_marks.h"

#include <algorithm>
#include <cstddef>

#include "library/tuning_lines.h"

namespace tavlo {

namespace {

std::optional<std::vector<int>> ParseDigits(std::string_view text) {
    // Here the digit count only has to be 1 to kMaxStrings; ApplyOctaveMarkLine later checks it
    // against the instrument's own string count.
    if (text.empty() || std::ssize(text) > kMaxStrings) return std::nullopt;
    std::vector<int> octaves;
    for (char c : text) {
        // Any character other than a digit from 0 to kMaxOctaveMark, such as "3" or a sign, makes
        // the whole value unreadable.
        if (c < '0' || c > '0' + kMaxOctaveMark) return std::nullopt;
        octaves.push_back(c - '0');
    }
    return octaves;
}

}  // namespace

std::optional<std::string> ApplyOctaveMarkLine(InstrumentLibrary& library,
                                               const std::string& value) {
    auto line = ParseOctaveMarkLine(value);
    if (!line) return "is not <instrument> TAB <tuning> TAB <digits 0 to 2>";
    TuningRef ref = FindTuning(library, {line->instrument, line->tuning, line->shape});
    // ref.tuning is null both when no instrument matches and when the instrument has no tuning of
    // that name.
    if (ref.tuning == nullptr) return "names no tuning of the instrument library";
    // The digits must number exactly StringCount: "100" for a four-string ukulele gives "gives 3
    // strings, Ukulele has 4" and leaves the tuning unchanged.
    if (std::ssize(line->octaves) != ref.instrument->StringCount) {
        return "gives " + std::to_string(line->octaves.size()) + " strings, " +
               ref.instrument->Name + " has " + std::to_string(ref.instrument->StringCount);
    }
    // Zeroing first clears any earlier mark on strings past the copied digits, so a second line
    // for the same tuning replaces the first rather than merging with it.
    ref.tuning->Octaves.fill(0);
    std::copy(line->octaves.begin(), line->octaves.end(), ref.tuning->Octaves.begin());
    return std::nullopt;
}

std::optional<OctaveMarkLine> ParseOctaveMarkLine(std::string_view value) {
    auto fields = SplitTuningLine(value);
    if (!fields) return std::nullopt;
    auto octaves = ParseDigits(fields->value);
    if (!octaves) return std::nullopt;
    TuningLineName& name = fields->name;
    return OctaveMarkLine{std::move(name.instrument), std::move(name.tuning), std::move(*octaves),
                          name.shape};
}

std::string FormatOctaveMarkLine(const OctaveMarkLine& line) {
    std::string digits;
    // Each octave becomes one character, so the text reads back through ParseDigits only for
    // octaves 0 to kMaxOctaveMark.
    for (int octave : line.octaves) digits += static_cast<char>('0' + octave);
    return JoinTuningLine({line.instrument, line.tuning, line.shape}, digits);
}

bool HasOctaveMarks(const Tuning& tuning, int stringCount) {
    // The count is clamped so that a negative count checks no strings and gives false, and a count
    // too large never reads past the array.
    const auto strings = static_cast<std::ptrdiff_t>(std::clamp(stringCount, 0, kMaxStrings));
    return std::any_of(tuning.Octaves.begin(), tuning.Octaves.begin() + strings,
                       [](int octave) { return octave != 0; });
}

}  // namespace tavlo
