#include "library/octave_marks.h"

#include <algorithm>
#include <cstddef>

#include "library/library_names.h"

namespace tavlo {

namespace {

constexpr char kSeparator = '\t';

std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t end = text.find(kSeparator);
        fields.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return fields;
        text.remove_prefix(end + 1);
    }
}

std::optional<std::vector<int>> ParseDigits(std::string_view text) {
    if (text.empty() || std::ssize(text) > kMaxStrings) return std::nullopt;
    std::vector<int> octaves;
    for (char c : text) {
        if (c < '0' || c > '0' + kMaxOctaveMark) return std::nullopt;
        octaves.push_back(c - '0');
    }
    return octaves;
}

struct TuningRef {
    Instrument* instrument = nullptr;
    Tuning* tuning = nullptr;
};

TuningRef FindTuning(InstrumentLibrary& library, std::string_view instrument,
                     std::string_view tuning) {
    const int count = std::clamp(library.InstrumentCount, 0, kMaxInstruments);
    for (int i = 0; i < count; ++i) {
        Instrument& candidate = library.Instruments[static_cast<std::size_t>(i)];
        if (!SameNameIgnoringCase(candidate.Name, instrument)) continue;
        const int tunings = std::clamp(candidate.TuningCount, 0, kMaxTunings);
        for (int t = 0; t < tunings; ++t) {
            Tuning& named = candidate.Tunings[static_cast<std::size_t>(t)];
            if (named.Name == tuning) return {&candidate, &named};
        }
        // Instruments are told apart ignoring case: the first one is the one.
        return {&candidate, nullptr};
    }
    return {};
}

}  // namespace

std::optional<std::string> ApplyOctaveMarkLine(InstrumentLibrary& library,
                                               const std::string& value) {
    auto line = ParseOctaveMarkLine(value);
    if (!line) return "is not <instrument> TAB <tuning> TAB <digits 0 to 2>";
    TuningRef ref = FindTuning(library, line->instrument, line->tuning);
    if (ref.tuning == nullptr) return "names no tuning of the instrument library";
    if (std::ssize(line->octaves) != ref.instrument->StringCount) {
        return "gives " + std::to_string(line->octaves.size()) + " strings, " +
               ref.instrument->Name + " has " + std::to_string(ref.instrument->StringCount);
    }
    ref.tuning->Octaves.fill(0);
    std::copy(line->octaves.begin(), line->octaves.end(), ref.tuning->Octaves.begin());
    return std::nullopt;
}

bool NamesLibraryTuning(InstrumentLibrary& library, const std::string& value) {
    auto line = ParseOctaveMarkLine(value);
    return line && FindTuning(library, line->instrument, line->tuning).tuning != nullptr;
}

std::optional<OctaveMarkLine> ParseOctaveMarkLine(std::string_view value) {
    const std::vector<std::string_view> fields = SplitFields(value);
    if (fields.size() != 3 || fields[0].empty() || fields[1].empty()) return std::nullopt;
    auto octaves = ParseDigits(fields[2]);
    if (!octaves) return std::nullopt;
    return OctaveMarkLine{std::string(fields[0]), std::string(fields[1]), std::move(*octaves)};
}

std::string FormatOctaveMarkLine(const OctaveMarkLine& line) {
    std::string text = line.instrument + kSeparator + line.tuning + kSeparator;
    for (int octave : line.octaves) text += static_cast<char>('0' + octave);
    return text;
}

bool HasOctaveMarks(const Tuning& tuning, int stringCount) {
    const auto strings = static_cast<std::ptrdiff_t>(std::clamp(stringCount, 0, kMaxStrings));
    return std::any_of(tuning.Octaves.begin(), tuning.Octaves.begin() + strings,
                       [](int octave) { return octave != 0; });
}

}  // namespace tavlo
