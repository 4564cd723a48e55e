// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/instrument_library_check.h"

#include <algorithm>
#include <cstddef>

#include "base/quoted.h"
#include "library/instruments_text.h"
#include "library/library_names.h"

namespace tavlo {

namespace {

constexpr int kMinStrings = 3;
constexpr int kMaxNote = 11;

// An empty name gets its own request. Any other complaint comes from StoredNameFault and is
// prefixed with what is named and the quoted name.
std::optional<std::string> NameFault(const std::string& what, const std::string& name) {
    if (name.empty()) return "Every " + what + " needs a name. Please type a unique name.";
    if (auto fault = StoredNameFault(name))
        return "The " + what + " " + Quoted(name) + ": " + *fault;
    return std::nullopt;
}

std::optional<std::string> InstrumentFault(const Instrument& instrument) {
    const std::string name = Quoted(instrument.Name);
    if (instrument.Name.empty()) return "Every instrument needs a name. Please type a unique name.";
    if (auto fault = InstrumentNameFault(instrument.Name))
        return "The instrument " + name + ": " + *fault;
    if (instrument.StringCount < kMinStrings || instrument.StringCount > kMaxStrings) {
        return "The instrument " + name + " has " + std::to_string(instrument.StringCount) +
               " strings; an instrument has 3 to 6 strings.";
    }
    if (instrument.FretCount < 1 || instrument.FretCount > kMaxFrets) {
        return "The instrument " + name + " has " + std::to_string(instrument.FretCount) +
               " frets; an instrument has 1 to 17 frets.";
    }
    // One tuning slot fewer than the table holds may be used.
    if (instrument.TuningCount < 0 || instrument.TuningCount > kMaxTunings - 1) {
        return "The instrument " + name + " has too many tunings.";
    }
    for (int t = 0; t < instrument.TuningCount; ++t) {
        const Tuning& tuning = instrument.Tunings[static_cast<std::size_t>(t)];
        if (auto fault = NameFault("tuning of " + name, tuning.Name)) return fault;
        // All kMaxStrings notes are checked, not only the instrument's StringCount. A 4-string
        // instrument whose sixth note is 12 is refused.
        for (int s = 0; s < kMaxStrings; ++s) {
            int note = tuning.Notes[static_cast<std::size_t>(s)];
            if (note < 0 || note > kMaxNote) {
                return "The tuning " + Quoted(tuning.Name) + " of " + name + " gives string " +
                       std::to_string(s + 1) + " the note " + std::to_string(note) +
                       "; a note is 0 to 11.";
            }
        }
    }
    return std::nullopt;
}

// Compares only what the instruments file stores: names, counts, the first kStoredDots dots, and
// the tuning names with their first six notes. Octaves and Register are left out.
bool SameTable(const std::array<Instrument, kMaxInstruments>& table, const InstrumentLibrary& read,
               int count) {
    if (read.InstrumentCount != count) return false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        const Instrument& a = table[i];
        const Instrument& b = read.Instruments[i];
        if (a.Name != b.Name || a.StringCount != b.StringCount || a.FretCount != b.FretCount ||
            a.TuningCount != b.TuningCount ||
            !std::equal(a.Dots.begin(), a.Dots.begin() + kStoredDots, b.Dots.begin())) {
            return false;
        }
        for (std::size_t t = 0; t < static_cast<std::size_t>(a.TuningCount); ++t) {
            if (a.Tunings[t].Name != b.Tunings[t].Name ||
                !std::equal(a.Tunings[t].Notes.begin(), a.Tunings[t].Notes.begin() + kMaxStrings,
                            b.Tunings[t].Notes.begin())) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> InstrumentTableFault(
    const std::array<Instrument, kMaxInstruments>& table, int count) {
    // The count must lie in 1..kMaxInstruments - 1.
    if (count < 1) return "There must be at least one instrument.";
    if (count > kMaxInstruments - 1) return "There are too many instruments.";
    for (int i = 0; i < count; ++i) {
        const Instrument& instrument = table[static_cast<std::size_t>(i)];
        if (auto fault = InstrumentFault(instrument)) return fault;
        // Instruments of one name are told apart in the lists by their
        // strings and frets; two that agree in all three could not be.
        for (int j = 0; j < i; ++j) {
            const Instrument& other = table[static_cast<std::size_t>(j)];
            // Only earlier entries are compared, so the second instrument of a pair is the one
            // reported. The same name with other strings or frets passes.
            if (other.Name == instrument.Name && other.StringCount == instrument.StringCount &&
                other.FretCount == instrument.FretCount) {
                return "Two instruments are named " + Quoted(instrument.Name) +
                       ". Please give each instrument its own name.";
            }
        }
    }
    // The last word goes to the file's own reader.
    InstrumentLibrary library;
    // Only the first count instruments are copied; the rest of the library stays default.
    std::copy_n(table.begin(), count, library.Instruments.begin());
    library.InstrumentCount = count;
    InstrumentLibrary read;
    // A round trip through the file's own writer and reader. A reader error is passed on inside
    // the message.
    if (auto error = ParseInstrumentsText(FormatInstrumentsText(library), read)) {
        return "These instruments could not be read back: " + *error;
    }
    // The text may parse yet read back different values, so the stored fields are compared one by
    // one.
    if (!SameTable(table, read, count)) return "These instruments would not read back the same.";
    return std::nullopt;
}

}  // namespace tavlo
