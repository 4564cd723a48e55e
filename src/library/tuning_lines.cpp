#include "library/tuning_lines.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "library/library_names.h"

namespace tavlo {

namespace {

constexpr char kSeparator = '\t';

}  // namespace

std::optional<TuningLine> SplitTuningLine(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t end = text.find(kSeparator);
        fields.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    if (fields.size() != 3 || fields[0].empty() || fields[1].empty()) return std::nullopt;
    return TuningLine{std::string(fields[0]), std::string(fields[1]), std::string(fields[2])};
}

std::string JoinTuningLine(std::string_view instrument, std::string_view tuning,
                           std::string_view value) {
    std::string text(instrument);
    text += kSeparator;
    text += tuning;
    text += kSeparator;
    text += value;
    return text;
}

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

bool NamesLibraryTuning(InstrumentLibrary& library, std::string_view text) {
    auto line = SplitTuningLine(text);
    return line && FindTuning(library, line->instrument, line->tuning).tuning != nullptr;
}

}  // namespace tavlo
