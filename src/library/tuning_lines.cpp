// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/tuning_lines.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <vector>

#include "library/library_names.h"

namespace tavlo {

namespace {

constexpr char kSeparator = '\t';
constexpr std::string_view kStrings = " strings, ";
constexpr std::string_view kFrets = " frets";

// Only converts the index to the array's subscript type; it checks no range.
std::size_t Slot(int index) {
    return static_cast<std::size_t>(index);
}

int UsedInstruments(const InstrumentLibrary& library) {
    // The clamp keeps a negative or too large InstrumentCount from walking outside the table.
    return std::clamp(library.InstrumentCount, 0, kMaxInstruments);
}

// A whole number of plain digits at the front of text, taken off it.
std::optional<int> TakeNumber(std::string_view& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars accepts a leading minus for int, hence the '-' test; end == data is tested first,
    // so empty text returns nothing before front() is read. An overflowing number sets error and
    // is refused too.
    if (error != std::errc() || end == text.data() || text.front() == '-') return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

bool TakeWord(std::string_view& text, std::string_view word) {
    if (!text.starts_with(word)) return false;
    text.remove_prefix(word.size());
    return true;
}

// "4 strings, 12 frets"
std::optional<InstrumentShape> ParseShape(std::string_view text) {
    InstrumentShape shape;
    auto strings = TakeNumber(text);
    // "4 strings, 12 frets" gives {4, 12}; a missing space, another word or anything left after
    // "frets" refuses the whole shape.
    if (!strings || !TakeWord(text, kStrings)) return std::nullopt;
    auto frets = TakeNumber(text);
    if (!frets || !TakeWord(text, kFrets) || !text.empty()) return std::nullopt;
    return InstrumentShape{*strings, *frets};
}

std::string FormatShape(const InstrumentShape& shape) {
    // Writes exactly the form that ParseShape reads back.
    return std::to_string(shape.strings) + std::string(kStrings) + std::to_string(shape.frets) +
           std::string(kFrets);
}

// Whether no instrument before this one has its name, letter case ignored:
// the one the short form of a line names.
bool FirstOfItsName(const InstrumentLibrary& library, int index) {
    const std::string& name = library.Instruments[Slot(index)].Name;
    for (int k = 0; k < index; ++k) {
        // Letter case is ignored, so a "guitar" after a "Guitar" is not first of its name and is
        // given the long form.
        if (SameNameIgnoringCase(library.Instruments[Slot(k)].Name, name)) return false;
    }
    return true;
}

// The instrument a line names, or -1.
int LineInstrument(const InstrumentLibrary& library, const TuningLineName& name) {
    const int count = UsedInstruments(library);
    if (!name.shape) {
        // The short form goes to the first instrument of the name, letter case ignored.
        for (int i = 0; i < count; ++i) {
            if (SameNameIgnoringCase(library.Instruments[Slot(i)].Name, name.instrument)) return i;
        }
        return -1;
    }
    // The first of the name takes the short form, so a line with strings and
    // frets is a later namesake's, even where the first has the same neck;
    // the first is its owner only when no other fits.
    int first = -1;
    for (int i = 0; i < count; ++i) {
        const Instrument& candidate = library.Instruments[Slot(i)];
        // Unlike the short form, the name must match exactly, case included, and both strings and
        // frets must agree. With a 6/22 "Guitar" at 0 and at 2, a "6 strings, 22 frets" line goes
        // to 2; it goes to 0 only when no later namesake fits.
        if (candidate.Name != name.instrument || candidate.StringCount != name.shape->strings ||
            candidate.FretCount != name.shape->frets) {
            continue;
        }
        if (!FirstOfItsName(library, i)) return i;
        if (first < 0) first = i;
    }
    return first;
}

}  // namespace

std::optional<TuningLine> SplitTuningLine(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        // Every TAB splits, and empty fields are kept: text without a TAB is one field,
        // "a<TAB><TAB>b" three.
        const std::size_t end = text.find(kSeparator);
        fields.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    std::optional<InstrumentShape> shape;
    // Exactly four fields mean the second is a shape; one that fails to parse refuses the line
    // instead of being read as a name.
    if (fields.size() == 4) {
        shape = ParseShape(fields[1]);
        if (!shape) return std::nullopt;
        fields.erase(fields.begin() + 1);
    }
    // The instrument and tuning fields must not be empty; the value may be, and is left to the
    // caller's own parser.
    if (fields.size() != 3 || fields[0].empty() || fields[1].empty()) return std::nullopt;
    return TuningLine{{std::string(fields[0]), std::string(fields[1]), shape},
                      std::string(fields[2])};
}

std::string JoinTuningLine(const TuningLineName& name, std::string_view value) {
    // Fields are written in the order SplitTuningLine takes them apart, with the shape only when
    // present.
    std::string text = name.instrument;
    text += kSeparator;
    if (name.shape) {
        text += FormatShape(*name.shape);
        text += kSeparator;
    }
    text += name.tuning;
    text += kSeparator;
    text += value;
    return text;
}

TuningLineName LineNameOf(const InstrumentLibrary& library, int instrument, int tuning) {
    const Instrument& named = library.Instruments[Slot(instrument)];
    TuningLineName name{named.Name, named.Tunings[Slot(tuning)].Name, std::nullopt};
    // Only a later namesake gets a shape, so the first instrument of a name keeps the short form
    // that LineInstrument's first branch finds.
    if (!FirstOfItsName(library, instrument)) {
        name.shape = InstrumentShape{named.StringCount, named.FretCount};
    }
    return name;
}

TuningRef FindTuning(InstrumentLibrary& library, const TuningLineName& name) {
    const int index = LineInstrument(library, name);
    if (index < 0) return {};
    Instrument& instrument = library.Instruments[Slot(index)];
    // TuningCount is clamped, so a bad count never reads outside the tuning array.
    const int tunings = std::clamp(instrument.TuningCount, 0, kMaxTunings);
    for (int t = 0; t < tunings; ++t) {
        Tuning& named = instrument.Tunings[Slot(t)];
        // Tuning names are compared exactly, case included, unlike the instrument name of a
        // short-form line.
        if (named.Name == name.tuning) return {&instrument, &named};
    }
    // An instrument with no such tuning comes back with a null tuning; no instrument at all gives
    // both pointers empty.
    return {&instrument, nullptr};
}

bool NamesLibraryTuning(InstrumentLibrary& library, std::string_view text) {
    auto line = SplitTuningLine(text);
    // True only when both the instrument and its tuning are found; an unreadable line gives false.
    return line && FindTuning(library, line->name).tuning != nullptr;
}

}  // namespace tavlo
